# SPDX-License-Identifier: GPL-3.0-or-later
"""Driving the web page as a person would, in headless Chromium.

Keys go in as real key events and presses as real mouse and touch events,
through the DevTools protocol; what the program drew is read back as a
screenshot of the canvas, so what is compared is what a person sees.
"""

import base64
import hashlib
import os
import struct
import time
import unittest
import zlib

from browser import Browser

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
# How long to watch for motion, in seconds.
MOTION_WINDOW = 0.4
# A channel difference below this is scaling or rounding noise, not a change.
PIXEL_TOLERANCE = 24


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


class Frame:
    """A screenshot of the canvas: PNG bytes that compare by content."""

    def __init__(self, png):
        self.png = png

    def __eq__(self, other):
        return isinstance(other, Frame) and self.png == other.png

    def __hash__(self):
        return hash(self.png)

    def __repr__(self):
        return f"<frame {hashlib.sha1(self.png).hexdigest()[:12]}>"

    def image(self):
        return decode_png(self.png)


class Image:
    """An RGB picture decoded from a PNG screenshot."""

    def __init__(self, width, height, rgb):
        self.width = width
        self.height = height
        self.rgb = rgb

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.rgb[i:i + 3])

    def changed_pixels(self, other, tolerance=PIXEL_TOLERANCE):
        """How many pixels differ from other's by more than tolerance in a channel."""
        assert (self.width, self.height) == (other.width, other.height)
        a, b = self.rgb, other.rgb
        count = 0
        for i in range(0, len(a), 3):
            if (abs(a[i] - b[i]) > tolerance or abs(a[i + 1] - b[i + 1]) > tolerance
                    or abs(a[i + 2] - b[i + 2]) > tolerance):
                count += 1
        return count

    def lit_centroid(self, threshold=60):
        """The mean position of the pixels brighter than threshold, or None."""
        sx = sy = n = 0
        for y in range(self.height):
            row = 3 * y * self.width
            for x in range(self.width):
                i = row + 3 * x
                if max(self.rgb[i], self.rgb[i + 1], self.rgb[i + 2]) > threshold:
                    sx += x
                    sy += y
                    n += 1
        return (sx / n, sy / n) if n else None


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def decode_png(data):
    """Decodes an 8-bit RGB or RGBA, non-interlaced PNG into an Image."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    pos, idat = 8, []
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and colour in (2, 6) and interlace == 0, "unexpected PNG form"
        elif kind == b"IDAT":
            idat.append(body)
        pos += 12 + length
    channels = 3 if colour == 2 else 4
    stride = width * channels
    raw = zlib.decompress(b"".join(idat))
    previous = bytearray(stride)
    rgb = bytearray()
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        row = bytearray(raw[start + 1:start + 1 + stride])
        if kind == 1:
            for i in range(channels, stride):
                row[i] = (row[i] + row[i - channels]) & 0xFF
        elif kind == 2:
            row = bytearray((r + p) & 0xFF for r, p in zip(row, previous))
        elif kind == 3:
            for i in range(stride):
                left = row[i - channels] if i >= channels else 0
                row[i] = (row[i] + ((left + previous[i]) >> 1)) & 0xFF
        elif kind == 4:
            for i in range(stride):
                left = row[i - channels] if i >= channels else 0
                up_left = previous[i - channels] if i >= channels else 0
                row[i] = (row[i] + _paeth(left, previous[i], up_left)) & 0xFF
        previous = row
        if channels == 3:
            rgb += row
        else:
            rgb += bytes(b for i, b in enumerate(row) if i % 4 != 3)
    return Image(width, height, bytes(rgb))


# DevTools key descriptions: (key, code, Windows key code, shifted).
_NAMED = {
    "\x1b": ("Escape", "Escape", 27, False),
    "\r": ("Enter", "Enter", 13, False),
    "\b": ("Backspace", "Backspace", 8, False),
    "\t": ("Tab", "Tab", 9, False),
    " ": (" ", "Space", 32, False),
}
_PUNCTUATION = {
    ".": ("Period", 190, False), ">": ("Period", 190, True),
    ",": ("Comma", 188, False), "<": ("Comma", 188, True),
    "/": ("Slash", 191, False), "?": ("Slash", 191, True),
    "=": ("Equal", 187, False), "+": ("Equal", 187, True),
    "-": ("Minus", 189, False), "_": ("Minus", 189, True),
}
SHIFT = 8
CTRL = 2
ALT = 1


def key_event(char):
    """The DevTools description of the key that types char on a US keyboard."""
    if char in _NAMED:
        key, code, vk, shifted = _NAMED[char]
        text = char if char in " \r" else ""
    elif char in _PUNCTUATION:
        code, vk, shifted = _PUNCTUATION[char]
        key, text = char, char
    elif char.isalpha() and char.isascii():
        key, text, code = char, char, "Key" + char.upper()
        vk, shifted = ord(char.upper()), char.isupper()
    elif char.isdigit():
        key, text, code, vk, shifted = char, char, "Digit" + char, ord(char), False
    else:
        key, text, code, vk, shifted = char, char, "", 0, False
    return {"key": key, "text": text, "code": code, "vk": vk, "modifiers": SHIFT if shifted else 0}


KEEP_BUFFER = """
(() => {
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, attributes) {
        return getContext.call(this, kind, Object.assign({}, attributes,
                                                         {preserveDrawingBuffer: true}));
    };
})();
"""


def button_label(key):
    """How the panel names a key: "Espaço", "Esc", or the key itself, letters in capitals."""
    return {" ": "Espa\u00e7o", "\x1b": "Esc"}.get(key, key.upper())


class Session:
    """One browser with the page open, at one viewport size."""

    def __init__(self, viewport=DESK_VIEWPORT, extra_flags=(), mobile=False,
                 keep_drawing_buffer=False, before_page=()):
        """before_page: scripts run in the page before its own."""
        self.path = page_path()
        self.browser = Browser(extra_flags=extra_flags)
        self.set_viewport(viewport, mobile)
        if keep_drawing_buffer:
            # Lets the test read the frame itself, at its own size, after it is shown.
            before_page = (KEEP_BUFFER,) + tuple(before_page)
        for source in before_page:
            self.browser.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": source})
        self.browser.open(self.path)

    def close(self):
        self.browser.quit()

    def set_viewport(self, viewport, mobile=False):
        width, height = viewport
        self.browser.cdp("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": mobile})

    def run(self, script, *args):
        return self.browser.run(script, *args)

    def touch_enabled(self, enabled=True):
        """Makes the page see a touch screen, or no longer."""
        params = {"enabled": True, "maxTouchPoints": 1} if enabled else {"enabled": False}
        self.browser.cdp("Emulation.setTouchEmulationEnabled", params)

    def state(self):
        """The running program's state, or None."""
        return self.run("return window.giraceuState ? giraceuState() : null;")

    def wait_ready(self):
        """Waits until the program runs: the panel's buttons are enabled."""
        self.browser.wait_for("!document.querySelector('#commands button').disabled")

    def settle(self, frames=SETTLE_FRAMES):
        """Waits until the page has drawn a few animation frames."""
        self.browser.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "let left = arguments[0];"
            "const step = () => (--left <= 0 ? done() : requestAnimationFrame(step));"
            "requestAnimationFrame(step);", frames)

    def key(self, char, modifiers=0, repeat=False):
        """Presses and releases the key that types char (a real key event)."""
        event = key_event(char)
        params = {"key": event["key"], "code": event["code"],
                  "windowsVirtualKeyCode": event["vk"], "nativeVirtualKeyCode": event["vk"],
                  "modifiers": event["modifiers"] | modifiers, "autoRepeat": repeat}
        down = dict(params, type="keyDown" if event["text"] else "rawKeyDown")
        if event["text"] and not modifiers & (CTRL | ALT):
            down["text"] = down["unmodifiedText"] = event["text"]
        self.browser.cdp("Input.dispatchKeyEvent", down)
        self.browser.cdp("Input.dispatchKeyEvent", dict(params, type="keyUp"))

    def keys(self, chars):
        for char in chars:
            self.key(char)

    def rect(self, selector):
        """An element's box in viewport CSS pixels."""
        return self.run("const r = document.querySelector(arguments[0]).getBoundingClientRect();"
                        "return {x: r.x, y: r.y, width: r.width, height: r.height};", selector)

    def _mouse(self, kind, x, y, buttons=0, button="none", clicks=0):
        self.browser.cdp("Input.dispatchMouseEvent", {
            "type": kind, "x": x, "y": y, "button": button, "buttons": buttons,
            "clickCount": clicks, "pointerType": "mouse"})

    def click(self, selector):
        """A real mouse click at the middle of an element, scrolled into view."""
        self.run("document.querySelector(arguments[0]).scrollIntoView({block: 'nearest'});",
                 selector)
        self._click_at(self.rect(selector))

    def mouse_over(self, selector):
        """Moves the mouse, no button held, to the middle of an element, scrolled into view."""
        self.run("document.querySelector(arguments[0]).scrollIntoView({block: 'nearest'});",
                 selector)
        r = self.rect(selector)
        self._mouse("mouseMoved", r["x"] + r["width"] / 2, r["y"] + r["height"] / 2)

    def _click_at(self, r):
        x, y = r["x"] + r["width"] / 2, r["y"] + r["height"] / 2
        self._mouse("mouseMoved", x, y)
        self._mouse("mousePressed", x, y, buttons=1, button="left", clicks=1)
        self._mouse("mouseReleased", x, y, button="left", clicks=1)

    def button_labels(self):
        """The labels of the panel's buttons, as shown."""
        return self.run("return [...document.querySelectorAll('#commands button')]"
                        ".map((b) => b.textContent.trim());")

    def press_button(self, key):
        """Clicks the panel's button whose label names key ("K — Sol" for K)."""
        r = self.run("const b = [...document.querySelectorAll('#commands button')]"
                     ".filter((b) => b.textContent.trim().startsWith(arguments[0]));"
                     "if (b.length !== 1) { return b.length; }"
                     "b[0].scrollIntoView({block: 'nearest'});"
                     "const r = b[0].getBoundingClientRect();"
                     "return {x: r.x, y: r.y, width: r.width, height: r.height};",
                     button_label(key) + " \u2014 ")
        assert isinstance(r, dict), f"{r} buttons labelled for {key!r}"
        self._click_at(r)

    def frame_point(self, fx, fy):
        """The viewport position where frame pixel (fx, fy) is shown."""
        r = self.rect("#frame")
        return (r["x"] + (fx + 0.5) * r["width"] / FRAME_WIDTH,
                r["y"] + (fy + 0.5) * r["height"] / FRAME_HEIGHT)

    def mouse_to_frame(self, fx, fy):
        """Moves the mouse, no button held, over frame pixel (fx, fy)."""
        self._mouse("mouseMoved", *self.frame_point(fx, fy))

    def mouse_drag_in_frame(self, start, end):
        """Drags with the left button from one frame pixel to another."""
        self._mouse("mousePressed", *self.frame_point(*start), buttons=1, button="left", clicks=1)
        self._mouse("mouseMoved", *self.frame_point(*end), buttons=1, button="left")
        self._mouse("mouseReleased", *self.frame_point(*end), button="left", clicks=1)

    def touch(self, kind, points):
        self.browser.cdp("Input.dispatchTouchEvent", {
            "type": kind, "touchPoints": [{"x": x, "y": y} for x, y in points]})

    def capture(self, scale=None):
        """The canvas as shown; by default scaled to the frame's width."""
        r = self.run("const r = document.getElementById('frame').getBoundingClientRect();"
                     "return {x: r.x + scrollX, y: r.y + scrollY, width: r.width,"
                     " height: r.height};")
        if scale is None:
            scale = FRAME_WIDTH / r["width"]
        shot = self.browser.cdp("Page.captureScreenshot", {
            "format": "png", "clip": dict(r, scale=scale), "captureBeyondViewport": False})
        return Frame(base64.b64decode(shot["data"]))

    def drawing_buffer(self):
        """The frame as the program drew it, at its own size (needs keep_drawing_buffer)."""
        self.settle()
        url = self.run("return document.getElementById('frame').toDataURL('image/png');")
        return Frame(base64.b64decode(url.split(",", 1)[1]))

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
        raise AssertionError("the frame keeps changing")

    def is_moving(self):
        """Whether the canvas changes over a short while."""
        first = self.frame()
        time.sleep(MOTION_WINDOW)
        return self.frame() != first

    def note_shown(self, selector):
        return self.run("return !document.querySelector(arguments[0]).hidden;", selector)
