# SPDX-License-Identifier: GPL-3.0-or-later
"""The class's setup kept across a reload and carried to another computer, as
a teacher uses it: the city, the place compared, the model's date, projector
mode and the table back after a reload, the date only once the model shows;
the link and the setup code in another browser; "Apagar registros" asking
first; hostile links and stored values read field by field, never run; a
browser that refuses its storage."""

import os
import time

from browser import EngineTestCase

from .page_test import NO_COMMAND
from .support import LAPTOP_VIEWPORT, Session

# The running model's date reaches the storage within this many seconds.
DATE_WRITTEN = 2.5
# The December solstice's place in the orb's turn, and its button.
DECEMBER = 180
DECEMBER_BUTTON = '[data-jump="180"]'

SETUP = """
const page = document.getElementById('page');
return {
    city: document.getElementById('city').value,
    compared: document.getElementById('second-city').value,
    typed: document.getElementById('free-latitude-input').value,
    projection: page.classList.contains('projection'),
    rows: [...document.querySelectorAll('#records tr')]
        .map((row) => [...row.cells].map((cell) => cell.textContent)),
    code: document.getElementById('setup-code-now').textContent,
    link: location.href,
    note: document.getElementById('storage-note').hidden ? null
        : document.getElementById('storage-note').textContent,
    // Anything a hostile text could have made of itself.
    made: document.querySelectorAll('img, iframe, object, embed, #records script').length,
    alerted: window.giraceuAlerted || 0,
};
"""
# A hostile text that ran would say so.
WATCH_ALERTS = "window.giraceuAlerted = 0; window.alert = () => { window.giraceuAlerted += 1; };"
# Storage refused, as in some private windows.
REFUSE_STORAGE = """
Object.defineProperty(window, 'localStorage', {
    get() { throw new DOMException('The operation is insecure.', 'SecurityError'); },
});
"""
STORE = "localStorage.setItem('io.github.giraceu.aula.v1', arguments[0]);"


def file_path(link):
    """A file link's path, its fragment kept, as the browser's open() takes it."""
    return link[len("file://"):] if link.startswith("file://") else link


