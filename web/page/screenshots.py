#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the README's pictures of the web edition, in headless Chromium.

    screenshots.py [PAGE [OUT_DIR]]

PAGE defaults to build-web/giraceu.html and OUT_DIR to docs/images. The
pictures, each with the model running a little faster than at the start:
web-phone.png (390 x 844, touch), web-phone-landscape.png (844 x 390, touch,
in full screen), web-tablet.png (768 x 1024, touch), web-laptop.png
(1366 x 768, scrolled to the seasons panel and the city's sky) and
web-projector.png (1920 x 1080, the same, in projector mode).
"""

import base64
import os
import sys
import time

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(REPO, "tests", "web"))

from browser import Browser  # noqa: E402

# (file, width, height, a touch screen, in full screen, scrolled to the
# lesson, in projector mode)
SIZES = (
    ("web-phone.png", 390, 844, True, False, False, False),
    ("web-phone-landscape.png", 844, 390, True, True, False, False),
    ("web-tablet.png", 768, 1024, True, False, False, False),
    ("web-laptop.png", 1366, 768, False, False, True, False),
    ("web-projector.png", 1920, 1080, False, False, True, True),
)
# Presses of '>' and seconds of running before the picture, so that the orb has turned.
FASTER = 20
RUN = 3.0


def key(browser, char, code):
    for kind in ("keyDown", "keyUp"):
        browser.cdp("Input.dispatchKeyEvent", {
            "type": kind, "key": char, "text": char, "code": code,
            "windowsVirtualKeyCode": ord(char.upper())})


def click(browser, element_id):
    """A real mouse click on an element: full screen needs a person's gesture."""
    r = browser.run("const r = document.getElementById(arguments[0]).getBoundingClientRect();"
                    "return [r.x + r.width / 2, r.y + r.height / 2];", element_id)
    for kind, buttons in (("mousePressed", 1), ("mouseReleased", 0)):
        browser.cdp("Input.dispatchMouseEvent", {
            "type": kind, "x": r[0], "y": r[1], "button": "left", "buttons": buttons,
            "clickCount": 1})
    # Away from the buttons, so that none shows as hovered.
    browser.cdp("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": 0, "y": 0})


def main(argv):
    page = os.path.abspath(argv[1] if len(argv) > 1 else os.path.join(REPO, "build-web",
                                                                      "giraceu.html"))
    out_dir = argv[2] if len(argv) > 2 else os.path.join(REPO, "docs", "images")
    for name, width, height, touch, full_screen, lesson, projection in SIZES:
        with Browser() as browser:
            browser.cdp("Emulation.setDeviceMetricsOverride", {
                "width": width, "height": height, "deviceScaleFactor": 1, "mobile": touch})
            if touch:
                browser.cdp("Emulation.setTouchEmulationEnabled",
                            {"enabled": True, "maxTouchPoints": 1})
            browser.open(page)
            browser.wait_for("!document.querySelector('#commands button').disabled")
            key(browser, "q", "KeyQ")
            key(browser, "h", "KeyH")
            for _ in range(FASTER):
                key(browser, ">", "Period")
            if full_screen:
                click(browser, "fullscreen")
                browser.wait_for("document.getElementById('page').classList.contains('expanded')")
            if projection:
                click(browser, "projection")
            if lesson:
                browser.run("document.getElementById('lesson').scrollIntoView();")
            time.sleep(RUN)
            shot = browser.cdp("Page.captureScreenshot", {"format": "png"})
            with open(os.path.join(out_dir, name), "wb") as picture:
                picture.write(base64.b64decode(shot["data"]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
