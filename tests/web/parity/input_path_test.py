# SPDX-License-Identifier: GPL-3.0-or-later
"""The page and the desktop program driven by the same keys reach the same
frames: the key path, the clock and the frame loop, not only posed states.

Both start at the introduction. Keys whose effect depends on the tick they land
on are avoided: R is pressed on the help page, where the clock has stopped, so
the model it shows stands still. Each still frame is compared strictly
(frames.Comparison). A failing pair is kept under build-web/input-path/ENGINE/.
"""

import os
import sys
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

from browser import WEB_BUILD, EngineTestCase, engine_name  # noqa: E402
from .desktop_program import DesktopProgram  # noqa: E402
from frames import Comparison  # noqa: E402
from page.support import FRAME_HEIGHT, FRAME_WIDTH, NO_TOUCH_IN_WEBKIT, Session  # noqa: E402

OUTPUT = os.path.join(WEB_BUILD, "input-path", engine_name())

# (keys typed, what the frame then shows), one after the other from the start.
STEPS = [
    ("q", "help"),
    ("r", "reset model, clock stopped"),
    ("/hh", "model, clock running at speed 0"),
    ("kt", "no Sun, no Earth"),
    ("ktelopb", "axis, Moon, orbs and marker hidden"),
    ("elopb", "everything shown again"),
    ("fg", "motions off"),
    ("wwa", "two steps forwards, one left"),
    ("++", "finer wire"),
    ("---", "coarser wire"),
    ("sd", "back where the steps began"),
    ("h", "help again"),
]

# Frame pixels away from the centre where the pointer steers, and for how long (s).
STEER = 200
STEER_TIME = 0.4


class InputPathTest(EngineTestCase):
    def setUp(self):
        self.desktop = DesktopProgram()
        self.addCleanup(self.desktop.close)
        self.page = Session(keep_drawing_buffer=True)
        self.addCleanup(self.page.close)
        self.page.wait_ready()
        # Where the page cannot draw as the desktop's window does, a second
        # desktop program drawing offscreen shows what else the desktop may draw.
        self.turned = None
        if not self.page.run("return window.giraceuModule.glwebDrawsAsWindow();"):
            self.turned = DesktopProgram(turned=True)
            self.addCleanup(self.turned.close)

    def settle_clock(self):
        self.page.browser.wait_for(
            "(() => { const m = window.giraceuModule, s = m && m.giraceuState();"
            " return s && (s.page !== 'help' || s.tickPending === 0); })()")

    def test_the_same_keys_reach_the_same_frames(self):
        for keys, shows in STEPS:
            self.page.keys(keys)
            self.desktop.keys(keys)
            if self.turned:
                self.turned.keys(keys)
            with self.subTest(keys=keys, shows=shows, engine=engine_name()):
                web = self.page.drawing_buffer()
                desktop = self.desktop.still_frame()
                turned = self.turned.still_frame() if self.turned else None
                comparison = Comparison(desktop, web, turned=turned)
                if not comparison.passed():
                    name = "".join(c if c.isalnum() else "_" for c in keys)
                    where = comparison.keep(os.path.join(OUTPUT, name))
                    self.fail(f"{engine_name()}, after {keys!r} ({shows}): "
                              f"{comparison.describe()}; the images are in {where}")
            self.settle_clock()
        self.assertEqual(self.page.printed(), [], engine_name())

    def test_steering_turns_the_view_as_on_the_desktop(self):
        # The reset model with its clock running at speed 0, then navigation
        # mode with the pointer at the centre: only steering moves the view.
        for side in (self.page, self.desktop):
            side.keys("q")
        self.settle_clock()
        self.desktop.still_frame()
        centre = (FRAME_WIDTH // 2, FRAME_HEIGHT // 2)
        self.page.mouse_to_frame(*centre)
        self.desktop.mouse_to(*centre)
        for side in (self.page, self.desktop):
            side.keys("r/hh ")
        offsets = {"up": (0, -STEER), "down": (0, STEER), "left": (-STEER, 0),
                   "right": (STEER, 0)}
        page = self.page
        mouse = {"press": page.mouse_to_frame, "move": page.mouse_to_frame}
        finger = {"press": lambda x, y: page.touch("touchStart", [page.frame_point(x, y)]),
                  "move": lambda x, y: page.touch("touchMove", [page.frame_point(x, y)]),
                  "lift": lambda: page.touch("touchEnd", [])}
        desktop = {"press": self.desktop.mouse_to, "move": self.desktop.mouse_to}
        page.touch_enabled(True)
        for device, pointer in (("mouse", mouse), ("finger", finger)):
            for name, (dx, dy) in offsets.items():
                with self.subTest(device=device, pointer=name, engine=engine_name()):
                    if device == "finger" and engine_name() == "webkit":
                        self.skipTest(NO_TOUCH_IN_WEBKIT)
                    page_moves = self.turn(pointer, page.frame, centre, dx, dy)
                    desktop_moves = self.turn(desktop, self.desktop.capture, centre, dx, dy)
                    self.assertSameSense(page_moves, desktop_moves, dx, dy)

    def assertSameSense(self, page_moves, desktop_moves, dx, dy):
        """Along the axis the pointer left the centre on, the content moves the
        same way in both (across it, the amounts turned may differ)."""
        axis = 0 if dx else 1
        self.assertNotEqual(desktop_moves[axis], 0, "the desktop's view turns")
        self.assertEqual(page_moves[axis], desktop_moves[axis],
                         f"the content moves {desktop_moves} on the desktop, {page_moves} "
                         "in the page")

    @staticmethod
    def turn(pointer, capture, centre, dx, dy):
        """Which way the lit part of the frame moves while the pointer stands
        off the centre: the sign of its shift in x and in y."""
        pointer["press"](*centre)
        before = capture().lit_centroid()
        pointer["move"](centre[0] + dx, centre[1] + dy)
        time.sleep(STEER_TIME)
        pointer["move"](*centre)
        if "lift" in pointer:
            pointer["lift"]()
        after = capture().lit_centroid()
        shift = (after[0] - before[0], after[1] - before[1])
        return tuple(0 if abs(v) < 2 else (1 if v > 0 else -1) for v in shift)


if __name__ == "__main__":
    unittest.main()
