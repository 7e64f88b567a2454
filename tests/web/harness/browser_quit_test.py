# SPDX-License-Identifier: GPL-3.0-or-later
"""Closing a browser stops everything it started, even when its driver fails
to quit (a browser whose page crashed): a browser or X server left behind
holds the test's output open until the runner's timeout. Needs no browser."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from browser import SeleniumBrowser  # noqa: E402


class Part:
    def __init__(self, log, name, fails=False):
        self.log, self.name, self.fails = log, name, fails

    def _end(self):
        self.log.append(self.name)
        if self.fails:
            raise RuntimeError(self.name + " failed")

    quit = stop = _end


class QuitTest(unittest.TestCase):
    def closed(self, failing):
        log = []
        browser = SeleniumBrowser()
        browser.driver = Part(log, "driver", failing == "driver")
        browser.service = Part(log, "service", failing == "service")
        browser.display = Part(log, "display", failing == "display")
        error = None
        try:
            browser.quit()
        except RuntimeError as e:
            error = str(e)
        return log, error, (browser.driver, browser.service, browser.display)

    def test_every_part_stops_whichever_fails_and_the_failure_is_told(self):
        for failing in (None, "driver", "service", "display"):
            with self.subTest(failing=failing):
                log, error, left = self.closed(failing)
                self.assertEqual(log, ["driver", "service", "display"])
                self.assertEqual(error, failing and failing + " failed")
                self.assertEqual(left, (None, None, None))


if __name__ == "__main__":
    unittest.main()
