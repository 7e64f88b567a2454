# SPDX-License-Identifier: GPL-3.0-or-later
"""The shadow through the day as a teacher uses it: a date typed with real
keys and the model at that day, the day before and after, dates refused;
the shadow's tip against the program's own hour at moments of a running
day; the solar noon, the sunrise and the sunset on the clock; the drawing's
name and description; the sundial sheet printed to PDF at true scale."""

import math
import os
import re
import shutil
import subprocess
import tempfile
import unicodedata

from browser import PrintUnavailable

from .city_sky_test import CHOOSE_CITY, KEEP_RECENT, MODERATE_SPEED, sun_latitude
from .lesson_test import PRESS_KEYS, LessonTestCase, stopped_model
from .support import CTRL

DAYS_PER_TURN = 360
BRASILIA = -15.78

# The ground plan (web/page/shadow_view.js): centre, reach in SVG units, and
# the Sun's height at the reach.
GROUND_CENTRE = 120
GROUND_REACH = 110
LOWEST_SUN = 25
GROUND_METRE = GROUND_REACH * math.tan(math.radians(LOWEST_SUN))

SHADOW_NOW = """
const read = (name) => document.querySelector('[data-readout="' + name + '"]');
const dot = document.getElementById('shadow-tip');
return {recent: window.recentStates.slice(-400), state: window.lastProgramState,
        length: read('shadow-now-length').dataset.value,
        lengthText: read('shadow-now-length').textContent,
        direction: read('shadow-now-direction').dataset.value,
        directionText: read('shadow-now-direction').textContent,
        dotHidden: dot.hidden, dotMoved: dot.style.transform};
"""

GROUND_TEXTS = """
const plan = document.getElementById('ground-plan');
const byIds = (ids) => ids.split(' ').map((id) => document.getElementById(id).textContent)
    .join(' ');
return [byIds(plan.getAttribute('aria-labelledby')), byIds(plan.getAttribute('aria-describedby')),
        plan.getAttribute('role'), document.getElementById('equinox-note').hidden];
"""

COUNT_TEXT_CHANGES = """
window.groundTextChanges = 0;
const count = () => { window.groundTextChanges += 1; };
for (const id of ['ground-title', 'ground-description']) {
    new MutationObserver(count).observe(document.getElementById(id),
                                        {childList: true, characterData: true, subtree: true});
}
"""

# The hours drawn on the path, and the paths' data.
DRAWN = """
const drawing = document.getElementById('ground-drawing');
const out = {hours: [], paths: {}};
for (const mark of drawing.querySelectorAll('.hour-mark')) {
    if (mark.getAttribute('visibility') === 'visible') out.hours.push(mark.dataset.part);
}
for (const name of ['day-path', 'june', 'equinox', 'december']) {
    out.paths[name] = drawing.querySelector('[data-part="' + name + '"]').getAttribute('d');
}
return out;
"""


def shadow_tip(latitude, sun, hour_angle):
    """The tip of a 1 m stick's shadow: (east, north) in metres, or None at night."""
    lat, dec, h = (math.radians(v) for v in (latitude, sun, hour_angle))
    up = math.sin(lat) * math.sin(dec) + math.cos(lat) * math.cos(dec) * math.cos(h)
    if up <= 1e-12:
        return None
    north = math.sin(dec) * math.cos(lat) - math.cos(dec) * math.sin(lat) * math.cos(h)
    east = -math.cos(dec) * math.sin(h)
    return -east / up, -north / up


def translated(transform):
    a, b = (float(v) for v in re.fullmatch(r"translate\((-?[\d.]+)%, (-?[\d.]+)%\)",
                                           transform).groups())
    return a * 2 * GROUND_CENTRE / 100, b * 2 * GROUND_CENTRE / 100


