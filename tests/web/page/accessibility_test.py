# SPDX-License-Identifier: GPL-3.0-or-later
"""The page for every student: no WCAG 2.1 A or AA violation that axe-core
finds, every control reached by Tab in order with its focus shown, and the
frame described and its changes announced for a screen reader."""

import os
import time
import unittest

from browser import EngineTestCase, ViewportUnavailable

from .page_test import NO_COMMAND
from .support import REPO, SHIFT, Session

AXE_TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"]
# Seconds to wait for axe's verdict.
AXE_TIMEOUT = 60
# Seconds a control brought into view by a Tab may take to get there.
SCROLL_SETTLE = 2.0


def axe_source():
    """axe-core as the web tests installed it; a skip when none was named and
    none is in the build tree, a failure when the one named is missing."""
    named = os.environ.get("GIRACEU_AXE")
    path = named or os.path.join(REPO, "build-web", "node_modules", "axe-core", "axe.min.js")
    if not os.path.isfile(path):
        message = f"{path} is missing: the web tests (ctest --preset web) install axe-core there"
        if named or os.environ.get("CI") == "true":
            raise AssertionError(message)
        raise unittest.SkipTest(message)
    with open(path, encoding="utf-8") as source:
        return source.read()


def open_page(test, viewport, **options):
    """A session at viewport, or the test skipped where the engine cannot show it."""
    try:
        session = Session(viewport, **options)
    except ViewportUnavailable as reason:
        test.skipTest(str(reason))
    test.addCleanup(session.close)
    return session


def violations(session, axe):
    """axe's WCAG 2.1 A and AA violations on the page as it stands: rule, element, why."""
    session.run(axe)
    session.run("window.axeVerdict = null;"
                "axe.run(document, {runOnly: {type: 'tag', values: arguments[0]}}).then("
                " (r) => { axeVerdict = r.violations.flatMap((v) => v.nodes.map("
                "   (n) => [v.id, n.target.join(' '), n.failureSummary])); },"
                " (e) => { axeVerdict = [['axe', '', String(e)]]; });", AXE_TAGS)
    deadline = time.monotonic() + AXE_TIMEOUT
    while time.monotonic() < deadline:
        verdict = session.run("return window.axeVerdict;")
        if verdict is not None:
            return verdict
        time.sleep(0.1)
    raise AssertionError("axe gave no verdict")


class AxeTest(EngineTestCase):
    def test_no_violation_on_any_page(self):
        axe = axe_source()
        s = open_page(self, (390, 844), mobile=True)
        s.wait_ready()
        steps = [("introduction", ""), ("help", NO_COMMAND), ("model", "h"), ("ended", "\x1b")]
        for name, keys in steps:
            with self.subTest(name):
                s.keys(keys)
                if name == "ended":
                    s.browser.wait_for("!document.getElementById('ended').hidden")
                self.assertEqual(violations(s, axe), [])

        bare = open_page(self, (390, 844), mobile=True, hide_webgl2=True)
        bare.browser.wait_for("!document.getElementById('unavailable').hidden")
        with self.subTest("no WebGL 2"):
            self.assertEqual(violations(bare, axe), [])
        self.assertEqual(s.browser.console() + bare.browser.console(), [])
        self.assertEqual(s.printed() + bare.printed(), [])


# The controls a Tab reaches, in the page's order, each as: its id or label,
# whether its focus is drawn (an outline of 2 px or more), and whether its
# middle is on screen and not covered (Firefox leaves a control cut off by a
# pixel or two where it is).
FOCUSED = """
const e = document.activeElement;
const style = getComputedStyle(e);
const r = e.getBoundingClientRect();
const x = r.left + r.width / 2, y = r.top + r.height / 2;
const hit = y >= 0 && y < innerHeight ? document.elementFromPoint(x, y) : null;
const scrollMost = document.scrollingElement.scrollHeight - innerHeight;
const where = `middle at ${Math.round(x)}, ${Math.round(y)} of ${innerWidth} x ${innerHeight}, ` +
    `scrolled ${Math.round(scrollY)} of ${scrollMost}, there: ` +
    (hit === null ? 'nothing' : hit.tagName + (hit.id ? '#' + hit.id : '') +
     (hit.className && typeof hit.className === 'string' ? '.' + hit.className : ''));
return [e.id || e.textContent.trim(),
        style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2,
        hit !== null && e.contains(hit), where];
"""
# Whether the focused control lies wholly below the viewport: Chromium, when
# loaded, now and then leaves a control that a Tab reached there unscrolled.
BELOW_VIEW = "return document.activeElement.getBoundingClientRect().top >= innerHeight;"
# Brings it into view as the focus would: the page's scroll padding holds.
SCROLL_TO_FOCUS = "document.activeElement.scrollIntoView({block: 'nearest'});"
TABBABLE = """
return [...document.querySelectorAll(
    'button, canvas[tabindex], [role="slider"][tabindex], a[href], input, select, textarea')]
    .filter((e) => !e.disabled && e.getClientRects().length > 0 && e.tabIndex >= 0)
    .map((e) => e.id || e.textContent.trim());
"""


