#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the README's pictures of the web edition, in headless Chromium.

    screenshots.py [PAGE [OUT_DIR]]

PAGE defaults to build-web/giraceu.html and OUT_DIR to docs/images; the
pictures are web-phone.png (390 x 844) and web-laptop.png (1366 x 768), each
with the model running a little faster than at the start.
"""

import base64
import os
import sys
import time

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(REPO, "tests", "web"))

from browser import Browser  # noqa: E402

SIZES = (("web-phone.png", 390, 844, True), ("web-laptop.png", 1366, 768, False))
# Presses of '>' and seconds of running before the picture, so that the orb has turned.
FASTER = 20
RUN = 3.0


def key(browser, char, code):
    for kind in ("keyDown", "keyUp"):
        browser.cdp("Input.dispatchKeyEvent", {
            "type": kind, "key": char, "text": char, "code": code,
            "windowsVirtualKeyCode": ord(char.upper())})


def main(argv):
    page = os.path.abspath(argv[1] if len(argv) > 1 else os.path.join(REPO, "build-web",
                                                                      "giraceu.html"))
    out_dir = argv[2] if len(argv) > 2 else os.path.join(REPO, "docs", "images")
    for name, width, height, mobile in SIZES:
        with Browser() as browser:
            browser.cdp("Emulation.setDeviceMetricsOverride", {
                "width": width, "height": height, "deviceScaleFactor": 1, "mobile": mobile})
            browser.open(page)
            browser.wait_for("!document.querySelector('#commands button').disabled")
            key(browser, "q", "KeyQ")
            key(browser, "h", "KeyH")
            for _ in range(FASTER):
                key(browser, ">", "Period")
            time.sleep(RUN)
            shot = browser.cdp("Page.captureScreenshot", {"format": "png"})
            with open(os.path.join(out_dir, name), "wb") as picture:
                picture.write(base64.b64decode(shot["data"]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