class ShadowTestCase(LessonTestCase):
    def setUp(self):
        super().setUp()
        # The shadow in view, as the teacher has it: out of view it follows
        # no frame. The board's date field above it stays in view as well.
        self.show_shadow()

    def show_shadow(self):
        self.session.run("document.getElementById('shadow').scrollIntoView({block: 'end'});")

    def click_frame(self):
        """Clicks the frame, which gives it the keys, then scrolls back to the
        shadow, as a teacher does who watches it while the model runs."""
        self.session.click("#frame")
        self.show_shadow()

    def type_date(self, text):
        """Clicks the date field, empties it and types text, then Enter: real keys."""
        s = self.session
        s.click("#date-input")
        s.key("a", CTRL)
        s.named_key("Backspace")
        s.keys(text + "\r")
        return s.still_frame()

    def day_of_turn(self):
        return int(self.state()["day"]) % DAYS_PER_TURN

    def field(self):
        return self.session.run(
            "const i = document.getElementById('date-input');"
            "return {value: i.value, invalid: i.getAttribute('aria-invalid'),"
            " note: document.getElementById('date-note').textContent,"
            " focused: document.activeElement === i};")


class DateTest(ShadowTestCase):
    def test_a_typed_date_takes_the_model_to_its_day(self):
        s = self.session
        stopped_model(s)
        # [typed, day of the turn, the panel's date, what the note says]
        cases = [
            ("11/02", 233, "02-11", "O modelo foi a 11/02."),
            ("21/6", 0, "06-21", "O modelo foi a 21/06."),
            ("04/02", 225, "02-04", "04/02 aparece em dois dias do modelo (225 e 226)"),
            ("06/09", 75, "09-07", "06/09 é uma das seis datas que ele pula"),
            ("29/02", 250, "02-28", "29/02 só existe nos anos bissextos"),
            ("22/09", 90, "09-22", "O modelo foi a 22/09."),
        ]
        for typed, day, date, note in cases:
            before = int(self.state()["day"])
            self.type_date(typed)
            state = self.state()
            self.assertEqual(int(state["day"]) % DAYS_PER_TURN, day, typed)
            # Forward, to the day's start, as the quarter jumps go.
            self.assertGreater(int(state["day"]), before, typed)
            self.assertEqual(int(state["spinHalfDegrees"]), int(state["day"]) * 720, typed)
            self.assertEqual(self.panel()["date"]["value"], date, typed)
            field = self.field()
            self.assertEqual(field["value"], typed, "the keys stayed in the field")
            self.assertIsNone(field["invalid"], typed)
            self.assertIn(note, field["note"], typed)

    def test_refused_dates_change_nothing(self):
        s = self.session
        stopped_model(s)
        self.type_date("11/02")
        # The clock stopped, from the model's own keys.
        self.click_frame()
        s.key("?")
        before = self.state()
        for typed, note in (("31/02", "Não há dia 31 de fevereiro"), ("0/13", "Não há mês 13"),
                            ("abc", "dia/mês"), ("1/2/3", "dia/mês")):
            self.type_date(typed)
            self.assertEqual(self.state()["day"], before["day"], typed)
            self.assertEqual(self.panel()["date"]["value"], "02-11", typed)
            field = self.field()
            self.assertEqual(field["invalid"], "true", typed)
            self.assertIn(note, field["note"], typed)
            # No key reached the model: "b" (the marker) and "c" changed nothing.
            self.assertEqual(self.state(), before, typed)

    def test_the_day_before_and_after_go_forward(self):
        s = self.session
        stopped_model(s)
        self.type_date("21/12")
        start = int(self.state()["day"])
        s.click("#day-after")
        s.still_frame()
        self.assertEqual(int(self.state()["day"]), start + 1)
        self.assertEqual(self.panel()["date"]["value"], "12-22")
        s.click("#day-before")
        s.still_frame()
        # The day before, reached forward: 359 days on, the count stays true.
        self.assertEqual(int(self.state()["day"]), start + 1 + 359)
        self.assertEqual(self.panel()["date"]["value"], "12-21")
        self.assertEqual(self.panel()["day"]["value"], str(start + 360))
        self.assertIn("21/12", self.field()["note"])

    def test_the_date_control_by_keyboard_alone(self):
        s = self.session
        stopped_model(s)
        s.click("#date-input")
        s.keys("03/11")
        # Tab to "Ir" and press it with Enter.
        s.key("\t")
        self.assertEqual(s.run("return document.activeElement.id;"), "date-go")
        s.key("\r")
        s.still_frame()
        self.assertEqual(self.panel()["date"]["value"], "11-03")
        label = s.run("return document.querySelector('label[for=\"date-input\"]').textContent;")
        self.assertEqual(label, "Dia e mês (dd/mm)")


