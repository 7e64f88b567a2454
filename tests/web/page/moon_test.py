# SPDX-License-Identifier: GPL-3.0-or-later
"""The Moon seen from the city as a teacher uses it: the panel against the
program's own Moon at moments of a running month and after each jump to a
phase (by click and by key), landing on the day the calendar gives; the
drawn disc and the Moon on the city's sky lit on the Sun's side; the
drawing's words for a southern, an equatorial and a northern city."""

import math
import re

from .city_sky_test import CHOOSE_CITY, KEEP_RECENT
from .lesson_test import PRESS_KEYS, LessonTestCase, show_step, stopped_model

DAYS_PER_TURN = 360
PHASES = {"new": 0, "first": 90, "full": 180, "last": 270}
# The sky's plan (web/page/sky_view.js) and the panel's disc (moon_view.js).
PLAN_CENTRE = 120
PLAN_RADIUS = 96
CITIES = {"Brasília": -15.78, "Porto Alegre": -30.03, "Macapá": 0.03, "Boa Vista": 2.82}

MOON_PANEL = """
const out = {};
for (const e of document.querySelectorAll('#moon [data-readout]')) {
    out[e.dataset.readout] = {text: e.textContent, value: e.dataset.value};
}
const lit = document.querySelector('#moon-drawing [data-part="lit"]');
const layer = document.getElementById('sky-moon');
const texts = (ids) => ids.split(' ').map((id) => document.getElementById(id).textContent).join(' ');
const disc = document.getElementById('moon-disc');
out.drawing = {d: lit.getAttribute('d'), transform: lit.getAttribute('transform'),
               planHidden: layer.hidden, plan: layer.style.transform,
               planLit: layer.querySelector('[data-part="plan-lit"]').getAttribute('d'),
               name: texts(disc.getAttribute('aria-labelledby')),
               words: texts(disc.getAttribute('aria-describedby')), role: disc.getAttribute('role')};
out.rows = {};
for (const row of document.querySelectorAll('#moon-phase-rows tr')) {
    out.rows[row.dataset.phase] = {day: row.querySelector('[data-cell="day"]').textContent,
        date: row.querySelector('[data-cell="date"]').dataset.value};
}
out.state = window.lastProgramState;
out.recent = (window.recentStates || []).slice(-600);
return out;
"""


def vector(altitude, azimuth):
    a, z = math.radians(altitude), math.radians(azimuth)
    return (math.cos(a) * math.sin(z), math.cos(a) * math.cos(z), math.sin(a))


def horizontal(latitude, declination, hour_angle):
    """(altitude, azimuth) of a body at the hour angle, as sky.js has it."""
    lat, dec, h = (math.radians(v) for v in (latitude, declination, hour_angle))
    up = math.sin(lat) * math.sin(dec) + math.cos(lat) * math.cos(dec) * math.cos(h)
    north = math.sin(dec) * math.cos(lat) - math.cos(dec) * math.sin(lat) * math.cos(h)
    east = -math.cos(dec) * math.sin(h)
    return (math.degrees(math.asin(max(-1, min(1, up)))),
            math.degrees(math.atan2(east, north)) % 360)


def sun_declination(state):
    return math.degrees(math.asin(math.sin(math.radians(23.7))
                                  * math.cos(math.radians(state["counterTurn"]))))


def bodies(state, latitude):
    """The Moon and the Sun (altitude, azimuth) in the city's sky."""
    return (horizontal(latitude, state["moonLatitude"], state["moonHourAngle"]),
            horizontal(latitude, sun_declination(state), state["hourAngle"]))


def limb_direction(moon, sun):
    """Where the Sun lies from the Moon for one facing the Moon, the sky above
    it up: degrees from the top, clockwise."""
    m, s = vector(*moon), vector(*sun)
    k = sum(a * b for a, b in zip(s, m))
    toward = [a - k * b for a, b in zip(s, m)]
    up = [a - m[2] * b for a, b in zip((0, 0, 1), m)]
    right = (m[1] * up[2] - m[2] * up[1], m[2] * up[0] - m[0] * up[2], m[0] * up[1] - m[1] * up[0])
    return math.degrees(math.atan2(sum(a * b for a, b in zip(toward, right)),
                                   sum(a * b for a, b in zip(toward, up)))) % 360


