# SPDX-License-Identifier: GPL-3.0-or-later
"""The seasons lesson as a teacher uses it: the panel after a reset and after
each jump, the jumps against the running clock, the two views, the guided
steps, the table, the names over the canvas and the printed worksheet."""

import math
import random
import re

from .page_test import PageTestCase
from .support import chromium_only

NO_COMMAND = "q"
# Presses of '>' from a stopped clock to 360 degrees per tick: a whole day
# per tick, so that the running clock passes the start of every day.
PRESSES_TO_A_DAY_PER_TICK = 720

# The clock's own record, which a jump sets as running the clock would.
CLOCK_FIELDS = ("day", "spinHalfDegrees", "spinAngle", "moonAngle", "orbitAngle",
                "precessionAngle")

READ_PANEL = """
const out = {};
for (const e of document.querySelectorAll('#lesson [data-readout]')) {
    out[e.dataset.readout] = {text: e.textContent, value: e.dataset.value};
}
return out;
"""

# Types many keys at once, as key events on the page.
PRESS_KEYS = """
for (const key of arguments[0]) {
    document.dispatchEvent(new KeyboardEvent('keydown', {key: key, bubbles: true,
                                                          cancelable: true}));
}
"""

# Stops the clock ('?') right after the frame that shows the given day.
STOP_AT_DAY = """
window.stoppedAt = null;
const day = arguments[0];
document.addEventListener('glweb-frame', function stop(event) {
    const state = event.detail.giraceuState();
    if (state.day === day) {
        document.dispatchEvent(new KeyboardEvent('keydown', {key: '?', bubbles: true}));
        window.stoppedAt = state.day;
        document.removeEventListener('glweb-frame', stop);
    }
});
"""

KEEP_STATE = """
document.addEventListener('glweb-frame', (e) => {
    window.lastProgramState = e.detail.giraceuState();
    window.lastLabels = e.detail.giraceuLabels();
});
"""

# Where the poles lie from the Earth's centre, as a part of the way to the
# axis's north end (30 units out), a little inside the surface (6 units).
POLE_FRACTION = 0.85 * 6 / 30
# Brightness (the largest channel) of a pixel near a pole: the day side
# there is above the first, the night side, black, below the second.
LIT = 60
DARK = 30


def stopped_model(session):
    """From the introduction: the reset model with its clock stopped (R from
    the help page), at day 0 in the side view."""
    session.key(NO_COMMAND)
    session.still_frame()
    session.key("r")
    return session.still_frame()


class LessonTestCase(PageTestCase):
    def setUp(self):
        super().setUp()
        # Keeps the state that the program reported with its last frame.
        self.session.run(KEEP_STATE)

    def panel(self):
        return self.session.run(READ_PANEL)

    def state(self):
        self.session.still_frame()
        return self.session.run("return window.lastProgramState;")

    def jump(self, day_of_turn, still=True):
        self.session.click(f"#lesson button[data-jump='{day_of_turn}']")
        return self.session.still_frame() if still else self.session.frame()

    def view(self, which, still=True):
        self.session.click(f"#lesson button[data-view='{which}']")
        return self.session.still_frame() if still else self.session.frame()

    def assertPanel(self, expected):
        """expected: readout name to (text, value); None skips, floats compare near."""
        panel = self.panel()
        for name, (text, value) in expected.items():
            if text is not None:
                self.assertEqual(panel[name]["text"], text, name)
            if isinstance(value, float):
                self.assertAlmostEqual(float(panel[name]["value"]), value, places=2, msg=name)
            elif value is not None:
                self.assertEqual(panel[name]["value"], value, name)


def readings(day, date, sun, quarter, south, north, height, side, length):
    """What the panel reads, for Brasília."""
    return {"day": (day, day), "date": (None, date), "declination": sun,
            "quarter": (quarter, quarter), "season-south": (south, south),
            "season-north": (north, north), "noon-height": height,
            "noon-side": (None, side), "day-length": length}


JUNE = readings("0", "06-21", ("23,7° N", 23.7), "solstício de junho", "inverno", "verão",
                ("50,5°", 50.52), "norte", ("11 h 03 min", 662.99))