class ClockTest(ShadowTestCase):
    def test_the_solar_noon_the_sunrise_and_the_sunset_on_the_clock(self):
        s = self.session
        stopped_model(s)
        # [city, typed date, solar noon]
        for city, typed, noon in (("Brasília", "11/02", "12:26"), ("Brasília", "03/11", "11:55"),
                                  ("Rio Branco", "03/11", "11:15"), ("Boa Vista", "11/02", "12:17"),
                                  ("Porto Alegre", "26/07", "12:31")):
            s.run(CHOOSE_CITY, city)
            self.type_date(typed)
            panel = self.panel()
            self.assertEqual(panel["solar-noon-clock"]["value"], noon, city + " " + typed)
            self.assertEqual(panel["solar-noon-clock"]["text"], noon.replace(":", " h "))
            # Sunrise and sunset: the noon minus and plus half the panel's day length.
            minutes = float(panel["day-length"]["value"])

            def clock(text):
                h, m = text.split(":")
                return int(h) * 60 + int(m)
            rise = clock(panel["sunrise-clock"]["value"])
            set_ = clock(panel["sunset-clock"]["value"])
            self.assertLessEqual(abs(set_ - rise - minutes), 1, city)
            self.assertLessEqual(abs((rise + set_) / 2 - clock(noon)), 1, city)
        said = s.run("return document.getElementById('solar-noon-sum').textContent + ' ' +"
                     " document.getElementById('almanac-note').textContent;")
        self.assertIn("UTC−3", said)
        self.assertIn("um almanaque dá o nascer alguns minutos antes".lower(), said.lower())

    def test_a_typed_latitude_has_only_solar_time(self):
        s = self.session
        stopped_model(s)
        s.run("const select = document.getElementById('second-city');"
              "select.value = 'free'; select.dispatchEvent(new Event('change'));")
        s.click("#free-latitude-input")
        s.keys("-40\r")
        s.still_frame()
        note = s.run("const n = document.getElementById('second-clock-note');"
                     "return n.hidden ? null : n.textContent;")
        self.assertIsNotNone(note)
        self.assertIn("não tem longitude nem fuso", note)
        self.assertIn("40,0° S", note)


