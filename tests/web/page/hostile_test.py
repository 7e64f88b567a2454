# SPDX-License-Identifier: GPL-3.0-or-later
"""The page under rough handling: a burst of real key events and button
presses, restarts pressed in quick succession, and the browser taking the
WebGL context away."""

import random
import time

from browser import COUNT_FRAME_REQUESTS

from .page_test import NO_COMMAND, PageTestCase
from .support import button_label

# Every key the page hands on, but Esc, and a few it has no command for.
BURST_KEYS = "wasd.,/?<>+-=_rhfgktelopbWASDRHFGKTELOPBqxz19 \r\b"
BURST_EVENTS = 100
SEED = 31
RESTART_PRESSES = 5
# Seconds to watch for frames that should not come.
QUIET = 0.4

LOSE_CONTEXT = ("document.getElementById('frame').getContext('webgl2')"
                ".getExtension('WEBGL_lose_context').loseContext();")


class HostileTestCase(PageTestCase):
    before_page = (COUNT_FRAME_REQUESTS,)

    def setUp(self):
        from .support import Session

        self.session = Session(self.viewport, mobile=self.mobile, before_page=self.before_page)
        self.addCleanup(self.session.close)
        self.session.wait_ready()

    def help_page(self):
        """From the introduction, the help page's frame."""
        self.session.key(NO_COMMAND)
        return self.session.still_frame()

    def assert_no_frames(self):
        s = self.session
        count = s.run("return window.frameRequests;")
        time.sleep(QUIET)
        self.assertEqual(s.run("return window.frameRequests;"), count, "frames after the end")

    def visible_note(self):
        return self.session.run("const n = document.getElementById('ended');"
                                "return n.hidden ? null : n.innerText.trim();")


class BurstTest(HostileTestCase):
    def test_a_burst_of_keys_and_presses_then_quick_restarts_leave_one_working_program(self):
        s = self.session
        help_page = self.help_page()
        chooser = random.Random(SEED)
        buttons = [label.split(" \u2014 ")[0] for label in s.button_labels()]
        buttons = [b for b in buttons if b != button_label("\x1b")]
        for _ in range(BURST_EVENTS):
            if chooser.random() < 0.7:
                s.key(chooser.choice(BURST_KEYS))
            else:
                label = chooser.choice(buttons)
                s.press_button({"Espa\u00e7o": " "}.get(label, label))
        s.settle()
        self.assertIsNone(self.visible_note())
        self.assertEqual(s.browser.console(), [])
        self.assertEqual(s.printed(), [])

        s.key("\x1b")
        s.wait_ended()
        r = s.rect("#restart")
        for _ in range(RESTART_PRESSES):
            s._click_at(r)
        # Also presses that no person could make: on the button while it hides.
        s.run("for (let i = 0; i < arguments[0]; ++i) document.getElementById('restart').click();",
              RESTART_PRESSES)
        s.wait_ready()
        self.assertEqual(s.run("return document.querySelectorAll('canvas').length;"), 1)
        self.assertEqual(self.help_page(), help_page, "the restarted program takes keys")

        # One program runs: once it ends, no frame is asked for.
        s.key("\x1b")
        s.wait_ended()
        self.assert_no_frames()


class ContextLossTest(HostileTestCase):
    def test_a_lost_context_ends_the_program_with_a_note_and_a_new_start(self):
        s = self.session
        help_page = self.help_page()
        s.run(LOSE_CONTEXT)
        s.wait_ended()
        note = self.visible_note()
        self.assertIn("deixou de desenhar", note)
        self.assertNotIn("Esc", note)
        self.assertEqual(s.run("return document.activeElement.id;"), "restart")
        self.assertTrue(s.all_buttons_disabled())
        self.assert_no_frames()
        s.key("h")  # the ended program takes no keys
        self.assertEqual(s.browser.console(), [])

        s.click("#restart")
        s.wait_ready()
        self.assertIsNone(self.visible_note())
        self.assertEqual(self.help_page(), help_page, "the restarted program takes keys")
        s.key("\x1b")
        s.wait_ended()
        self.assertIn("Esc", self.visible_note(), "an Esc is told as an Esc again")

    def test_a_context_lost_while_the_program_starts_ends_it_once_it_is_ready(self):
        s = self.session
        s.key("\x1b")
        s.wait_ended()
        s.run("document.getElementById('restart').click();" + LOSE_CONTEXT)
        s.wait_ended()
        self.assertIn("deixou de desenhar", self.visible_note())
        self.assert_no_frames()
        s.click("#restart")
        s.wait_ready()
        self.assertIsNone(self.visible_note())
