# SPDX-License-Identifier: GPL-3.0-or-later
"""The web page driven as a person would: keys, buttons, the pointer, touch,
screen sizes, the end and the restart, offline, and a browser without WebGL 2."""

import os
import time
import unittest

from browser import EngineTestCase, ViewportUnavailable

from .support import (ALT, CTRL, DESK_VIEWPORT, FRAME_HEIGHT, FRAME_WIDTH, LAPTOP_VIEWPORT,
                      PHONE_VIEWPORT, SHIFT, Session, button_label, chromium_only, engine_name,
                      needs_touch, page_path)

# A key the program has no command for: on the introduction it only leads on.
NO_COMMAND = "q"
# Presses of '>' that make days pass quickly, so that the orb has turned.
FAST = 100
# Seconds to let the fast model run.
FAST_RUN = 0.5
# The least a body shown or hidden changes of the frame, in pixels.
BODY_PIXELS = 20


def frozen_scene(session):
    """From the introduction: the reset model, shown, with the clock at speed 0."""
    session.keys(NO_COMMAND + "/h")


# The keys that show or hide a body or a motion.
TOGGLES = "ktelopbfg"
# Tries at a moment when every toggle shows (the Moon is not behind the Earth,
# the marker not on its far side, the orb has turned).
ATTEMPTS = 6


def frozen_showing_everything(session):
    """From the introduction: the model at speed 0, at a moment when every body
    and motion toggle changes the frame."""
    session.keys(NO_COMMAND + "/h")
    for _ in range(ATTEMPTS):
        session.keys(">" * FAST)
        time.sleep(FAST_RUN)
        session.key("/")
        base = session.still_frame()
        shows = True
        for key in TOGGLES:
            session.key(key)
            shows = shows and session.still_frame() != base
            session.key(key)
        if shows:
            return
    raise AssertionError("no moment found when every toggle shows")


def outside_requests(session):
    """The requests for anything but the page and the data it embeds.

    The module reads its own WebAssembly back from a data: address written in
    the page; that is no request for anything outside the file.
    """
    page = "file://" + os.path.abspath(session.path)
    with open(session.path, encoding="utf-8") as source:
        text = source.read()
    return [url for url in session.browser.requests()
            if url != page and not (url.startswith("data:") and url in text)]


class PageTestCase(EngineTestCase):
    """A page per test; nothing may reach the console, and no request but the page."""

    viewport = DESK_VIEWPORT
    mobile = False
    keep_drawing_buffer = False
    before_page = ()

    def setUp(self):
        self.session = Session(self.viewport, mobile=self.mobile,
                               keep_drawing_buffer=self.keep_drawing_buffer,
                               before_page=self.before_page)
        self.addCleanup(self.session.close)
        self.session.wait_ready()

    def tearDown(self):
        engine = self.session.engine
        self.assertEqual(self.session.browser.console(), [], engine)
        self.assertEqual(self.session.printed(), [], engine)
        self.assertEqual(outside_requests(self.session), [], engine)


class JourneyTest(PageTestCase):
    def test_introduction_help_model_toggle_end_and_restart(self):
        s = self.session
        self.assertTrue(s.is_moving(), "the introduction's globes turn")
        intro = s.frame().image()

        s.key(NO_COMMAND)
        help_page = s.still_frame()
        self.assertGreater(help_page.image().changed_pixels(intro), 1000)

        s.key("h")
        self.assertTrue(s.is_moving(), "the model runs once help is left")
        s.key("/")
        model = s.still_frame()
        self.assertNotEqual(model, help_page)

        s.key("k")
        without_sun = s.still_frame()
        self.assertGreater(without_sun.image().changed_pixels(model.image()), BODY_PIXELS)
        s.key("k")
        self.assertEqual(s.still_frame(), model)

        s.run("window.oldCanvas = document.getElementById('frame');")
        s.key("\x1b")
        s.wait_ended()
        self.assertIn("encerrado", s.run("return document.getElementById('ended').textContent;"))
        self.assertEqual(s.run("return document.activeElement.id;"), "restart")
        self.assertTrue(s.all_buttons_disabled())

        s.click("#restart")
        s.wait_ready()
        self.assertFalse(s.note_shown("#ended"))
        self.assertFalse(s.run("return oldCanvas.isConnected;"), "a fresh canvas")
        self.assertEqual(s.run("const c = document.getElementById('frame');"
                               "return [c.width, c.height];"), [FRAME_WIDTH, FRAME_HEIGHT])
        self.assertTrue(s.is_moving())
        again = s.frame().image()
        self.assertLess(again.changed_pixels(intro), help_page.image().changed_pixels(intro) / 4,
                        "the introduction shows again")
        s.key(NO_COMMAND)
        self.assertEqual(s.still_frame(), help_page, "the restarted program takes keys")


