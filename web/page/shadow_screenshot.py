#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the README's picture of the shadow through the day, in headless Chromium.

    shadow_screenshot.py [PAGE [OUT]]

PAGE defaults to build-web/giraceu.html, OUT to docs/images/web-shadow-december.png:
the panel "A sombra ao longo do dia" for Brasília on the December solstice,
the model stopped in the afternoon.
"""

import base64
import os
import sys

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(REPO, "tests", "web"))

from browser import Browser  # noqa: E402

WIDTH, HEIGHT = 1600, 1000

# Leaves the introduction and the help page, goes to the December solstice
# and stops the clock ('?') once the model's afternoon has come.
POSE = """
for (const key of ['q', 'h']) {
    document.dispatchEvent(new KeyboardEvent('keydown', {key: key, bubbles: true}));
}
document.querySelector('#lesson [data-jump="180"]').click();
window.posed = false;
document.addEventListener('glweb-frame', function stop(event) {
    const state = event.detail.giraceuState();
    if (state.hourAngle >= 40 && state.hourAngle < 50) {
        document.dispatchEvent(new KeyboardEvent('keydown', {key: '?', bubbles: true}));
        document.removeEventListener('glweb-frame', stop);
        window.posed = true;
    }
});
for (let i = 0; i < 8; ++i) {
    document.dispatchEvent(new KeyboardEvent('keydown', {key: '>', bubbles: true}));
}
"""


def settle(browser):
    browser.driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "let left = 40; const step = () => (--left ? requestAnimationFrame(step) : done());"
        "requestAnimationFrame(step);")


def main(argv):
    page = os.path.abspath(argv[1] if len(argv) > 1 else os.path.join(REPO, "build-web",
                                                                      "giraceu.html"))
    out = argv[2] if len(argv) > 2 else os.path.join(REPO, "docs", "images",
                                                     "web-shadow-december.png")
    with Browser(WIDTH, HEIGHT) as browser:
        browser.cdp("Emulation.setDeviceMetricsOverride", {
            "width": WIDTH, "height": HEIGHT, "deviceScaleFactor": 1, "mobile": False})
        browser.open(page)
        browser.wait_for("!document.querySelector('#commands button').disabled")
        browser.run(POSE)
        browser.wait_for("window.posed === true")
        settle(browser)
        browser.run("document.getElementById('shadow').scrollIntoView({block: 'center'});")
        settle(browser)
        box = browser.run("const r = document.getElementById('shadow').getBoundingClientRect();"
                          "return {x: r.x + scrollX, y: r.y + scrollY, width: r.width,"
                          " height: r.height};")
        shot = browser.cdp("Page.captureScreenshot", {"format": "png", "clip": dict(box, scale=1),
                                                      "captureBeyondViewport": True})
    with open(out, "wb") as f:
        f.write(base64.b64decode(shot["data"]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