class TipAgainstTheFrameTest(ShadowTestCase):
    def test_the_tip_follows_the_programs_hour_through_a_running_day(self):
        s = self.session
        s.run(KEEP_RECENT)
        stopped_model(s)
        self.type_date("21/12")
        self.click_frame()
        s.run(PRESS_KEYS, MODERATE_SPEED)
        s.keys("hh")
        seen = set()
        for _ in range(12):
            s.settle(5)
            now = s.run(SHADOW_NOW)
            # The drawn tip as the last frame's state puts it.
            state = now["state"]
            tip = shadow_tip(BRASILIA, sun_latitude(state), state["hourAngle"])
            drawn = tip is not None and math.hypot(*tip) * GROUND_METRE <= GROUND_REACH
            self.assertEqual(now["dotHidden"], not drawn)
            if drawn:
                x, y = translated(now["dotMoved"])
                self.assertAlmostEqual(x, tip[0] * GROUND_METRE, delta=0.15)
                self.assertAlmostEqual(y, -tip[1] * GROUND_METRE, delta=0.15)
            seen.add(tip is not None)
            # The readouts as one of the frames drawn lately puts them.
            shown = set()
            for recent in now["recent"]:
                t = shadow_tip(BRASILIA, sun_latitude(recent), recent["hourAngle"])
                if t is None:
                    shown.add(("", ""))
                else:
                    azimuth = math.degrees(math.atan2(t[0], t[1])) % 360
                    shown.add((round(math.hypot(*t) * 100, 3), round(azimuth, 3)))
            if now["length"] == "":
                self.assertIn(("", ""), shown)
                self.assertIn("abaixo do horizonte", now["directionText"])
            else:
                reading = (round(float(now["length"]), 3), round(float(now["direction"]), 3))
                self.assertIn(reading, shown)
                self.assertRegex(now["lengthText"], r"^\d[\d\u00a0]* cm$")
                self.assertRegex(now["directionText"], r"^azimute \d+,\d° \(")
        self.assertEqual(seen, {True, False}, "day and night both seen")

    def test_the_drawing_name_description_and_hours(self):
        s = self.session
        stopped_model(s)
        s.run(COUNT_TEXT_CHANGES)
        self.type_date("22/09")
        name, words, role, no_note = s.run(GROUND_TEXTS)
        self.assertEqual(role, "img")
        self.assertEqual(name, "A sombra de uma vara de 1 m ao longo do dia: Brasília, "
                               "≈ 22 de setembro")
        self.assertIn("ao meio-dia solar aponta para o sul e é a mais curta do dia, com 28 cm",
                      words)
        self.assertIn("às 9 h a sombra aponta 15,2° ao sul do oeste", words)
        self.assertIn("linha reta, de oeste para leste", words)
        self.assertFalse(no_note, "the equinox's straight line said")
        drawn = s.run(DRAWN)
        self.assertEqual(drawn["hours"], [f"hour-{h}" for h in range(8, 17)])
        # The equinox's path is the day's, and straight: one y all along.
        self.assertEqual(drawn["paths"]["day-path"], drawn["paths"]["equinox"])
        ys = {round(float(y), 1) for y in re.findall(r"[ML][-\d.]+ ([-\d.]+)",
                                                       drawn["paths"]["day-path"])}
        self.assertEqual(ys, {round(GROUND_CENTRE + 0.2826 * GROUND_METRE, 1)})
        # On the December solstice: no straight line, the shadow shortest to the north.
        self.type_date("21/12")
        _, words, _, no_note = s.run(GROUND_TEXTS)
        self.assertTrue(no_note)
        self.assertIn("aponta para o norte e é a mais curta do dia, com 14 cm", words)
        # A running day changes the texts no more: once per jump, at most twice.
        changes = s.run("return window.groundTextChanges;")
        self.click_frame()
        s.run(PRESS_KEYS, ">>")
        s.keys("hh")
        s.settle(30)
        self.assertEqual(s.run("return window.groundTextChanges;"), changes)


A4_CM = (21.0, 29.7)
A4_POINTS = (595, 842)
RULER_MM = 100
PDF_DPI = 254  # ten pixels a millimetre


