# SPDX-License-Identifier: GPL-3.0-or-later
"""The one-file page's assembly, with small modules written here in place of
the program: what the module holds reaches the browser whole, and a module
that cannot start leaves a message rather than a blank page."""

import os
import subprocess
import sys
import tempfile
import unittest

from browser import Browser, EngineTestCase

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
ASSEMBLE = os.path.join(REPO, "web", "page", "assemble.py")

# Texts that end a script element early, or open a comment in it, if inlined as they are.
AWKWARD = "</script><!-- </SCRIPT> -->"

# A regular expression that matches it.
AWKWARD_PATTERN = "^" + AWKWARD.replace("/", "\\/") + "$"

# A module that keeps the awkward text in a string, a template and a regular
# expression, and never finishes starting.
HOLDING_MODULE = f"""
var held = ["{AWKWARD}", `{AWKWARD}`, /{AWKWARD_PATTERN}/u.test("{AWKWARD}")];
var createGiraceu = function () {{ return new Promise(function () {{}}); }};
"""

FAILING_MODULE = """
var createGiraceu = function () { return Promise.reject(new Error("no start")); };
"""


class AssembleTest(EngineTestCase):
    def assemble(self, module):
        folder = tempfile.mkdtemp()
        module_path = os.path.join(folder, "module.js")
        page_path = os.path.join(folder, "page.html")
        with open(module_path, "w", encoding="utf-8") as out:
            out.write(module)
        subprocess.run([sys.executable, ASSEMBLE, module_path, page_path], check=True)
        return page_path

    def open(self, module):
        browser = Browser()
        self.addCleanup(browser.quit)
        browser.open(self.assemble(module))
        return browser

    def test_the_module_arrives_whole(self):
        browser = self.open(HOLDING_MODULE)
        self.assertEqual(browser.run("return held;"), [AWKWARD, AWKWARD, True])
        # The page's own script ran after it: the buttons wait for the program.
        self.assertTrue(browser.run("return [...document.querySelectorAll('#commands button')]"
                                    ".every((b) => b.disabled);"))
        self.assertEqual(browser.run("return document.title;"), "Modelo Copernicano")
        self.assertEqual(browser.console(), [])

    def test_a_module_that_cannot_start_leaves_a_message(self):
        browser = self.open(FAILING_MODULE)
        browser.wait_for("!document.getElementById('unavailable').hidden")
        self.assertIn("Não foi possível iniciar",
                      browser.run("return document.getElementById('unavailable').textContent;"))
        self.assertEqual(browser.console(), [])

    def test_usage(self):
        result = subprocess.run([sys.executable, ASSEMBLE], capture_output=True, text=True)
        self.assertEqual(result.returncode, 2)
        self.assertIn("usage", result.stderr)


if __name__ == "__main__":
    unittest.main()