# Each on-screen button against its key: (key byte, setup, undo, cleanup, what changes).
# The undo keys bring back the frame from before the press; "frame" compares
# the program's states, then frames, "motion" whether the model moves. R comes
# after F and G, which need a turned orb. R on the help page leaves the clock
# stopped once help has stopped it; pressed while the last tick is still due,
# that tick would run at the reset speed, so the test waits for help to stop
# the clock. The one frame R then draws lights the Sun and the large orb as the
# model's previous frame placed the light, which turns with the orb: so R's
# setup first turns the orb back (R, then speed 0), and its undo repeats the
# rest of the setup, so that both presses follow the same frame.
# A press by mouse takes the pointer off the frame, so navigation mode is
# watched with the pointer back on it, off-centre ("steering").
BUTTON_CASES = [
    (ord("k"), "", "k", "", "frame"),
    (ord("t"), "", "t", "", "frame"),
    (ord("e"), "", "e", "", "frame"),
    (ord("l"), "", "l", "", "frame"),
    (ord("o"), "", "o", "", "frame"),
    (ord("p"), "", "p", "", "frame"),
    (ord("b"), "", "b", "", "frame"),
    (ord("f"), "", "f", "", "frame"),
    (ord("g"), "", "g", "", "frame"),
    (ord("h"), "", "h", "", "frame"),
    (ord("w"), "", "s", "", "frame"),
    (ord("s"), "", "w", "", "frame"),
    (ord("a"), "", "d", "", "frame"),
    (ord("d"), "", "a", "", "frame"),
    (ord("+"), "", "-", "", "frame"),
    (ord("-"), "+", "+", "-", "frame"),
    (ord("r"), "r/kwh", "kwh", "h/ks", "frame"),
    (ord(">"), "", "/", "", "motion"),
    (ord("<"), ">", ">", "/", "motion"),
    (ord("?"), ">", ">", "/", "motion"),
    (ord(" "), "", " ", "", "steering"),
]