def read_pgm(path):
    """A binary PGM's width, height and rows of grey levels."""
    with open(path, "rb") as f:
        data = f.read()
    fields = re.match(rb"P5\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
    width, height = int(fields.group(1)), int(fields.group(2))
    pixels = data[fields.end():]
    return width, height, [pixels[r * width:(r + 1) * width] for r in range(height)]


def longest_dark_runs(rows):
    """The longest run of dark pixels in each row."""
    out = []
    for row in rows:
        best = run = 0
        for value in row:
            run = run + 1 if value < 128 else 0
            best = max(best, run)
        out.append(best)
    return out


class SheetTest(ShadowTestCase):
    def test_the_sundial_sheet_prints_alone_on_a4_at_true_scale(self):
        s = self.session
        stopped_model(s)
        self.type_date("21/12")
        s.run("window.printed = 0; window.print = () => { window.printed += 1; };")
        # The worksheet prints as it did: without the shadow's part.
        try:
            worksheet = s.browser.print_pdf(*A4_CM)
        except PrintUnavailable as reason:
            self.skipTest(str(reason))
        work = tempfile.mkdtemp(prefix="giraceu-sheet-")
        self.addCleanup(shutil.rmtree, work, ignore_errors=True)
        with open(os.path.join(work, "worksheet.pdf"), "wb") as f:
            f.write(worksheet)
        text = subprocess.run(["pdftotext", os.path.join(work, "worksheet.pdf"), "-"],
                              capture_output=True, text=True, check=True).stdout
        self.assertIn("Roteiro de aula", text)
        for absent in ("Sombra agora", "Meio-dia solar no relógio", "alinhe esta linha"):
            self.assertNotIn(absent, text)
        s.click("#print-sundial")
        self.assertEqual(s.run("return window.printed;"), 1)
        pdf = s.browser.print_pdf(*A4_CM)
        path = os.path.join(work, "sheet.pdf")
        with open(path, "wb") as f:
            f.write(pdf)
        info = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout
        self.assertRegex(info, r"Pages:\s+1\n")
        size = re.search(r"Page size:\s+([\d.]+) x ([\d.]+) pts", info)
        # A4 is 595.28 x 841.89 points; engines round it either way.
        for got, wanted in zip((float(size.group(1)), float(size.group(2))), A4_POINTS):
            self.assertLessEqual(abs(got - wanted), 1, info)
        # Firefox's PDF writes "fi" as one ligature.
        text = unicodedata.normalize("NFKC", subprocess.run(
            ["pdftotext", "-layout", path, "-"], capture_output=True, text=True,
            check=True).stdout)
        self.assertIn("Relógio de sol: Brasília, 21 de dezembro", text)
        self.assertIn("alinhe esta linha com a sombra do meio-dia solar", text)
        self.assertIn("Meio-dia solar no relógio: 12 h 10", text)
        for hour in range(8, 17):
            self.assertIn(f"{hour:02d} h", text)
        self.assertRegex(text, r"sai da folha quando o Sol fica abaixo de 2\d° de altura")
        # The worksheet's texts are not on the sheet.
        self.assertNotIn("Roteiro de aula", text)
        # The ruler: the one dark line some 10 cm long, measured to a millimetre.
        subprocess.run(["pdftoppm", "-r", str(PDF_DPI), "-gray", "-singlefile", path,
                        os.path.join(work, "sheet")], check=True)
        _, _, rows = read_pgm(os.path.join(work, "sheet.pgm"))
        runs = [run for run in longest_dark_runs(rows) if 800 < run < 1200]
        self.assertTrue(runs, "a ruler's line")
        self.assertAlmostEqual(max(runs) / (PDF_DPI / 25.4), RULER_MM, delta=1)
        # The next print is the worksheet again.
        again = s.browser.print_pdf(*A4_CM)
        with open(os.path.join(work, "again.pdf"), "wb") as f:
            f.write(again)
        text = subprocess.run(["pdftotext", os.path.join(work, "again.pdf"), "-"],
                              capture_output=True, text=True, check=True).stdout
        self.assertIn("Roteiro de aula", text)
        self.assertNotIn("alinhe esta linha", text)


class StepTest(ShadowTestCase):
    def test_the_step_goes_to_the_next_quarter_point_with_both_motions(self):
        s = self.session
        stopped_model(s)
        self.click_frame()
        s.key("g")
        s.still_frame()
        s.click("#lesson [data-step='shadow'] button.show")
        state = self.state()
        self.assertEqual(state["day"], "90")
        self.assertEqual((state["precessionMotion"], state["orbitMotion"]), (1, 1))
        self.assertFalse(s.run(GROUND_TEXTS)[3], "the equinox's straight line said")
