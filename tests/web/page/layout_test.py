# SPDX-License-Identifier: GPL-3.0-or-later
"""The page on the screens a class has: every control and readout can be used
with the whole frame in view, touch targets are large enough, and the full
screen view gives the frame the largest 4:3 area with the commands at hand."""

import time
import unittest

from browser import EngineTestCase, ViewportUnavailable

from .page_test import NO_COMMAND
from .support import FRAME_HEIGHT, FRAME_WIDTH, Session

# (viewport, a touch screen): a phone and a tablet upright, a tablet on its
# side, a laptop and a desktop monitor.
SCREENS = [
    ((390, 844), True),
    ((768, 1024), True),
    ((1024, 768), True),
    ((1366, 768), False),
    ((1920, 1080), False),
]

# The least height of a touch target, in CSS pixels.
TOUCH_TARGET = 44

# Everything a student uses on the model: the buttons beside or below the
# frame (the commands and the sections after them) and the readouts.
CONTROLS = ".side button, [data-readout]"

# Whether each control shown can be scrolled to a place where it is wholly
# on screen, not covered, and (if asked) with the whole canvas on screen and
# apart from it. Returns the controls that cannot.
UNREACHABLE = """
const [selector, withFrame] = arguments;
const canvas = document.getElementById('frame');
const inside = (r) => r.left >= -0.5 && r.top >= -0.5 &&
    r.right <= innerWidth + 0.5 && r.bottom <= innerHeight + 0.5;
const apart = (a, b) => a.right <= b.left + 0.5 || b.right <= a.left + 0.5 ||
    a.bottom <= b.top + 0.5 || b.bottom <= a.top + 0.5;
const usable = (e) => {
    const r = e.getBoundingClientRect();
    const c = canvas.getBoundingClientRect();
    if (!inside(r) || (withFrame && !(inside(c) && apart(r, c)))) {
        return false;
    }
    const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
    return hit !== null && e.contains(hit);
};
const failed = [];
for (const e of document.querySelectorAll(selector)) {
    if (e.getClientRects().length === 0) {
        continue;
    }
    const reached = ['nearest', 'end', 'center', 'start'].some((block) => {
        e.scrollIntoView({block: block, inline: 'nearest'});
        return usable(e);
    });
    if (!reached) {
        failed.push(e.id || e.dataset.readout || e.textContent.trim());
    }
}
scrollTo(0, 0);
return failed;
"""

# A section like the lesson's, after the commands: readouts, then buttons.
ADD_SECTION = """
const section = document.createElement('section');
section.className = 'extra';
let html = '<h2>Mais</h2>';
for (let i = 0; i < arguments[0]; ++i) {
    html += '<p data-readout="extra-' + i + '">Leitura ' + i + ': 0</p>';
}
for (let i = 0; i < arguments[0]; ++i) {
    html += '<button type="button">Botão ' + i + '</button>';
}
section.innerHTML = html;
document.getElementById('panel').after(section);
"""
EXTRA_ITEMS = 12

SHORT_BUTTONS = """
return [...document.querySelectorAll('button')]
    .filter((b) => b.getClientRects().length > 0 && b.getBoundingClientRect().height < arguments[0])
    .map((b) => b.id || b.textContent.trim());
"""


def open_model(case, viewport, touch, before_page=()):
    """The page at a screen size, showing the model; skips the case where the
    engine cannot show that size."""
    try:
        s = Session(viewport, mobile=touch, before_page=before_page)
    except ViewportUnavailable as reason:
        case.skipTest(str(reason))
    case.addCleanup(s.close)
    if touch:
        s.touch_enabled()
    s.wait_ready()
    s.keys(NO_COMMAND + "h")
    # The page follows the frame drawn: "Continuar" leaves with the introduction.
    s.settle()
    return s


# Notes, on every frame drawn, how wide the page and the layout viewport
# are, which model days went by and whether the city's sky showed the Sun.
WATCH_WIDTH = """
window.widths = {scroll: 0, client: 1e9, inner: 0, days: [], sunShown: false, frames: 0,
                 moved: []};
const buttonTops = new Map();
const BUTTON_READ_FRAMES = 5;
document.addEventListener('glweb-frame', (event) => {
    const w = window.widths;
    w.frames += 1;
    const root = document.documentElement;
    w.scroll = Math.max(w.scroll, root.scrollWidth);
    w.client = Math.min(w.client, root.clientWidth);
    w.inner = Math.max(w.inner, innerWidth);
    const day = Number(event.detail.giraceuState().day);
    if (w.days[w.days.length - 1] !== day) w.days.push(day);
    w.sunShown = w.sunShown || !document.getElementById('sky-sun').hidden;
    // Where each of the lesson's buttons stands in the page: the moment's
    // readouts above them change as the Sun and the Moon go round, and must
    // not move them under a finger on its way.
    // (A button not drawn, in a closed section, has no place to keep.) Read
    // every few frames: a button moved stays moved while the text that moved
    // it stands, and reading every one each frame slows a software engine.
    if (w.frames % BUTTON_READ_FRAMES !== 1) return;
    for (const b of document.querySelectorAll('#lesson button')) {
        if (b.getClientRects().length === 0) continue;
        const top = b.getBoundingClientRect().top + scrollY;
        if (!buttonTops.has(b)) buttonTops.set(b, top);
        const label = b.id || b.textContent.trim();
        if (top !== buttonTops.get(b) && !w.moved.includes(label)) w.moved.push(label);
    }
});
"""
# A day in some thirty frames.
FAST_DAY = ">" * 20
# The phone on its side, beside the screens above.
WIDTH_SCREENS = SCREENS + [((844, 390), True)]


