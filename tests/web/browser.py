# SPDX-License-Identifier: GPL-3.0-or-later
"""The three browser engines the web edition is tested in, behind one interface.

GIRACEU_ENGINE chooses: "chromium" (headless, through ChromeDriver, WebGL
through ANGLE on Mesa), "firefox" (Firefox ESR in a window on a private Xvfb,
driven over WebDriver BiDi by puppeteer-core in a small Node bridge) or
"webkit" (WebKitGTK's MiniBrowser in a window on a private Xvfb, through
WebKitWebDriver). Every engine renders through llvmpipe, as the desktop does.

An engine that cannot start raises: a missing browser fails the run.

Each adapter gives the same primitives: open a file, run JavaScript (plain and
asynchronous), real key, mouse and touch events, the viewport's size, a
screenshot of the viewport, the console and the requests. The browser is kept
off the network; every request is recorded so a test can check there was none.
"""

import base64
import fcntl
import io
import json
import os
import queue
import shutil
import subprocess
import tempfile
import threading
import time
import unittest

ENGINES = ("chromium", "firefox", "webkit")
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
WEB_BUILD = os.environ.get("GIRACEU_WEB_BUILD", os.path.join(ROOT, "build-web"))

# The one version of the Firefox driver, installed into the web build's tree.
PUPPETEER = "puppeteer-core@24.43.0"
FIREFOX = "/usr/bin/firefox-esr"
WEBKIT_DRIVER = "/usr/bin/WebKitWebDriver"
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
# The virtual screen for windowed engines, larger than any tested viewport.
SCREEN = (2000, 1600)
# Seconds to wait for a browser or its driver to start.
START_TIMEOUT = 60
# Seconds an asynchronous script may run (a long stream of hostile input does).
SCRIPT_TIMEOUT = 120

CHROMIUM_FLAGS = [
    "--use-angle=gl-egl",
    "--ignore-gpu-blocklist",
    "--no-first-run",
    "--no-default-browser-check",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-quic",
    "--disable-extensions",
    "--mute-audio",
    "--hide-scrollbars",
    # On a loaded machine Mesa's software rasterisers can hold the GPU
    # process's main thread past the watchdog's ten seconds, which then ends
    # the process and takes the page's WebGL context with it.
    "--disable-gpu-watchdog",
]

# Key modifiers, as bits (the DevTools protocol's).
ALT = 1
CTRL = 2
SHIFT = 8


class EngineTestCase(unittest.TestCase):
    """A test whose every reported result names the engine it ran in."""

    def shortDescription(self):
        first = super().shortDescription()
        return f"[{engine_name()}] {first}" if first else f"[{engine_name()}]"


def engine_name():
    """The engine GIRACEU_ENGINE names; chromium by default."""
    name = os.environ.get("GIRACEU_ENGINE", "chromium")
    if name not in ENGINES:
        raise RuntimeError(f"GIRACEU_ENGINE={name!r}: choose one of {', '.join(ENGINES)}")
    return name


# Run before the page's own scripts: keeps what the program prints (the page
# silences it) and, for the engine whose driver cannot read the console
# (WebKitGTK), what reaches the console.
RECORD_OUTPUT = """
(() => {
  window.giraceuPrinted = [];
  window.giraceuConsole = [];
  let factory;
  Object.defineProperty(window, 'createGiraceu', {
    configurable: true,
    get() { return factory; },
    set(create) {
      factory = function (options) {
        const recorded = Object.assign({}, options);
        recorded.print = (...a) => window.giraceuPrinted.push('stdout: ' + a.join(' '));
        recorded.printErr = (...a) => window.giraceuPrinted.push('stderr: ' + a.join(' '));
        const started = create(recorded);
        // The running module, for tests that read its state.
        Promise.resolve(started).then((module) => { window.giraceuModule = module; },
                                      () => {});
        return started;
      };
    },
  });
  for (const level of ['log', 'info', 'warn', 'error', 'debug']) {
    const original = console[level].bind(console);
    console[level] = (...a) => {
      window.giraceuConsole.push(level + ': ' + a.map(String).join(' '));
      original(...a);
    };
  }
  window.addEventListener('error', (e) => window.giraceuConsole.push('error: ' + e.message));
  window.addEventListener('unhandledrejection',
                          (e) => window.giraceuConsole.push('error: ' + String(e.reason)));
})();
"""

