# SPDX-License-Identifier: GPL-3.0-or-later
"""The year at a glance as a class uses it: a day chosen on the charts by a
click and by the keys, its values against the panels' readouts on the same
day and said in the live region, the keys kept from the model; the day now
following the model's day, its layer written only when the day changes; the
table of the charts' values; the flat year with the third motion off; and the
Roteiro step that sets the year going and compares a second place."""

import re

from .city_sky_test import CHOOSE_CITY, CHOOSE_SECOND
from .lesson_test import PRESS_KEYS, LessonTestCase, show_step, stopped_model

DAYS_PER_TURN = 360
# The charts' box in SVG units (web/page/year_view.js): the plot's left and
# right ends, and the whole width.
CHART_LEFT = 36
CHART_RIGHT = 460
CHART_WIDTH = 480

READ_YEAR = """
const read = (name) => document.querySelector('[data-readout="' + name + '"]');
const out = {};
for (const e of document.querySelectorAll('[data-readout]')) {
    out[e.dataset.readout] = {text: e.textContent, value: e.dataset.value};
}
const charts = document.getElementById('year-charts');
out.news = document.getElementById('season-news').textContent;
out.slider = [charts.getAttribute('aria-valuenow'), charts.getAttribute('aria-valuetext')];
out.layers = [...document.querySelectorAll('.year-now-layer')].map((l) => [l.hidden,
                                                                          l.style.transform]);
out.focused = document.activeElement === charts;
return out;
"""

TABLE = """
const rows = (id) => [...document.getElementById(id).rows].map((r) =>
    [...r.cells].map((c) => c.textContent));
return {head: [...document.getElementById('year-table-head').cells].map((c) => c.textContent),
        rows: rows('year-rows'), now: rows('year-now-rows'),
        caption: document.getElementById('year-table-caption').textContent};
"""

# Counts the writes to the charts and to the day now's layers.
COUNT_WRITES = """
window.yearWrites = 0;
const count = (records) => { window.yearWrites += records.length; };
const observer = new MutationObserver(count);
for (const e of document.querySelectorAll('#year-charts svg, .year-now-layer')) {
    observer.observe(e, {attributes: true, childList: true, subtree: true, characterData: true});
}
"""

LINES = """
return [...document.querySelectorAll('#year-charts .year-line')].map((p) => p.getAttribute('d'));
"""


def now_share(day):
    """The day now's layer moved across by this share (percent) of the chart's width."""
    x = CHART_LEFT + (CHART_RIGHT - CHART_LEFT) * day / DAYS_PER_TURN
    share = f"{(x - CHART_LEFT) * 100 / CHART_WIDTH:.3f}".rstrip("0").rstrip(".")
    return f"translateX({share}%)"


class YearTestCase(LessonTestCase):
    def year(self):
        return self.session.run(READ_YEAR)

    def places(self, city, compared):
        s = self.session
        s.run(CHOOSE_CITY, city)
        s.run(CHOOSE_SECOND, compared)
        s.settle()

    def click_day(self, day, chart="height"):
        """A real click on a chart, where the day stands across its plot."""
        s = self.session
        s.settle()
        selector = f".year-box[data-chart='{chart}']"
        s.run("document.querySelector(arguments[0]).scrollIntoView({block: 'center'});", selector)
        r = s.rect(selector)
        x = r["x"] + r["width"] * (CHART_LEFT + (CHART_RIGHT - CHART_LEFT) * day
                                   / DAYS_PER_TURN) / CHART_WIDTH
        y = r["y"] + r["height"] / 2
        s._mouse("move", x, y)
        s._mouse("down", x, y, buttons=1)
        s._mouse("up", x, y)
        s.settle()

    def assertDayAgrees(self, year, day):
        """The chosen day's values are the panels' readouts, and the live region says them."""
        self.assertEqual(year["year-day"]["value"], str(day))
        for mine, panel in (("year-noon-height", "noon-height"), ("year-day-length", "day-length"),
                            ("year-day-energy", "day-energy"),
                            ("year-second-noon-height", "second-noon-height"),
                            ("year-second-day-length", "second-day-length"),
                            ("year-second-day-energy", "second-day-energy")):
            self.assertEqual(year[mine]["value"], year[panel]["value"], mine)
            self.assertIn(year[mine]["text"], year[panel]["text"], mine)
            self.assertIn(year[mine]["text"].split(":")[0], year["news"], mine)
        self.assertIn(year["date"]["text"], year["news"])
        self.assertEqual(year["slider"], [str(day), year["date"]["text"]])


