# SPDX-License-Identifier: GPL-3.0-or-later
"""The worksheet and the answer key as a teacher prints them: on A4 portrait
with the print dialog's defaults (no background graphics), read back from the
PDF with poppler's pdfinfo, pdftotext and pdftoppm, as ink on paper.

Which engines print here: Chromium through DevTools' Page.printToPDF, and
Firefox ESR through WebDriver BiDi's browsingContext.print (puppeteer-core's
page.pdf). WebKitGTK's driver (WebKitWebDriver 2.50) answers WebDriver's
print command with "Unknown command", so in WebKitGTK every test here
reports itself skipped, with that reason.

The browser's print dialog cannot be driven: where the page asks for one
(the answer key's button), the dialog is stood in for by the driver's print
right after the click, as the dialog would print the page then.
"""

import os
import re
import subprocess
import tempfile
import unittest

from browser import PrintUnavailable

from .lesson_test import stopped_model
from .page_test import PageTestCase

# A4 portrait, in centimetres and in PDF points.
A4_CM = (21.0, 29.7)
A4_POINTS = (595.3, 841.9)
POINT_TOLERANCE = 1.5
# The most sheets a worksheet for a whole class may take (the thirteen steps,
# one with Eratóstenes' sheet to fill in, the drawings, the year's charts on
# most of a page, the table, and the Moon's observation sheet on a page of its
# own), and the key (five lesson plans with their answers and notes, and the
# year's table on a page of its own).
WORKSHEET_PAGES = 8
KEY_PAGES = 7
# Rendering for reading the ruled lines, in dots per inch.
RASTER_DPI = 144
# A pixel this dark or darker is ink.
INK = 200
# A ruled line runs across at least this share of the page's width.
RULE_SHARE = 0.5
# Lines of a paragraph are closer than this, in points; the room to write an
# answer in is far taller.
LINE_GAP = 6
# Ruled lines each step leaves for its answer, and the table's (its
# heading's top and bottom, and four rows to fill in).
ANSWER_RULES = 3
TABLE_RULES = 6

# The browser's print dialog stands in: the page's own call only counts.
STAND_IN_DIALOG = "window.printCalls = 0; window.print = () => { window.printCalls += 1; };"

# The steps as the page has them: each one's title and question, as read.
STEPS = """
const words = (e) => e.textContent.replace(/\\s+/g, ' ').trim();
return [...document.querySelectorAll('#lesson [data-step]')].map((step) => [
    words(step.querySelector('h3')), words(step.querySelector('.question'))]);
"""

# What the page writes as answers: the key's items, and its tables' rows.
ANSWER_KEY = """
const words = (e) => e.textContent.replace(/\\s+/g, ' ').trim();
const rows = (id) => [...document.getElementById(id).rows].map((r) => [...r.cells].map(words));
return {
    answers: [...document.querySelectorAll('#teacher .answers > li')].map(words),
    quarters: rows('quarter-rows'),
    sky: rows('sky-quarter-rows'),
    year: rows('year-rows'),
};
"""
# The calendar's dates under each of the year's charts, as read.
YEAR_DATES = "21/06 22/09 21/12 20/03 21/06"
YEAR_CHARTS = 3

# The readouts' texts, as shown on the screen, but those that answer no
# step's question and are printed for that (data-printed).
READOUTS = """
return [...document.querySelectorAll('#lesson [data-readout]')]
    .filter((e) => !e.closest('[data-printed]'))
    .map((e) => e.textContent.replace(/\\s+/g, ' ').trim());
"""

# The headings and table headings that the print shows, word by word.
HEADINGS = """
return [...document.querySelectorAll('h1, h2, h3, caption, th[scope="col"]')]
    .map((e) => e.textContent).join(' ').split(/\\s+/).filter((w) => w !== '');
"""

# The sky's readouts, which answer step 7.
SKY_LABELS = ["Hora solar", "Altura do Sol agora", "Direção do Sol agora", "O Sol nasce",
              "O Sol se põe", "Sombra da vara ao meio-dia", "Dias sem sombra ao meio-dia"]
# The Moon's readouts and texts that answer steps 12 and 13.
MOON_ANSWERS = ["Fase da Lua", "Parte iluminada", "Idade da Lua", "De uma Lua cheia à outra",
                "Onde está a Lua agora", "O botão leva o modelo ao começo do dia da fase",
                "o próximo eclipse do Sol do modelo",
                "Eclipses: no modelo, todo mês; no céu, poucos por ano"]