# Counts the animation frames asked for, so that a test can tell a running
# program from one that has stopped.
COUNT_FRAME_REQUESTS = """
window.frameRequests = 0;
const request = window.requestAnimationFrame.bind(window);
window.requestAnimationFrame = function (callback) {
  window.frameRequests += 1;
  return request(callback);
};
"""

BARE_MODULE_PAGE = """<!doctype html>
<html><head><meta charset="utf-8"></head>
<body style="margin:0">
<canvas id="frame"></canvas>
<script>
%(prelude)s
</script>
<script src="%(module)s"></script>
<script>
createGiraceu({canvas: document.getElementById('frame'), onExit: %(on_exit)s})
  .then(function (module) { window.giraceu = module; });
</script>
</body></html>
"""


def write_module_page(path, module, prelude="", on_exit="function () {}"):
    """Writes a page with nothing but a canvas and the module, started on it
    after the test's own script; window.giraceu is the module once it runs."""
    with open(path, "w", encoding="utf-8") as f:
        f.write(BARE_MODULE_PAGE % {"prelude": RECORD_OUTPUT + prelude, "on_exit": on_exit,
                                    "module": "file://" + os.path.abspath(module)})
    return path


def with_scripts(path, scripts, directory):
    """A copy of a page in directory with scripts run before any of its own."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    head = text.lower().find("<head>")
    at = head + len("<head>") if head >= 0 else 0
    inserted = "".join(f"<script>\n{s}\n</script>\n" for s in scripts)
    copy = os.path.join(directory, os.path.basename(path))
    with open(copy, "w", encoding="utf-8") as f:
        f.write(text[:at] + "\n" + inserted + text[at:])
    return copy


class VirtualDisplay:
    """A private Xvfb with no window manager, stopped by stop()."""

    def __init__(self, size=SCREEN):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{size[0]}x{size[1]}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            number = f.readline().strip()
        if not number:
            self.server.kill()
            raise RuntimeError("Xvfb did not start")
        self.name = ":" + number

    def environment(self):
        return dict(os.environ, DISPLAY=self.name)

    def stop(self):
        if self.server.poll() is None:
            self.server.terminate()
            self.server.wait()


def _find(names, what):
    for candidate in names:
        if candidate and shutil.which(candidate):
            return shutil.which(candidate)
    raise RuntimeError(f"{what} not found: run scripts/install-deps.sh")


def find_chromium():
    """The Chromium binary: $CHROMIUM, or Debian's."""
    return _find((os.environ.get("CHROMIUM"), "chromium", "chromium-browser"), "chromium")


class EngineBrowser:
    """What every engine's adapter offers. Sizes and positions in CSS pixels."""

    engine = None
    display = None

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.quit()

    def wait_for(self, script, timeout=30.0, progress=None):
        """Waits until a JavaScript expression is truthy; returns its value.

        progress: an expression whose every change starts the timeout again,
        so that a page still on its way (a clock that counts on, one frame at
        a time in a loaded engine) is waited for, and a stuck one is not.
        """
        deadline = time.monotonic() + timeout
        seen = None
        while True:
            if progress is None:
                value = self.run("return (" + script + ");")
            else:
                value, now = self.run("return [(" + script + "), (" + progress + ")];")
                if now != seen:
                    seen = now
                    deadline = time.monotonic() + timeout
            if value:
                return value
            if time.monotonic() > deadline:
                stalled = f" ({progress} stayed {seen!r})" if progress is not None else ""
                raise AssertionError(f"{self.engine}: timed out waiting for {script}{stalled}")
            time.sleep(0.02)

    def printed(self):
        """What the program wrote to its standard output and error."""
        return self.run("return window.giraceuPrinted || [];")

    def viewport_png(self):
        raise NotImplementedError

    def clip_png(self, rect):
        """A PNG of a rectangle of the viewport."""
        from PIL import Image

        shot = Image.open(io.BytesIO(self.viewport_png())).convert("RGB")
        box = tuple(round(v) for v in (rect["x"], rect["y"], rect["x"] + rect["width"],
                                       rect["y"] + rect["height"]))
        out = io.BytesIO()
        shot.crop(box).save(out, "PNG")
        return out.getvalue()

    def touch_enabled(self, enabled):
        """Lets the page see a touch screen; only Chromium needs telling."""

    def print_pdf(self, width_cm, height_cm):
        """The page printed on paper of that size, portrait, with the print
        dialog's defaults (no background graphics), as PDF bytes; raises
        PrintUnavailable where the engine's driver cannot print."""
        raise PrintUnavailable(f"{self.engine}: its driver has no print command")

    def quit(self):
        raise NotImplementedError