class ChosenDayTest(YearTestCase):
    def test_a_day_clicked_and_keyed_agrees_with_the_panels(self):
        s = self.session
        stopped_model(s)
        self.places("Porto Alegre", "Manaus")
        # [the model's day of the turn, how the day is chosen on the charts]
        for jump, how in ((180, "click"), (90, "keys"), (270, "click on the sunlight's chart"),
                          (0, "keys")):
            with self.subTest(day=jump, how=how):
                self.jump(jump)
                if how == "keys":
                    # From the first day, ten days back at a time, round the year.
                    self.click_day(45)
                    s.named_key("Home")
                    for _ in range((DAYS_PER_TURN - jump) // 10 % 36):
                        s.named_key("PageDown")
                    s.settle()
                else:
                    self.click_day(jump, "energy" if "sunlight" in how else "height")
                year = self.year()
                self.assertTrue(year["focused"], "the click gives the charts the keys")
                self.assertEqual(int(self.state()["day"]) % DAYS_PER_TURN, jump)
                self.assertDayAgrees(year, jump)

    def test_the_keys_on_the_charts_never_reach_the_model(self):
        s = self.session
        stopped_model(s)
        before = self.state()
        self.click_day(100)
        scrolled = s.run("return scrollY;")
        for key, day in (("ArrowRight", 101), ("ArrowUp", 102), ("ArrowLeft", 101),
                         ("ArrowDown", 100), ("PageDown", 90), ("End", 359), ("ArrowRight", 0),
                         ("ArrowLeft", 359), ("Home", 0)):
            s.named_key(key)
            s.settle()
            year = self.year()
            self.assertEqual(year["year-day"]["value"], str(day), key)
            self.assertIn("(dia " + str(day) + " do ano do modelo", year["news"], key)
        # Neither the model nor the page's scroll moved.
        self.assertEqual(self.state(), before)
        self.assertEqual(s.run("return scrollY;"), scrolled)
        self.assertTrue(self.year()["focused"])


class DayNowTest(YearTestCase):
    def test_the_day_now_follows_the_model(self):
        s = self.session
        stopped_model(s)
        for jump in (0, 90, 180, 270, 0):
            self.jump(jump)
            s.settle()
            self.assertEqual(self.year()["layers"], [[False, now_share(jump)]] * 3, jump)
            table = s.run(TABLE)
            self.assertEqual(table["now"][0][1], str(jump))
            self.assertTrue(table["now"][0][0].startswith("Hoje no modelo: "))

        # Running a day a tick: the layers keep up with the model's day.
        s.run(PRESS_KEYS, ">" * 16)
        s.keys("hh")
        days = set()
        for _ in range(5):
            s.settle(10)
            shown, state = s.run("return [document.querySelector('.year-now-layer')"
                                 ".style.transform, window.lastProgramState];")
            self.assertEqual(shown, now_share(int(state["dayOfTurn"])))
            days.add(state["dayOfTurn"])
        self.assertGreater(len(days), 1, "the model's day went on")

    def test_the_layers_are_written_only_when_the_day_changes(self):
        s = self.session
        stopped_model(s)
        self.jump(180)
        # Within one day, the clock running an hour or so: no write at all.
        s.run(PRESS_KEYS, ">" * 2)
        s.keys("hh")
        s.run(COUNT_WRITES)
        running = "return window.lastProgramState;"
        before = s.run(running)
        day = before["day"]
        s.settle(30)
        state = s.run(running)
        self.assertEqual(state["day"], day, "still the same day")
        self.assertNotEqual(state["spinHalfDegrees"], before["spinHalfDegrees"], "the clock ran")
        self.assertEqual(s.run("return window.yearWrites;"), 0)
        # The next day: one write to each layer.
        s.key("?")
        s.click("#day-after")
        s.settle()
        self.assertEqual(s.run("return window.yearWrites;"), 3)


class TableTest(YearTestCase):
    def test_the_table_holds_every_tenth_day_and_the_marked_ones(self):
        s = self.session
        stopped_model(s)
        self.places("Brasília", "Porto Alegre")
        table = s.run(TABLE)
        self.assertEqual(table["caption"], "Tabela dos gráficos do ano: Brasília e Porto Alegre")
        self.assertEqual(table["head"][:3], ["Data", "Dia do ano do modelo",
                                              "Altura do Sol ao meio-dia em Brasília"])
        days = [int(row[1]) for row in table["rows"]]
        # Brasília's days without a noon shadow, 2 to 5 November and 4 to 7 February.
        self.assertEqual(days, sorted(set(range(0, 360, 10)) | {131, 134, 226, 229}))
        marks = {int(row[1]): row[-1] for row in table["rows"]}
        self.assertEqual(marks[180], "solstício de dezembro")
        self.assertEqual(marks[131], "sem sombra ao meio-dia em Brasília")
        self.assertEqual(marks[10], "—")
        # A row is the readouts of its day.
        self.jump(90)
        row = next(r for r in table["rows"] if r[1] == "90")
        year = self.year()
        self.assertEqual(row[:3], ["22/09", "90", year["noon-height"]["text"]])
        self.assertEqual(row[3], year["day-length"]["text"])
        self.assertEqual(row[5:8], [year["second-noon-height"]["text"],
                                    year["second-day-length"]["text"],
                                    year["second-day-energy"]["text"]])
        # Hidden on the screen, there for a screen reader.
        shown = s.run("const b = document.getElementById('year-table-box');"
                      "return [b.getClientRects().length > 0, b.getBoundingClientRect().width];")
        self.assertEqual(shown, [True, 1])


class StillYearTest(YearTestCase):
    def test_without_the_counter_turn_the_lines_are_flat(self):
        s = self.session
        stopped_model(s)
        self.places("Porto Alegre", "Manaus")
        self.jump(180)
        # The noon height's lines, before: they rise and fall.
        for d in s.run(LINES)[:2]:
            self.assertGreater(len(set(re.findall(r" (-?[\d.]+)", d))), 20)
        self.assertFalse(s.note_shown("#year-still"))
        s.click("#frame")
        s.key("g")
        s.settle()
        for d in s.run(LINES):
            self.assertEqual(len(set(re.findall(r" (-?[\d.]+)", d))), 1, d)
        self.assertTrue(s.note_shown("#year-still"))
        words = s.run("return document.getElementById('year-still').textContent;")
        self.assertIn("o ano do modelo para no solstício de junho", words)
        self.assertIn("em Porto Alegre, o Sol do meio-dia fica a 36,3° de altura", words)
        self.assertIn("em Manaus, o Sol do meio-dia fica a 63,2° de altura", words)
        # The day chosen still agrees with the panels, which say the same.
        self.click_day(180)
        self.assertDayAgrees(self.year(), 180)
        s.click("#frame")
        s.key("g")
        s.settle()
        self.assertFalse(s.note_shown("#year-still"))


class StepTest(YearTestCase):
    def test_the_steps_show_button_sets_the_year_going_and_compares(self):
        s = self.session
        stopped_model(s)
        s.click("#frame")
        s.key("g")
        s.settle()
        self.assertTrue(s.note_shown("#year-still"))
        show_step(s, "year-glance")
        state = self.state()
        self.assertEqual((state["orbitMotion"], state["precessionMotion"]), (1, 1))
        self.assertFalse(s.note_shown("#year-still"))
        legend = s.run("return [document.getElementById('year-city').textContent,"
                       " document.getElementById('year-second').textContent,"
                       " document.getElementById('year-second-legend').hidden];")
        self.assertEqual(legend, ["Brasília", "Porto Alegre", False])


if __name__ == "__main__":
    import unittest
    unittest.main()
