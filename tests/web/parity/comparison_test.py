# SPDX-License-Identifier: GPL-3.0-or-later
"""The frame comparison's allowance for pixels the desktop draws either way:
where its window frame and its offscreen frame differ, the web may show
either colour; everywhere else the strict rule holds. Needs no browser."""

import os
import sys
import unittest

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from frames import UNDECIDED_LIMIT, Comparison, Frame  # noqa: E402

WIDTH = 64
HEIGHT = UNDECIDED_LIMIT // WIDTH + 2  # room for more undecided pixels than allowed
BASE = (10, 20, 30)
OTHER = (200, 40, 30)  # the other face's colour
WRONG = (90, 90, 90)


def frame(colours):
    """A frame of BASE with the given {(x, y): colour} pixels."""
    image = Image.new("RGB", (WIDTH, HEIGHT), BASE)
    for at, colour in colours.items():
        image.putpixel(at, colour)
    return Frame(image)


# 20 pixels, more than the outliers allowed, so that one rule decides each case.
FEW = [(x, 0) for x in range(20)]
MANY = [(i % WIDTH, i // WIDTH) for i in range(UNDECIDED_LIMIT + 1)]


class TurnedFrameTest(unittest.TestCase):
    def test_either_desktop_colour_at_undecided_pixels_only(self):
        # (case, pixels the turned frame has OTHER at, web's pixels, passes)
        cases = [
            ("web shows the turned colour where the two differ", FEW,
             dict.fromkeys(FEW, OTHER), True),
            ("web shows the window's colour there", FEW, {}, True),
            ("web shows neither colour there", FEW, dict.fromkeys(FEW, WRONG), False),
            ("web shows OTHER where both desktop frames agree", [],
             dict.fromkeys(FEW, OTHER), False),
            ("the desktop's frames differ at too many pixels", MANY,
             dict.fromkeys(MANY, OTHER), False),
        ]
        desktop = frame({})
        for case, turned_at, web, passes in cases:
            with self.subTest(case):
                comparison = Comparison(desktop, frame(web),
                                        turned=frame(dict.fromkeys(turned_at, OTHER)))
                self.assertEqual(comparison.passed(), passes, comparison.describe())


if __name__ == "__main__":
    unittest.main()
