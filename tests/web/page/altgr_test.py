# SPDX-License-Identifier: GPL-3.0-or-later
"""Characters typed with AltGr reach the program: on a Brazilian ABNT2
keyboard '/' and '?' are AltGr+Q and AltGr+W. WebDriver has no AltGr, so the
keys are real X key events, sent by xdotool to the browser's window on its
private display with that layout."""

import subprocess
import unittest

from browser import EngineTestCase

from .support import Session

WINDOW_TITLE = "Modelo Copernicano"


class AltGrTest(EngineTestCase):
    def setUp(self):
        self.session = Session(windowed=True)
        self.addCleanup(self.session.close)
        self.session.wait_ready()
        self.environment = self.session.browser.display.environment()
        self.x("setxkbmap", "-layout", "br", "-variant", "abnt2")
        window = self.x("xdotool", "search", "--sync", "--onlyvisible", "--name",
                        WINDOW_TITLE).split()[0]
        # With no window manager the keyboard follows the pointer.
        self.x("xdotool", "mousemove", "--window", window, "100", "100")
        self.session.run("document.getElementById('frame').focus();")

    def x(self, *command):
        return subprocess.run(command, env=self.environment, check=True, timeout=30,
                              stdout=subprocess.PIPE, text=True).stdout

    def speed(self):
        return self.session.state()["speed"]

    def test_altgr_q_and_w_type_the_stop_keys(self):
        s = self.session
        engine = s.engine
        s.key("q")  # from the introduction to help
        for combination, char in (("ISO_Level3_Shift+q", "/"), ("ISO_Level3_Shift+w", "?")):
            with self.subTest(char=char, engine=engine):
                s.key(">")
                s.browser.wait_for("window.giraceuModule.giraceuState().speed > 0")
                self.x("xdotool", "key", combination)
                s.browser.wait_for("window.giraceuModule.giraceuState().speed === 0", timeout=10)
        self.assertEqual(s.printed(), [], engine)
        self.assertEqual(s.browser.console(), [], engine)


if __name__ == "__main__":
    unittest.main()
