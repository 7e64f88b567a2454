#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the README's picture of the year's charts, in headless Chromium.

    year_screenshot.py [PAGE [OUT]]

PAGE defaults to build-web/giraceu.html, OUT to docs/images/web-year-charts.png:
the panel "O ano em gráficos" for Porto Alegre compared with Manaus, the
model stopped on the day after the September equinox's jump and a day of
November chosen on the charts.
"""

import base64
import os
import sys

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(REPO, "tests", "web"))

from browser import Browser  # noqa: E402

WIDTH, HEIGHT = 1600, 1000

# Leaves the introduction and the help page, stops the clock, chooses the
# two places and goes to the September equinox; then a day chosen on the
# charts with the keyboard (Page Up: ten days on).
POSE = """
const press = (key, target = document) => target.dispatchEvent(
    new KeyboardEvent('keydown', {key: key, bubbles: true, cancelable: true}));
for (const key of ['q', 'h', '?']) {
    press(key);
}
const choose = (id, value) => {
    const select = document.getElementById(id);
    select.value = value;
    select.dispatchEvent(new Event('change'));
};
choose('city', 'Porto Alegre');
choose('second-city', 'Manaus');
document.querySelector('#lesson [data-jump="90"]').click();
"""

CHOOSE_DAY = """
const charts = document.getElementById('year-charts');
for (let i = 0; i < 5; ++i) {
    charts.dispatchEvent(new KeyboardEvent('keydown', {key: 'PageUp', bubbles: true,
                                                       cancelable: true}));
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
                                                     "web-year-charts.png")
    with Browser(WIDTH, HEIGHT) as browser:
        browser.cdp("Emulation.setDeviceMetricsOverride", {
            "width": WIDTH, "height": HEIGHT, "deviceScaleFactor": 1, "mobile": False})
        browser.open(page)
        browser.wait_for("!document.querySelector('#commands button').disabled")
        browser.run(POSE)
        settle(browser)
        browser.run(CHOOSE_DAY)
        settle(browser)
        browser.run("document.getElementById('year').scrollIntoView({block: 'center'});")
        settle(browser)
        box = browser.run("const r = document.getElementById('year').getBoundingClientRect();"
                          "return {x: r.x + scrollX, y: r.y + scrollY, width: r.width,"
                          " height: r.height};")
        shot = browser.cdp("Page.captureScreenshot", {"format": "png", "clip": dict(box, scale=1),
                                                      "captureBeyondViewport": True})
    with open(out, "wb") as f:
        f.write(base64.b64decode(shot["data"]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