# ---- Chromium ---------------------------------------------------------------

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
# Keys that type no character, by their DOM name: Windows key code.
NAMED_KEY_CODES = {"ArrowLeft": 37, "ArrowRight": 39, "ArrowUp": 38, "ArrowDown": 40,
                   "F5": 116, "PageDown": 34,
                   "Escape": 27, "Enter": 13, "Backspace": 8, "Tab": 9,
                   "Home": 36, "End": 35, "Delete": 46}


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


class SeleniumBrowser(EngineBrowser):
    """The calls that Selenium's drivers (ChromeDriver, WebKitWebDriver) share."""

    driver = None
    service = None

    def quit(self):
        # Every step runs even when one fails: a driver whose browser crashed
        # raises on quit, and a browser or X server left behind keeps the
        # test's output open, so its runner waits for it to the timeout.
        errors = []
        for stop in (self._quit_driver, self._stop_service, self._stop_display):
            try:
                stop()
            except Exception as error:  # noqa: BLE001 - raised again below
                errors.append(error)
        if errors:
            raise errors[0]

    def _quit_driver(self):
        driver, self.driver = self.driver, None
        if driver is not None:
            driver.quit()

    def _stop_service(self):
        service, self.service = self.service, None
        if service is not None:
            service.stop()

    def _stop_display(self):
        display, self.display = self.display, None
        if display:
            display.stop()

    def open(self, path):
        self.driver.get("file://" + os.path.abspath(path))

    def run(self, script, *args):
        return self.driver.execute_script(script, *args)

    def run_async(self, script, *args):
        """Runs JavaScript whose last argument is a callback; returns what it passes."""
        return self.driver.execute_async_script(script, *args)


class ChromiumBrowser(SeleniumBrowser):
    engine = "chromium"

    def __init__(self, width=1000, height=800, extra_flags=(), headless=True, display=None):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service

        options = webdriver.ChromeOptions()
        options.binary_location = find_chromium()
        flags = CHROMIUM_FLAGS + [f"--window-size={width},{height}"] + list(extra_flags)
        if headless:
            flags.insert(0, "--headless=new")
        for flag in flags:
            options.add_argument(flag)
        # Chromium refuses to start as root with its sandbox on; users never run it so.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        # Chromium's own output, read when a page loses its context unasked.
        self.log = tempfile.NamedTemporaryFile(prefix="giraceu-chromium-", suffix=".log")
        service = Service(_find(("chromedriver", "/usr/bin/chromedriver"), "chromedriver"),
                          env=display.environment() if display else None,
                          service_args=["--enable-chrome-logs"], log_path=self.log.name)
        self.display = display
        self.driver = webdriver.Chrome(service=service, options=options)
        self.driver.set_script_timeout(SCRIPT_TIMEOUT)

    def quit(self):
        try:
            super().quit()
        finally:
            self.log.close()

    def cdp(self, command, params=None):
        """Sends a DevTools protocol command: Chromium only."""
        return self.driver.execute_cdp_cmd(command, params or {})

    def console(self):
        """The console messages since the last call; after a lost context,
        also what Chromium wrote of its GPU process."""
        messages = self.driver.get_log("browser")
        if any("CONTEXT_LOST_WEBGL" in m.get("message", "") for m in messages):
            messages += [{"level": "CHROMIUM", "message": line} for line in self.gpu_log()]
        return messages

    def gpu_log(self):
        """Chromium's own lines about its GPU process."""
        with open(self.log.name, encoding="utf-8", errors="replace") as log:
            return [line.rstrip() for line in log
                    if "gpu" in line.lower() and ("ERROR" in line or "FATAL" in line)]

    def requests(self):
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message.get("method") == "Network.requestWillBeSent":
                urls.append(message["params"]["request"]["url"])
        return urls

    def set_viewport(self, width, height, mobile=False):
        self.cdp("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": mobile})

    def key(self, char, modifiers=0, repeat=False):
        event = key_event(char)
        params = {"key": event["key"], "code": event["code"],
                  "windowsVirtualKeyCode": event["vk"], "nativeVirtualKeyCode": event["vk"],
                  "modifiers": event["modifiers"] | modifiers, "autoRepeat": repeat}
        down = dict(params, type="keyDown" if event["text"] else "rawKeyDown")
        if event["text"] and not modifiers & (CTRL | ALT):
            down["text"] = down["unmodifiedText"] = event["text"]
        self.cdp("Input.dispatchKeyEvent", down)
        self.cdp("Input.dispatchKeyEvent", dict(params, type="keyUp"))

    def named_key(self, name):
        vk = NAMED_KEY_CODES[name]
        for kind in ("rawKeyDown", "keyUp"):
            self.cdp("Input.dispatchKeyEvent",
                     {"type": kind, "key": name, "code": name, "windowsVirtualKeyCode": vk})

    def mouse(self, kind, x, y, buttons=0):
        """kind: "move", "down" or "up" (of the left button)."""
        cdp_kind = {"move": "mouseMoved", "down": "mousePressed", "up": "mouseReleased"}[kind]
        button = "none" if kind == "move" else "left"
        self.cdp("Input.dispatchMouseEvent", {
            "type": cdp_kind, "x": x, "y": y, "button": button, "buttons": buttons,
            "clickCount": 0 if kind == "move" else 1, "pointerType": "mouse"})

    def touch(self, kind, points):
        self.cdp("Input.dispatchTouchEvent", {
            "type": kind, "touchPoints": [{"x": x, "y": y} for x, y in points]})

    def touch_enabled(self, enabled):
        self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": enabled, "maxTouchPoints": 1})

    def viewport_png(self):
        return base64.b64decode(self.cdp("Page.captureScreenshot", {"format": "png"})["data"])

    def print_pdf(self, width_cm, height_cm):
        # DevTools takes inches; its default margins are the print dialog's.
        inch = 2.54
        return base64.b64decode(self.cdp("Page.printToPDF", {
            "paperWidth": width_cm / inch, "paperHeight": height_cm / inch,
            "landscape": False, "printBackground": False,
            "preferCSSPageSize": False})["data"])

    def clip_png(self, rect, scale=1):
        shot = self.cdp("Page.captureScreenshot", {
            "format": "png", "captureBeyondViewport": False,
            "clip": {"x": rect["x"] + self.run("return scrollX;"),
                     "y": rect["y"] + self.run("return scrollY;"),
                     "width": rect["width"], "height": rect["height"], "scale": scale}})
        return base64.b64decode(shot["data"])