class SetupTest(EngineTestCase):
    def open(self, before_page=()):
        s = Session(LAPTOP_VIEWPORT, before_page=(WATCH_ALERTS,) + tuple(before_page))
        self.addCleanup(s.close)
        s.wait_ready()
        # Another page, to open the page afresh from.
        self.elsewhere = os.path.join(s.work, "elsewhere.html")
        with open(self.elsewhere, "w", encoding="utf-8") as page:
            page.write("<!DOCTYPE html><title>x</title>")
        return s

    def reopen(self, s, link=None):
        """Opens the page again, from another page, at the link given (by
        default the page's own path, without a fragment)."""
        s.browser.open(self.elsewhere)
        s.browser.open(file_path(link) if link else s.path)
        s.wait_ready()
        s.settle()

    def store_and_reopen(self, s, stored, link=None):
        """Opens the page again with this text in the storage, written by
        another page (the page itself writes its setup as it goes)."""
        s.browser.open(self.elsewhere)
        s.run(STORE, stored)
        s.browser.open(link or s.path)
        s.wait_ready()
        s.settle()

    def to_model(self, s):
        s.keys(NO_COMMAND + "h")
        return s.wait_state({"page": "model"})

    def set_up_a_class(self, s):
        self.to_model(s)
        s.click(DECEMBER_BUTTON)
        s.wait_state({"dayOfTurn": DECEMBER})
        # The model stands still there.
        s.keys("?")
        s.click("#record-row")
        s.click("#projection")
        s.click("#free-latitude-input")
        s.keys("-33,5")
        s.key("\r")
        s.settle()
        time.sleep(DATE_WRITTEN)

    def test_a_reload_and_the_link_bring_the_class_back(self):
        s = self.open()
        self.set_up_a_class(s)
        before = s.run(SETUP)
        self.assertEqual(before["compared"], "free")
        self.assertEqual(before["typed"], "-33,5")
        self.assertTrue(before["projection"])
        self.assertEqual(len(before["rows"]), 1)
        self.assertTrue(before["link"].endswith("#" + before["code"]), before)
        self.assertIn("dia=180", before["code"])

        # A reload: the same page without its fragment, from the storage; the
        # date waits for the model, which the introduction starts afresh.
        for link in (None, before["link"]):
            with self.subTest(link=link):
                self.reopen(s, link)
                after = s.run(SETUP)
                for name in ("city", "compared", "projection", "rows", "code"):
                    self.assertEqual(after[name], before[name], name)
                self.assertEqual(after["typed"], "\u221233,5")
                self.assertEqual(s.state()["dayOfTurn"], 0, "no date before the model shows")
                self.to_model(s)
                self.assertEqual(s.wait_state({"dayOfTurn": DECEMBER})["dayOfTurn"], DECEMBER)
                self.assertEqual(s.run(SETUP)["rows"], before["rows"], "rows not doubled")
        self.assertEqual(s.browser.console(), [])

        # Another computer: a browser of its own takes the setup code typed
        # in its field.
        other = Session(LAPTOP_VIEWPORT)
        self.addCleanup(other.close)
        other.wait_ready()
        other.click("#setup-code")
        other.keys(before["code"])
        other.key("\r")
        other.settle()
        there = other.run(SETUP)
        for name in ("compared", "projection", "code"):
            self.assertEqual(there[name], before[name], name)
        self.assertEqual(there["rows"], [], "the table stays on its own computer")
        # The keys go to the model once the frame has the focus.
        other.click("#frame")
        self.to_model(other)
        self.assertEqual(other.wait_state({"dayOfTurn": DECEMBER})["dayOfTurn"], DECEMBER)
        # A code that reads nothing says so and changes nothing.
        other.click("#setup-code")
        other.keys("x" * 3 + "<b>")
        other.key("\r")
        other.settle()
        self.assertEqual(other.run("return document.getElementById('setup-code')"
                                   ".getAttribute('aria-invalid');"), "true")
        self.assertEqual(other.run(SETUP)["code"], there["code"])

    def test_hostile_links_and_stored_values_are_read_field_by_field(self):
        s = self.open()
        hostile_cell = '<img src=x onerror="alert(1)">'
        stored = ('{"version": 1, "setup": "v=1&cidade=Manaus&projecao=1", "records": ['
                  '["1", "2", "3", "4", "5", "6", "7", "8", "' + hostile_cell.replace('"', '\\"')
                  + '"], ["short"], "row", null]}')
        # (the link's fragment, the city, projector mode); the stored setup
        # stands wherever a field of the link does not read.
        cases = [
            ("", "Manaus", True),
            ("#v=1&cidade=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E&projecao=0", "Manaus", False),
            ("#v=1&cidade=Porto%20Alegre&dia=99999&projecao=sim", "Porto Alegre", True),
            ("#v=2&cidade=Porto%20Alegre", "Manaus", True),
            ("#%E0%A4%A&cidade=javascript:alert(1)", "Manaus", True),
            ("#v=1&comparar=%22%3E%3Cscript%3Ealert(1)%3C/script%3E", "Manaus", True),
        ]
        for fragment, city, projection in cases:
            with self.subTest(fragment=fragment):
                self.store_and_reopen(s, stored, s.path + fragment)
                seen = s.run(SETUP)
                self.assertEqual(seen["city"], city)
                self.assertEqual(seen["projection"], projection)
                self.assertEqual(seen["compared"], "")
                self.assertEqual(seen["rows"], [["1", "2", "3", "4", "5", "6", "7", "8",
                                                 hostile_cell]])
                self.assertEqual(seen["made"], 0)
                self.assertEqual(seen["alerted"], 0)
                self.assertIsNone(seen["note"])
                self.to_model(s)
                self.assertEqual(s.state()["dayOfTurn"], 0)
        # A stored text that does not read at all leaves every default.
        self.store_and_reopen(s, "{not json")
        seen = s.run(SETUP)
        self.assertEqual((seen["city"], seen["projection"], seen["rows"]), ("Bras\u00edlia", False, []))
        self.assertEqual(s.browser.console(), [])

    def test_apagar_registros_asks_before_it_clears(self):
        s = self.open()
        self.to_model(s)
        for _ in range(2):
            s.click("#record-row")
        asking = "return !document.getElementById('clear-ask').hidden;"
        rows = "return document.querySelectorAll('#records tr').length;"
        s.click("#clear-records")
        self.assertTrue(s.run(asking))
        self.assertEqual(s.run(rows), 2, "nothing cleared before the answer")
        s.click("#clear-no")
        self.assertFalse(s.run(asking))
        self.assertEqual(s.run(rows), 2)
        s.click("#clear-records")
        s.click("#clear-yes")
        self.assertEqual(s.run(rows), 0)
        self.assertTrue(s.run("return document.getElementById('clear-records').disabled;"))
        self.reopen(s)
        self.assertEqual(s.run(rows), 0, "cleared in the storage too")

    def test_a_browser_that_keeps_nothing_leaves_the_page_working(self):
        s = self.open((REFUSE_STORAGE,))
        seen = s.run(SETUP)
        self.assertIsNotNone(seen["note"])
        self.assertNotIn("\n", seen["note"].strip())
        self.assertTrue(s.run("return document.getElementById('storage-note')"
                              ".getClientRects().length === 1;"), "the note shows")
        self.to_model(s)
        s.click("#projection")
        s.click("#record-row")
        self.assertTrue(s.run(SETUP)["projection"])
        # The link still carries the setup.
        self.assertIn("projecao=1", s.run(SETUP)["link"])
        self.assertTrue(s.is_moving())
        self.assertEqual(s.browser.console(), [])
        self.assertEqual(s.printed(), [])