# Each jump in turn from day 0: the button's day of the turn, and the panel after it.
JUMPS = [
    (90, readings("90", "09-22", ("0,0° (equador)", 0.0), "equinócio de setembro", "primavera",
                  "outono",
                  ("74,2°", 74.22), "norte", ("12 h 00 min", 720.0))),
    (180, readings("180", "12-21", ("23,7° S", -23.7), "solstício de dezembro", "verão",
                   "inverno", ("82,1°", 82.08), "sul", ("12 h 57 min", 777.01))),
    (270, readings("270", "03-20", ("0,0° (equador)", 0.0), "equinócio de março", "outono",
                   "primavera",
                   ("74,2°", 74.22), "norte", ("12 h 00 min", 720.0))),
    (0, dict(JUNE, day=("360", "360"))),
    # Forward only: the same button again goes a whole turn on.
    (0, dict(JUNE, day=("720", "720"))),
    (180, readings("900", "12-21", ("23,7° S", -23.7), "solstício de dezembro", "verão",
                   "inverno", ("82,1°", 82.08), "sul", ("12 h 57 min", 777.01))),
]


class PanelTest(LessonTestCase):
    def test_after_a_reset_and_after_each_jump(self):
        stopped_model(self.session)
        self.assertPanel(JUNE)
        for button, expected in JUMPS:
            with self.subTest(button=button, day=expected["day"][0]):
                self.jump(button)
                self.assertPanel(expected)

    def test_without_the_counter_turn_the_seasons_stop(self):
        s = self.session
        stopped_model(s)
        self.jump(90)
        s.key("g")
        s.still_frame()
        note = ("return document.getElementById('seasons-stopped').textContent"
                ".replace(/\\s+/g, ' ');")
        self.assertIn("o Sol fica a pino em 23,7° N o ano todo, como no solstício de junho, e no"
                      " hemisfério Sul é inverno para sempre. Em Brasília, ao meio-dia, o Sol fica"
                      " a 50,5° de altura, ao norte, e o dia dura 11 h 03 min, o ano todo.",
                      s.run(note))
        # The date is still the model's day's; the Sun and the seasons stay at June's.
        for button, day, date in ((180, "180", ("≈ 21 de dezembro", "12-21")),
                                  (270, "270", ("≈ 20 de março", "03-20")),
                                  (0, "360", ("≈ 21 de junho", "06-21"))):
            with self.subTest(button=button):
                self.jump(button)
                self.assertPanel(dict(JUNE, day=(day, day), date=date, quarter=("—", "")))
        self.assertFalse(s.run("return document.getElementById('seasons-stopped').hidden;"))
        s.key("g")
        s.still_frame()
        self.assertTrue(s.run("return document.getElementById('seasons-stopped').hidden;"))
        self.assertPanel(dict(JUNE, day=("360", "360")))

    def test_the_sun_overhead_agrees_with_the_pole_the_frame_lights(self):
        s = self.session
        stopped_model(s)
        s.key("e")
        # (button, G pressed first, pole that the light reaches, the panel's hemisphere).
        for button, toggle, lit, hemisphere in ((None, "", "north", "N"),
                                                (180, "", "south", "S"),
                                                (0, "g", "north", "N"),
                                                (180, "", "north", "N")):
            with self.subTest(button=button, toggle=toggle):
                s.keys(toggle)
                if button is not None:
                    self.jump(button)
                image = s.still_frame().image()
                places = s.run("return window.lastLabels;")
                (ex, ey), (nx, ny) = places["earth"][:2], places["north"][:2]
                brightness = {}
                for pole, sign in (("north", 1), ("south", -1)):
                    x = round(ex + sign * POLE_FRACTION * (nx - ex))
                    y = round(ey + sign * POLE_FRACTION * (ny - ey))
                    brightness[pole] = max(image.pixel(x, y))
                dark = "south" if lit == "north" else "north"
                self.assertGreater(brightness[lit], LIT, brightness)
                self.assertLess(brightness[dark], DARK, brightness)
                self.assertTrue(self.panel()["declination"]["text"].endswith(hemisphere))

    def test_the_city_changes_only_the_citys_readouts(self):
        s = self.session
        stopped_model(s)
        s.run("const c = document.getElementById('city'); c.value = 'Porto Alegre';"
              "c.dispatchEvent(new Event('change'));")
        self.assertPanel(dict(JUNE, **{"noon-height": ("36,3°", 36.27),
                                       "day-length": ("10 h 02 min", None)}))
        self.jump(180)
        s.run("const c = document.getElementById('city'); c.value = 'Manaus';"
              "c.dispatchEvent(new Event('change'));")
        self.assertPanel({"noon-height": ("69,4°", 69.4), "noon-side": ("ao sul", "sul"),
                          "day-length": ("12 h 11 min", None)})

    def test_a_change_of_season_is_announced_and_nothing_else(self):
        s = self.session
        stopped_model(s)
        news = "return document.getElementById('season-news').textContent;"
        self.assertEqual(s.run(news), "")
        self.jump(90)
        self.assertEqual(s.run(news), "Equinócio de setembro: começa a primavera no hemisfério Sul"
                         " e o outono no hemisfério Norte.")
        s.run("document.getElementById('season-news').textContent = '';")
        # A new view, a new city and days within the season say nothing.
        self.view(1)
        s.run("const c = document.getElementById('city'); c.value = 'Manaus';"
              "c.dispatchEvent(new Event('change'));")
        s.run(PRESS_KEYS, ">" * 40)
        s.keys("hh")
        s.browser.wait_for("window.lastProgramState && window.lastProgramState.day !== '90'")
        s.key("?")
        s.still_frame()
        self.assertEqual(s.run(news), "")
        s.key("g")
        s.still_frame()
        self.assertEqual(s.run(news),
                         "Agora é inverno no hemisfério Sul e verão no hemisfério Norte.")

    def test_reaching_a_quarter_point_within_the_season_is_announced(self):
        s = self.session
        stopped_model(s)
        # A few days into the winter, at a quick pace, then stopped.
        s.run(PRESS_KEYS, ">" * 200)
        s.keys("hh")
        s.browser.wait_for("window.lastProgramState && window.lastProgramState.day !== '0'")
        s.key("?")
        s.still_frame()
        news = "return document.getElementById('season-news').textContent;"
        self.assertEqual(s.run(news), "")
        self.jump(0)
        self.assertEqual(s.run(news), "Solstício de junho: começa o inverno no hemisfério Sul e o"
                         " verão no hemisfério Norte.")


