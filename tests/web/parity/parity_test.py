# SPDX-License-Identifier: GPL-3.0-or-later
"""Frame parity: the web edition draws the desktop's frames.

Every state of parity_states.h is drawn by the desktop build (a freeglut
window on a private Xvfb, tests/web/parity/desktop_renderer.cpp) and by the
web build's parity variant in headless Chromium with software WebGL. A pixel
matches when some pixel within one pixel of it in the other image is within
TOLERANCE levels in every channel, which absorbs the two rasterisers' edge
rules; at most MAX_MISMATCH of a frame's pixels may fail to match. A failing
pair of images and their difference are kept under build-web/parity/.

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

from browser import Browser, write_module_page  # noqa: E402

TOLERANCE = 8  # levels of 255, per channel
MAX_MISMATCH = 0.005  # share of a frame's pixels
RENDERER = os.environ.get("GIRACEU_PARITY_RENDERER",
                          os.path.join(ROOT, "build", "tests", "web", "parity",
                                       "parity_desktop_renderer"))
WEB_BUILD = os.environ.get("GIRACEU_WEB_BUILD", os.path.join(ROOT, "build-web"))
OUTPUT = os.path.join(WEB_BUILD, "parity")


class Image:
    """RGB pixels, rows from the top."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, bytes(rgb)

    @staticmethod
    def read_ppm(path):
        with open(path, "rb") as f:
            data = f.read()
        fields = []
        position = 0
        while len(fields) < 4:
            while data[position:position + 1].isspace():
                position += 1
            end = position
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[position:end])
            position = end
        if fields[0] != b"P6" or fields[3] != b"255":
            raise ValueError(path + ": not an 8-bit binary PPM")
        width, height = int(fields[1]), int(fields[2])
        start = position + 1
        return Image(width, height, data[start:start + width * height * 3])

    def write_ppm(self, path):
        with open(path, "wb") as f:
            f.write(b"P6\n%d %d\n255\n" % (self.width, self.height))
            f.write(self.rgb)


def unmatched(a, b):
    """Pixels of a with no pixel of b within one pixel and TOLERANCE levels."""
    width, height = a.width, a.height
    pa, pb = a.rgb, b.rgb
    bad = []
    for y in range(height):
        row = y * width * 3
        if pa[row:row + width * 3] == pb[row:row + width * 3]:
            continue
        for x in range(width):
            i = row + x * 3
            r, g, bl = pa[i], pa[i + 1], pa[i + 2]
            if (abs(r - pb[i]) <= TOLERANCE and abs(g - pb[i + 1]) <= TOLERANCE
                    and abs(bl - pb[i + 2]) <= TOLERANCE):
                continue
            found = False
            for ny in (y - 1, y, y + 1):
                if ny < 0 or ny >= height:
                    continue
                for nx in (x - 1, x, x + 1):
                    if nx < 0 or nx >= width:
                        continue
                    j = (ny * width + nx) * 3
                    if (abs(r - pb[j]) <= TOLERANCE and abs(g - pb[j + 1]) <= TOLERANCE
                            and abs(bl - pb[j + 2]) <= TOLERANCE):
                        found = True
                        break
                if found:
                    break
            if not found:
                bad.append(y * width + x)
    return bad


def difference_image(desktop, bad):
    """The desktop frame dimmed, with the unmatched pixels in red."""
    rgb = bytearray(c // 3 for c in desktop.rgb)
    for index in bad:
        rgb[index * 3:index * 3 + 3] = b"\xff\x00\x00"
    return Image(desktop.width, desktop.height, rgb)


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



class FrameParityTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        module = os.path.join(WEB_BUILD, "giraceu_parity.js")
        for path, how in ((RENDERER, "build the desktop tests (scripts/test.sh)"),
                          (module, "build the web edition (scripts/web.sh)")):
            if not os.path.exists(path):
                raise AssertionError(
                    path + " is missing: " + how)
        cls.work = tempfile.mkdtemp(prefix="giraceu-parity-")
        cls.desktop_dir = os.path.join(cls.work, "desktop")
        os.mkdir(cls.desktop_dir)
        subprocess.run([os.path.join(ROOT, "tests", "run-on-xvfb.sh"), RENDERER,
                        cls.desktop_dir], check=True, timeout=300)
        page = write_module_page(os.path.join(cls.work, "parity.html"), module)
        cls.browser = Browser(1100, 700)
        cls.browser.open(page)
        cls.browser.wait_for("!!window.giraceu")
        # The first frame has run: the window has had its first reshape.
        cls.browser.wait_for("window.giraceu.canvas.width > 0")
        cls.web = {}
        cls.console = []
        count = cls.browser.run("return window.giraceu._giraceu_parity_state_count();")
        names = states_from_header()
        assert count == len(names), (count, names)
        for index, name in enumerate(names):
            width, height, data = cls.browser.run(READ_FRAME, index)
            cls.web[name] = Image(width, height, base64.b64decode(data))
        cls.console = cls.browser.console()
        cls.requests = cls.browser.requests()

    @classmethod
    def tearDownClass(cls):
        if getattr(cls, "browser", None):
            cls.browser.quit()
        if getattr(cls, "work", None):
            shutil.rmtree(cls.work, ignore_errors=True)

    def keep(self, name, desktop, web, bad):
        directory = os.path.join(OUTPUT, name)
        os.makedirs(directory, exist_ok=True)
        images = {"desktop": desktop, "web": web, "difference": difference_image(desktop, bad)}
        for kind, image in images.items():
            path = os.path.join(directory, kind + ".ppm")
            image.write_ppm(path)
            if shutil.which("convert"):
                subprocess.run(["convert", path, path[:-4] + ".png"], check=False)
        return directory

    def test_every_state_draws_the_desktop_frame(self):
        for name in states_from_header():
            with self.subTest(state=name):
                desktop = Image.read_ppm(os.path.join(self.desktop_dir, name + ".ppm"))
                web = self.web[name]
                self.assertEqual((web.width, web.height), (desktop.width, desktop.height))
                bad = sorted(set(unmatched(desktop, web)) | set(unmatched(web, desktop)))
                share = len(bad) / (desktop.width * desktop.height)
                if os.environ.get("GIRACEU_PARITY_KEEP"):
                    self.keep(name, desktop, web, bad)
                    print("%s: %.3f %%" % (name, 100 * share))
                if share > MAX_MISMATCH:
                    where = self.keep(name, desktop, web, bad)
                    self.fail("%s: %.2f %% of the pixels differ (at most %.1f %%); the "
                              "images are in %s" % (name, 100 * share, 100 * MAX_MISMATCH, where))

    def test_nothing_on_the_console_and_no_request(self):
        self.assertEqual(self.console, [])
        # The page and the module are files; the embedded WebAssembly is a data: URL.
        fetched = [url[:80] for url in self.requests if not url.startswith(("file://", "data:"))]
        self.assertEqual(fetched, [])


if __name__ == "__main__":
    unittest.main()
