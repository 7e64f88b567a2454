#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Whether the page survives every wire detail, in each engine and window.

For each engine, window size and wireDetail, runs the model in a browser just
started (one per run), brings it to the detail one key per animation frame as
a person presses +, lets it draw for --seconds and checks that the page still
answers, that the program still runs at that detail and that it drew frames.
Prints, in Markdown, the runs that survived of those made and the median
frames per second, and lists every failure with its message. The exit status
is 1 when any run failed. Run by bench/web_details.sh; it takes long (all of
it: 3 engines x 2 windows x 16 details x 10 runs).
"""

import argparse
import os
import statistics
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))

from browser import ENGINES, RECORD_OUTPUT, Browser, BrowserCrashed, with_scripts  # noqa: E402

SPACE, KEY_H, MORE_DETAIL = 32, ord("h"), ord("+")
# Counts the frames the program draws.
PRELUDE = """
window.drawnFrames = 0;
document.addEventListener('glweb-frame', () => { window.drawnFrames += 1; });
"""


def run_once(engine, page, width, height, detail, seconds):
    """(frames per second, None) or (None, what went wrong)."""
    try:
        with Browser(width, height, engine=engine) as browser:
            try:
                browser.open(page)
                browser.wait_for("!!window.giraceuModule")
                for code in [SPACE, KEY_H] + [MORE_DETAIL] * (detail - 1):
                    browser.run_async("window.giraceuModule.glwebKey(arguments[0]);"
                                      "requestAnimationFrame(arguments[arguments.length - 1]);",
                                      code)
                start_frames = browser.run("return window.drawnFrames;")
                start = time.monotonic()
                # Asked often, so that a lost page shows at once.
                while time.monotonic() - start < seconds:
                    time.sleep(0.5)
                    browser.run("return window.drawnFrames;")
                frames = browser.run("return window.drawnFrames;") - start_frames
                elapsed = time.monotonic() - start
                state = browser.run("const m = window.giraceuModule;"
                                    "return m && m.giraceuState ? m.giraceuState() : null;")
            except BrowserCrashed as error:
                # With every fault the kernel logged.
                return None, " / ".join(str(error).splitlines())
            except Exception as error:  # noqa: BLE001 - reported as the run's failure
                return None, f"{type(error).__name__}: {str(error).splitlines()[0][:160]}"
    except Exception as error:  # noqa: BLE001 - a browser that would not quit cleanly
        return None, f"on quitting: {type(error).__name__}: {str(error).splitlines()[0][:160]}"
    if not state or state.get("wireDetail") != detail:
        return None, f"the program is not running at wireDetail {detail}: {state}"
    if frames <= 0:
        return None, "no frame drawn"
    return frames / elapsed, None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build-web"))
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--seconds", type=float, default=6.0)
    parser.add_argument("--details", default="1-16", help="a range A-B or a comma-separated list")
    parser.add_argument("--windows", default="1000x800,1600x1400")
    parser.add_argument("--engines", default=",".join(ENGINES),
                        help="comma-separated, of " + ", ".join(ENGINES))
    args = parser.parse_args()
    if "-" in args.details:
        low, high = (int(v) for v in args.details.split("-"))
        details = list(range(low, high + 1))
    else:
        details = [int(v) for v in args.details.split(",")]
    windows = [tuple(int(v) for v in w.split("x")) for w in args.windows.split(",")]

    work = tempfile.mkdtemp(prefix="giraceu-web-details-")
    page = with_scripts(os.path.join(args.build, "giraceu.html"), [RECORD_OUTPUT, PRELUDE], work)
    failures = []
    print(f"{args.runs} runs of {args.seconds:g} s each, a browser just started for every run.")
    print()
    print("| Engine | window | " + " | ".join(f"{d}" for d in details) + " |")
    print("|---|---|" + "---:|" * len(details))
    for engine in args.engines.split(","):
        for width, height in windows:
            cells = []
            for detail in details:
                rates = []
                for run in range(args.runs):
                    rate, failure = run_once(engine, page, width, height, detail, args.seconds)
                    if failure:
                        failures.append(f"{engine} {width}x{height} wireDetail {detail} "
                                        f"run {run + 1}: {failure}")
                    else:
                        rates.append(rate)
                median = f" ({statistics.median(rates):.0f} fps)" if rates else ""
                cells.append(f"{len(rates)}/{args.runs}{median}")
            print(f"| {engine} | {width} x {height} | " + " | ".join(cells) + " |", flush=True)
    print()
    print("Each cell: the runs that survived, of those made (median frames per second).")
    if failures:
        print()
        print("Failures:")
        for failure in failures:
            print("- " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
