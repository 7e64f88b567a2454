#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the README's picture of the shadow through the day, in headless Chromium.

    shadow_screenshot.py [PAGE [OUT]]

PAGE defaults to build-web/giraceu.html, OUT to docs/images/web-shadow-december.png:
the panel "A sombra ao longo do dia" for Brasília on the December solstice,
the model stopped in the afternoon.
"""

import sys

from section_picture import opened, paths, write_part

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


def main(argv):
    page, out = paths(argv, "web-shadow-december.png")
    with opened(page) as browser:
        browser.run(POSE)
        browser.wait_for("window.posed === true")
        write_part(browser, "shadow", out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
