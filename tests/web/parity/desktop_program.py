# SPDX-License-Identifier: GPL-3.0-or-later
"""The desktop program in its own window on a private Xvfb, driven as a person
would drive it: real key presses and pointer motion through xdotool (XTEST),
its frames read back from the window with xwd."""

import os
import subprocess
import time

from browser import ROOT, VirtualDisplay
from frames import Frame

PROGRAM = os.environ.get("GIRACEU_DESKTOP_PROGRAM", os.path.join(ROOT, "build", "giraceu"))
WINDOW_TITLE = "Modelo Copernicano"
# Seconds between two reads of a window that should have stopped changing.
STILL_INTERVAL = 0.15
STILL_DEADLINE = 20

# The keysyms of the characters the tests type.
KEYSYMS = {"/": "slash", "?": "question", "+": "plus", "-": "minus", "=": "equal",
           "_": "underscore", ".": "period", ">": "greater", ",": "comma", "<": "less",
           " ": "space", "\x1b": "Escape", "\r": "Return"}


def keysym(char):
    return KEYSYMS.get(char, char)


class DesktopProgram:
    """One run of the desktop program; close() ends it and its display."""

    def __init__(self, display=None):
        if not os.access(PROGRAM, os.X_OK):
            raise AssertionError(PROGRAM + " is missing: build the desktop (scripts/test.sh) "
                                 "or name it in GIRACEU_DESKTOP_PROGRAM")
        self.display = display or VirtualDisplay()
        self.environment = self.display.environment()
        self.process = subprocess.Popen([PROGRAM], env=self.environment,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        try:
            self.window = self.xdotool("search", "--sync", "--onlyvisible", "--name",
                                       WINDOW_TITLE).split()[0]
            # With no window manager the keyboard follows the pointer.
            self.mouse_to(400, 300)
        except Exception:
            self.close()
            raise

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.environment, check=True,
                              stdout=subprocess.PIPE, text=True, timeout=30).stdout

    def keys(self, chars):
        """Types chars as one burst of real key presses."""
        if chars:
            # Without --window: xdotool then sends through XTEST, as a keyboard does.
            self.xdotool("key", "--delay", "0", *[keysym(c) for c in chars])

    def mouse_to(self, x, y):
        """Moves the pointer to (x, y) in the window's pixels."""
        self.xdotool("mousemove", "--window", self.window, str(x), str(y))

    def capture(self):
        shot = subprocess.run(
            f"xwd -silent -id {self.window} | convert xwd:- png:-", shell=True,
            env=self.environment, check=True, stdout=subprocess.PIPE, timeout=30).stdout
        return Frame.from_png(shot)

    def still_frame(self):
        """The window once two reads in a row agree."""
        deadline = time.monotonic() + STILL_DEADLINE
        last = self.capture()
        while time.monotonic() < deadline:
            time.sleep(STILL_INTERVAL)
            current = self.capture()
            if current == last:
                return current
            last = current
        raise AssertionError("the desktop program's frame keeps changing")

    def output(self):
        """What the program printed, once it has ended."""
        out, err = self.process.communicate(timeout=30)
        return out.decode("latin-1") + err.decode("latin-1")

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=30)
        for stream in (self.process.stdout, self.process.stderr):
            stream.close()
        self.display.stop()