# The observation sheet's title and headings, and its days.
MOON_SHEET = "Observação da Lua ao entardecer"
MOON_SHEET_HEADINGS = ["Dia", "Data", "Hora", "Direção e altura", "Desenho da Lua"]
MOON_SHEET_DAYS = 7
TABLE_HEADINGS = ["Dia", "Data", "Sol a pino em", "Cidade", "Altura do Sol ao meio-dia",
                  "Lado do Sol ao meio-dia", "Duração do dia", "Estação na cidade",
                  "Lugar comparado"]
NAME_LINE = "Nome:"
KEY_HEADING = "Gabarito — "


# The letters that a PDF's fonts join into one glyph, as they are read back.
LIGATURES = {"\ufb00": "ff", "\ufb01": "fi", "\ufb02": "fl", "\ufb03": "ffi", "\ufb04": "ffl"}


def words(text):
    """Text as read: single spaces, ligatures taken apart, and a word broken
    at its hyphen at the end of a line joined again."""
    for ligature, letters in LIGATURES.items():
        text = text.replace(ligature, letters)
    return re.sub(r"(\w)- (\w)", r"\1-\2", " ".join(text.split()))


class Printout:
    """A PDF, read back as text (per page, laid out as printed), as words with
    their places, and as ink."""

    def __init__(self, pdf, work):
        self.path = os.path.join(work, "printed.pdf")
        with open(self.path, "wb") as out:
            out.write(pdf)
        info = self._run("pdfinfo", self.path)
        self.pages = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
        size = re.search(r"^Page size:\s+([\d.]+) x ([\d.]+) pts", info, re.M)
        self.size = (float(size.group(1)), float(size.group(2)))
        self.page_texts = self._run("pdftotext", "-layout", self.path, "-").split("\f")[:self.pages]
        self.text = words(" ".join(self.page_texts))
        self.lines = self._lines(self._run("pdftotext", "-bbox-layout", self.path, "-"))
        self.work = work

    @staticmethod
    def _run(*command):
        return subprocess.run(command, check=True, capture_output=True, text=True).stdout

    @staticmethod
    def _lines(xhtml):
        """Each page's text lines: [(top, bottom, text)] from top to bottom, in points."""
        pages = []
        for page in re.findall(r"<page .*?</page>", xhtml, re.S):
            lines = []
            for top, bottom, body in re.findall(
                    r'<line xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">(.*?)</line>',
                    page, re.S):
                text = " ".join(re.findall(r"<word [^>]*>(.*?)</word>", body))
                lines.append((float(top), float(bottom), html_text(text)))
            pages.append(sorted(lines))
        return pages

    def rules(self, page, top, bottom):
        """The ruled lines across the page between two heights, in points."""
        stem = os.path.join(self.work, f"page-{page}")
        subprocess.run(["pdftoppm", "-r", str(RASTER_DPI), "-gray", "-f", str(page + 1),
                        "-l", str(page + 1), "-singlefile", self.path, stem], check=True)
        width, height, pixels = read_pgm(stem + ".pgm")
        scale = RASTER_DPI / 72
        count, previous = 0, False
        for y in range(max(0, int(top * scale)), min(height, int(bottom * scale) + 1)):
            row = pixels[y * width:(y + 1) * width]
            longest = run = 0
            for value in row:
                run = run + 1 if value <= INK else 0
                longest = max(longest, run)
            ruled = longest >= RULE_SHARE * width
            count += ruled and not previous
            previous = ruled
        return count


def html_text(text):
    return (text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", '"')
            .replace("&#39;", "'").replace("&amp;", "&"))


