# SPDX-License-Identifier: GPL-3.0-or-later
"""Headless Chromium for the web edition's tests, driven through ChromeDriver.

WebGL runs in software (SwiftShader). The browser is kept off the network:
background services are off, and every request the page makes is recorded so
that a test can check that it made none beyond its own file.
"""

import json
import os
import shutil

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM_FLAGS = [
    "--headless=new",
    "--use-angle=swiftshader",
    "--enable-unsafe-swiftshader",
    "--no-first-run",
    "--no-default-browser-check",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-quic",
    "--disable-extensions",
    "--mute-audio",
    "--hide-scrollbars",
]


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


# A script to run before the page's own: counts the animation frames asked
# for, so that a test can tell a running program from one that has stopped.
COUNT_FRAME_REQUESTS = """
window.frameRequests = 0;
const request = window.requestAnimationFrame.bind(window);
window.requestAnimationFrame = function (callback) {
  window.frameRequests += 1;
  return request(callback);
};
"""


def write_module_page(path, module, prelude="", on_exit="function () {}"):
    """Writes a page with nothing but a canvas and the module, started on it
    after the test's own script; window.giraceu is the module once it runs."""
    with open(path, "w", encoding="utf-8") as f:
        f.write(BARE_MODULE_PAGE % {"prelude": prelude, "on_exit": on_exit,
                                    "module": "file://" + os.path.abspath(module)})
    return path


def find_chromium():
    """The browser named by $CHROMIUM, or the first chromium on PATH."""
    for candidate in (os.environ.get("CHROMIUM"), "chromium", "chromium-browser"):
        if candidate and shutil.which(candidate):
            return shutil.which(candidate)
    raise RuntimeError("chromium not found: install it or set CHROMIUM")


class Browser:
    """One headless Chromium with a window of the given size, in CSS pixels."""

    def __init__(self, width=1000, height=800, extra_flags=()):
        options = webdriver.ChromeOptions()
        options.binary_location = find_chromium()
        for flag in CHROMIUM_FLAGS + [f"--window-size={width},{height}"] + list(extra_flags):
            options.add_argument(flag)
        # Chromium refuses to start as root with its sandbox on; users never run it so.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
        driver_path = shutil.which("chromedriver") or "/usr/bin/chromedriver"
        self.driver = webdriver.Chrome(service=Service(driver_path), options=options)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.quit()

    def quit(self):
        if self.driver is not None:
            self.driver.quit()
            self.driver = None

    def open(self, path):
        """Opens a local file as a file:// page."""
        self.driver.get("file://" + os.path.abspath(path))

    def run(self, script, *args):
        """Runs JavaScript in the page and returns its result."""
        return self.driver.execute_script(script, *args)

    def wait_for(self, script, timeout=30.0):
        """Waits until a JavaScript expression is truthy; returns its value."""
        from selenium.webdriver.support.ui import WebDriverWait

        return WebDriverWait(self.driver, timeout, poll_frequency=0.02).until(
            lambda d: d.execute_script("return (" + script + ");")
        )

    def cdp(self, command, params=None):
        """Sends a DevTools protocol command (Input.dispatchKeyEvent, ...)."""
        return self.driver.execute_cdp_cmd(command, params or {})

    def console(self):
        """The console messages since the last call."""
        return self.driver.get_log("browser")

    def requests(self):
        """The URLs the page requested since the last call."""
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message.get("method") == "Network.requestWillBeSent":
                urls.append(message["params"]["request"]["url"])
        return urls

    def screenshot(self, path):
        """Saves what the page shows as a PNG file."""
        self.driver.save_screenshot(path)