# Whether an element is wholly on screen, with the whole frame.
IN_VIEW_WITH_FRAME = """
const inside = (e) => {
    const r = e.getBoundingClientRect();
    return r.width > 0 && r.left >= -0.5 && r.top >= -0.5 &&
        r.right <= innerWidth + 0.5 && r.bottom <= innerHeight + 0.5;
};
return inside(document.querySelector(arguments[0])) && inside(document.getElementById('frame'));
"""
NEXT_STEP = ("const b = document.getElementById('lead-on');"
             "return [b.hidden ? null : b.textContent.trim(),"
             "        document.getElementById('next-words').textContent];")


# Whether the frame, the city's sky and (asked) the seasons panel's readouts
# can all be wholly on screen at once: the sky brought into view each way.
TOGETHER = """
const [withPanel] = arguments;
const inside = (e) => {
    const r = e.getBoundingClientRect();
    return r.width > 0 && r.left >= -0.5 && r.top >= -0.5 &&
        r.right <= innerWidth + 0.5 && r.bottom <= innerHeight + 0.5;
};
const wanted = [document.getElementById('frame'), document.getElementById('sky-plan')];
if (withPanel) wanted.push(document.querySelector('#board > .readouts'));
const sky = document.getElementById('sky-plan');
const seen = ['start', 'center', 'end', 'nearest'].some((block) => {
    sky.scrollIntoView({block: block, inline: 'nearest'});
    return wanted.every(inside);
});
const sizes = {sky: sky.getBoundingClientRect().width,
               frame: document.getElementById('frame').getBoundingClientRect().width};
scrollTo(0, 0);
return [seen, sizes];
"""
# (viewport, touch, the panel too, the sky's least width in CSS pixels):
# a laptop and a projector show all three; phones and tablets the frame and
# the sky. The sky grows with the room it has.
TOGETHER_SCREENS = [
    ((1366, 768), False, True, 280),
    ((1920, 1080), False, True, 380),
    ((390, 844), True, False, 300),
    ((844, 390), True, False, 240),
    ((768, 1024), True, False, 300),
    ((1024, 768), True, False, 300),
]
# The tables of the lesson: none may be wider than its column.
TABLES_FIT = """
const wide = [];
for (const table of document.querySelectorAll('#record-table, #quarter-table')) {
    const column = table.closest('.lesson').getBoundingClientRect();
    const r = table.getBoundingClientRect();
    const frame = table.parentElement;
    if (r.right > column.right + 0.5 || table.scrollWidth > table.clientWidth + 0.5 ||
        frame.scrollWidth > frame.clientWidth + 0.5) {
        wide.push([table.id, Math.round(r.width), Math.round(column.width)]);
    }
}
return wide;
"""


# The sizes projector mode changes: a readout's value and name as set, and
# the plan's letters and labels as drawn (their size on the screen); and
# how many of the touch keys are shown.
PROJECTION_SIZES = """
const size = (e) => parseFloat(getComputedStyle(e).fontSize);
// A drawing's text: its size in the drawing's units, as large as it is drawn.
const drawn = (e) => size(e) * e.ownerSVGElement.getScreenCTM().a;
return {
    value: size(document.querySelector('#board [data-readout="day"]')),
    name: size(document.querySelector('#board .readouts dt')),
    letter: drawn(document.querySelector('#sky-plan .sky-letter')),
    label: drawn(document.querySelector('#sky-plan .sky-mark-label')),
    stick: drawn(document.querySelector('#stick-plan text')),
    keys: [...document.querySelectorAll('#commands button')]
        .filter((b) => b.getClientRects().length > 0).length,
    pressed: document.getElementById('projection').getAttribute('aria-pressed'),
};
"""
# Projector mode sets these at least this many times their size.
PROJECTION_SCALE = 1.5


