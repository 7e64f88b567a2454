# SPDX-License-Identifier: GPL-3.0-or-later
"""Driving the web page as a person would, in the engine GIRACEU_ENGINE names.

Keys go in as real key events and presses as real mouse and touch events,
through each engine's driver (tests/web/browser.py); what the program drew is
read back as a screenshot of the canvas, so what is compared is what a person
sees. Every test's steps are written once, against Session.
"""

import functools
import os
import shutil
import tempfile
import time
import unittest

from browser import (ALT, CTRL, RECORD_OUTPUT, SHIFT, Browser, VirtualDisplay,  # noqa: F401
                     engine_name, with_scripts)
from frames import Frame  # noqa: F401

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
DEFAULT_PAGE = os.path.join(REPO, "build-web", "giraceu.html")

# The program's frame, in pixels.
FRAME_WIDTH = 800
FRAME_HEIGHT = 600

# A landscape viewport large enough to show the canvas and the whole panel.
DESK_VIEWPORT = (1600, 1400)
PHONE_VIEWPORT = (390, 844)
LAPTOP_VIEWPORT = (1366, 768)

# Frames drawn after an input before its effect is read back.
SETTLE_FRAMES = 3
# How long a list waits before the next letter typed starts a new search.
TYPE_AHEAD_PAUSE = 1.1
# How long to watch for motion, in seconds.
MOTION_WINDOW = 0.4
# A channel difference below this is scaling or rounding noise, not a change.
PIXEL_TOLERANCE = 24
# Seconds to wait for the program to reach a state, on a loaded machine too.
STATE_TIMEOUT = 30.0


def page_path():
    """The assembled page, or a skip (a failure under CI) when it is missing."""
    path = os.environ.get("GIRACEU_WEB_PAGE", DEFAULT_PAGE)
    if not os.path.isfile(path):
        message = (f"{path} is missing: build it with scripts/web.sh "
                   "(or name a page in GIRACEU_WEB_PAGE)")
        if os.environ.get("CI") == "true":
            raise AssertionError(message)
        raise unittest.SkipTest(message)
    return path


def chromium_only(reason):
    """Marks a test that only Chromium's driver can run (reason says why); in
    the other engines it is reported as skipped, with the reason."""
    def mark(test):
        @functools.wraps(test)
        def run(*args, **kwargs):
            if engine_name() != "chromium":
                raise unittest.SkipTest(f"Chromium only: {reason}")
            return test(*args, **kwargs)
        return run
    return mark


def needs_touch(test):
    """Marks a test that sends touches: WebKitWebDriver turns a touch action
    into mouse events (WebKitGTK emulates no touch screen), so there it is
    reported as skipped, with the reason."""
    @functools.wraps(test)
    def run(*args, **kwargs):
        if engine_name() == "webkit":
            raise unittest.SkipTest(NO_TOUCH_IN_WEBKIT)
        return test(*args, **kwargs)
    return run


NO_TOUCH_IN_WEBKIT = "WebKitGTK's driver sends touches as mouse events"


# Makes getContext('webgl2') find nothing, as in a browser without WebGL 2.
HIDE_WEBGL2 = """
(() => {
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, attributes) {
        return kind === 'webgl2' ? null : getContext.call(this, kind, attributes);
    };
})();
"""

KEEP_BUFFER = """
(() => {
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, attributes) {
        return getContext.call(this, kind, Object.assign({}, attributes,
                                                         {preserveDrawingBuffer: true}));
    };
})();
"""


# Notes the canvas of the last frame drawn, and counts the frames drawn: the
# program's commands work before its first frame, but a test that looks at the
# frame waits for it.
NOTE_FRAMES = """
window.giraceuDrewOn = null;
window.giraceuFramesDrawn = 0;
document.addEventListener('glweb-frame', (event) => {
    window.giraceuDrewOn = event.target;
    window.giraceuFramesDrawn += 1;
});
"""


def button_label(key):
    """How the panel names a key: "Espaço", "Esc", or the key itself, letters in capitals."""
    return {" ": "Espa\u00e7o", "\x1b": "Esc"}.get(key, key.upper())


