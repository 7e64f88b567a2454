# SPDX-License-Identifier: GPL-3.0-or-later
"""A start that fails after the browser gave a WebGL 2 context: the page built
from a program whose mesh shader does not compile shows its note, keeps every
command off, and only then writes the shader's log to the console, whether the
browser builds shaders in the background or at once."""

import os
import subprocess
import sys
import tempfile
import unittest
from unittest import mock

from browser import EngineTestCase
from page.support import Session

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
WEB_BUILD = os.environ.get("GIRACEU_WEB_BUILD", os.path.join(ROOT, "build-web"))
ASSEMBLE = os.path.join(ROOT, "web", "page", "assemble.py")
BROKEN_MODULE = os.path.join(WEB_BUILD, "giraceu_broken_shader.js")

# Keeps what the page writes to the console, in every engine.
RECORD_CONSOLE = """
window.consoleErrors = [];
const error = console.error.bind(console);
console.error = function (...args) { window.consoleErrors.push(args.join(' ')); error(...args); };
"""

# A browser that builds programs in the background and takes a few frames to
# finish each, whether or not this one has the extension.
SLOW_PARALLEL_COMPILE = """
const COMPLETION_STATUS = 0x91B1;
const getExtension = WebGL2RenderingContext.prototype.getExtension;
const getProgramParameter = WebGL2RenderingContext.prototype.getProgramParameter;
const asked = new Map();
WebGL2RenderingContext.prototype.getExtension = function (name) {
  return name === 'KHR_parallel_shader_compile' ? {COMPLETION_STATUS_KHR: COMPLETION_STATUS}
                                                : getExtension.call(this, name);
};
WebGL2RenderingContext.prototype.getProgramParameter = function (program, name) {
  if (name !== COMPLETION_STATUS) return getProgramParameter.call(this, program, name);
  asked.set(program, (asked.get(program) || 0) + 1);
  return asked.get(program) > 3;
};
"""

# A browser that builds every shader before it answers.
NO_PARALLEL_COMPILE = """
const getExtension = WebGL2RenderingContext.prototype.getExtension;
WebGL2RenderingContext.prototype.getExtension = function (name) {
  return name === 'KHR_parallel_shader_compile' ? null : getExtension.call(this, name);
};
"""


class FailedStartTest(EngineTestCase):
    @classmethod
    def setUpClass(cls):
        if not os.path.isfile(BROKEN_MODULE):
            raise AssertionError(BROKEN_MODULE + " is missing: build the web edition")
        cls.work = tempfile.mkdtemp(prefix="giraceu-failed-start-")
        cls.page = os.path.join(cls.work, "broken.html")
        subprocess.run([sys.executable, ASSEMBLE, BROKEN_MODULE, cls.page], check=True)

    def open(self, before_page):
        with mock.patch.dict(os.environ, {"GIRACEU_WEB_PAGE": self.page}):
            session = Session(before_page=(RECORD_CONSOLE,) + before_page)
        self.addCleanup(session.close)
        return session

    def test_the_page_says_the_model_cannot_start(self):
        for name, before_page in (("background", (SLOW_PARALLEL_COMPILE,)),
                                 ("at once", (NO_PARALLEL_COMPILE,))):
            with self.subTest(name):
                s = self.open(before_page)
                s.browser.wait_for("!document.getElementById('unavailable').hidden")
                self.assertIn("Não foi possível iniciar o modelo",
                              s.run("return document.getElementById('unavailable').textContent;"))
                s.key("h")
                s.settle()
                self.assertTrue(s.run("return [...document.querySelectorAll('#commands button')]"
                                      ".every((b) => b.disabled);"))
                self.assertTrue(s.run("return document.getElementById('ended').hidden;"))
                # The compiler's own words first, naming the shader's error.
                errors = s.run("return window.consoleErrors;")
                self.assertTrue(errors, "no shader log in the console")
                self.assertIn("ERROR", errors[0])


if __name__ == "__main__":
    unittest.main()