# Days of the orb's turn and the date the panel shows for each: each quarter
# of the turn laid over its quarter of the calendar.
DATES = [(0, "≈ 21 de junho", "06-21"), (45, "≈ 7 de agosto", "08-07"),
         (90, "≈ 22 de setembro", "09-22"), (180, "≈ 21 de dezembro", "12-21"),
         (270, "≈ 20 de março", "03-20"), (359, "≈ 20 de junho", "06-20")]

SAO_PAULO = ("Aqui o Sol de verdade nunca fica a pino: os trópicos da Terra estão em 23,44° N e"
             " 23,44° S. No"
             " modelo, com o eixo inclinado 23,7°, o Sol fica a pino também aqui.")

CHOOSE_CITY = ("const c = document.getElementById('city'); c.value = arguments[0];"
               "c.dispatchEvent(new Event('change'));")


# Wordings that a teacher found wrong or unclear, which the page no longer
# writes anywhere: in its texts, its names and its notes, hidden or not.
RETIRED = ["«", "»", "marcador", " no Sul", " no Norte", "Modo navegação", "gira a visão",
           "Ponto do ano", "Na cidade", "E — Eixos", "a Terra fica parada",
           "mostra sempre o solstício", "minutos de claridade", "copie com Ctrl+C.",
           "E o Sol do meio-dia", "continua depois de", "0–2 min"]

PAGE_TEXT = """
const page = document.body.cloneNode(true);
for (const script of page.querySelectorAll('script')) script.remove();
const names = [...page.querySelectorAll('[aria-label]')].map((e) => e.getAttribute('aria-label'));
return page.textContent + '\\n' + names.join('\\n');
"""


class WordingTest(LessonTestCase):
    def test_no_retired_wording_is_shown(self):
        s = self.session
        stopped_model(s)
        s.key("g")
        s.still_frame()
        text = s.run(PAGE_TEXT)
        self.assertIn("Sol a pino em", text)
        self.assertEqual([w for w in RETIRED if w in text], [])


class CalendarTest(LessonTestCase):
    def test_the_date_of_the_models_day_with_and_without_the_third_motion(self):
        s = self.session
        stopped_model(s)
        for motion in ("on", "off"):
            for day, text, value in DATES:
                with self.subTest(motion=motion, day=day):
                    s.run("window.giraceuModule._giraceu_jump_to_day(arguments[0]);", day)
                    s.still_frame()
                    self.assertPanel({"date": (text, value)})
            s.key("g")

    def test_a_place_between_the_real_tropic_and_the_models_says_so(self):
        s = self.session
        stopped_model(s)
        note = ("const n = document.getElementById('city-note');"
                "return n.hidden ? null : n.textContent;")
        for city, said in (("São Paulo", SAO_PAULO), ("Rio de Janeiro", None),
                           ("Curitiba", None), ("Brasília", None)):
            with self.subTest(city=city):
                s.run(CHOOSE_CITY, city)
                self.assertEqual(s.run(note), said)


