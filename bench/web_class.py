#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Whether the page survives a lesson as a class uses it, in each engine.

For each engine, runs the page --runs times, each in a browser just started:
the model running, the seasons lesson and the city's sky in view beside it
with the names shown and a second place's path, the city changed every
second, and the program ended (Esc) and started again every --restart-every
seconds, for --seconds. A run survives when the page still answers, the
program runs the model, it drew frames, and nothing reached the console.
Prints, in Markdown, the runs that survived of those made, the median frames
per second, the cities chosen and the restarts made, and lists every failure
with its message; a crashed page's failure holds what the kernel logged. The
exit status is 1 when any run failed. Run by bench/web_details.sh --class.

WebKitGTK runs as the tests run it, drawing its own content without llvmpipe
(browser.WEBKIT_ENVIRONMENT); "webkit-default", named in --engines, runs it
as it starts by default, painting and compositing through GL.
"""

import argparse
import os
import statistics
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))

import browser as engines  # noqa: E402
from browser import ENGINES, RECORD_OUTPUT, Browser, with_scripts  # noqa: E402

# WebKitGTK with the drawing it starts with.
WEBKIT_DEFAULT = "webkit-default"

# Counts the frames the program draws and notes the canvas drawn on.
PRELUDE = """
window.drawnFrames = 0;
window.drewOn = null;
document.addEventListener('glweb-frame', (event) => {
    window.drawnFrames += 1;
    window.drewOn = event.target;
});
"""

# The lesson and the names shown, Manaus's path in the sky, the sky in view.
SHOW_LESSON = """
document.getElementById('lesson').hidden = false;
const names = document.getElementById('names');
if (names.getAttribute('aria-pressed') !== 'true') names.click();
const second = document.getElementById('second-city');
second.value = 'Manaus';
second.dispatchEvent(new Event('change'));
document.getElementById('sky').scrollIntoView({block: 'center'});
"""

# The next city of the list, chosen as the select does; returns its name.
NEXT_CITY = """
const select = document.getElementById('city');
select.selectedIndex = (select.selectedIndex + 1) % select.options.length;
select.dispatchEvent(new Event('change', {bubbles: true}));
return select.value;
"""

RUNNING = ("!document.querySelector('#commands button').disabled"
           " && window.drewOn === document.getElementById('frame')")


def to_model(browser):
    """From the introduction, as a person does: any key, then H."""
    browser.key("q")
    browser.key("h")


def run_once(engine, page, width, height, seconds, restart_every):
    """({fps, cities, restarts}, None) or (None, what went wrong)."""
    if engine == WEBKIT_DEFAULT:
        kept = dict(engines.WEBKIT_ENVIRONMENT)
        engines.WEBKIT_ENVIRONMENT.clear()
        try:
            return run_once("webkit", page, width, height, seconds, restart_every)
        finally:
            engines.WEBKIT_ENVIRONMENT.update(kept)
    cities = restarts = 0
    try:
        with Browser(width, height, engine=engine) as browser:
            try:
                browser.open(page)
                browser.wait_for(RUNNING)
                to_model(browser)
                browser.run(SHOW_LESSON)
                start_frames = browser.run("return window.drawnFrames;")
                start = time.monotonic()
                next_restart = start + restart_every
                while time.monotonic() - start < seconds:
                    time.sleep(1.0)
                    browser.run(NEXT_CITY)
                    cities += 1
                    if time.monotonic() >= next_restart:
                        browser.key("\x1b")
                        browser.wait_for("!document.getElementById('ended').hidden")
                        browser.run("document.getElementById('restart').click();")
                        browser.wait_for(RUNNING)
                        to_model(browser)
                        restarts += 1
                        next_restart = time.monotonic() + restart_every
                frames = browser.run("return window.drawnFrames;") - start_frames
                elapsed = time.monotonic() - start
                state = browser.run("const m = window.giraceuModule;"
                                    "return m && m.giraceuState ? m.giraceuState() : null;")
                said = browser.run("return window.giraceuConsole.concat(window.giraceuPrinted);")
            except Exception as error:  # noqa: BLE001 - reported as the run's failure
                # A crash's message holds every fault the kernel logged.
                return None, (f"after {cities} cities and {restarts} restarts: "
                              f"{type(error).__name__}: "
                              + " / ".join(str(error).strip().splitlines()[:12]))
    except Exception as error:  # noqa: BLE001 - a browser that would not quit cleanly
        return None, f"on quitting: {type(error).__name__}: {str(error).strip()[:600]}"
    if not state or state.get("page") != "model":
        return None, f"the program is not running the model: {state}"
    if frames <= 0:
        return None, "no frame drawn"
    if said:
        return None, f"the console or the program said: {said[:5]}"
    return {"fps": frames / elapsed, "cities": cities, "restarts": restarts}, None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build-web"))
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--seconds", type=float, default=60.0)
    parser.add_argument("--restart-every", type=float, default=15.0)
    parser.add_argument("--windows", default="1600x1400")
    parser.add_argument("--engines", default=",".join(ENGINES + (WEBKIT_DEFAULT,)),
                        help="comma-separated, of " + ", ".join(ENGINES + (WEBKIT_DEFAULT,)))
    args = parser.parse_args()
    windows = [tuple(int(v) for v in w.split("x")) for w in args.windows.split(",")]

    work = tempfile.mkdtemp(prefix="giraceu-web-class-")
    page = with_scripts(os.path.join(args.build, "giraceu.html"), [RECORD_OUTPUT, PRELUDE], work)
    failures = []
    with open("/proc/loadavg", encoding="ascii") as f:
        load_before = f.read().split()[0]
    print(f"{args.runs} runs of {args.seconds:g} s each, a browser just started for every run: "
          f"the city changed every second, a restart every {args.restart_every:g} s.")
    print()
    print("| Engine | window | runs survived | median fps | cities chosen | restarts |")
    print("|---|---|---:|---:|---:|---:|")
    for engine in args.engines.split(","):
        for width, height in windows:
            survived = []
            for run in range(args.runs):
                result, failure = run_once(engine, page, width, height, args.seconds,
                                           args.restart_every)
                if failure:
                    failures.append(f"{engine} {width}x{height} run {run + 1}: {failure}")
                else:
                    survived.append(result)
            fps = f"{statistics.median(r['fps'] for r in survived):.0f}" if survived else "-"
            cities = sum(r["cities"] for r in survived)
            restarts = sum(r["restarts"] for r in survived)
            print(f"| {engine} | {width} x {height} | {len(survived)}/{args.runs} | {fps} | "
                  f"{cities} | {restarts} |", flush=True)
    with open("/proc/loadavg", encoding="ascii") as f:
        load_after = f.read().split()[0]
    print()
    print(f"Cities and restarts: the sums over the runs that survived. "
          f"Load average {load_before} at the start, {load_after} at the end.")
    if failures:
        print()
        print("Failures:")
        for failure in failures:
            print("- " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