class Session:
    """One browser with the page open, at one viewport size."""

    def __init__(self, viewport=DESK_VIEWPORT, extra_flags=(), mobile=False,
                 keep_drawing_buffer=False, before_page=(), hide_webgl2=False, windowed=False):
        """extra_flags: Chromium's command-line flags; before_page: scripts run in
        the page before its own; windowed: in a window on a private X display
        (browser.display), where real X key events reach it (Firefox and WebKit
        always are)."""
        self.engine = engine_name()
        self.work = tempfile.mkdtemp(prefix="giraceu-page-")
        scripts = [RECORD_OUTPUT, NOTE_FRAMES]
        if hide_webgl2:
            scripts.append(HIDE_WEBGL2)
        if keep_drawing_buffer:
            # Lets the test read the frame itself, at its own size, after it is shown.
            scripts.append(KEEP_BUFFER)
        # The page is opened from a copy that runs the test's scripts first.
        self.path = with_scripts(page_path(), scripts + list(before_page), self.work)
        options = {}
        if windowed and self.engine == "chromium":
            options = {"headless": False, "display": VirtualDisplay()}
        self.browser = Browser(*viewport, extra_flags=extra_flags, **options)
        try:
            self.set_viewport(viewport, mobile)
            self.browser.open(self.path)
        except Exception:
            self.close()
            raise

    def close(self):
        if self.browser is not None:
            self.browser.quit()
            self.browser = None
        shutil.rmtree(self.work, ignore_errors=True)

    def set_viewport(self, viewport, mobile=False):
        self.browser.set_viewport(*viewport, mobile=mobile)

    def run(self, script, *args):
        return self.browser.run(script, *args)

    def printed(self):
        """What the program wrote to its standard output and error (the page hides it)."""
        return self.browser.printed()

    def state(self):
        """The running program's state (Module.giraceuState()), or None."""
        return self.run("const m = window.giraceuModule;"
                        "return m && m.giraceuState ? m.giraceuState() : null;")

    def wait_state(self, wanted, timeout=STATE_TIMEOUT):
        """Waits until every field of wanted has its value in the program's
        state; returns the state last read, reached or not, for the caller
        to compare."""
        deadline = time.monotonic() + timeout
        while True:
            state = self.state()
            if state is not None and all(state.get(k) == v for k, v in wanted.items()):
                return state
            if time.monotonic() > deadline:
                return state
            time.sleep(0.02)

    def wait_view_still(self, frames=SETTLE_FRAMES, timeout=STATE_TIMEOUT):
        """Waits until the program has drawn frames frames in a row with the
        view (the eye, yaw, pitch and roll in its state) unchanged; returns
        whether it did before the timeout. A view that is still turning
        changes at every tick, so it never gets there."""
        deadline = time.monotonic() + timeout
        last, since = None, None
        while True:
            view, drawn = self.run(
                "const m = window.giraceuModule;"
                "const s = m && m.giraceuState ? m.giraceuState() : null;"
                "return [s && [s.eye, s.yaw, s.pitch, s.roll], window.giraceuFramesDrawn];")
            if view is None or view != last:
                last, since = view, drawn
            elif drawn - since >= frames:
                return True
            if time.monotonic() > deadline:
                return False
            time.sleep(0.02)

    def wait_ready(self):
        """Waits until the program runs (the panel's buttons are enabled) and has
        drawn its first frame."""
        self.browser.wait_for("!document.querySelector('#commands button').disabled"
                              " && window.giraceuDrewOn === document.getElementById('frame')")

    def wait_ended(self):
        """Waits until the page shows that the program has ended."""
        self.browser.wait_for("!document.getElementById('ended').hidden")

    def all_buttons_disabled(self):
        return self.run("return [...document.querySelectorAll('#commands button')]"
                        ".every((b) => b.disabled);")

    def settle(self, frames=SETTLE_FRAMES):
        """Waits until the page has drawn a few animation frames."""
        self.browser.run_async(
            "const done = arguments[arguments.length - 1];"
            "let left = arguments[0];"
            "const step = () => (--left <= 0 ? done() : requestAnimationFrame(step));"
            "requestAnimationFrame(step);", frames)

    def key(self, char, modifiers=0, repeat=False):
        """Presses and releases the key that types char (a real key event).
        Only Chromium's driver can mark a press as a repeat."""
        self.browser.key(char, modifiers, repeat)

    def keys(self, chars):
        for char in chars:
            self.key(char)

    def named_key(self, name):
        """Presses and releases a key that types nothing: "ArrowLeft", "F5", "PageDown"."""
        self.browser.named_key(name)

    def type_into(self, selector, text):
        """Clicks a text field, selects what it holds (Ctrl+A), and types text
        over it key by key, as a person does."""
        self.click(selector)
        self.key("a", CTRL)
        self.key("\b")
        self.keys(text)

    def field_value(self, selector):
        return self.run("return document.querySelector(arguments[0]).value;", selector)

    def rect(self, selector):
        """An element's box in viewport CSS pixels."""
        return self.run("const r = document.querySelector(arguments[0]).getBoundingClientRect();"
                        "return {x: r.x, y: r.y, width: r.width, height: r.height};", selector)

    # The DevTools names earlier tests used for the same three motions.
    _MOUSE_KINDS = {"mouseMoved": "move", "mousePressed": "down", "mouseReleased": "up"}

    def _mouse(self, kind, x, y, buttons=0, **_):
        """kind: "move", "down" or "up" of the left button."""
        self.browser.mouse(self._MOUSE_KINDS.get(kind, kind), x, y, buttons)

    def click(self, selector):
        """A real mouse click at the middle of an element, scrolled into view,
        where it stands once the page has shown the last input's frame (the
        page's notes follow the frames drawn, and may move what is below)."""
        self.settle()
        self._click_at(self._standing_box(selector))

    def choose(self, list_id, letters):
        """Picks an entry of a list as a person does with the keyboard: the
        label's click focuses the list, and the first letters typed find the
        entry (after a pause, so that letters typed in a list before are not
        taken as the start of the same search)."""
        time.sleep(TYPE_AHEAD_PAUSE)
        self.click(f"label[for='{list_id}']")
        focused = self.run("return document.activeElement.id;")
        assert focused == list_id, f"the label's click left the focus on {focused!r}"
        self.keys(letters)
        self.settle()

    def click_button(self, scope, text):
        """Clicks the one button inside scope (a selector) whose text is text,
        where it stands once the last input's frame is shown."""
        self._click_button(scope, text, True)

    def mouse_over(self, selector):
        """Moves the mouse, no button held, to the middle of an element, scrolled
        into view, where it stands once the last input's frame is shown."""
        self.settle()
        r = self._standing_box(selector)
        self._mouse("move", r["x"] + r["width"] / 2, r["y"] + r["height"] / 2)

    def _click_at(self, r):
        x, y = r["x"] + r["width"] / 2, r["y"] + r["height"] / 2
        self._mouse("move", x, y)
        self._mouse("down", x, y, buttons=1)
        self._mouse("up", x, y)

    def button_labels(self):
        """The labels of the panel's buttons, as shown."""
        return self.run("return [...document.querySelectorAll('#commands button')]"
                        ".map((b) => b.textContent.trim());")

    def press_button(self, key):
        """Clicks the panel's button whose label names key ("K \u2014 Sol" for K),
        where it stands once the last input's frame is shown."""
        self._click_button("#commands", button_label(key) + " \u2014 ", False)

    # Scrolls an element into view, then resolves with its box once it has
    # stood still for two animation frames with its middle on top (a loaded
    # engine may still be laying out what the last frame's notes changed, or
    # scrolling for a focus): a click there lands on it. Resolves with what
    # stands there instead if it never does.
    _STANDING_BOX = """
const done = arguments[arguments.length - 1];
const [frames, selector, scope, text, whole] = arguments;
let element;
if (selector !== null) {
    element = document.querySelector(selector);
} else {
    // The one button in scope whose text is text (whole) or starts with it.
    const found = [...document.querySelectorAll(scope + ' button')].filter((b) => {
        const shown = b.textContent.trim();
        return whole ? shown === text : shown.startsWith(text);
    });
    if (found.length !== 1) { done({matched: found.length}); return; }
    element = found[0];
}
element.scrollIntoView({block: 'nearest'});
let last = null, still = 0, left = frames;
function box() {
    const r = element.getBoundingClientRect();
    return {x: r.x, y: r.y, width: r.width, height: r.height};
}
function look() {
    const now = box();
    const top = document.elementFromPoint(now.x + now.width / 2, now.y + now.height / 2);
    const same = last !== null && ['x', 'y', 'width', 'height'].every((k) => now[k] === last[k]);
    still = same && top !== null && element.contains(top) ? still + 1 : 0;
    last = now;
    if (still >= 2) { done(now); return; }
    if (--left <= 0) {
        done({stuck: top === null ? 'nothing' : top.outerHTML.slice(0, 120), box: now});
        return;
    }
    if (still === 0) { element.scrollIntoView({block: 'nearest'}); }
    requestAnimationFrame(look);
}
requestAnimationFrame(look);
"""
    STANDING_FRAMES = 300

    def _standing_box(self, selector):
        r = self.browser.run_async(self._STANDING_BOX, self.STANDING_FRAMES, selector)
        assert "stuck" not in r, f"{selector} never stood still on top: {r}"
        return r

    def _click_button(self, scope, text, whole):
        self.settle()
        r = self.browser.run_async(self._STANDING_BOX, self.STANDING_FRAMES, None,
                                   scope, text, whole)
        assert "matched" not in r, f"{r['matched']} buttons in {scope} read {text!r}"
        assert "stuck" not in r, f"the button {text!r} never stood still on top: {r}"
        self._click_at(r)

    def frame_point(self, fx, fy):
        """The viewport position where frame pixel (fx, fy) is shown."""
        r = self.rect("#frame")
        return (r["x"] + (fx + 0.5) * r["width"] / FRAME_WIDTH,
                r["y"] + (fy + 0.5) * r["height"] / FRAME_HEIGHT)

    def mouse_to_frame(self, fx, fy):
        """Moves the mouse, no button held, over frame pixel (fx, fy)."""
        self._mouse("move", *self.frame_point(fx, fy))

    def mouse_drag_in_frame(self, start, end):
        """Drags with the left button from one frame pixel to another."""
        self._mouse("move", *self.frame_point(*start))
        self._mouse("down", *self.frame_point(*start), buttons=1)
        self._mouse("move", *self.frame_point(*end), buttons=1)
        self._mouse("up", *self.frame_point(*end))

    def touch_enabled(self, enabled=True):
        """Makes the page see a touch screen, or no longer."""
        self.browser.touch_enabled(enabled)

    def touch(self, kind, points):
        """kind: "touchStart", "touchMove" (one finger) or "touchEnd" (points empty)."""
        self.browser.touch(kind, points)

    def capture(self, scale=None):
        """The canvas as shown; by default scaled to the frame's width."""
        r = self.rect("#frame")
        if scale is None:
            scale = FRAME_WIDTH / r["width"]
        if self.engine == "chromium":
            return Frame.from_png(self.browser.clip_png(r, scale))
        # Other engines' element screenshots misplace a canvas whose CSS size
        # changed: cut the canvas out of the viewport's.
        frame = Frame.from_png(self.browser.clip_png(r))
        return frame if abs(scale - 1) < 1e-9 else frame.scaled(scale)

    def drawing_buffer(self):
        """The frame as the program drew it, at its own size (needs keep_drawing_buffer)."""
        self.settle()
        url = self.run("return document.getElementById('frame').toDataURL('image/png');")
        import base64

        return Frame.from_png(base64.b64decode(url.split(",", 1)[1]))

    def frame(self, scale=None):
        """The canvas after the last input took effect."""
        self.settle()
        return self.capture(scale)

    def still_frame(self, attempts=5):
        """The canvas once two captures in a row agree (the model is not moving)."""
        last = self.frame()
        for _ in range(attempts):
            current = self.frame()
            if current == last:
                return current
            last = current
        raise AssertionError(f"{self.engine}: the frame keeps changing")

    def is_moving(self):
        """Whether the canvas changes over a short while."""
        first = self.frame()
        time.sleep(MOTION_WINDOW)
        return self.frame() != first

    def note_shown(self, selector):
        return self.run("return !document.querySelector(arguments[0]).hidden;", selector)