def read_pgm(path):
    """A binary PGM's width, height and grey values, one byte a pixel."""
    with open(path, "rb") as f:
        data = f.read()
    fields = re.match(rb"P5\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
    width, height = int(fields.group(1)), int(fields.group(2))
    return width, height, data[fields.end():]


# Why this engine's driver cannot print, once a first print has said so.
unavailable = []


class PrintTestCase(PageTestCase):
    def setUp(self):
        super().setUp()
        if not unavailable:
            try:
                self.session.browser.print_pdf(*A4_CM)
                unavailable.append(None)
            except PrintUnavailable as error:
                unavailable.append(str(error))
        if unavailable[0] is not None:
            self.skipTest(unavailable[0])
        # The model shown, its clock stopped on its first day.
        stopped_model(self.session)
        self.work = tempfile.mkdtemp(prefix="giraceu-print-")
        self.addCleanup(lambda: subprocess.run(["rm", "-rf", self.work], check=False))
        self.session.run(STAND_IN_DIALOG)
        self.printouts = 0

    def print_page(self):
        """The page as printed now on A4, read back."""
        pdf = self.session.browser.print_pdf(*A4_CM)
        self.printouts += 1
        work = os.path.join(self.work, str(self.printouts))
        os.mkdir(work)
        return Printout(pdf, work)

    def print_answer_key(self, close_notes=False, late_end=False):
        """The answer key, as its button prints it: the notes opened to reach
        the button, and closed again before the dialog prints if asked;
        late_end: the end of the print before reported only now, after the
        click, as a browser may report it."""
        s = self.session
        calls = s.run("return window.printCalls;")
        if not s.run("return document.getElementById('teacher').open;"):
            s.click("#teacher summary")
        s.click("#print-answers")
        self.assertEqual(s.run("return window.printCalls;"), calls + 1, "the button prints")
        if late_end:
            s.run("window.dispatchEvent(new Event('afterprint'));")
        if close_notes:
            s.click("#teacher summary")
            self.assertFalse(s.run("return document.getElementById('teacher').open;"))
        return self.print_page()

    def choose_city(self, name):
        """Chooses the class's city as a person does with the keyboard: the
        label's click focuses the list, and the arrow key goes down it."""
        s = self.session
        s.click("label[for='city']")
        self.assertEqual(s.run("return document.activeElement.id;"), "city")
        presses = s.run("const c = document.getElementById('city');"
                        "return [...c.options].findIndex((o) => o.value === arguments[0])"
                        " - c.selectedIndex;", name)
        self.assertGreater(presses, 0, "the city comes after the one chosen")
        for _ in range(presses):
            s.named_key("ArrowDown")
        self.assertEqual(s.run("return document.getElementById('city').value;"), name)

    def assertA4(self, printout):
        for got, wanted in zip(printout.size, A4_POINTS):
            self.assertAlmostEqual(got, wanted, delta=POINT_TOLERANCE, msg=printout.size)

    def assertNoPageOfHeadingsOnly(self, printout):
        headings = set(self.session.run(HEADINGS))
        for number, text in enumerate(printout.page_texts, 1):
            left = [w for w in text.split() if w not in headings]
            self.assertTrue(left, f"page {number} holds only headings: {words(text)!r}")

    def assertPrinted(self, text, printout):
        self.assertTrue(text in printout.text, f"{text!r} is not printed")

    def assertNotPrinted(self, text, printout):
        self.assertFalse(text in printout.text, f"{text!r} is printed")

    def assertWorksheet(self, printout):
        self.assertPrinted(NAME_LINE, printout)
        self.assertNotPrinted(KEY_HEADING, printout)

    def assertAnswerKey(self, printout, title):
        first = [line for line in printout.page_texts[0].splitlines() if line.strip()]
        self.assertEqual(words(first[0]), title, "the key's own title heads its first page")
        self.assertNotPrinted(NAME_LINE, printout)
        key = self.session.run(ANSWER_KEY)
        for answer in key["answers"]:
            self.assertPrinted(answer, printout)
        for table in ("quarters", "sky"):
            self.assertEqual(len(key[table]), 4, table)
            for row in key[table]:
                shown = " ".join(row)
                self.assertTrue(any(shown in words(line) for page in printout.page_texts
                                    for line in page.splitlines()),
                                f"the row {shown!r} is not printed on one line")
        # The year's charts' table: its day's values on one line, for every row.
        self.assertPrinted("Tabela dos gráficos do ano: ", printout)
        self.assertGreaterEqual(len(key["year"]), 36)
        for row in key["year"]:
            shown = " ".join(row[:-1])
            self.assertTrue(any(shown in words(line) for page in printout.page_texts
                                for line in page.splitlines()),
                            f"the row {shown!r} is not printed on one line")


class WorksheetTest(PrintTestCase):
    def test_the_worksheet_on_a4(self):
        s = self.session
        printed = self.print_page()
        self.assertA4(printed)
        self.assertLessEqual(printed.pages, WORKSHEET_PAGES)
        self.assertWorksheet(printed)
        self.assertNoPageOfHeadingsOnly(printed)

        # The name line at the top of the first page, the steps from there on.
        first = [words(line) for line in printed.page_texts[0].splitlines() if line.strip()]
        self.assertTrue(first[1].startswith(NAME_LINE), first[:3])
        steps = s.run(STEPS)
        self.assertIn(steps[0][0], words(printed.page_texts[0]))

        # Every step with its question and three ruled lines under it, in ink.
        questions = [(page, i) for page, lines in enumerate(printed.lines)
                     for i, line in enumerate(lines) if line[2].startswith("Antes de olhar:")]
        self.assertEqual(len(questions), len(steps))
        for (title, question), (page, i) in zip(steps, questions):
            self.assertPrinted(title, printed)
            self.assertPrinted(question, printed)
            lines = printed.lines[page]
            while i + 1 < len(lines) and lines[i + 1][0] - lines[i][1] < LINE_GAP:
                i += 1
            below = lines[i + 1][0] if i + 1 < len(lines) else printed.size[1]
            self.assertGreaterEqual(printed.rules(page, lines[i][1], below), ANSWER_RULES,
                                    f"room to answer {title!r}")

        # The table whole on one page, every column inside it, ruled.
        pages = [n for n, text in enumerate(printed.page_texts) if "Tabela de registros" in text]
        self.assertEqual(len(pages), 1, "the table on one page")
        page = pages[0]
        caption = next(line for line in printed.lines[page]
                       if line[2].startswith("Tabela de registros"))
        under = " ".join(line[2] for line in printed.lines[page] if line[0] > caption[0])
        for heading in TABLE_HEADINGS:
            for word in heading.split():
                self.assertIn(word, under.split(), heading)
        self.assertGreaterEqual(printed.rules(page, caption[1], printed.size[1]), TABLE_RULES)

        # The horizon's panorama prints beside the plan, without its buttons.
        # (Its caption in a column of its own, beside the plan's.)
        self.assertTrue(any(line[2].startswith("O horizonte inteiro, como o vê um")
                            for page in printed.lines for line in page), "the horizon's caption")
        self.assertNotPrinted("O aluno fica de frente para", printed)
        # The year's charts, all three on one page, without the day now or a day's values.
        dates = [words(page).count(YEAR_DATES) for page in printed.page_texts]
        self.assertIn(YEAR_CHARTS, dates, "the three charts on one page")
        self.assertNotPrinted("Tabela dos gráficos do ano", printed)

        # No answer: not the readouts, not the key's numbers.
        for label in SKY_LABELS:
            self.assertNotPrinted(label, printed)
        key = s.run(ANSWER_KEY)
        # The year's table's values (its dates are the charts' too).
        values = [cell for row in key["year"] for cell in row[2:-1]]
        numbers = [text for text in s.run(READOUTS) + values + [cell for row in key["quarters"]
                                                               + key["sky"] for cell in row]
                   if re.search(r"\d", text) and len(text) > 3]
        self.assertTrue(numbers)
        for text in numbers:
            self.assertNotPrinted(text, printed)

    def test_the_moons_observation_sheet_and_no_moon_answer(self):
        printed = self.print_page()
        self.assertWorksheet(printed)
        # The sheet on a page of its own, after the worksheet: its headings
        # under its title, a row to fill in for each day, ruled.
        pages = [n for n, text in enumerate(printed.page_texts) if MOON_SHEET in text]
        self.assertEqual(pages, [printed.pages - 1])
        page = pages[0]
        title = next(line for line in printed.lines[page] if line[2] == MOON_SHEET)
        under = " ".join(line[2] for line in printed.lines[page] if line[0] > title[0]).split()
        for heading in MOON_SHEET_HEADINGS:
            for word in heading.split():
                self.assertIn(word, under, heading)
        for day in range(1, MOON_SHEET_DAYS + 1):
            self.assertIn(str(day), under)
        # Its heading's top and bottom and each day's line.
        self.assertGreaterEqual(printed.rules(page, title[1], printed.size[1]),
                                MOON_SHEET_DAYS + 2)
        self.assertIn("anote a hora e a direção", printed.text)
        # What answers the Moon's steps stays off; the Moon's rising and setting print.
        for text in MOON_ANSWERS:
            self.assertNotPrinted(text, printed)
        self.assertPrinted("A Lua nasce", printed)
        self.assertPrinted("A Lua se põe", printed)

    def test_eratosthenes_sheet_without_the_models_numbers(self):
        # The model's reckoning for Brasília and Porto Alegre on the screen;
        # on paper, the reckoning's steps to fill in, and none of its numbers.
        s = self.session
        s.click("#lesson [data-jump='180']")
        s.choose("second-city", "porto")
        self.assertEqual(s.run("return document.getElementById('second-city').value;"),
                         "Porto Alegre")
        s.settle()
        shown = s.run("return [...document.querySelectorAll('#eratosthenes-steps li,"
                      " #eratosthenes [data-readout]')].map((e) => e.textContent);")
        self.assertIn("40\u00a0032 km", shown)
        printed = self.print_page()
        self.assertLessEqual(printed.pages, WORKSHEET_PAGES)
        for text in ["A conta, passo a passo", "As sombras ao meio-dia solar, no mesmo dia",
                     "Ângulo do Sol com a vertical = arctan(sombra ÷ vara).",
                     "Circunferência da Terra = 360° × distância ÷ arco"]:
            self.assertPrinted(text, printed)
        for text in shown + ["Eratóstenes com outra escola", "Calcular"]:
            self.assertNotPrinted(words(text), printed)
        # The table of the two places' shadows ruled to be filled in: its
        # heading's top and bottom and two rows.
        page, line = next((n, line) for n, lines in enumerate(printed.lines) for line in lines
                          if line[2].startswith("As sombras ao meio-dia solar"))
        below = next(other for other in printed.lines[page]
                     if other[2].startswith("1. Ângulo do Sol"))
        self.assertGreaterEqual(printed.rules(page, line[1], below[0]), 4)

    def test_rows_recorded_on_the_screen_stay_off_the_sheet(self):
        s = self.session
        s.click("#lesson [data-jump='180']")
        s.click("#record-row")
        self.assertEqual(s.run("return document.getElementById('records').rows.length;"), 1)
        recorded = s.run("return [...document.getElementById('records').rows[0].cells]"
                         ".map((c) => c.textContent);")
        printed = self.print_page()
        self.assertWorksheet(printed)
        for cell in recorded:
            if re.search(r"\d", cell) and len(cell) > 3:
                self.assertNotPrinted(cell, printed)


class AnswerKeyTest(PrintTestCase):
    def test_the_key_whether_the_notes_are_open_or_closed(self):
        for close_notes in (False, True):
            with self.subTest(closed=close_notes):
                printed = self.print_answer_key(close_notes)
                self.assertA4(printed)
                self.assertLessEqual(printed.pages, KEY_PAGES)
                self.assertAnswerKey(printed, "Gabarito — Brasília, ≈ 21 de junho")
                self.assertNoPageOfHeadingsOnly(printed)
                # The sky's and the sunlight's numbers, as the answers give them.
                for text in ["24,7° ao norte do leste", "82 cm, para o sul", "14 cm, para o norte",
                             "Dias sem sombra ao meio-dia em Brasília: de ≈ 2 a 5 de novembro "
                             "e de ≈ 4 a 7 de fevereiro."]:
                    self.assertPrinted(text, printed)
                # The Moon's answers, its month from the program's motions, and
                # not the observation sheet.
                self.assertPrinted("As fases da Lua. A Lua não tem luz própria", printed)
                self.assertPrinted("no modelo, com os dois movimentos, cerca de 32,1 dias.",
                                   printed)
                self.assertPrinted("Por que não há eclipse todo mês? No modelo, sim", printed)
                self.assertPrinted("a Lua é mentirosa", printed)
                self.assertNotPrinted(MOON_SHEET, printed)

    def test_the_key_of_the_chosen_city_on_the_models_day(self):
        s = self.session
        self.choose_city("Porto Alegre")
        s.click("#lesson [data-jump='180']")
        printed = self.print_answer_key()
        self.assertAnswerKey(printed, "Gabarito — Porto Alegre, ≈ 21 de dezembro")
        for text in ["27,7° ao sul do leste", "136 cm, para o sul", "113 %",
                     "Dias sem sombra ao meio-dia em Porto Alegre: nunca."]:
            self.assertPrinted(text, printed)

    def test_worksheet_and_key_in_either_order_again_and_again(self):
        # Each print is the one asked for, whatever came before it, and
        # whenever the browser reports the end of the one before.
        title = "Gabarito — Brasília, ≈ 21 de junho"
        for kind in ("key", "worksheet", "worksheet", "key", "key", "worksheet", "late key",
                     "worksheet"):
            with self.subTest(kind=kind):
                if kind == "worksheet":
                    self.assertWorksheet(self.print_page())
                else:
                    self.assertAnswerKey(self.print_answer_key(late_end=kind == "late key"),
                                         title)


if __name__ == "__main__":
    unittest.main()
