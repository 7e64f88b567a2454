#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the README's picture of the Moon seen from the city, in headless Chromium.

    moon_screenshot.py [PAGE [OUT]]

PAGE defaults to build-web/giraceu.html, OUT to docs/images/web-moon-crescent.png:
the panel "A Lua vista da cidade" for Brasília at a waxing crescent, three
days after the model's next new Moon, the model stopped at dusk.
"""

import sys

from section_picture import opened, paths, write_part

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


def main(argv):
    page, out = paths(argv, "web-moon-crescent.png")
    with opened(page) as browser:
        browser.run(LEAVE)
        browser.wait_for("document.querySelector('#moon-phase-rows [data-cell=\"day\"]')"
                         ".textContent !== '—'")
        browser.run(POSE)
        browser.wait_for("window.posed === true")
        write_part(browser, "moon", out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