# ---- WebDriver classic (WebKitGTK) ------------------------------------------

# MiniBrowser's toolbar keeps its window at least this wide, in CSS pixels.
WEBKIT_NARROWEST = 447


class PrintUnavailable(RuntimeError):
    """The engine's driver cannot print the page."""


class ViewportUnavailable(RuntimeError):
    """The engine cannot show a viewport of that size."""


def _webdriver_key(char):
    from selenium.webdriver.common.keys import Keys

    return {"\x1b": Keys.ESCAPE, "\r": Keys.ENTER, "\b": Keys.BACKSPACE, "\t": Keys.TAB,
            "ArrowLeft": Keys.ARROW_LEFT, "ArrowRight": Keys.ARROW_RIGHT,
            "ArrowUp": Keys.ARROW_UP, "ArrowDown": Keys.ARROW_DOWN, "F5": Keys.F5,
            "PageDown": Keys.PAGE_DOWN, "Escape": Keys.ESCAPE, "Enter": Keys.ENTER,
            "Backspace": Keys.BACKSPACE, "Tab": Keys.TAB, "Home": Keys.HOME, "End": Keys.END,
            "Delete": Keys.DELETE}.get(char, char)


def _webdriver_modifiers(modifiers):
    from selenium.webdriver.common.keys import Keys

    return [key for bit, key in ((CTRL, Keys.CONTROL), (ALT, Keys.ALT), (SHIFT, Keys.SHIFT))
            if modifiers & bit]


