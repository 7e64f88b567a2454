#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the README's picture of the Moon seen from the city, in headless Chromium.

    moon_screenshot.py [PAGE [OUT]]

PAGE defaults to build-web/giraceu.html, OUT to docs/images/web-moon-crescent.png:
the panel "A Lua vista da cidade" for Brasília at a waxing crescent, three
days after the model's next new Moon, the model stopped at dusk.
"""

import base64
import os
import sys

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(REPO, "tests", "web"))

from browser import Browser  # noqa: E402

WIDTH, HEIGHT = 1600, 1000

# Leaves the introduction and the help page, goes to the next new Moon and
# three days on, as a teacher would with the panel's buttons, and stops the
# clock ('?') once the Sun has set.
LEAVE = """
for (const key of ['q', 'h']) {
    document.dispatchEvent(new KeyboardEvent('keydown', {key: key, bubbles: true}));
}
"""
POSE = """
document.querySelector('#moon-phase-rows [data-moon-jump="new"]').click();
for (let i = 0; i < 3; ++i) {
    document.getElementById('day-after').click();
}
window.posed = false;
document.addEventListener('glweb-frame', function stop(event) {
    const state = event.detail.giraceuState();
    if (state.hourAngle >= 100 && state.hourAngle < 110) {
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
                                                     "web-moon-crescent.png")
    with Browser(WIDTH, HEIGHT) as browser:
        browser.cdp("Emulation.setDeviceMetricsOverride", {
            "width": WIDTH, "height": HEIGHT, "deviceScaleFactor": 1, "mobile": False})
        browser.open(page)
        browser.wait_for("!document.querySelector('#commands button').disabled")
        browser.run(LEAVE)
        browser.wait_for("document.querySelector('#moon-phase-rows [data-cell=\"day\"]')"
                         ".textContent !== '—'")
        browser.run(POSE)
        browser.wait_for("window.posed === true")
        settle(browser)
        browser.run("document.getElementById('moon').scrollIntoView({block: 'center'});")
        settle(browser)
        box = browser.run("const r = document.getElementById('moon').getBoundingClientRect();"
                          "return {x: r.x + scrollX, y: r.y + scrollY, width: r.width,"
                          " height: r.height};")
        shot = browser.cdp("Page.captureScreenshot", {"format": "png", "clip": dict(box, scale=1),
                                                      "captureBeyondViewport": True})
    with open(out, "wb") as f:
        f.write(base64.b64decode(shot["data"]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
