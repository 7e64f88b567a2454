#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Opens the web page as a package installed it, in the page tests' browser
(tests/web/browser.py, the engine GIRACEU_ENGINE names), and follows it from
the introduction through the help page to the running model; checks the
version line, a quiet console and no request outside the file.

    check-page.py PAGE VERSION
"""

import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "web"))

from browser import Browser  # noqa: E402

DESCRIPTION = "return document.getElementById('frame-description').textContent;"
# Seconds to wait for each step, on a loaded machine too.
STEP_TIMEOUT = 60
# The program's clock, as its state tells it.
CLOCK = "window.giraceuModule && window.giraceuModule.giraceuState().hourAngle"


def main(page, version):
    with Browser(1200, 900) as browser:
        browser.open(page)
        browser.wait_for("!document.querySelector('#commands button').disabled", STEP_TIMEOUT)
        browser.wait_for("document.getElementById('frame-description').textContent"
                         ".startsWith('Página de introdução')", STEP_TIMEOUT)
        shown = browser.run("return document.getElementById('version').textContent;")
        if shown != f"Giraceu {version}":
            raise AssertionError(f"the page's version line reads {shown!r}")
        browser.run("document.getElementById('lead-on').click();")
        browser.wait_for("document.getElementById('frame-description').textContent"
                         ".startsWith('Página de ajuda')", STEP_TIMEOUT)
        browser.run("document.querySelector('#commands button[data-key=\"104\"]').click();")
        # A day is 360 frames: on a loaded machine the wait goes on while the
        # program's clock moves, and only a stopped one fails.
        browser.wait_for("/^Simulação, dia [1-9]/.test("
                         "document.getElementById('frame-description').textContent)", STEP_TIMEOUT,
                         progress=CLOCK)
        described = browser.run(DESCRIPTION)
        day = int(re.match(r"Simulação, dia (\d+)", described).group(1))
        browser.wait_for(f"(+/dia (\\d+)/.exec(document.getElementById('frame-description')"
                         f".textContent)[1]) > {day}", STEP_TIMEOUT, progress=CLOCK)
        url = "file://" + os.path.abspath(page)
        outside = [r for r in browser.requests() if r.split("#")[0] != url and not r.startswith("data:")]
        if outside:
            raise AssertionError(f"the page asked for {outside}")
        noise = [m for m in browser.console() if "dbus" not in str(m).lower()]
        if noise:
            raise AssertionError(f"the page's console is not quiet: {noise}")
    print(f"page: {page} reached the running model")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.stderr.write("usage: check-page.py PAGE VERSION\n")
        sys.exit(2)
    main(sys.argv[1], sys.argv[2])
