# SPDX-License-Identifier: GPL-3.0-or-later
"""The page asks once for the program's WebGL 2 context, on the program's own
canvas, while it is still being read (before the page is first painted), and
that one attempt decides between the model and the note for a browser without
WebGL 2. A restarted program's new canvas gets one attempt of its own."""

import unittest

from browser import EngineTestCase
from page.support import Session

# Notes every request for a WebGL 2 context: on which canvas, and whether the
# page's commands, which come after the canvas, had been read yet.
RECORD_ATTEMPTS = """
window.contextAttempts = [];
const getContext = HTMLCanvasElement.prototype.getContext;
HTMLCanvasElement.prototype.getContext = function (kind, attributes) {
  if (kind === 'webgl2') {
    window.contextAttempts.push({canvas: this,
                                 whileReading: document.getElementById('commands') === null});
  }
  return getContext.call(this, kind, attributes);
};
"""

ATTEMPTS = """
return window.contextAttempts.map((a) => ({
  onFrame: a.canvas === document.getElementById('frame'),
  whileReading: a.whileReading,
}));
"""


class ContextAttemptTest(EngineTestCase):
    def open(self, hide_webgl2):
        session = Session(before_page=(RECORD_ATTEMPTS,), hide_webgl2=hide_webgl2)
        self.addCleanup(session.close)
        return session

    def test_one_attempt_while_the_page_is_read_decides(self):
        for hide_webgl2, shown in ((False, "the model"), (True, "the note")):
            with self.subTest(shown):
                s = self.open(hide_webgl2)
                if hide_webgl2:
                    s.browser.wait_for("!document.getElementById('unavailable').hidden")
                else:
                    s.wait_ready()
                s.settle()
                self.assertEqual(s.run(ATTEMPTS), [{"onFrame": True, "whileReading": True}])

    def test_a_restarted_program_makes_one_attempt_on_its_new_canvas(self):
        s = self.open(hide_webgl2=False)
        s.wait_ready()
        s.key("\x1b")
        s.wait_ended()
        s.click("#restart")
        s.wait_ready()
        s.settle()
        self.assertEqual(s.run(ATTEMPTS), [{"onFrame": False, "whileReading": True},
                                           {"onFrame": True, "whileReading": False}])


if __name__ == "__main__":
    unittest.main()