# A point in the frame where navigation mode turns the view.
OFF_CENTRE = (FRAME_WIDTH * 3 // 4, FRAME_HEIGHT // 2)
# Seconds between two frames that must agree once the view stops turning.
STILL_WINDOW = 0.5


class ButtonTest(PageTestCase):
    def observe(self, kind):
        if kind == "steering":
            self.session.mouse_to_frame(*OFF_CENTRE)
            return self.session.is_moving()
        return self.session.is_moving() if kind == "motion" else self.session.still_frame()

    def clock_settled(self):
        """Waits until no tick is due when help shows: help has stopped the clock."""
        self.session.browser.wait_for(
            "(() => { const m = window.giraceuModule, s = m && m.giraceuState();"
            " return s && (s.page !== 'help' || s.tickPending === 0); })()")

    def test_each_button_acts_as_its_key(self):
        s = self.session
        frozen_showing_everything(s)
        # Off-centre, so that navigation mode turns the view.
        s.mouse_to_frame(*OFF_CENTRE)
        # One button for every command, named by its key.
        named = sorted(label.split(" \u2014 ")[0] for label in s.button_labels())
        self.assertEqual(named, sorted([button_label(chr(case[0])) for case in BUTTON_CASES]
                                       + [button_label("\x1b")]))
        for code, setup, undo, cleanup, kind in BUTTON_CASES:
            with self.subTest(key=chr(code)):
                s.keys(setup)
                before = self.observe(kind)
                self.clock_settled()
                s.press_button(chr(code))
                after_button = self.observe(kind)
                self.assertNotEqual(after_button, before, "the button changes the frame")
                button_state = s.state() if kind == "frame" else None
                s.keys(undo)
                self.assertEqual(self.observe(kind), before)
                self.clock_settled()
                s.key(chr(code))
                if button_state is not None:
                    self.assertEqual(s.wait_state(button_state), button_state,
                                     "the key leads to the button's state")
                self.assertEqual(self.observe(kind), after_button, "the key does the same")
                s.keys(undo + cleanup)

    def test_esc_button_ends_the_program_as_the_key_does(self):
        s = self.session
        s.press_button("\x1b")
        s.wait_ended()
        s.click("#restart")
        s.wait_ready()
        s.key("\x1b")
        s.wait_ended()

    def test_button_by_touch_and_by_keyboard(self):
        s = self.session
        frozen_scene(s)
        model = s.still_frame()
        sun = '#commands button[data-key="107"]'
        # A touch screen may lay the panel out anew, so it is measured after.
        s.touch_enabled(True)
        s.run("document.querySelector(arguments[0]).scrollIntoView({block: 'nearest'});", sun)
        s.settle()
        r = s.rect(sun)
        point = (r["x"] + r["width"] / 2, r["y"] + r["height"] / 2)
        s.touch("touchStart", [point])
        s.touch("touchEnd", [])
        s.touch_enabled(False)
        without_sun = s.still_frame()
        self.assertNotEqual(without_sun, model, "a tap presses the button")
        # After a tap or a click the keyboard is the model's again.
        self.assertEqual(s.run("return document.activeElement.id;"), "frame")
        s.key("k")
        self.assertEqual(s.still_frame(), model)

        # Space and Enter on a focused button press it once, and reach the
        # program as that button's key only.
        for activation in (" ", "\r"):
            with self.subTest(key=repr(activation)):
                s.run("document.querySelector(arguments[0]).focus();", sun)
                s.key(activation)
                self.assertEqual(s.still_frame(), without_sun)
                s.key("k")
                self.assertEqual(s.still_frame(), model)


class KeyboardTest(PageTestCase):
    def test_which_keys_the_page_takes(self):
        s = self.session
        s.run("window.taken = [];"
              "const modifiers = ['Shift', 'Control', 'Alt', 'AltGraph', 'Meta'];"
              "window.addEventListener('keydown', (e) => {"
              " if (!modifiers.includes(e.key)) taken.push(e.defaultPrevented); });")
        # (key, modifiers, taken by the program): characters and Esc, Enter and
        # Backspace are the program's; shortcuts and named keys are the browser's.
        cases = [("k", 0, True), ("K", SHIFT, True), (">", SHIFT, True), ("\xe9", 0, True),
                 ("\r", 0, True), ("\b", 0, True), ("k", CTRL, False), ("k", ALT, False),
                 ("\t", 0, False), ("\u20ac", 0, False)]
        for char, modifiers, taken in cases:
            with self.subTest(key=repr(char), modifiers=modifiers):
                s.run("taken.length = 0;")
                s.key(char, modifiers)
                self.assertEqual(s.run("return taken;"), [taken])
        # The program's keys never scroll the page; the browser's own, below,
        # may scroll it, now that the lesson makes it taller than the screen.
        self.assertEqual(s.run("return scrollY;"), 0)
        for name in ("ArrowLeft", "F5", "PageDown"):
            with self.subTest(key=name):
                s.run("taken.length = 0;")
                s.named_key(name)
                self.assertEqual(s.run("return taken;"), [False])

    def test_named_keys_and_shortcuts_do_not_reach_the_program(self):
        s = self.session
        frozen_scene(s)
        model = s.still_frame()
        s.key("k", CTRL)
        s.key("k", ALT)
        self.assertEqual(s.still_frame(), model)
        s.key("k")
        self.assertNotEqual(s.still_frame(), model)

    def test_characters_count_whatever_the_key_that_typed_them(self):
        s = self.session
        frozen_scene(s)
        s.key("+")
        more_detail = s.still_frame()
        s.key("-")
        model = s.still_frame()
        # '=' is the other half of '+'.
        s.key("=")
        self.assertEqual(s.still_frame(), more_detail)
        s.key("_")
        self.assertEqual(s.still_frame(), model)

    @chromium_only("only DevTools can name the physical key that typed a character")
    def test_a_character_from_another_physical_key(self):
        s = self.session
        frozen_scene(s)
        # On a Brazilian keyboard '>' is typed on the key beside the left Shift.
        s.browser.cdp("Input.dispatchKeyEvent", {
            "type": "keyDown", "key": ">", "text": ">", "code": "IntlBackslash",
            "windowsVirtualKeyCode": 226, "modifiers": SHIFT})
        self.assertTrue(s.is_moving())

    def test_a_held_key_repeats_its_command(self):
        s = self.session
        frozen_scene(s)
        s.keys("www")
        three_steps = s.still_frame()
        s.keys("sss")
        s.key("w")
        s.key("w", repeat=True)
        s.key("w", repeat=True)
        self.assertEqual(s.still_frame(), three_steps)


class SteeringTest(PageTestCase):
    """Navigation mode: the offset from the frame's centre turns the view."""

    def start_navigation(self):
        frozen_scene(self.session)
        self.session.key(" ")

    @needs_touch
    def test_touch_steers_and_stops_when_lifted(self):
        s = self.session
        s.touch_enabled(True)
        self.start_navigation()
        self.assertFalse(s.is_moving())
        start = s.frame(scale=0.25).image().lit_centroid()

        # A finger held at the frame's centre holds the view still: positions
        # are mapped back onto the frame's own pixels.
        centre = s.frame_point(FRAME_WIDTH // 2, FRAME_HEIGHT // 2)
        s.touch("touchStart", [centre])
        self.assertFalse(s.is_moving())

        right = s.frame_point(FRAME_WIDTH - 1, FRAME_HEIGHT // 2)
        s.touch("touchMove", [right])
        self.assertTrue(s.is_moving())
        time.sleep(0.5)
        turned = s.frame(scale=0.25).image().lit_centroid()
        self.assertLess(turned[0], start[0], "a finger right of centre turns the view right")
        s.touch("touchEnd", [])
        self.assertFalse(s.is_moving())

        # Dragging a finger over the canvas does not scroll the page.
        below = s.frame_point(FRAME_WIDTH // 2, FRAME_HEIGHT - 1)
        s.touch("touchStart", [below])
        s.touch("touchMove", [(below[0], below[1] - 200)])
        s.touch("touchEnd", [])
        self.assertEqual(s.run("return scrollY;"), 0)

    def test_mouse_steers_with_no_button_held(self):
        s = self.session
        self.start_navigation()
        s.mouse_to_frame(FRAME_WIDTH // 2, FRAME_HEIGHT // 2)
        self.assertFalse(s.is_moving())
        s.mouse_to_frame(0, FRAME_HEIGHT // 2)
        self.assertTrue(s.is_moving())
        # The frames compared are read once the program's own state has held
        # the view still for a few frames drawn.
        s.mouse_to_frame(FRAME_WIDTH // 2, FRAME_HEIGHT // 2)
        self.assertTrue(s.wait_view_still(), "the view turns on with the pointer at the centre")
        self.assertFalse(s.is_moving())
        # Dragging with a button held is no passive motion: the view stays still.
        s.mouse_drag_in_frame((FRAME_WIDTH // 2, FRAME_HEIGHT // 2), (0, 0))
        self.assertTrue(s.wait_view_still(), "the view turns while dragged")
        self.assertFalse(s.is_moving())

    def test_the_view_stops_when_the_pointer_leaves_the_frame(self):
        s = self.session
        self.start_navigation()
        ways_out = [
            ("onto a button", lambda: s.mouse_over('#commands button[data-key="107"]')),
            ("window loses the focus",
             lambda: s.run("window.dispatchEvent(new FocusEvent('blur'));")),
            ("pointer cancelled", lambda: s.run(
                "document.getElementById('frame').dispatchEvent(new PointerEvent("
                "'pointercancel', {pointerId: 1, pointerType: 'mouse'}));")),
        ]
        for name, leave in ways_out:
            with self.subTest(name):
                s.mouse_to_frame(FRAME_WIDTH // 2, FRAME_HEIGHT // 2)
                s.mouse_to_frame(*OFF_CENTRE)
                self.assertTrue(s.is_moving())
                leave()
                self.assertTrue(s.wait_view_still(), "the view turns on")
                first = s.frame()
                time.sleep(STILL_WINDOW)
                self.assertEqual(s.frame(), first)


def program_page(session):
    state = session.state()
    return state and state["page"]


class GuidanceTest(PageTestCase):
    """What the page shows beside the frame, from the program's own state."""

    def test_the_introduction_has_a_button_that_leads_on(self):
        s = self.session
        shown = "return !document.getElementById('lead-on').hidden;"
        self.assertTrue(s.run(shown))
        s.click("#lead-on")
        self.assertEqual(program_page(s), "help")
        # The page follows the state that the program draws: the next step
        # stays until the model shows.
        s.settle()
        self.assertTrue(s.run(shown))
        self.assertEqual(s.run("return document.activeElement.id;"), "frame")
        s.key("h")
        self.assertEqual(program_page(s), "model")
        s.settle()
        self.assertFalse(s.run(shown))
        s.key("\x1b")
        self.assertFalse(s.run(shown), "no way on from an ended program")
        s.click("#restart")
        s.wait_ready()
        self.assertTrue(s.run(shown), "the introduction again")

    def test_the_marker_hint_shows_while_the_axis_is_off(self):
        s = self.session
        frozen_scene(s)
        hint = ("const h = document.getElementById('marker-hint');"
                "const b = document.querySelector('#commands button[data-key=\"98\"]');"
                "return [!h.hidden, b.getAttribute('aria-describedby') === h.id];")
        # R brings the axis back; the marker's own toggle changes nothing here.
        seen = set()
        for keys in ("", "e", "b", "r", "e", "e"):
            with self.subTest(keys=keys):
                s.keys(keys)
                s.settle()
                shown, described = s.run(hint)
                axis = s.state()["showAxis"]
                self.assertEqual((shown, described), (not axis, not axis))
                seen.add(axis)
        self.assertEqual(seen, {0, 1})


# Counts the page's own changes, by the nearest element with an id and what
# changed, once per batch (a frame's writes come in one), and the frames drawn.
COUNT_CHANGES = """
window.pageChanges = {};
window.framesSeen = 0;
document.addEventListener('glweb-frame', () => { window.framesSeen += 1; });
document.addEventListener('DOMContentLoaded', () => {
  new MutationObserver((records) => {
    const keys = new Set();
    for (const r of records) {
      const element = r.target.nodeType === 1 ? r.target : r.target.parentElement;
      const owner = element.closest('[id]');
      keys.add((owner ? owner.id : '?') + ' ' + r.type + ' ' + (r.attributeName || ''));
    }
    for (const key of keys) window.pageChanges[key] = (window.pageChanges[key] || 0) + 1;
  }).observe(document.body, {subtree: true, childList: true, attributes: true,
                             characterData: true});
});
"""
# Frames to watch the running model for.
WATCHED_FRAMES = 40


class FrameFollowingTest(PageTestCase):
    """The page follows every frame, and writes only what changed: an engine
    restyles (and WebKitGTK repaints) whatever is written, even unchanged."""

    before_page = (COUNT_CHANGES,)

    def test_a_running_model_changes_only_the_suns_place_on_every_frame(self):
        s = self.session
        s.keys(NO_COMMAND + "h")
        s.settle()
        s.run("window.pageChanges = {}; window.framesSeen = 0;")
        s.browser.wait_for(f"window.framesSeen >= {WATCHED_FRAMES}")
        frames, changes = s.run("return [window.framesSeen, window.pageChanges];")
        # The Sun of the city's sky and of its horizon and the stick's shadow
        # move with the globe, each on a layer of its own; their readouts
        # follow at a slower pace, and the day's changes are rarer still.
        moving = ("sky-sun attributes style", "horizon-sun attributes style",
                  "shadow-arm attributes style", "shadow-tip attributes style")
        every_frame = {key: count for key, count in changes.items()
                       if count > frames / 2 and key not in moving}
        self.assertEqual(every_frame, {}, f"in {frames} frames")
        for layer in ("sky-sun", "horizon-sun"):
            self.assertGreater(changes.get(layer + " attributes style", 0), frames / 2,
                               f"the Sun of {layer} moves with the frames")

    def test_nothing_out_of_view_follows_the_frames_and_it_catches_up_in_view(self):
        s = self.session
        s.keys(NO_COMMAND + "h")
        s.settle()
        # The end of the page: the sky and the shadow far above, the frame
        # held beside the column.
        s.run("scrollTo(0, document.documentElement.scrollHeight);")
        s.settle()
        s.run("window.pageChanges = {}; window.framesSeen = 0;")
        s.browser.wait_for(f"window.framesSeen >= {WATCHED_FRAMES}")
        frames, changes = s.run("return [window.framesSeen, window.pageChanges];")
        every_frame = {key: count for key, count in changes.items() if count > frames / 2}
        self.assertEqual(every_frame, {}, f"in {frames} frames")
        moved = {key: count for key, count in changes.items()
                 if key.split(" ")[0] in ("sky-sun", "shadow-arm", "shadow-tip")}
        self.assertEqual(moved, {}, f"out of view, in {frames} frames")
        # Ended out of view, no frame comes any more: back in view, the Sun
        # moves all the same to where the last frame puts it.
        s.key("\x1b")
        s.wait_ended()
        s.run("window.pageChanges = {};"
              "document.getElementById('sky').scrollIntoView({block: 'start'});")
        s.browser.wait_for("window.pageChanges['sky-sun attributes style'] > 0")


class PhoneSteeringTest(SteeringTest):
    """Steering on a phone, where the canvas is shown at a fractional scale."""

    viewport = PHONE_VIEWPORT
    mobile = True

    def setUp(self):
        if engine_name() != "chromium":
            # WebDriver places a pointer on whole CSS pixels; on this canvas the
            # frame's centre lies between two of them.
            raise unittest.SkipTest("Chromium only: pointers between CSS pixels")
        super().setUp()


class ViewportTest(EngineTestCase):
    """The canvas and the panel fit the screen's width; the frame is the same."""

    def open(self, viewport, mobile):
        session = Session(viewport, mobile=mobile, keep_drawing_buffer=True)
        self.addCleanup(session.close)
        session.wait_ready()
        frozen_scene(session)
        return session

    def test_phone_and_laptop(self):
        reference = self.open(DESK_VIEWPORT, False).drawing_buffer()
        self.assertIsNotNone(reference.image().lit_centroid(), "the buffer holds the frame")
        for viewport, mobile in ((PHONE_VIEWPORT, True), (LAPTOP_VIEWPORT, False)):
            with self.subTest(viewport=viewport, engine=engine_name()):
                try:
                    s = self.open(viewport, mobile)
                except ViewportUnavailable as reason:
                    self.skipTest(str(reason))
                width = s.run("return innerWidth;")
                self.assertEqual(width, viewport[0])
                self.assertLessEqual(s.run("return document.documentElement.scrollWidth;"), width)
                lefts_rights = s.run(
                    "return [document.getElementById('frame'), document.getElementById('panel'),"
                    " ...document.querySelectorAll('#commands button')].map((e) => {"
                    " const r = e.getBoundingClientRect(); return [r.left, r.right]; });")
                for left, right in lefts_rights:
                    self.assertGreaterEqual(left, 0)
                    self.assertLessEqual(right, width)
                frame = s.rect("#frame")
                self.assertAlmostEqual(frame["width"] / frame["height"], FRAME_WIDTH / FRAME_HEIGHT,
                                       delta=0.01)
                self.assertLessEqual(frame["height"], viewport[1])
                self.assertEqual(s.run("const c = document.getElementById('frame');"
                                       "return [c.width, c.height];"), [FRAME_WIDTH, FRAME_HEIGHT])
                self.assertEqual(s.drawing_buffer(), reference)
                self.assertEqual(s.browser.console(), [])


class NoWebGL2Test(EngineTestCase):
    def test_says_so_in_portuguese(self):
        page_path()
        for viewport, mobile in ((DESK_VIEWPORT, False), (PHONE_VIEWPORT, True)):
            with self.subTest(viewport=viewport):
                try:
                    session = Session(viewport, mobile=mobile, hide_webgl2=True)
                except ViewportUnavailable as reason:
                    self.skipTest(str(reason))
                self.addCleanup(session.close)
                self.check_note(session)
                session.close()

    def check_note(self, session):
        session.browser.wait_for("!document.getElementById('unavailable').hidden")
        text = session.run("return document.getElementById('unavailable').textContent;")
        self.assertIn("WebGL 2", text)
        # What to try, in order: another browser (Firefox on Linux), then the
        # browser's hardware acceleration.
        steps = session.run("return [...document.querySelectorAll('#unavailable li')]"
                            ".filter((li) => li.getClientRects().length > 0)"
                            ".map((li) => li.textContent);")
        self.assertEqual(len(steps), 2, steps)
        self.assertIn("outro navegador", steps[0])
        self.assertIn("No Linux, o Firefox", steps[0])
        self.assertIn("aceleração gráfica", steps[1])
        # Nothing of it cut off, whatever the screen.
        self.assertTrue(session.run("const n = document.getElementById('unavailable');"
                                    "return n.scrollHeight <= n.clientHeight + 1;"))
        self.assertTrue(session.all_buttons_disabled())
        self.assertEqual(session.browser.console(), [], session.engine)
        self.assertEqual(session.printed(), [], session.engine)


if __name__ == "__main__":
    unittest.main()
