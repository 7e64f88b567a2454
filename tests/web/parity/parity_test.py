# SPDX-License-Identifier: GPL-3.0-or-later
"""Frame parity: the web edition draws the desktop's frames.

Every state of parity_states.h is drawn by the desktop build (a freeglut
window on a private Xvfb, tests/web/parity/desktop_renderer.cpp) and by the
web build's parity variant in the engine GIRACEU_ENGINE names, and compared
strictly (frames.Comparison): every glyph's pixels identical, shading within
2 levels but for a few pixels. Where the engine cannot draw as the desktop's
window does, the desktop draws each state a second time into an offscreen
framebuffer, and at the few pixels where its two frames differ the web may
show either. A failing pair of images and their difference
are kept under build-web/parity/ENGINE/STATE/.

The desktop renderer and the web variant are found in build/ and build-web/
(scripts/test.sh builds both), or where $GIRACEU_PARITY_RENDERER and
$GIRACEU_WEB_BUILD say.
"""

import base64
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
sys.path.insert(0, os.path.dirname(HERE))

from browser import Browser, EngineTestCase, engine_name, write_module_page  # noqa: E402
from frames import Comparison, Frame, read_glyph_boxes  # noqa: E402
from parity.desktop_program import TURNED_FRAMEBUFFER  # noqa: E402

RENDERER = os.environ.get("GIRACEU_PARITY_RENDERER",
                          os.path.join(ROOT, "build", "tests", "web", "parity",
                                       "parity_desktop_renderer"))
WEB_BUILD = os.environ.get("GIRACEU_WEB_BUILD", os.path.join(ROOT, "build-web"))
OUTPUT = os.path.join(WEB_BUILD, "parity", engine_name())


def states_from_header():
    """The state names, in the order of parity_states.h."""
    names = []
    with open(os.path.join(HERE, "parity_states.h"), encoding="ascii") as f:
        for line in f:
            if "states.push_back({\"" in line:
                names.append(line.split("{\"", 1)[1].split("\"", 1)[0])
    return names


READ_FRAME = """
const M = window.giraceu;
M._giraceu_parity_show(arguments[0]);
const canvas = M.canvas;
const gl = canvas.getContext('webgl2');
const width = canvas.width, height = canvas.height;
const pixels = new Uint8Array(width * height * 4);
gl.readPixels(0, 0, width, height, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
const rgb = new Uint8Array(width * height * 3);
for (let y = 0; y < height; ++y) {
  const from = (height - 1 - y) * width * 4, to = y * width * 3;
  for (let x = 0; x < width; ++x) {
    rgb[to + x * 3] = pixels[from + x * 4];
    rgb[to + x * 3 + 1] = pixels[from + x * 4 + 1];
    rgb[to + x * 3 + 2] = pixels[from + x * 4 + 2];
  }
}
let text = '';
for (let i = 0; i < rgb.length; i += 0x8000) {
  text += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
}
return [width, height, btoa(text)];
"""



class FrameParityTest(EngineTestCase):
    @classmethod
    def setUpClass(cls):
        module = os.path.join(WEB_BUILD, "giraceu_parity.js")
        for path, how in ((RENDERER, "build the desktop tests (scripts/test.sh)"),
                          (module, "build the web edition (scripts/web.sh)")):
            if not os.path.exists(path):
                raise AssertionError(path + " is missing: " + how)
        # Class cleanups run even when this set-up fails part way: a browser
        # left running would hold the test's output open to its timeout.
        cls.work = tempfile.mkdtemp(prefix="giraceu-parity-")
        cls.addClassCleanup(shutil.rmtree, cls.work, ignore_errors=True)
        cls.desktop_dir = os.path.join(cls.work, "desktop")
        os.mkdir(cls.desktop_dir)
        cls.page = write_module_page(os.path.join(cls.work, "parity.html"), module)
        cls.open_browser()
        cls.turned_dir = None
        if not cls.browser.run("return window.giraceu.glwebDrawsAsWindow();"):
            cls.turned_dir = os.path.join(cls.work, "turned")
            os.mkdir(cls.turned_dir)
        for directory, preload in ((cls.desktop_dir, None), (cls.turned_dir, TURNED_FRAMEBUFFER)):
            if directory:
                env = dict(os.environ, LD_PRELOAD=preload) if preload else None
                subprocess.run([os.path.join(ROOT, "tests", "run-on-xvfb.sh"), RENDERER,
                                directory], check=True, timeout=300, env=env)
        cls.read_web_frames()
        cls.console = cls.browser.console()
        cls.printed = cls.browser.printed()
        cls.requests = cls.browser.requests()

    @classmethod
    def open_browser(cls):
        cls.browser = Browser(1100, 700)
        cls.addClassCleanup(cls.browser.quit)
        cls.browser.open(cls.page)
        cls.browser.wait_for("!!window.giraceu")

    @classmethod
    def read_web_frames(cls):
        # The first frame has run: the window has had its first reshape.
        cls.browser.wait_for("window.giraceu.canvas.width > 0")
        cls.web = {}
        count = cls.browser.run("return window.giraceu._giraceu_parity_state_count();")
        names = states_from_header()
        assert count == len(names), (count, names)
        for index, name in enumerate(names):
            width, height, data = cls.browser.run(READ_FRAME, index)
            cls.web[name] = Frame.from_rgb(width, height, base64.b64decode(data))

    def test_every_state_draws_the_desktop_frame(self):
        for name in states_from_header():
            with self.subTest(state=name, engine=engine_name()):
                base = os.path.join(self.desktop_dir, name)
                desktop = Frame.from_file(base + ".ppm")
                web = self.web[name]
                self.assertEqual((web.width, web.height), (desktop.width, desktop.height))
                turned = (Frame.from_file(os.path.join(self.turned_dir, name + ".ppm"))
                          if self.turned_dir else None)
                comparison = Comparison(desktop, web, read_glyph_boxes(base + ".text"), turned)
                if os.environ.get("GIRACEU_PARITY_KEEP"):
                    comparison.keep(os.path.join(OUTPUT, name))
                if not comparison.passed():
                    where = comparison.keep(os.path.join(OUTPUT, name))
                    self.fail(f"{engine_name()}, {name}: {comparison.describe()}; "
                              f"the images are in {where}")

    def test_nothing_printed_nothing_on_the_console_and_no_request(self):
        self.assertEqual(self.printed, [], engine_name())
        self.assertEqual(self.console, [], engine_name())
        # The page and the module are files; the embedded WebAssembly is a data: URL.
        fetched = [url[:80] for url in self.requests if not url.startswith(("file://", "data:"))]
        self.assertEqual(fetched, [], engine_name())


if __name__ == "__main__":
    unittest.main()