class KeyboardUseTest(EngineTestCase):
    def test_tab_reaches_every_control_in_order_with_its_focus_shown(self):
        s = open_page(self, (390, 844), mobile=True)
        s.wait_ready()
        s.keys(NO_COMMAND + "h")
        s.settle()
        s.run("document.activeElement.blur(); scrollTo(0, 0);")
        expected = s.run(TABBABLE)
        self.assertEqual(expected[0], "frame", "the model first, then its commands")
        # Forwards, then back again with Shift+Tab, which scrolls up under
        # the frame held at the top.
        for direction, modifiers, order in (("forwards", 0, expected),
                                            ("backwards", SHIFT, expected[-2::-1])):
            reached = []
            for _ in order:
                s.key("\t", modifiers)
                name, outlined, in_view, where = s.run(FOCUSED)
                # A loaded browser may finish the scroll a frame or two later.
                settled_by = time.monotonic() + SCROLL_SETTLE
                while not in_view and time.monotonic() < settled_by:
                    time.sleep(0.05)
                    in_view, where = s.run(FOCUSED)[2:]
                if not in_view and s.run(BELOW_VIEW):
                    s.run(SCROLL_TO_FOCUS)
                    in_view, where = s.run(FOCUSED)[2:]
                reached.append(name)
                with self.subTest(direction, control=name):
                    self.assertTrue(outlined, "its focus is drawn")
                    self.assertTrue(in_view,
                                    "it is brought into view, not under the frame: " + where)
            self.assertEqual(reached, order, direction)
        self.assertEqual(s.browser.console(), [])


class ScreenReaderTest(EngineTestCase):
    def test_the_frame_is_described_and_changes_announced(self):
        s = Session()
        self.addCleanup(s.close)
        s.wait_ready()
        described = ("const c = document.getElementById('frame');"
                     "const d = document.getElementById(c.getAttribute('aria-describedby'));"
                     "return [c.getAttribute('aria-label'), d.textContent];")
        label, text = s.run(described)
        self.assertIn("modelo", label)
        self.assertIn("introdução", text)
        s.run("const a = document.getElementById('announcer');"
              "window.announced = [];"
              "new MutationObserver(() => announced.push(a.textContent))"
              ".observe(a, {childList: true, characterData: true, subtree: true});")
        self.assertEqual(s.run("return document.getElementById('announcer')"
                               ".getAttribute('aria-live');"), "polite")
        # (keys, what the description then holds, what is announced)
        steps = [
            (NO_COMMAND, "ajuda", "Página de ajuda."),
            ("h", "dia 0. Todos os corpos e movimentos estão ligados.", "Simulação."),
            ("k", "Desligados: Sol.", "Sol escondido."),
            ("f", "Desligados: Sol, translação da Terra.", "Translação da Terra desligada."),
            (" ", "Desligados: Sol, translação da Terra.", "Modo de navegação ligado."),
            # R brings everything back at once, and says all of it.
            ("r", "Todos os corpos e movimentos estão ligados.",
             "Sol mostrado. Translação da Terra ligada. Modo de navegação desligado."),
        ]
        for keys, description, announcement in steps:
            with self.subTest(keys=keys):
                s.run("announced.length = 0;")
                s.keys(keys)
                # The page describes the frame that the program drew.
                s.settle()
                label_now, text = s.run(described)
                self.assertEqual(label_now, label)
                self.assertIn(description, text)
                self.assertEqual(s.run("return announced;"), [announcement])

        # The days pass in the description, with no key pressed, unannounced.
        s.run("announced.length = 0;")
        s.keys(">" * 50)
        s.run("window.lastDescription = document.getElementById('frame-description').textContent;")
        s.browser.wait_for("document.getElementById('frame-description').textContent"
                           " !== lastDescription", timeout=10)
        self.assertEqual(s.run("return announced;"), [])
        self.assertEqual(s.browser.console(), [])


if __name__ == "__main__":
    unittest.main()