class AnswerKeyTest(LessonTestCase):
    QUARTER_ROWS = "return [...document.querySelectorAll('#quarter-rows tr')].map((r) =>" \
        " [...r.cells].map((c) => c.textContent));"

    def test_the_citys_numbers_at_the_quarter_points(self):
        s = self.session
        stopped_model(s)
        self.assertEqual(s.run(self.QUARTER_ROWS), [
            ["Solstício de junho", "≈ 21 de junho", "23,7° N", "50,5°", "ao norte", "11 h 03 min",
             "inverno"],
            ["Equinócio de setembro", "≈ 22 de setembro", "0,0° (equador)", "74,2°", "ao norte",
             "12 h 00 min", "primavera"],
            ["Solstício de dezembro", "≈ 21 de dezembro", "23,7° S", "82,1°", "ao sul",
             "12 h 57 min", "verão"],
            ["Equinócio de março", "≈ 20 de março", "0,0° (equador)", "74,2°", "ao norte",
             "12 h 00 min", "outono"]])
        s.run(CHOOSE_CITY, "Boa Vista")
        self.assertEqual(s.run("return document.getElementById('quarter-city').textContent;"),
                         "Boa Vista")
        self.assertEqual([row[3:] for row in s.run(self.QUARTER_ROWS)], [
            ["69,1°", "ao norte", "12 h 10 min", "verão"],
            ["87,2°", "ao sul", "12 h 00 min", "outono"],
            ["63,5°", "ao sul", "11 h 50 min", "inverno"],
            ["87,2°", "ao sul", "12 h 00 min", "primavera"]])

    @chromium_only("print media is emulated through DevTools")
    def test_the_answer_key_prints_alone(self):
        s = self.session
        # The browser's print dialog stands in: the page stays as the print finds it.
        s.run("window.printed = 0; window.print = () => { window.printed += 1; };")
        s.click("#teacher summary")
        s.click("#print-answers")
        self.assertEqual(s.run("return window.printed;"), 1)
        s.browser.cdp("Emulation.setEmulatedMedia", {"media": "print"})
        self.assertEqual(s.run(PRINTED_KEY), {"steps": 0, "blanks": 0, "table": False,
                                              "answers": 13, "quarters": 4, "notes": True,
                                              "sky": False, "yearTable": True})
        # The key's print begins and ends; the next print the browser begins
        # (Ctrl+P) is the worksheet again.
        s.run("for (const e of ['beforeprint', 'afterprint', 'beforeprint']) {"
              "    window.dispatchEvent(new Event(e)); }")
        self.assertEqual(s.run(PRINTED_KEY), {"steps": 13, "blanks": 4, "table": True,
                                              "answers": 0, "quarters": 0, "notes": False,
                                              "sky": True, "yearTable": False})


class JumpTest(LessonTestCase):
    def test_a_jump_gives_the_state_and_frame_of_the_clock_run_there(self):
        s = self.session
        stopped_model(s)
        self.jump(90)
        jumped = self.state()
        jumped_frame = s.still_frame()

        # Back to day 0 with the clock stopped, at a whole day per tick.
        s.key("h")
        s.still_frame()
        s.key("r")
        s.still_frame()
        s.key("?")
        s.run(PRESS_KEYS, ">" * PRESSES_TO_A_DAY_PER_TICK)
        s.run(STOP_AT_DAY, "90")
        s.keys("hh")
        # A frame a day: a loaded engine takes long to get there, so the wait
        # lasts while the days go on; a day past 90 would mean the stop missed.
        s.browser.wait_for("window.stoppedAt !== null || Number(window.lastProgramState.day) > 90",
                           progress="window.lastProgramState.day")
        self.assertEqual(s.run("return window.stoppedAt;"), "90", "the clock stops at day 90")
        ran_frame = s.still_frame()
        ran = self.state()
        self.assertEqual(ran["day"], "90")
        self.assertEqual({f: ran[f] for f in CLOCK_FIELDS}, {f: jumped[f] for f in CLOCK_FIELDS})
        self.assertEqual(ran_frame, jumped_frame)

    def test_from_the_introduction_and_the_help_page_a_jump_first_shows_the_model(self):
        s = self.session
        self.jump(180, still=False)
        state = s.run("return window.lastProgramState;")
        self.assertEqual((state["page"], state["day"]), ("model", "180"))
        self.assertTrue(s.is_moving(), "the clock runs, as after H")
        s.key("h")
        s.still_frame()
        self.jump(270, still=False)
        state = s.run("return window.lastProgramState;")
        self.assertEqual((state["page"], state["day"]), ("model", "270"))