class LayoutTest(EngineTestCase):
    def test_projector_mode_enlarges_the_lesson_and_hides_the_touch_keys(self):
        for viewport, touch in [((1920, 1080), False), ((1366, 768), False), ((390, 844), True)]:
            with self.subTest(viewport=viewport):
                s = open_model(self, viewport, touch)
                before = s.run(PROJECTION_SIZES)
                self.assertEqual(before["pressed"], "false")
                self.assertGreater(before["keys"], 0)
                s.click("#projection")
                after = s.run(PROJECTION_SIZES)
                self.assertEqual(after["pressed"], "true")
                self.assertEqual(after["keys"], 0, "the touch keys are hidden")
                for name in ("value", "name", "letter", "label", "stick"):
                    self.assertGreaterEqual(after[name], PROJECTION_SCALE * before[name] - 0.01,
                                            f"{name}: {before[name]} then {after[name]}")
                # The frame's keyboard is unchanged, with the focus where the click left it.
                shown = s.state()["showSun"]
                s.key("k")
                self.assertEqual(s.wait_state({"showSun": 1 - shown})["showSun"], 1 - shown)
                self.assertEqual(s.run(UNREACHABLE, "[data-readout]", True), [])
                s.click("#projection")
                self.assertEqual(s.run(PROJECTION_SIZES), before)
                self.assertEqual(s.browser.console(), [])
                s.close()

    def test_the_frame_the_sky_and_on_a_laptop_the_panel_are_in_view_together(self):
        for viewport, touch, with_panel, least_sky in TOGETHER_SCREENS:
            with self.subTest(viewport=viewport, touch=touch):
                s = open_model(self, viewport, touch)
                seen, sizes = s.run(TOGETHER, with_panel)
                self.assertTrue(seen, f"the frame, the sky{' and the panel' if with_panel else ''}"
                                f" in view together ({sizes})")
                self.assertGreaterEqual(sizes["sky"], least_sky, sizes)
                s.close()

    def test_the_tables_fit_their_column(self):
        for viewport, touch in SCREENS:
            with self.subTest(viewport=viewport, touch=touch):
                s = open_model(self, viewport, touch)
                # Two rows in the record table; the teacher's notes open.
                for _ in range(2):
                    s.click("#record-row")
                s.click("#teacher summary")
                s.browser.wait_for("document.querySelectorAll('#records tr').length === 2"
                                   " && document.getElementById('teacher').open")
                self.assertEqual(s.run(TABLES_FIT), [])
                self.assertLessEqual(s.run("return document.documentElement.scrollWidth;"),
                                     s.run("return document.documentElement.clientWidth;"))
                s.close()

    def test_the_next_step_is_beside_the_frame_until_the_model_shows(self):
        # (button, program page after pressing it)
        steps = [("Continuar", "help"), ("H \u2014 Ver o modelo", "model")]
        for viewport, touch in WIDTH_SCREENS:
            with self.subTest(viewport=viewport, touch=touch):
                try:
                    s = Session(viewport, mobile=touch)
                except ViewportUnavailable as reason:
                    self.skipTest(str(reason))
                self.addCleanup(s.close)
                if touch:
                    s.touch_enabled()
                s.wait_ready()
                s.settle()
                for label, page in steps:
                    button, words = s.run(NEXT_STEP)
                    self.assertEqual(button, label)
                    self.assertIn("\u201c" + label + "\u201d", words, "the header names it")
                    self.assertTrue(s.run(IN_VIEW_WITH_FRAME, "#lead-on"),
                                    f"{label} beside the whole frame, as the page opened")
                    s.click("#lead-on")
                    s.wait_state({"page": page})
                    s.settle()
                button, words = s.run(NEXT_STEP)
                self.assertIsNone(button, "no next step once the model shows")
                self.assertIn("\u201cH \u2014 Ajuda\u201d", words)
                self.assertEqual(s.browser.console(), [])
                s.close()

    def test_nothing_widens_the_page_or_moves_a_button_over_a_whole_model_day(self):
        for viewport, touch in WIDTH_SCREENS:
            with self.subTest(viewport=viewport, touch=touch):
                s = open_model(self, viewport, touch)
                width = s.run("return innerWidth;")
                s.keys(FAST_DAY)
                # The city's sky in view, where its Sun moves: out of view it
                # follows no frame.
                s.run("document.getElementById('sky-plan').scrollIntoView({block: 'nearest'});")
                s.run(WATCH_WIDTH)
                # A whole day lies between the first day seen and the third.
                # A loaded engine that draws on, however slowly, is waited for.
                s.browser.wait_for("window.widths.days.length >= 3",
                                   progress="window.widths.frames")
                seen = s.run("return window.widths;")
                self.assertTrue(seen["sunShown"], "the Sun crossed the city's sky")
                self.assertLessEqual(seen["inner"], width, "the layout viewport widened")
                self.assertLessEqual(seen["scroll"], seen["client"], "the page scrolls sideways")
                self.assertEqual(seen["moved"], [], "buttons moved while the model ran")
                self.assertEqual(s.browser.console(), [])
                s.close()


    def test_every_control_can_be_used_with_the_whole_frame_in_view(self):
        for viewport, touch in SCREENS:
            with self.subTest(viewport=viewport, touch=touch):
                s = open_model(self, viewport, touch)
                self.assertEqual(s.run(UNREACHABLE, CONTROLS, True), [])
                # Where the engine can show the page a touch screen.
                if touch and s.run("return matchMedia('(pointer: coarse)').matches;"):
                    self.assertEqual(s.run(SHORT_BUTTONS, TOUCH_TARGET), [])
                # Sections added after the commands find their place too.
                s.run(ADD_SECTION, EXTRA_ITEMS)
                self.assertEqual(s.run(UNREACHABLE, CONTROLS, True), [])
                self.assertEqual(s.browser.console(), [])
                self.assertEqual(s.printed(), [])
                s.close()


