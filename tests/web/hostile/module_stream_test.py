# SPDX-License-Identifier: GPL-3.0-or-later
"""Seeded streams of hostile input through the web module's entry points, in
the engine GIRACEU_ENGINE names: every key byte and numbers far outside a key's range,
pointer positions out to the ends of a 32-bit int and beyond, frames of no
size, one pixel and the largest, between real animation frames. Afterwards
the program still draws and moves, nothing threw, printed or was requested,
and Esc ends it exactly once.
"""

import os
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
sys.path.insert(0, os.path.dirname(HERE))

from browser import COUNT_FRAME_REQUESTS, Browser, EngineTestCase, write_module_page  # noqa: E402

WEB_BUILD = os.environ.get("GIRACEU_WEB_BUILD", os.path.join(ROOT, "build-web"))
ESC = 27
SEEDS = (1, 7, 2026)
EVENTS_PER_STREAM = 3000
EVENTS_PER_FRAME = 40
# Frames drawn after each stream to see the model move again.
WATCH_FRAMES = 4

# Counts the frames the module asks for and the frames it clears, and keeps
# every error the page sees.
PRELUDE = COUNT_FRAME_REQUESTS + """
window.clears = 0;
window.errors = [];
window.exits = [];
const clear = WebGL2RenderingContext.prototype.clear;
WebGL2RenderingContext.prototype.clear = function (mask) {
  window.clears += 1;
  return clear.call(this, mask);
};
window.addEventListener('error', (e) => window.errors.push(String(e.message)));
window.addEventListener('unhandledrejection', (e) => window.errors.push(String(e.reason)));
"""

# Starts one seeded stream: it is sent a batch of events per animation frame,
# a few frames per call of STREAM_ON (a loaded engine may draw only a few
# frames a second, and one call must end well within WebDriver's limit).
STREAM_START = """
const [seed, total, perFrame] = arguments;
const M = window.giraceu;
let state = seed >>> 0;
function random() {  // mulberry32
  state = (state + 0x6D2B79F5) >>> 0;
  let t = state;
  t = Math.imul(t ^ (t >>> 15), t | 1);
  t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
function pick(list) { return list[Math.floor(random() * list.length)]; }
const INT_MAX = 2147483647, INT_MIN = -2147483648;
// Numbers that are no key: outside a byte, outside an int, not integers,
// and those that a careless conversion to 32 bits would turn into Esc.
const NO_KEYS = [-1, 256, 283, 1000, INT_MAX, INT_MIN, -27, 2 ** 32 + 27, 2 ** 40 + 27,
                 27.5, 26.9, 1e300, -1e300, Infinity, -Infinity, NaN];
const COORDINATES = [0, 1, -1, 399, 400, 401, 300, 799, 800, 65535, -65536, INT_MAX,
                     INT_MIN, -INT_MAX, 2 ** 32, 2 ** 32 + 400, 1e20, -1e20, 0.5,
                     Infinity, -Infinity, NaN];
const SIDES = [0, 1, 2, 3, 600, 800, 1000, -1, INT_MIN, -Infinity, NaN];
// Huge frames are slow to draw in software: rare in the stream, and one
// frame at the largest size on purpose, half-way.
const HUGE_SIDES = [4096, 16384, 16385, 65536, INT_MAX, 2 ** 32 + 1, 1e12, Infinity];
function coordinate() { return random() < 0.5 ? pick(COORDINATES) : Math.floor(random() * 2000) - 600; }
function side() {
  const r = random();
  return r < 0.02 ? pick(HUGE_SIDES) : r < 0.5 ? pick(SIDES) : Math.floor(random() * 1200);
}
function key() {
  if (random() < 0.1) return pick(NO_KEYS);
  const code = Math.floor(random() * 256);
  return code === 27 ? 28 : code;
}
const errors = [];
let sent = 0;
let hugeSent = false;
const clearsBefore = window.clears;
function call(name, ...args) {
  try { M[name](...args); } catch (e) { errors.push(name + '(' + args + '): ' + e); }
}
function batch() {
  for (let i = 0; i < perFrame && sent < total; ++i, ++sent) {
    const r = random();
    if (r < 0.6) call('glwebKey', key());
    else if (r < 0.9) call('glwebPointer', coordinate(), coordinate());
    else call('glwebReshape', side(), side());
  }
  if (!hugeSent && sent >= total / 2) {
    hugeSent = true;
    call('glwebReshape', INT_MAX, INT_MAX);
  }
  return {sent: sent, finished: sent >= total, errors: errors,
          clears: window.clears - clearsBefore};
}
window.stream = batch;
"""