class ViewTest(LessonTestCase):
    def test_the_top_view_and_back_to_the_very_start_view(self):
        s = self.session
        stopped_model(s)
        start = self.view(0)
        s.key(" ")
        top = self.view(1)
        self.assertGreater(top.image().changed_pixels(start.image()), 5000)
        state = self.state()
        self.assertEqual((state["navigationActive"], state["eye"], state["pitch"]),
                         (0, [0, 450, 0], -90))
        # Walking goes on from the chosen view: forward is down toward the Sun.
        s.key("w")
        self.assertEqual(self.state()["eye"][1], 444)
        self.assertEqual(self.view(0), start)
        self.assertEqual(self.state()["navigationActive"], 0)

    def test_from_the_help_page_a_view_first_shows_the_model(self):
        s = self.session
        stopped_model(s)
        s.key("h")
        s.still_frame()
        self.view(1, still=False)
        state = s.run("return window.lastProgramState;")
        self.assertEqual((state["page"], state["eye"]), ("model", [0, 450, 0]))


# The step's title, as each Mostrar button is named.
STEP_TITLES = ["O dia", "O ano", "As estações no Brasil", "Sem o terceiro movimento",
               "Só a precessão", "O mito da distância", "O Sol no céu da cidade",
               "Por que faz mais calor", "A sombra ao longo do dia", "O ano em gráficos",
               "Eratóstenes: o tamanho da Terra", "As fases da Lua",
               "Por que não há eclipse todo mês?"]


def show_step(session, step):
    session.click(f"#lesson [data-step='{step}'] button.show")


# What each step's words say the model shows once they are followed: flags
# of the program's state, and whether the panel says the seasons stop.
WORDS_LEAVE = [
    ("day", {"page": "model", "showEarth": 1, "showAxis": 1, "showMarker": 1, "speed": 1}, False),
    ("year", {"page": "model", "orbitMotion": 1, "precessionMotion": 1}, False),
    ("city", {"page": "model", "orbitMotion": 1, "precessionMotion": 1}, False),
    ("no-precession", {"orbitMotion": 1, "precessionMotion": 0}, True),
    ("precession-only", {"orbitMotion": 0, "precessionMotion": 1}, False),
    ("distance", {"orbitMotion": 1, "precessionMotion": 1, "eye": [0, 450, 0]}, False),
]

# The presses a step's words ask for, in their order: a key ("aperte R"), a
# key until the model shows ("aperte H até ele aparecer"), a lesson button
# ("aperte o botão Vista de cima").
PRESS = re.compile(r"(?i:aperte) (?:o botão (?P<button>.+?)(?= e |[:;,.])"
                   r"|(?P<key>[A-Z])\b(?P<until> até ele aparecer)?)")

STEP_WORDS = """
const p = document.querySelector('#lesson [data-step="' + arguments[0] + '"] p');
return p.textContent.replace(/\\s+/g, ' ');
"""


def presses(words):
    """The presses in a step's words: ("key", "r"), ("until", "h"), ("button", "Vista de cima")."""
    found = []
    for match in PRESS.finditer(words):
        if match["button"]:
            found.append(("button", match["button"]))
        else:
            found.append(("until" if match["until"] else "key", match["key"].lower()))
    return found