class WebKitBrowser(SeleniumBrowser):
    engine = "webkit"

    def __init__(self, width=1000, height=800, display=None):
        from selenium import webdriver
        from selenium.webdriver.webkitgtk.service import Service

        self.display = display or VirtualDisplay()
        options = webdriver.WebKitGTKOptions()
        options.binary_location = MINIBROWSER
        options.add_argument("--automation")
        if not os.path.exists(MINIBROWSER):
            raise RuntimeError(MINIBROWSER + " not found: run scripts/install-deps.sh")
        # Selenium's WebKitGTK driver takes no environment: start the service
        # on the private display, and talk to it as to a remote driver.
        self.driver = None
        self.service = Service(executable_path=_find((WEBKIT_DRIVER,), "WebKitWebDriver"),
                               env=self.display.environment())
        try:
            self.service.start()
            self.driver = webdriver.Remote(command_executor=self.service.service_url,
                                           options=options)
        except Exception:
            self.quit()
            raise
        try:
            self.driver.set_script_timeout(SCRIPT_TIMEOUT)
            self.set_viewport(width, height)
        except Exception:
            self.quit()
            raise

    def console(self):
        return self.run("const c = window.giraceuConsole || []; return c.splice(0, c.length);")

    def requests(self):
        """The resources the page fetched, as the page's own timeline saw them."""
        return self.run("return performance.getEntriesByType('resource').map((e) => e.name);")

    def set_viewport(self, width, height, mobile=False):
        # The window's outer size is what WebDriver sets: make up for its frame.
        if width < WEBKIT_NARROWEST:
            raise ViewportUnavailable(f"webkit: MiniBrowser's window shows no viewport "
                                      f"narrower than {WEBKIT_NARROWEST} CSS pixels")
        self.driver.set_window_size(width, height)
        for _ in range(3):
            inner = self.run("return [innerWidth, innerHeight];")
            if inner == [width, height]:
                return
            size = self.driver.get_window_size()
            self.driver.set_window_size(size["width"] + width - inner[0],
                                        size["height"] + height - inner[1])
            time.sleep(0.1)
        raise ViewportUnavailable(f"webkit: the viewport stays {inner}, not {[width, height]}")

    def _actions(self):
        from selenium.webdriver.common.actions.action_builder import ActionBuilder

        return ActionBuilder(self.driver, duration=0)

    def key(self, char, modifiers=0, repeat=False):
        actions = self._actions()
        held = _webdriver_modifiers(modifiers)
        for key in held:
            actions.key_action.key_down(key)
        actions.key_action.key_down(_webdriver_key(char)).key_up(_webdriver_key(char))
        for key in reversed(held):
            actions.key_action.key_up(key)
        actions.perform()

    def named_key(self, name):
        self.key(name)

    def mouse(self, kind, x, y, buttons=0):
        actions = self._actions()
        actions.pointer_action.move_to_location(round(x), round(y))
        if kind == "down":
            actions.pointer_action.pointer_down()
        elif kind == "up":
            actions.pointer_action.pointer_up()
        actions.perform()

    def touch(self, kind, points):
        from selenium.webdriver.common.actions import interaction
        from selenium.webdriver.common.actions.action_builder import ActionBuilder
        from selenium.webdriver.common.actions.pointer_input import PointerInput

        if not hasattr(self, "_finger"):
            self._finger = PointerInput(interaction.POINTER_TOUCH, "finger")
        actions = ActionBuilder(self.driver, mouse=self._finger, duration=0)
        if kind == "touchEnd":
            actions.pointer_action.pointer_up()
        else:
            x, y = points[0]
            actions.pointer_action.move_to_location(round(x), round(y))
            if kind == "touchStart":
                actions.pointer_action.pointer_down()
        actions.perform()

    def viewport_png(self):
        return self.driver.get_screenshot_as_png()

    def print_pdf(self, width_cm, height_cm):
        from selenium.common.exceptions import WebDriverException
        from selenium.webdriver.common.print_page_options import PrintOptions

        options = PrintOptions()
        options.page_width, options.page_height = width_cm, height_cm
        options.orientation = "portrait"
        options.background = False
        try:
            return base64.b64decode(self.driver.print_page(options))
        except WebDriverException as error:
            raise PrintUnavailable(f"webkit: {error.msg}") from None


# ---- Firefox, through a Node bridge ----------------------------------------

BRIDGE = os.path.join(HERE, "firefox_bridge.js")


