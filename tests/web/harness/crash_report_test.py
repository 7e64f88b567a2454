# SPDX-License-Identifier: GPL-3.0-or-later
"""A driver command that meets a crashed page fails the test at once, with the
driver's words and the faults the kernel logged since the browser started; any
other error passes through as it was. Needs no browser: the driver and the
kernel's log are stand-ins."""

import os
import subprocess
import sys
import unittest
from unittest import mock

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import browser  # noqa: E402
from browser import BrowserCrashed, SeleniumBrowser  # noqa: E402

STARTED = 100.0
KERNEL_LOG = """\
[   50.000000] WebKitWebProces[10]: segfault at 8 ip 1 sp 2 error 4 in swrast_dri.so[6e00dc,7f0+1]
[  100.500000] EXT4-fs (vda): mounted filesystem
[  120.250000] SkiaGPUWorker[77]: segfault at 55 ip 3 sp 4 error 4 in swrast_dri.so[6e00dc,7f0+1]
[  121.000000] ThreadedComposi[78]: trap invalid opcode ip:5 sp:6 error:0 in swrast_dri.so[7f0+1]
"""


class FakeDriver:
    def __init__(self, error):
        self.error = error

    def execute(self, command, params=None):
        raise self.error


def dmesg(returncode, stdout=""):
    return mock.patch.object(browser.subprocess, "run", return_value=subprocess.CompletedProcess(
        ["dmesg"], returncode, stdout=stdout, stderr=""))


class CrashReportTest(unittest.TestCase):
    def command_error(self, error, kernel):
        """What a command raises when the driver answers with error."""
        adapter = SeleniumBrowser()
        adapter.engine = "webkit"
        adapter.driver = FakeDriver(error)
        with mock.patch.object(browser, "kernel_clock", return_value=STARTED):
            adapter._report_crashes()
        with kernel:
            try:
                # Every selenium command (execute_script, actions, a screenshot)
                # goes through the driver's execute.
                adapter.driver.execute("executeScript", {})
            except Exception as raised:  # noqa: BLE001 - the subject of the test
                return raised
        self.fail("no error raised")

    def test_a_crashed_page_fails_with_the_kernel_log_since_the_start(self):
        from selenium.common.exceptions import WebDriverException

        crash = WebDriverException("session deleted because of page crash or hang.")
        cases = [
            ("faults logged", dmesg(0, KERNEL_LOG),
             ["SkiaGPUWorker[77]: segfault", "ThreadedComposi[78]: trap"],
             ["WebKitWebProces[10]", "EXT4-fs"]),
            ("nothing logged", dmesg(0, KERNEL_LOG.splitlines()[0] + "\n"),
             ["the kernel logged no fault"], ["segfault"]),
            ("log unreadable", dmesg(1), ["the kernel's log cannot be read here"], ["segfault"]),
        ]
        for name, kernel, said, unsaid in cases:
            with self.subTest(name):
                raised = self.command_error(crash, kernel)
                self.assertIsInstance(raised, BrowserCrashed)
                message = str(raised)
                self.assertIn("webkit: the page's process died (Message: session deleted because "
                              "of page crash or hang.)", message)
                for text in said:
                    self.assertIn(text, message)
                for text in unsaid:
                    self.assertNotIn(text, message)

    def test_other_errors_pass_through_unchanged(self):
        from selenium.common.exceptions import JavascriptException, TimeoutException

        for error in (JavascriptException("x is not defined"), TimeoutException("script timeout")):
            with self.subTest(type(error).__name__):
                self.assertIs(self.command_error(error, dmesg(0, KERNEL_LOG)), error)


if __name__ == "__main__":
    unittest.main()