class StepsTest(LessonTestCase):
    def test_each_show_button_is_named_for_its_step(self):
        named = self.session.run(
            "return [...document.querySelectorAll('#lesson [data-step]')].map((li) =>"
            " [li.querySelector('h3').textContent, li.querySelector('button.show')"
            ".getAttribute('aria-label'), li.querySelector('button.show').textContent]);")
        self.assertEqual(named, [[t, "Mostrar: " + t, "Mostrar"] for t in STEP_TITLES])

    def follow_words(self, step):
        """Does what the step's words say, press by press."""
        s = self.session
        for kind, what in presses(s.run(STEP_WORDS, step)):
            if kind == "button":
                s.click_button("#lesson", what)
            elif kind == "until":
                for _ in range(3):
                    if s.state()["page"] == "model":
                        break
                    s.key(what)
            else:
                s.key(what)
        s.settle()

    def test_each_steps_words_hold_whatever_came_before(self):
        s = self.session
        # Before the first step: the page as it opens, on the introduction.
        for number, (step, flags, stopped) in enumerate(WORDS_LEAVE):
            before = [("the step before's words", None)]
            if number > 0:
                before.append(("the step before's Mostrar", WORDS_LEAVE[number - 1][0]))
            before.append(("its own Mostrar", step))
            for came_before, shown in before:
                with self.subTest(step=step, came_before=came_before):
                    if shown is not None:
                        show_step(s, shown)
                    self.follow_words(step)
                    state = s.state()
                    self.assertEqual({k: state[k] for k in flags}, flags)
                    self.assertEqual(s.note_shown("#seasons-stopped"), stopped)

    def test_each_show_button_does_its_step(self):
        s = self.session
        stopped_model(s)
        # The Earth, its axis and the marker hidden, the clock stopped at speed 0.
        s.keys("teb?")
        show_step(s, "day")
        s.frame()
        state = s.run("return window.lastProgramState;")
        self.assertEqual([state[k] for k in ("showEarth", "showAxis", "showMarker", "speed")],
                         [1, 1, 1, 1])
        self.assertEqual(state["eye"], [0, 0, 320])
        s.key("?")

        # Each of the others, from the state the one before left.
        for step, check in [
            ("year", lambda st, rows: st["day"] == "90"),
            ("year", lambda st, rows: st["day"] == "180"),
            ("city", lambda st, rows: st["day"] == "270" and rows == [["270", "≈ 20 de março"]]),
            ("no-precession", lambda st, rows: st["day"] == "540"
             and (st["precessionMotion"], st["orbitMotion"]) == (0, 1)
             and self.panel()["declination"]["text"] == "23,7° N"),
            ("precession-only", lambda st, rows: st["day"] == "630"
             and (st["precessionMotion"], st["orbitMotion"]) == (1, 0)
             and st["eye"] == [0, 450, 0]),
            ("distance", lambda st, rows: (st["precessionMotion"], st["orbitMotion"]) == (1, 1)
             and st["eye"] == [0, 450, 0]),
        ]:
            with self.subTest(step=step):
                show_step(s, step)
                state = self.state()
                rows = s.run("return [...document.querySelectorAll('#records tr')]"
                             ".map((r) => [...r.cells].slice(0, 2).map((c) => c.textContent));")
                self.assertTrue(check(state, rows), (state, rows))


RECORDED = [
    ["Dia", "Data", "Sol a pino em", "Cidade", "Altura do Sol ao meio-dia",
     "Lado do Sol ao meio-dia", "Duração do dia", "Estação na cidade", "Lugar comparado"],
    ["0", "≈ 21 de junho", "23,7° N", "Brasília", "50,5°", "ao norte", "11 h 03 min", "inverno",
     "—"],
    ["180", "≈ 21 de dezembro", "23,7° S", "Boa Vista", "63,5°", "ao sul", "11 h 50 min",
     "inverno", "—"],
]