def plan_point(altitude, azimuth):
    r = PLAN_RADIUS * (90 - max(0, altitude)) / 90
    return (PLAN_CENTRE + r * math.sin(math.radians(azimuth)),
            PLAN_CENTRE - r * math.cos(math.radians(azimuth)))


def apart(a, b):
    return abs((a - b + 180) % 360 - 180)


def lit_share(elongation):
    return (1 - math.cos(math.radians(elongation))) / 2


def disc_turn(transform):
    """The lit limb's direction on the panel's disc: unturned it faces right (90)."""
    return (90 + float(re.search(r"rotate\((-?[\d.]+)\)", transform).group(1))) % 360


COUNT_TEXT_CHANGES = """
window.moonTextChanges = 0;
const count = () => { window.moonTextChanges += 1; };
for (const id of ['moon-title', 'moon-description']) {
    new MutationObserver(count).observe(document.getElementById(id),
                                        {childList: true, characterData: true, subtree: true});
}
"""


class MoonTestCase(LessonTestCase):
    def moon(self):
        return self.session.run(MOON_PANEL)

    def assertDrawnAsTheState(self, shown, latitude):
        """The disc, the plan's Moon and the readouts as the stopped program's state has them."""
        state = shown["state"]
        elongation = state["moonElongation"]
        percent = math.floor(100 * lit_share(elongation) + 0.5)
        self.assertEqual(shown["moon-lit"]["value"], str(percent))
        self.assertEqual(shown["moon-lit"]["text"], f"{percent} % iluminada")
        self.assertAlmostEqual(float(shown["moon-month"]["value"]), state["moonMonth"], places=9)
        self.assertAlmostEqual(float(shown["moon-age"]["value"]),
                               elongation / 360 * state["moonMonth"], places=6)
        # The Moon rises and sets where the Sun's rule puts it, for its latitude,
        # in the solar time of its passage less and more its half day.
        passage = (state["hourAngle"] - state["moonHourAngle"] + 180) % 360 - 180
        half = math.degrees(math.acos(-math.tan(math.radians(latitude))
                                      * math.tan(math.radians(state["moonLatitude"]))))
        for name, h in (("moon-rise", passage - half), ("moon-set", passage + half)):
            minutes = math.floor(720 + (((h + 180) % 360) - 180) * 4 + 0.5) % 1440
            self.assertEqual(shown[name]["value"], f"{minutes // 60:02d}:{minutes % 60:02d}", name)
        moon, sun = bodies(state, latitude)
        self.assertLess(apart(disc_turn(shown["drawing"]["transform"]), limb_direction(moon, sun)),
                        0.1)
        self.assertEqual(shown["drawing"]["planHidden"], moon[0] < 0)
        if moon[0] >= 0:
            x, y, turn = (float(v) for v in re.fullmatch(
                r"translate\((-?[\d.]+)%, (-?[\d.]+)%\) rotate\((-?[\d.]+)deg\)",
                shown["drawing"]["plan"]).groups())
            mx, my = plan_point(*moon)
            sx, sy = plan_point(*sun)
            self.assertAlmostEqual(x * 2.4 + PLAN_CENTRE, mx, delta=0.02)
            self.assertAlmostEqual(y * 2.4 + PLAN_CENTRE, my, delta=0.02)
            # The plan's Moon is lit on its right unturned: turned, toward the Sun.
            toward = math.degrees(math.atan2(sx - mx, -(sy - my))) % 360
            self.assertLess(apart(90 + turn, toward), 0.1)


class PhaseJumpTest(MoonTestCase):
    def test_each_phase_jump_lands_on_its_day(self):
        s = self.session
        stopped_model(s)
        order = ["full", "last", "new", "first"]
        for number, phase in enumerate(order):
            with self.subTest(phase=phase):
                before = self.moon()
                expected = int(before["rows"][phase]["day"])
                self.assertGreater(expected, int(before["state"]["day"]))
                if number < len(order) - 1:
                    s.click(f"#moon-phase-rows button[data-moon-jump='{phase}']")
                else:
                    # The last by the keyboard: Tab from the button before, then Enter.
                    s.key("\t")
                    self.assertEqual(s.run("return document.activeElement.dataset.moonJump;"),
                                     phase)
                    s.key("\r")
                s.still_frame()
                shown = self.moon()
                state = shown["state"]
                self.assertEqual(int(state["day"]), expected)
                # At the day's start, up to a day's motion before the exact phase.
                self.assertEqual(int(state["spinHalfDegrees"]), expected * 720)
                behind = (PHASES[phase] - state["moonElongation"]) % 360
                self.assertLess(behind, 360 / state["moonMonth"] + 1e-6)
                # Through the date control: its date chosen and said.
                date = before["rows"][phase]["date"]
                self.assertEqual(self.panel()["date"]["value"], date)
                month, day = date.split("-")
                self.assertIn(f"O modelo foi a {day}/{month}.",
                              s.run("return document.getElementById('date-note').textContent;"))
                self.assertDrawnAsTheState(shown, CITIES["Brasília"])