# Sends the started stream's next batches, one per animation frame, for at
# most the given number of frames; resolves with where the stream stands.
STREAM_ON = """
const done = arguments[arguments.length - 1];
let left = arguments[0];
function next() {
  const standing = window.stream();
  if (standing.finished || --left === 0) done(standing);
  else requestAnimationFrame(next);
}
requestAnimationFrame(next);
"""
FRAMES_PER_CALL = 10

# Whether the frame changes over a few animation frames: the drawing buffer
# is read right after the module's own frame, before the page shows it.
MOVES = """
const done = arguments[arguments.length - 1];
const frames = arguments[0];
const canvas = window.giraceu.canvas;
const gl = canvas.getContext('webgl2');
const seen = new Set();
let left = frames;
function sample() {
  const pixels = new Uint8Array(canvas.width * canvas.height * 4);
  gl.readPixels(0, 0, canvas.width, canvas.height, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
  let hash = 0;
  for (let i = 0; i < pixels.length; ++i) hash = (Math.imul(hash, 31) + pixels[i]) | 0;
  seen.add(hash);
  if (--left > 0) requestAnimationFrame(sample); else done(seen.size > 1);
}
requestAnimationFrame(sample);
"""


class HostileStreamTest(EngineTestCase):
    def setUp(self):
        path = os.path.join(WEB_BUILD, "giraceu.js")
        self.assertTrue(os.path.exists(path), path + " is missing: run scripts/web.sh")
        work = tempfile.mkdtemp(prefix="giraceu-hostile-")
        page = write_module_page(os.path.join(work, "module.html"), path, prelude=PRELUDE,
                                 on_exit="function (status) { window.exits.push(status); }")
        self.browser = Browser(1000, 800)
        self.addCleanup(self.browser.quit)
        self.browser.open(page)
        self.browser.wait_for("!!window.giraceu")
        self.browser.wait_for("window.frameRequests > 3")
        self.browser.requests()  # the page and the module itself

    def key(self, code):
        self.browser.run("window.giraceu.glwebKey(arguments[0]);", code)

    def stream(self, seed):
        """Sends one whole seeded stream, a few frames per script, each of
        which must get on with it; returns where it ended."""
        self.browser.run(STREAM_START, seed, EVENTS_PER_STREAM, EVENTS_PER_FRAME)
        sent = 0
        while True:
            standing = self.browser.run_async(STREAM_ON, FRAMES_PER_CALL)
            self.assertGreater(standing["sent"], sent, "the stream stopped")
            sent = standing["sent"]
            if standing["finished"]:
                return standing

    def moves(self):
        return self.browser.run_async(MOVES, WATCH_FRAMES)

    def recover_motion(self):
        """Brings the model back to its start, wherever the stream left it:
        R resets it, and if that was on the help page, H twice sets it going."""
        self.browser.run("window.giraceu.glwebReshape(800, 600);")
        self.key(ord("r"))
        if self.moves():
            return True
        self.key(ord("h"))
        self.key(ord("h"))
        return self.moves()

    def test_seeded_streams_leave_the_program_drawing_then_esc_ends_it_once(self):
        for seed in SEEDS:
            with self.subTest(seed=seed):
                result = self.stream(seed)
                self.assertEqual(result["errors"], [])
                self.assertGreater(result["clears"], 0, "no frame drawn during the stream")
                self.assertEqual(self.browser.run("return window.exits;"), [])
                self.assertTrue(self.recover_motion(), "the model no longer moves")
        self.assertEqual(self.browser.run("return window.errors;"), [])
        self.assertEqual(self.browser.console(), [])
        self.assertEqual(self.browser.printed(), [])
        self.assertEqual(self.browser.requests(), [])

        self.key(ESC)
        self.assertEqual(self.browser.run("return window.exits;"), [0])
        counts = "return [window.frameRequests, window.clears];"
        before = self.browser.run(counts)
        self.key(ESC)
        self.key(ord("h"))
        self.browser.run("window.giraceu.glwebPointer(2147483647, -2147483648);"
                         "window.giraceu.glwebReshape(0, 0);")
        time.sleep(0.3)
        self.assertEqual(self.browser.run(counts), before, "frames after the end")
        self.assertEqual(self.browser.run("return window.exits;"), [0])
        self.assertEqual(self.browser.run("return window.errors;"), [])
        self.assertEqual(self.browser.console(), [])
        self.assertEqual(self.browser.printed(), [])

    def test_numbers_that_are_no_key_do_nothing(self):
        # Read as 32-bit ints, 2^32 + 27 and 27.5 would both be Esc.
        for code in (2 ** 32 + 27, 2 ** 40 + 27, 27.5, -(2 ** 32) + 27):
            self.key(code)
        self.assertEqual(self.browser.run("return window.exits;"), [])
        self.assertTrue(self.moves() or self.recover_motion())
        self.assertEqual(self.browser.console(), [])
        self.assertEqual(self.browser.printed(), [])


if __name__ == "__main__":
    unittest.main()
