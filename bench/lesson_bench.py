#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The model's frame rate in the page with the seasons panel, the city's sky
(with a second place's path), the shadow through the day (in view, its tip
moving) and the names shown, against the same
page with the lesson hidden, in headless Chromium with software WebGL and no
frame-rate limit.

Prints, in Markdown, each pair of runs and the median of their ratios. The
two take turns in one page, the order swapping from pair to pair, so that a
slow patch of the machine falls on both alike. Run by bench/lesson.sh.
"""

import argparse
import os
import statistics
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))

from browser import Browser  # noqa: E402

UNCAPPED = ["--disable-gpu-vsync", "--disable-frame-rate-limit"]

# Counts the frames the program draws; leaves the introduction and the help page.
SETUP = """
window.drawnFrames = 0;
document.addEventListener('glweb-frame', () => { window.drawnFrames += 1; });
for (const key of ['q', 'h']) {
    document.dispatchEvent(new KeyboardEvent('keydown', {key: key, bubbles: true}));
}
"""

# Shows (true) or hides (false) the lesson and the names; shown, the part
# named (the city's sky, with Manaus's path in it, the shadow through the
# day, the year's charts (Manaus's lines dashed), Eratóstenes or the Moon
# seen from the city) is brought into view beside the frame.
SHOW = """
const on = arguments[0];
document.getElementById('lesson').hidden = !on;
const names = document.getElementById('names');
if ((names.getAttribute('aria-pressed') === 'true') !== on) names.click();
const second = document.getElementById('second-city');
if (second.value !== 'Manaus') {
    second.value = 'Manaus';
    second.dispatchEvent(new Event('change'));
}
if (on) document.getElementById(arguments[1]).scrollIntoView({block: 'center'});
"""


def rate(browser, shown, warm_up, seconds, view):
    browser.run(SHOW, shown, view)
    time.sleep(warm_up)
    start_frames = browser.run("return window.drawnFrames;")
    start = time.monotonic()
    time.sleep(seconds)
    frames = browser.run("return window.drawnFrames;") - start_frames
    return frames / (time.monotonic() - start)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--page", default=os.path.join(ROOT, "build-web", "giraceu.html"))
    parser.add_argument("--pairs", type=int, default=9)
    parser.add_argument("--seconds", type=float, default=2.0)
    parser.add_argument("--view", choices=("shadow", "sky", "year", "eratosthenes", "moon"),
                        default="shadow",
                        help="the part of the lesson in view while it is shown")
    # Long enough for the first painting of the lesson just shown (the whole
    # side column, the sky's layers among it) to pass before frames count.
    parser.add_argument("--warm-up", type=float, default=1.5)
    args = parser.parse_args()
    if args.pairs < 7:
        parser.error("at least 7 pairs")

    with Browser(1600, 1000, UNCAPPED) as browser:
        browser.open(args.page)
        browser.wait_for("!document.querySelector('#commands button').disabled")
        browser.run(SETUP)
        time.sleep(args.warm_up)
        print("| Pair | shown fps | hidden fps | ratio |")
        print("|---:|---:|---:|---:|")
        ratios = []
        for pair in range(args.pairs):
            order = (True, False) if pair % 2 == 0 else (False, True)
            rates = {shown: rate(browser, shown, args.warm_up, args.seconds, args.view)
                     for shown in order}
            ratios.append(rates[True] / rates[False])
            print(f"| {pair + 1} | {rates[True]:.0f} | {rates[False]:.0f} | {ratios[-1]:.3f} |")
        print()
        print(f"Median ratio, shown against hidden: {statistics.median(ratios):.3f} "
              f"({args.pairs} pairs)")


if __name__ == "__main__":
    main()