class RecordTest(LessonTestCase):
    def record_two_rows(self):
        s = self.session
        stopped_model(s)
        s.click("#record-row")
        self.jump(180)
        s.run("const c = document.getElementById('city'); c.value = 'Boa Vista';"
              "c.dispatchEvent(new Event('change'));")
        s.click("#record-row")

    def test_rows_and_a_restart(self):
        s = self.session
        self.record_two_rows()
        shown = s.run("return [...document.querySelectorAll("
                      "'#record-table thead tr, #records tr')]"
                      ".map((r) => [...r.cells].map((c) => c.textContent.replace(/\\s+/g, ' ')"
                      ".trim()));")
        self.assertEqual(shown, RECORDED)

        # The table outlives the program, not the page.
        s.key("\x1b")
        s.browser.wait_for("!document.getElementById('ended').hidden")
        self.assertTrue(s.run("return document.getElementById('record-row').disabled;"))
        s.click("#restart")
        s.wait_ready()
        self.assertFalse(s.run("return document.getElementById('record-row').disabled;"))
        self.assertEqual(s.run("return document.querySelectorAll('#records tr').length;"), 2)

    @chromium_only("the clipboard's permission is granted through DevTools")
    def test_the_copied_table(self):
        s = self.session
        self.record_two_rows()
        s.browser.cdp("Browser.grantPermissions", {
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        s.click("#copy-table")
        s.browser.wait_for("document.getElementById('copy-status').textContent !== ''")
        copied = s.browser.run_async(
            "const done = arguments[arguments.length - 1];"
            "navigator.clipboard.readText().then(done, (e) => done('failed: ' + e));")
        self.assertEqual(copied, "".join("\t".join(row) + "\n" for row in RECORDED))


# What the printed worksheet shows and what it leaves out.
PRINTED = """
const shown = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
return {
    steps: [...document.querySelectorAll('#lesson [data-step]')].filter(shown).length,
    questions: [...document.querySelectorAll('#lesson .question')].filter(shown).length,
    answers: [...document.querySelectorAll('#lesson .answer')]
        .filter((e) => shown(e) && e.getBoundingClientRect().height > 40).length,
    table: shown(document.getElementById('record-table')),
    blankRows: [...document.querySelectorAll('#record-table tbody.worksheet-only tr')]
        .filter(shown).length,
    buttons: [...document.querySelectorAll('button, select')].filter(shown).length,
    canvas: shown(document.getElementById('frame')),
    sky: ['sky-plan', 'stick-plan'].filter((id) => shown(document.getElementById(id))).length,
    year: [...document.querySelectorAll('#year-charts svg')].filter(shown).length,
    yearTable: shown(document.getElementById('year-table')),
};
"""


# What the answer key's print shows: the steps, their blanks, the table of
# records, and the teacher's answers, numbers and notes.
PRINTED_KEY = """
const shown = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
const count = (selector) => [...document.querySelectorAll(selector)].filter(shown).length;
return {
    steps: count('#lesson [data-step]'),
    blanks: count('#record-table tbody.worksheet-only tr'),
    table: shown(document.getElementById('record-table')),
    answers: count('#teacher .answers > li'),
    quarters: count('#quarter-rows tr'),
    notes: [...document.querySelectorAll('#teacher li')].some(
        (e) => shown(e) && e.textContent.includes('26\u00a0000 anos')),
    sky: shown(document.getElementById('sky-plan')),
    yearTable: shown(document.getElementById('year-table')),
};
"""


class WorksheetTest(LessonTestCase):
    @chromium_only("print media is emulated through DevTools")
    def test_print_media_shows_the_worksheet_without_controls(self):
        s = self.session
        on_screen = s.run(PRINTED)
        self.assertEqual((on_screen["answers"], on_screen["blankRows"], on_screen["canvas"]),
                         (0, 0, True))
        s.browser.cdp("Emulation.setEmulatedMedia", {"media": "print"})
        self.assertEqual(s.run(PRINTED), {"steps": 13, "questions": 13, "answers": 13,
                                          "table": True, "blankRows": 4, "buttons": 0,
                                          "canvas": False, "sky": 2, "year": 3,
                                          "yearTable": False})


# How far a name may stand from where its body is drawn, in CSS pixels.
LABEL_TOLERANCE = 6
# The axis's end is the point of a cone narrower than a pixel over its last
# few pixels, which some rasterisers leave undrawn: its name may stand that
# much farther out than the last pixel drawn.
NORTH_TOLERANCE = 12
# A channel difference above this marks a pixel that a body drew.
DRAWN = 24


def drawn_pixels(shown, hidden):
    """The pixels where two frames differ: what the toggled body drew or covered."""
    mask = shown.beyond(hidden, DRAWN)
    return [(i % mask.width, i // mask.width) for i, v in enumerate(mask.getdata()) if v]


def _circle_of_two(a, b):
    centre = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
    return centre, math.dist(a, b) / 2


def _circle_of_three(a, b, c):
    d = 2 * (a[0] * (b[1] - c[1]) + b[0] * (c[1] - a[1]) + c[0] * (a[1] - b[1]))
    if d == 0:
        return max((_circle_of_two(p, q) for p, q in ((a, b), (a, c), (b, c))),
                   key=lambda circle: circle[1])
    sa, sb, sc = (p[0] ** 2 + p[1] ** 2 for p in (a, b, c))
    x = (sa * (b[1] - c[1]) + sb * (c[1] - a[1]) + sc * (a[1] - b[1])) / d
    y = (sa * (c[0] - b[0]) + sb * (a[0] - c[0]) + sc * (b[0] - a[0])) / d
    return (x, y), math.dist((x, y), a)


def enclosing_centre(points):
    """The centre of the smallest circle around the points (Welzl's method).

    Lit or not, a sphere's drawn part always reaches two opposite points of
    its outline (the ends of the line between day and night), so the
    smallest circle around it is its outline: its centre is the body's."""
    points = list(points)
    random.Random(1).shuffle(points)
    inside = lambda c, p: math.dist(c[0], p) <= c[1] + 1e-7
    circle = None
    for i, p in enumerate(points):
        if circle is not None and inside(circle, p):
            continue
        circle = (p, 0.0)
        for j, q in enumerate(points[:i]):
            if inside(circle, q):
                continue
            circle = _circle_of_two(p, q)
            for r in points[:j]:
                if not inside(circle, r):
                    circle = _circle_of_three(p, q, r)
    return circle[0]


READ_LABELS = """
return Object.fromEntries([...document.querySelectorAll('.body-label')].map((l) => {
    const r = l.getBoundingClientRect();
    return [l.dataset.label, l.hidden || l.parentElement.hidden ? null : [r.x, r.y]];
}));
"""


class NamesTest(LessonTestCase):
    # The bodies are found in the frame as the program drew it: a screenshot
    # of the scaled canvas may resample its edges differently once the page
    # around it changes height (the marker's hint comes and goes with E).
    keep_drawing_buffer = True

    def still_buffer(self):
        """The drawing buffer once two reads in a row agree."""
        last = self.session.drawing_buffer()
        for _ in range(5):
            current = self.session.drawing_buffer()
            if current == last:
                return current
            last = current
        raise AssertionError(f"{self.session.engine}: the frame keeps changing")

    def drawn_centres(self, level):
        """Where the frame draws each body, and with a level camera the axis's
        north end, in frame pixels."""
        s = self.session
        base = self.still_buffer().image()
        centres = {}
        for name, key in (("sun", "k"), ("earth", "t"), ("moon", "l"), ("north", "e")):
            if name == "north" and not level:
                continue
            s.key(key)
            hidden = self.still_buffer().image()
            s.key(key)
            points = drawn_pixels(base, hidden)
            self.assertGreater(len(points), 4, name)
            if name != "north":
                centres[name] = enclosing_centre(points)
            else:
                # Seen level, the north half rises from the Earth's centre and the
                # south half falls from it, both of one length and here at one
                # depth. The thin end of a half that faces away from the Sun may
                # draw no pixel, so the north end lies along the drawn north half
                # as far out as the longer drawn half reaches.
                earth = centres["earth"]
                above = [p for p in points if p[1] < earth[1]]
                below = [p for p in points if p[1] > earth[1]]
                north = max(above, key=lambda p: math.dist(p, earth))
                reach = max(math.dist(north, earth),
                            max(math.dist(p, earth) for p in below))
                along = math.dist(north, earth)
                centres[name] = (earth[0] + (north[0] - earth[0]) * reach / along,
                                 earth[1] + (north[1] - earth[1]) * reach / along)
        s.still_frame()
        return base, centres

    def labels(self):
        self.session.frame()
        return self.session.run(READ_LABELS)

    def test_each_name_stands_where_its_body_is_drawn(self):
        s = self.session
        stopped_model(s)
        # The orbs and the marker out of the way of the pixels that tell the bodies apart.
        s.keys("opb")
        # From above the north end stands over the Earth's disc, toward the
        # eye: only the level views place it apart from the Earth.
        states = [("start", lambda: self.view(0), True), ("above", lambda: self.view(1), False),
                  ("December", lambda: (self.jump(180), self.view(0)), True)]
        for label, reach, level in states:
            with self.subTest(state=label):
                reach()
                base, centres = self.drawn_centres(level)
                box = s.run("const r = document.getElementById('frame').getBoundingClientRect();"
                            "return [r.x, r.y, r.width / arguments[0]];", base.width)
                s.click("#names")
                shown = self.labels()
                s.click("#names")
                for name, (fx, fy) in centres.items():
                    css = (box[0] + (fx + 0.5) * box[2], box[1] + (fy + 0.5) * box[2])
                    self.assertIsNotNone(shown[name], name)
                    tolerance = NORTH_TOLERANCE if name == "north" else LABEL_TOLERANCE
                    self.assertLess(math.dist(css, shown[name]), tolerance,
                                    f"{name}: drawn at {css}, named at {shown[name]}")

    def test_names_hide_with_their_bodies_and_out_of_view(self):
        s = self.session
        stopped_model(s)
        s.click("#names")
        self.assertEqual(s.run("return [...document.querySelectorAll('.body-label')]"
                               ".map((l) => l.textContent);"), ["Sol", "Terra", "Lua", "Norte"])
        self.assertEqual(set(k for k, v in self.labels().items() if v), {"sun", "earth", "moon",
                                                                           "north"})
        s.keys("kel")
        self.assertEqual(set(k for k, v in self.labels().items() if v), {"earth"})
        s.keys("kel")
        # Walked past the Sun: everything is behind the eye.
        s.keys("w" * 60)
        self.assertEqual(set(k for k, v in self.labels().items() if v), set())
        s.key("h")
        self.assertEqual(set(k for k, v in self.labels().items() if v), set(), "help page")
