#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the README's pictures of the seasons lesson, in headless Chromium.

    lesson_screenshot.py [PAGE [OUT [SKY_OUT]]]

PAGE defaults to build-web/giraceu.html, OUT to
docs/images/web-lesson-december.png: the page at 1600 x 1000 with the model
stopped at the December solstice, the names shown and the panel in view; and
SKY_OUT to docs/images/web-sky-december.png: the city's sky there, Brasília's
with Porto Alegre's path beside it, at the solstice's 18 h.
"""

import base64
import os
import sys

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(REPO, "tests", "web"))

from browser import Browser  # noqa: E402

WIDTH, HEIGHT = 1600, 1000

# Leaves the introduction and the help page, stops the clock, goes to the
# December solstice with the names on, and brings the panel into view.
POSE = """
for (const key of ['q', 'h', '?']) {
    document.dispatchEvent(new KeyboardEvent('keydown', {key: key, bubbles: true}));
}
document.querySelector('#lesson [data-jump="180"]').click();
document.getElementById('names').click();
document.getElementById('lesson').scrollIntoView({block: 'start'});
"""


# Compares with Porto Alegre and brings the city's sky into view.
SKY_POSE = """
const second = document.getElementById('second-city');
second.value = 'Porto Alegre';
second.dispatchEvent(new Event('change'));
document.getElementById('sky').scrollIntoView({block: 'center'});
"""


def settle(browser):
    browser.driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "let left = 10; const step = () => (--left ? requestAnimationFrame(step) : done());"
        "requestAnimationFrame(step);")


def main(argv):
    page = os.path.abspath(argv[1] if len(argv) > 1 else os.path.join(REPO, "build-web",
                                                                      "giraceu.html"))
    out = argv[2] if len(argv) > 2 else os.path.join(REPO, "docs", "images",
                                                     "web-lesson-december.png")
    sky_out = argv[3] if len(argv) > 3 else os.path.join(REPO, "docs", "images",
                                                         "web-sky-december.png")
    with Browser(WIDTH, HEIGHT) as browser:
        browser.cdp("Emulation.setDeviceMetricsOverride", {
            "width": WIDTH, "height": HEIGHT, "deviceScaleFactor": 1, "mobile": False})
        browser.open(page)
        browser.wait_for("!document.querySelector('#commands button').disabled")
        browser.run(POSE)
        browser.wait_for("document.querySelector('[data-readout=\"quarter\"]').dataset.value"
                         " === 'solstício de dezembro'")
        settle(browser)
        shot = browser.cdp("Page.captureScreenshot", {"format": "png"})
        browser.run(SKY_POSE)
        browser.wait_for("document.querySelector('[data-readout=\"hour\"]').dataset.value"
                         " === '18:00'")
        settle(browser)
        # The clip is in the document's coordinates.
        box = browser.run("const r = document.getElementById('sky').getBoundingClientRect();"
                          "return {x: r.x + scrollX, y: r.y + scrollY, width: r.width,"
                          " height: r.height};")
        sky = browser.cdp("Page.captureScreenshot", {"format": "png", "clip": dict(box, scale=1),
                                                     "captureBeyondViewport": True})
    for path, picture in ((out, shot), (sky_out, sky)):
        with open(path, "wb") as f:
            f.write(base64.b64decode(picture["data"]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
