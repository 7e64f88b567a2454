# SPDX-License-Identifier: GPL-3.0-or-later
"""The web module's contract with its page, in the engine GIRACEU_ENGINE names.

The module is started as the page starts it, createGiraceu({canvas, onExit}),
and driven only through its exported functions: Esc ends it quietly, a
browser without WebGL 2 gets a module that says so on its canvas and then
neither runs, throws nor prints, and every drawn frame advances the clock by
exactly one tick.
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
ESC, SPACE = 27, 32
KEY_H = ord("h")

# Lets a test hide WebGL 2 and keeps the exits; frame requests are counted too.
PRELUDE = COUNT_FRAME_REQUESTS + """
if (%s) {
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (kind, options) {
    return kind === 'webgl2' ? null : getContext.call(this, kind, options);
  };
}
window.exits = [];
window.startFailures = [];
document.addEventListener('glweb-start-failure',
                          (event) => window.startFailures.push(event.detail), true);
"""

# Samples the clock from the page's own animation frames, which run after
# the module's in every frame.
SAMPLE_TICKS = """
const done = arguments[arguments.length - 1];
const frames = arguments[0];
const M = window.giraceu;
let seen = 0, first = null;
function sample() {
  if (seen === 0) first = M._giraceu_parity_spin_angle();
  if (seen === frames) { done([first, M._giraceu_parity_spin_angle()]); return; }
  seen += 1;
  requestAnimationFrame(sample);
}
requestAnimationFrame(sample);
"""


class ModuleTest(EngineTestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="giraceu-module-")
        self.browser = None

    def tearDown(self):
        if self.browser:
            self.browser.quit()

    def start(self, module="giraceu.js", hide_webgl2=False):
        path = os.path.join(WEB_BUILD, module)
        self.assertTrue(os.path.exists(path), path + " is missing: run scripts/web.sh")
        page = write_module_page(
            os.path.join(self.work, "module.html"), path,
            prelude=PRELUDE % ("true" if hide_webgl2 else "false"),
            on_exit="function (status) { window.exits.push(status); }")
        self.browser = Browser(1000, 800)
        self.browser.open(page)
        self.browser.wait_for("!!window.giraceu")
        if not hide_webgl2:
            self.browser.wait_for("window.frameRequests > 3")

    def key(self, code):
        self.browser.run("window.giraceu.glwebKey(arguments[0]);", code)

    def test_escape_ends_the_program_once_and_stops_its_frames(self):
        self.start()
        for code in (SPACE, KEY_H, ESC):
            self.key(code)
        self.assertEqual(self.browser.run("return window.exits;"), [0])
        requests = self.browser.run("return window.frameRequests;")
        # Nothing runs any more, whatever the page still sends.
        self.key(KEY_H)
        self.browser.run("window.giraceu.glwebPointer(10, 10);"
                         "window.giraceu.glwebReshape(640, 480);")
        time.sleep(0.3)
        self.assertEqual(self.browser.run("return window.frameRequests;"), requests)
        self.assertEqual(self.browser.run("return window.exits;"), [0])
        self.assertEqual(self.browser.console(), [])
        self.assertEqual(self.browser.printed(), [])

    def test_without_webgl2_the_module_says_so_and_never_runs(self):
        self.start(hide_webgl2=True)
        self.assertEqual(self.browser.run("return window.startFailures;"), ["webgl2"])
        self.browser.run("const M = window.giraceu;"
                         "M.glwebKey(32); M.glwebKey(104); M.glwebPointer(400, 300);"
                         "M.glwebReshape(1000, 500);")
        self.key(ESC)
        time.sleep(0.3)
        self.assertEqual(self.browser.run("return [window.exits, window.frameRequests];"), [[], 0])
        self.assertEqual(self.browser.console(), [])
        self.assertEqual(self.browser.printed(), [])

    def test_every_drawn_frame_advances_the_clock_by_one_tick(self):
        self.start(module="giraceu_parity.js")
        for code in (SPACE, KEY_H):  # the introduction, then help, then the model
            self.key(code)
        self.browser.wait_for("window.giraceu._giraceu_parity_spin_angle() > 2")
        frames = 60
        first, last = self.browser.run_async(SAMPLE_TICKS, frames)
        self.assertEqual(last - first, frames)

    def test_the_state_reports_the_suns_hour_angle_at_the_markers_meridian(self):
        self.start()
        read = "const M = window.giraceu; M._giraceu_jump_to_day(arguments[0]);" \
               "return M.giraceuState().hourAngle;"
        # Read at once, before a frame turns the Earth on: the start of each day.
        for day, hour_angle in ((90, 180), (180, 90), (270, 0)):
            with self.subTest(day=day):
                angle = self.browser.run(read, day)
                self.assertGreater(angle, -180)
                self.assertLessEqual(angle, 180)
                self.assertAlmostEqual((angle - hour_angle + 180) % 360 - 180, 0, places=9)

    def test_the_state_reports_the_counter_turn_as_drawn_and_the_day_within_the_turn(self):
        self.start()
        read = "const M = window.giraceu; M._giraceu_jump_to_day(arguments[0]);" \
               "const s = M.giraceuState();" \
               "return [s.day, s.dayOfTurn, s.daysPerTurn, s.counterTurn, s.precessionAngle];"
        # [day of the turn jumped to, day, its place in the turn, the counter-turn as drawn]
        for day_of_turn, day, within, drawn in ((90, "90", 90, 90), (0, "360", 0, 0),
                                                (359, "719", 359, 359)):
            with self.subTest(day=day):
                self.assertEqual(self.browser.run(read, day_of_turn),
                                 [day, within, 360, drawn, drawn])
        # With the third motion off (G) the frame draws no counter-turn; the
        # day and the precession's own angle go on.
        self.key(ord("g"))
        self.assertEqual(self.browser.run(read, 180), ["900", 180, 360, 0, 180])

    def test_the_state_reports_the_moon_seen_from_the_earth_and_the_month(self):
        self.start()
        read = "const M = window.giraceu; M._giraceu_jump_to_day(arguments[0]);" \
               "const s = M.giraceuState();" \
               "return [s.moonElongation, s.moonDayStartElongation, s.moonMonth, s.moonAngle," \
               " s.counterTurn, s.moonLatitude, s.moonHourAngle, s.hourAngle];"
        # At a day's start the elongation is the Moon's turn less the counter-turn
        # plus a quarter: a day of the month (360 / month degrees) a day.
        for day_of_turn, month in ((90, 32.13), (200, 32.13)):
            with self.subTest(day=day_of_turn):
                e, start, m, moon, counter, latitude, moon_hour, sun_hour = \
                    self.browser.run(read, day_of_turn)
                self.assertAlmostEqual(m, month, places=2)
                self.assertAlmostEqual(e, start, places=9)
                self.assertAlmostEqual((e - (moon - counter + 90) + 180) % 360 - 180, 0, places=4)
                self.assertAlmostEqual((e - 90 - day_of_turn * 360 / m + 180) % 360 - 180, 0,
                                       places=3)
                self.assertLessEqual(abs(latitude), 23.7)
                self.assertGreater(moon_hour, -180)
                self.assertLessEqual(moon_hour, 180)
        # Without the third motion the month is the Moon's own turn.
        self.key(ord("g"))
        self.assertEqual(self.browser.run(read, 0)[2], 29.5)
        self.assertEqual(self.browser.run(
            "const s = window.giraceu.giraceuState(); return [s.sunRadius, s.earthRadius,"
            " s.moonRadius, s.earthOrbitRadius, s.moonOrbitRadius].map(Math.fround);"),
            [4, 6, 1.2000000476837158, 100, 40])

    def test_a_reshape_sizes_the_drawing_buffer(self):
        self.start()
        self.assertEqual(self.browser.run(
            "const c = window.giraceu.canvas; return [c.width, c.height];"), [800, 600])
        self.browser.run("window.giraceu.glwebReshape(1000, 500);")
        self.assertEqual(self.browser.run(
            "const c = window.giraceu.canvas; return [c.width, c.height];"), [1000, 500])
        self.assertEqual(self.browser.console(), [])
        self.assertEqual(self.browser.printed(), [])


if __name__ == "__main__":
    unittest.main()
