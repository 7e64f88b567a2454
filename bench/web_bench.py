#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web edition's figures, in each browser engine side by side.

Prints, in Markdown: the size of the module and of the page (raw and gzipped),
the time from opening the page to the end of its first frame, and for each
engine the frames per second of the model at wireDetail 1 and 16 with the
milliseconds of main-thread work in each frame (the module's animation-frame
callback). Chromium and Firefox run with their frame-rate limit off, so that
the rate is the edition's own rather than the display's; WebKitGTK has no such
switch, so its rate is held to the display's and its work per frame is the
figure to compare. Run by bench/web.sh.
"""

import argparse
import gzip
import os
import statistics
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))

from browser import ENGINES, RECORD_OUTPUT, Browser, with_scripts  # noqa: E402

# How each engine is told to draw as fast as it can, where it can be.
UNCAPPED = {"chromium": {"extra_flags": ["--disable-gpu-vsync", "--disable-frame-rate-limit"]},
            "firefox": {"prefs": {"layout.frame_rate": 0}},
            "webkit": {}}
SPACE, KEY_H, MORE_DETAIL = 32, ord("h"), ord("+")

# Wraps the module's animation-frame callback to count frames and to note
# when the first one ends, in milliseconds since the page's navigation.
PRELUDE = """
window.frames = 0;
window.workMs = 0;
window.firstFrameEnd = null;
const request = window.requestAnimationFrame.bind(window);
window.requestAnimationFrame = function (callback) {
  return request(function (time) {
    const start = performance.now();
    callback(time);
    window.workMs += performance.now() - start;
    window.frames += 1;
    if (window.firstFrameEnd === null) window.firstFrameEnd = performance.now();
  });
};
"""


def sizes(path):
    with open(path, "rb") as f:
        data = f.read()
    return len(data), len(gzip.compress(data, 9))


def open_engine(engine):
    options = dict(UNCAPPED[engine])
    return Browser(1600, 1400, options.pop("extra_flags", ()), engine=engine, **options)


def first_frame_ms(page):
    with open_engine("chromium") as browser:
        browser.open(page)
        browser.wait_for("window.firstFrameEnd !== null")
        return browser.run("return window.firstFrameEnd;")


def frame_rate(engine, page, detail, warm_up, seconds):
    """Frames per second and milliseconds of work per frame."""
    with open_engine(engine) as browser:
        browser.open(page)
        browser.wait_for("!!window.giraceuModule")
        # One key per animation frame, as a person types them.
        for code in [SPACE, KEY_H] + [MORE_DETAIL] * (detail - 1):
            browser.run_async("window.giraceuModule.glwebKey(arguments[0]);"
                              "requestAnimationFrame(arguments[arguments.length - 1]);", code)
        time.sleep(warm_up)
        start_frames, start_work = browser.run("return [window.frames, window.workMs];")
        start = time.monotonic()
        time.sleep(seconds)
        end_frames, end_work = browser.run("return [window.frames, window.workMs];")
        frames = end_frames - start_frames
        return frames / (time.monotonic() - start), (end_work - start_work) / max(frames, 1)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build-web"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--seconds", type=float, default=3.0)
    parser.add_argument("--warm-up", type=float, default=1.0)
    parser.add_argument("--engines", default=",".join(ENGINES),
                        help="comma-separated, of " + ", ".join(ENGINES))
    args = parser.parse_args()

    # The page as people open it, with the counters run before its own scripts.
    work = tempfile.mkdtemp(prefix="giraceu-web-bench-")
    page = with_scripts(os.path.join(args.build, "giraceu.html"), [RECORD_OUTPUT, PRELUDE], work)

    print("| File | bytes | gzipped bytes |")
    print("|---|---:|---:|")
    for name in ("giraceu.js", "giraceu.html"):
        path = os.path.join(args.build, name)
        if os.path.exists(path):
            raw, packed = sizes(path)
            print(f"| {name} | {raw:,} | {packed:,} |")
    print()

    starts = [first_frame_ms(page) for _ in range(args.runs)]
    print(f"Opening the page to the end of the first frame: {statistics.median(starts):.0f} ms "
          f"(median of {args.runs})")
    print()
    print("| Engine | Frame | fps (median) | ms of work per frame (median) | fps of each run |")
    print("|---|---|---:|---:|---|")
    for engine in args.engines.split(","):
        for detail in (1, 16):
            runs = [frame_rate(engine, page, detail, args.warm_up, args.seconds)
                    for _ in range(args.runs)]
            rates = [rate for rate, _ in runs]
            work = [ms for _, ms in runs]
            print(f"| {engine} | model, wireDetail {detail} | {statistics.median(rates):.0f} | "
                  f"{statistics.median(work):.2f} | " + ", ".join(f"{r:.0f}" for r in rates) + " |",
                  flush=True)


if __name__ == "__main__":
    main()
