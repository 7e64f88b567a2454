# SPDX-License-Identifier: GPL-3.0-or-later
"""The page asks once for the program's WebGL 2 context, on the program's own
canvas, while it is still being read (before the page is first painted), and
that one attempt decides between the model and the note for a browser without
WebGL 2; the program's two shader programs are built in the same attempt and
never again. Where the engine runs WebGL in a GPU process of its own
(Chromium, Firefox), the platform builds one more, the copy that presents the
frame, once, at the first frame. A restarted program's new canvas gets one
attempt of its own."""

import unittest

from browser import EngineTestCase, engine_name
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
window.links = [];
const linkProgram = WebGL2RenderingContext.prototype.linkProgram;
WebGL2RenderingContext.prototype.linkProgram = function (program) {
  window.links.push({canvas: this.canvas,
                     whileReading: document.getElementById('commands') === null});
  return linkProgram.call(this, program);
};
"""

def requests(name):
    """What each request noted: whether on the canvas now in the page, and
    whether made while the page was being read."""
    return f"""
return window.{name}.map((a) => ({{
  onFrame: a.canvas === document.getElementById('frame'),
  whileReading: a.whileReading,
}}));
"""


ATTEMPTS = requests("contextAttempts")
LINKS = requests("links")
# The engines whose frame is presented by a copy program of the platform's.
COPYING_ENGINES = ("chromium", "firefox")


def copy_built(on_frame):
    """The copy program's build, at the first frame, where the engine copies."""
    copies = engine_name() in COPYING_ENGINES
    return [{"onFrame": on_frame, "whileReading": False}] if copies else []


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
                built = [] if hide_webgl2 else ([{"onFrame": True, "whileReading": True}] * 2
                                                + copy_built(True))
                self.assertEqual(s.run(LINKS), built, "the programs, built once")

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
        self.assertEqual(s.run(LINKS), [{"onFrame": False, "whileReading": True}] * 2
                         + copy_built(False)
                         + [{"onFrame": True, "whileReading": False}] * 2 + copy_built(True))


if __name__ == "__main__":
    unittest.main()