class StepsTest(MoonTestCase):
    def test_the_moons_steps_show_the_moon_at_its_phase(self):
        s = self.session
        stopped_model(s)
        # The Moon hidden and the third motion off, from the model's own keys.
        s.click("#frame")
        s.keys("lg")
        for step, phase, eye in (("moon-phases", "new", [0, 0, 320]),
                                 ("moon-eclipses", "full", [0, 450, 0])):
            with self.subTest(step=step):
                before = self.moon()
                show_step(s, step)
                state = self.state()
                self.assertEqual((state["showMoon"], state["orbitMotion"],
                                  state["precessionMotion"]), (1, 1, 1))
                self.assertEqual(state["eye"], eye)
                # The phase's day with both motions on, as the calendar then gives it.
                behind = (PHASES[phase] - state["moonElongation"]) % 360
                self.assertLess(behind, 360 / state["moonMonth"] + 1e-6)
                self.assertGreater(int(state["day"]), int(before["state"]["day"]))
                self.assertEqual(int(state["spinHalfDegrees"]), int(state["day"]) * 720)


class RunningMonthTest(MoonTestCase):
    def test_the_panel_follows_the_programs_moon_through_a_month(self):
        s = self.session
        s.run(KEEP_RECENT)
        stopped_model(s)
        s.run(COUNT_TEXT_CHANGES)
        first = int(self.state()["day"])
        s.click("#frame")
        s.run(PRESS_KEYS, ">" * 60)
        s.keys("hh")
        seen = set()
        for _ in range(10):
            s.settle(8)
            shown = self.moon()
            # The readouts as one of the frames drawn lately puts them.
            age = round(float(shown["moon-age"]["value"]), 6)
            matching = [r for r in shown["recent"]
                        if round(r["moonElongation"] / 360 * r["moonMonth"], 6) == age]
            self.assertTrue(matching, "the age of a recent frame")
            state = matching[-1]
            self.assertEqual(shown["moon-lit"]["value"],
                             str(math.floor(100 * lit_share(state["moonElongation"]) + 0.5)))
            self.assertAlmostEqual(float(shown["moon-month"]["value"]), state["moonMonth"],
                                   places=9)
            seen.add(shown["moon-phase"]["value"])
        self.assertGreater(len(seen), 1, "the phase changed as the month ran")
        # Stopped, everything as the last state has it.
        s.key("?")
        s.still_frame()
        s.settle(3)
        self.assertDrawnAsTheState(self.moon(), CITIES["Brasília"])
        # The drawing's name and words change at most once a model day.
        days = int(self.state()["day"]) - first
        self.assertGreater(days, 2)
        self.assertLessEqual(s.run("return window.moonTextChanges;"), 2 * days)


class DrawingWordsTest(MoonTestCase):
    def test_a_waxing_crescent_for_a_southern_an_equatorial_and_a_northern_city(self):
        s = self.session
        stopped_model(s)
        s.click("#moon-phase-rows button[data-moon-jump='new']")
        s.still_frame()
        s.click("#day-after")
        s.still_frame()
        s.click("#day-after")
        s.still_frame()
        for city, words in (("Porto Alegre", "iluminada embaixo, à esquerda, como um C"),
                            ("Macapá", "iluminada embaixo, deitada como um barco"),
                            ("Boa Vista", "iluminada embaixo, deitada como um barco")):
            with self.subTest(city=city):
                s.run(CHOOSE_CITY, city)
                s.settle(3)
                shown = self.moon()
                drawing = shown["drawing"]
                self.assertEqual(drawing["role"], "img")
                self.assertTrue(drawing["name"].startswith("A Lua vista de " + city + ": "))
                self.assertTrue(drawing["words"].startswith("Lua crescente, "), drawing["words"])
                self.assertIn(words, drawing["words"])
                self.assertIn("Ao pôr do Sol", drawing["words"])
                self.assertDrawnAsTheState(shown, CITIES[city])
