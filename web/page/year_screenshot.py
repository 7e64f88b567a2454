#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the README's picture of the year's charts, in headless Chromium.

    year_screenshot.py [PAGE [OUT]]

PAGE defaults to build-web/giraceu.html, OUT to docs/images/web-year-charts.png:
the panel "O ano em gráficos" for Porto Alegre compared with Manaus, the
model stopped on the day after the September equinox's jump and a day of
November chosen on the charts.
"""

import sys

from section_picture import opened, paths, settle, write_part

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


def main(argv):
    page, out = paths(argv, "web-year-charts.png")
    with opened(page) as browser:
        browser.run(POSE)
        settle(browser)
        browser.run(CHOOSE_DAY)
        write_part(browser, "year", out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
