# SPDX-License-Identifier: GPL-3.0-or-later
"""What the README's pictures of one part of the lesson share: the page opened
in headless Chromium at a laptop's size, a wait for the page to draw, and the
part's box written as a PNG. Each *_screenshot.py beside this file poses the
model and names its part."""

import base64
import os
import sys

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(REPO, "tests", "web"))

from browser import Browser  # noqa: E402

WIDTH, HEIGHT = 1600, 1000
# Animation frames waited for after each pose, for the page to follow it.
SETTLE_FRAMES = 40


def settle(browser):
    browser.driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "let left = arguments[0]; const step = () => (--left ? requestAnimationFrame(step) : done());"
        "requestAnimationFrame(step);", SETTLE_FRAMES)


def paths(argv, picture):
    """PAGE and OUT from the command line, by default this tree's page and
    docs/images/PICTURE."""
    page = argv[1] if len(argv) > 1 else os.path.join(REPO, "build-web", "giraceu.html")
    out = argv[2] if len(argv) > 2 else os.path.join(REPO, "docs", "images", picture)
    return os.path.abspath(page), out


def opened(page):
    """A browser showing the page, its commands ready."""
    browser = Browser(WIDTH, HEIGHT)
    browser.cdp("Emulation.setDeviceMetricsOverride", {
        "width": WIDTH, "height": HEIGHT, "deviceScaleFactor": 1, "mobile": False})
    browser.open(page)
    browser.wait_for("!document.querySelector('#commands button').disabled")
    return browser


def write_part(browser, part, out):
    """Brings the element with id part into view and writes its box to out."""
    settle(browser)
    browser.run("document.getElementById(arguments[0]).scrollIntoView({block: 'center'});", part)
    settle(browser)
    box = browser.run("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                      "return {x: r.x + scrollX, y: r.y + scrollY, width: r.width,"
                      " height: r.height};", part)
    shot = browser.cdp("Page.captureScreenshot", {"format": "png", "clip": dict(box, scale=1),
                                                  "captureBeyondViewport": True})
    with open(out, "wb") as f:
        f.write(base64.b64decode(shot["data"]))