def puppeteer_directory():
    """The web build's node_modules with the pinned puppeteer-core, installed once."""
    directory = os.path.join(WEB_BUILD, "node")
    marker = os.path.join(directory, "node_modules", "puppeteer-core", "package.json")
    os.makedirs(directory, exist_ok=True)
    with open(os.path.join(directory, ".lock"), "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        wanted = PUPPETEER.split("@")[-1]
        if os.path.exists(marker):
            with open(marker, encoding="utf-8") as f:
                if json.load(f).get("version") == wanted:
                    return directory
        npm = _find(("npm",), "npm")
        result = subprocess.run(
            [npm, "install", "--prefix", directory, "--no-save", "--no-package-lock",
             "--no-audit", "--no-fund", "--loglevel=error", PUPPETEER],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if result.returncode != 0:
            raise RuntimeError("npm install " + PUPPETEER + " failed:\n" + result.stdout)
    return directory


class FirefoxBrowser(EngineBrowser):
    engine = "firefox"

    def __init__(self, width=1000, height=800, display=None, prefs=None):
        self.display = display or VirtualDisplay()
        self.bridge = None
        try:
            modules = os.path.join(puppeteer_directory(), "node_modules")
            environment = self.display.environment()
            environment["NODE_PATH"] = modules
            self.profile = tempfile.mkdtemp(prefix="giraceu-firefox-")
            self.bridge = subprocess.Popen(
                [_find(("node",), "node"), BRIDGE], stdin=subprocess.PIPE,
                stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=environment, text=True)
            self._errors = []
            threading.Thread(target=self._drain, args=(self.bridge.stderr,), daemon=True).start()
            self._answers = queue.Queue()
            threading.Thread(target=self._read, args=(self.bridge.stdout,), daemon=True).start()
            self._next = 0
            self._call("launch", {"executable": _find((FIREFOX,), "firefox-esr"),
                                  "width": width, "height": height, "profile": self.profile,
                                  "prefs": prefs or {}}, timeout=START_TIMEOUT)
        except Exception:
            self.quit()
            raise

    def _read(self, stream):
        with stream:
            for line in stream:
                self._answers.put(line)
        self._answers.put("")

    def _drain(self, stream):
        with stream:
            for line in stream:
                self._errors.append(line)

    def _call(self, op, args=None, timeout=120):
        self._next += 1
        self.bridge.stdin.write(json.dumps({"id": self._next, "op": op, "args": args or {}}) + "\n")
        self.bridge.stdin.flush()
        try:
            line = self._answers.get(timeout=timeout)
        except queue.Empty:
            raise RuntimeError(f"firefox: {op}: no answer in {timeout} s") from None
        if not line:
            raise RuntimeError("the Firefox bridge ended: " + "".join(self._errors[-20:]))
        answer = json.loads(line)
        if "error" in answer:
            raise RuntimeError(f"firefox: {op}: {answer['error']}")
        return answer.get("value")

    def quit(self):
        if self.bridge is not None:
            try:
                self._call("close", timeout=30)
            except Exception:
                pass
            self.bridge.stdin.close()
            try:
                self.bridge.wait(timeout=30)
            except subprocess.TimeoutExpired:
                self.bridge.kill()
                self.bridge.wait()
            self.bridge = None
        if self.display:
            self.display.stop()
            self.display = None
        if getattr(self, "profile", None):
            shutil.rmtree(self.profile, ignore_errors=True)
            self.profile = None

    def open(self, path):
        self._call("goto", {"url": "file://" + os.path.abspath(path)})

    def run(self, script, *args):
        return self._call("run", {"body": script, "args": list(args)})

    def run_async(self, script, *args):
        return self._call("runAsync", {"body": script, "args": list(args)})

    def console(self):
        return self._call("console")

    def requests(self):
        return self._call("requests")

    def set_viewport(self, width, height, mobile=False):
        self._call("viewport", {"width": width, "height": height})

    def key(self, char, modifiers=0, repeat=False):
        held = [name for bit, name in ((CTRL, "Control"), (ALT, "Alt"), (SHIFT, "Shift"))
                if modifiers & bit]
        name = {"\x1b": "Escape", "\r": "Enter", "\b": "Backspace", "\t": "Tab"}.get(char, char)
        self._call("key", {"key": name, "held": held})

    def named_key(self, name):
        self._call("key", {"key": name, "held": []})

    def mouse(self, kind, x, y, buttons=0):
        # Pointer positions are whole CSS pixels in WebDriver.
        self._call("mouse", {"kind": kind, "x": round(x), "y": round(y)})

    def touch(self, kind, points):
        x, y = points[0] if points else (0, 0)
        self._call("touch", {"kind": kind, "x": round(x), "y": round(y)})

    def viewport_png(self):
        return base64.b64decode(self._call("screenshot"))

    def print_pdf(self, width_cm, height_cm):
        return base64.b64decode(self._call("print", {"width": width_cm, "height": height_cm}))


def Browser(width=1000, height=800, extra_flags=(), engine=None, **options):
    """A browser of the engine GIRACEU_ENGINE names, its window width x height.
    extra_flags are Chromium's command-line flags; options go to the adapter."""
    engine = engine or engine_name()
    if engine == "chromium":
        return ChromiumBrowser(width, height, extra_flags, **options)
    if engine == "firefox":
        return FirefoxBrowser(width, height, **options)
    return WebKitBrowser(width, height, **options)