# A browser with no Fullscreen API for the page, as Safari on an iPhone.
NO_FULLSCREEN = """
(() => {
    for (const name of ['requestFullscreen', 'webkitRequestFullscreen']) {
        delete Element.prototype[name];
    }
    for (const name of ['fullscreenEnabled', 'webkitFullscreenEnabled']) {
        Object.defineProperty(Document.prototype, name, {get: () => false, configurable: true});
    }
})();
"""
# A browser that has the API but refuses the page the screen.
REFUSING_FULLSCREEN = """
Element.prototype.requestFullscreen = () => Promise.reject(new TypeError('refused'));
"""

EXPANDED = "document.getElementById('page').classList.contains('expanded')"
RUNNING = ("return ![...document.querySelectorAll('#commands button')].some((b) => b.disabled) &&"
           " document.getElementById('ended').hidden;")
# A screen at least this many times as wide as it is tall has the commands
# beside the frame in full screen.
WIDE_SCREEN = 16 / 10
# Seconds after the browser leaves full screen by itself before an Esc counts
# as a new press.
ESCAPE_GRACE = 0.4


class FullScreenTest(EngineTestCase):
    """Tela cheia, with the Fullscreen API and without it."""

    # (viewport, touch, the browser (None: with the API))
    CASES = [
        ((844, 390), True, None),
        ((390, 844), True, NO_FULLSCREEN),
        ((1024, 768), True, NO_FULLSCREEN),
        ((1366, 768), False, REFUSING_FULLSCREEN),
    ]

    def open(self, viewport, touch, browser):
        return open_model(self, viewport, touch, (browser,) if browser else ())

    def assert_restored(self, s, page_rect):
        s.browser.wait_for("!(" + EXPANDED + ") && document.fullscreenElement === null")
        self.assertEqual(s.rect("#frame"), page_rect)
        self.assertTrue(s.run(RUNNING), "the program still runs")

    def test_the_frame_takes_the_largest_area_and_esc_only_gives_the_page_back(self):
        for viewport, touch, browser in self.CASES:
            api = browser is None
            with self.subTest(viewport=viewport, api=api):
                s = self.open(viewport, touch, browser)
                page_rect = s.rect("#frame")
                s.click("#fullscreen")
                s.browser.wait_for(EXPANDED)
                self.assertEqual(s.run("return document.fullscreenElement !== null;"), api)
                # The screen the page now has, which a browser in a window may
                # make larger than the viewport asked for.
                width, height = s.run("return [innerWidth, innerHeight];")
                largest = min(width, height * FRAME_WIDTH / FRAME_HEIGHT)
                # On an upright screen the commands scroll under the frame, on a
                # wide one beside it; on one near 4:3 they follow it.
                beside = width <= height or width >= WIDE_SCREEN * height
                frame = s.rect("#frame")
                self.assertAlmostEqual(frame["width"], largest, delta=1)
                self.assertAlmostEqual(frame["height"], largest * FRAME_HEIGHT / FRAME_WIDTH,
                                       delta=1)
                self.assertEqual(s.run("const c = document.getElementById('frame');"
                                       "return [c.width, c.height];"), [FRAME_WIDTH, FRAME_HEIGHT])
                self.assertEqual(s.run(UNREACHABLE, CONTROLS, beside), [])

                # The same button gives the page back.
                s.click("#fullscreen")
                self.assert_restored(s, page_rect)

                # So does Esc, and the program goes on; the next Esc ends it.
                s.click("#fullscreen")
                s.browser.wait_for(EXPANDED)
                s.key("\x1b")
                self.assert_restored(s, page_rect)
                time.sleep(ESCAPE_GRACE)
                s.key("\x1b")
                s.browser.wait_for("!document.getElementById('ended').hidden")
                self.assertEqual(s.browser.console(), [])
                self.assertEqual(s.printed(), [])
                s.close()


if __name__ == "__main__":
    unittest.main()
