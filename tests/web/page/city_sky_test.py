# SPDX-License-Identifier: GPL-3.0-or-later
"""The city's sky and the second place as a teacher uses them: the readouts
after a reset and after each jump, with the third motion off, for two
places; the sky against the program's own hour at moments of a running day;
the frame from above at a reported noon; the morning Sun on the L side; the
drawing's name and description; the free latitude, taken and refused; the
polar cases; the record table's new column; the two steps."""

import math
import re

from .lesson_test import (PRESS_KEYS, LessonTestCase, drawn_pixels,
                          show_step, stopped_model)

# The sky's plan (web/page/sky_view.js): centre and radius in SVG units.
PLAN_CENTRE = 120
PLAN_RADIUS = 96
# How far the drawn Sun may stand from where the program's angles put it,
# in SVG units (the drawing keeps one decimal).
SUN_TOLERANCE = 0.15
# From above the Earth is some 11 pixels across its radius: at noon the marker
# stands at least this much nearer the Sun than the Earth's centre.
SUN_SIDE = 5

# Runs the clock at a few degrees of spin per tick: a day in a hundred ticks or so.
MODERATE_SPEED = ">" * 8

CHOOSE_SECOND = """
const select = document.getElementById('second-city');
select.value = arguments[0];
select.dispatchEvent(new Event('change'));
"""

CHOOSE_CITY = """
const select = document.getElementById('city');
select.value = arguments[0];
select.dispatchEvent(new Event('change'));
"""

# Stops the clock ('?') right after the first frame whose hour angle lies in
# [low, high) degrees; notes that frame's state.
STOP_IN_HOURS = """
window.stoppedState = null;
const [low, high] = [arguments[0], arguments[1]];
document.addEventListener('glweb-frame', function stop(event) {
    const state = event.detail.giraceuState();
    if (state.hourAngle >= low && state.hourAngle < high) {
        document.dispatchEvent(new KeyboardEvent('keydown', {key: '?', bubbles: true}));
        window.stoppedState = state;
        document.removeEventListener('glweb-frame', stop);
    }
});
"""

# The drawn Sun with the last frame's state, and the moment's readouts with
# the states of the frames drawn lately (the readouts change at most twice
# a second), read at one moment.
SKY_NOW = """
const sun = document.getElementById('sky-sun');
const read = (name) => document.querySelector('[data-readout="' + name + '"]');
return {state: window.lastProgramState, recent: window.recentStates.slice(-400),
        hidden: sun.hidden,
        moved: sun.style.transform,
        hour: read('hour').dataset.value, altitude: Number(read('sun-altitude').dataset.value),
        night: document.getElementById('sky-plan').classList.contains('night')};
"""

KEEP_RECENT = """
window.recentStates = [];
document.addEventListener('glweb-frame', (e) => {
    window.recentStates.push(e.detail.giraceuState());
    if (window.recentStates.length > 2000) window.recentStates.shift();
});
"""

# The plan's letters and the drawn Sun on the screen, in CSS pixels.
ON_SCREEN = """
const centre = (e) => { const r = e.getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; };
const letters = {};
for (const e of document.querySelectorAll('#sky-drawing [data-cardinal]')) {
    letters[e.dataset.cardinal] = centre(e);
}
return {letters: letters, sun: centre(document.querySelector('#sky-sun circle'))};
"""

SKY_TEXTS = """
const plan = document.getElementById('sky-plan');
const byIds = (ids) => ids.split(' ').map((id) => document.getElementById(id).textContent).join(' ');
return [byIds(plan.getAttribute('aria-labelledby')), byIds(plan.getAttribute('aria-describedby')),
        plan.getAttribute('role'), document.querySelectorAll('#sky [aria-live]').length];
"""

# Counts the changes to the drawing's name and description.
COUNT_TEXT_CHANGES = """
window.skyTextChanges = 0;
const count = () => { window.skyTextChanges += 1; };
for (const id of ['sky-title', 'sky-description']) {
    new MutationObserver(count).observe(document.getElementById(id),
                                        {childList: true, characterData: true, subtree: true});
}
"""


def sun_now(latitude, sun_latitude, hour_angle):
    """Altitude and azimuth (from north through east) of the Sun, in degrees."""
    lat, dec, h = (math.radians(v) for v in (latitude, sun_latitude, hour_angle))
    up = math.sin(lat) * math.sin(dec) + math.cos(lat) * math.cos(dec) * math.cos(h)
    north = math.sin(dec) * math.cos(lat) - math.cos(dec) * math.sin(lat) * math.cos(h)
    east = -math.cos(dec) * math.sin(h)
    return math.degrees(math.asin(up)), math.degrees(math.atan2(east, north)) % 360


def drawn_at(transform):
    """Where the Sun's layer, moved by "translate(a%, b%)" of the plan's size, puts it."""
    a, b = (float(v) for v in re.fullmatch(r"translate\((-?[\d.]+)%, (-?[\d.]+)%\)",
                                           transform).groups())
    return PLAN_CENTRE + a * 2 * PLAN_CENTRE / 100, PLAN_CENTRE + b * 2 * PLAN_CENTRE / 100


def sun_latitude(state):
    """Where the Sun stands overhead, from the state's counter-turn and tilt."""
    return math.degrees(math.asin(math.sin(math.radians(state["axialTilt"]))
                                  * math.cos(math.radians(state["precessionAngle"]))))


def plan_point(altitude, azimuth):
    r = PLAN_RADIUS * (90 - altitude) / 90
    return (PLAN_CENTRE + r * math.sin(math.radians(azimuth)),
            PLAN_CENTRE - r * math.cos(math.radians(azimuth)))


def solar_minutes(hour_angle):
    return math.floor(12 * 60 + hour_angle * 4 + 0.5) % (24 * 60)


def sky(hour, altitude, rise, set_, shadow, side, side_value):
    """What the sky's readouts say, for Brasília."""
    return {"hour": (hour, hour.replace(" h ", ":")), "sun-altitude": (altitude, None),
            "sunrise-direction": (rise, None), "sunset-direction": (set_, None),
            "shadow-length": (shadow, None), "shadow-side": (side, side_value),
            "zenith-days": ("de ≈ 2 a 5 de novembro e de ≈ 4 a 7 de fevereiro",
                            "11-02/11-05 02-04/02-07")}


SKY_JUNE = sky("06 h 00", "−6,3°", "24,7° ao norte do leste", "24,7° ao norte do oeste", "82 cm",
               "para o sul", "sul")
# Each jump in turn from day 0, and the sky after it.
SKY_JUMPS = [
    (90, sky("00 h 00", "−74,2°", "no leste", "no oeste", "28 cm", "para o sul", "sul")),
    (180, sky("18 h 00", "6,3°", "24,7° ao sul do leste", "24,7° ao sul do oeste", "14 cm",
              "para o norte", "norte")),
    (270, sky("12 h 00", "74,2°", "no leste", "no oeste", "28 cm", "para o sul", "sul")),
    (0, SKY_JUNE),
]


def compared(place, light, energy):
    return {"second-place": (place, None), "second-noon-light": (light, None),
            "second-day-energy": (energy, None)}


def lit(light, energy):
    """The chosen city's noon light and day's sunlight."""
    return {"noon-light": (light, None), "day-energy": (energy, None)}


# Brasília's noon light and day's sunlight at each quarter point.
BRASILIA_LIGHT = {0: lit("77 %", "72 %"), 90: lit("96 %", "96 %"), 180: lit("99 %", "106 %"),
                  270: lit("96 %", "96 %")}


class SkyTestCase(LessonTestCase):
    def second(self, value):
        self.session.run(CHOOSE_SECOND, value)
        self.session.frame()

    def city(self, name):
        self.session.run(CHOOSE_CITY, name)
        self.session.frame()

    def typed(self, text):
        self.session.type_into("#free-latitude-input", text)
        self.session.click("#free-latitude button[type='submit']")
        self.session.frame()

    def stop_in_hours(self, low, high):
        """Runs the clock until the hour angle lies in [low, high); the state there."""
        s = self.session
        s.run(STOP_IN_HOURS, low, high)
        s.run(PRESS_KEYS, MODERATE_SPEED)
        s.keys("hh")
        s.browser.wait_for("window.stoppedState !== null")
        s.still_frame()
        state = s.run("return window.stoppedState;")
        minutes = solar_minutes(state["hourAngle"])
        s.browser.wait_for("document.querySelector('[data-readout=\"hour\"]').dataset.value"
                           f" === '{minutes // 60:02d}:{minutes % 60:02d}'")
        return state


class SkyReadoutTest(SkyTestCase):
    def test_after_a_reset_and_after_each_jump_for_two_places(self):
        stopped_model(self.session)
        self.second("Manaus")
        self.assertPanel(SKY_JUNE)
        self.assertPanel(dict(compared("Manaus (3,1° S)", "89 %", "88 %"), **lit("77 %", "72 %")))
        for button, expected in SKY_JUMPS:
            with self.subTest(button=button):
                self.jump(button)
                self.assertPanel(expected)
                self.assertPanel(BRASILIA_LIGHT[button])
                if button == 180:
                    self.assertPanel(compared("Manaus (3,1° S)", "94 %", "95 %"))
        # Porto Alegre beside Brasília, at both solstices, then the other way round.
        self.second("Porto Alegre")
        self.assertPanel(compared("Porto Alegre (30,0° S)", "59 %", "50 %"))
        self.jump(180)
        self.assertPanel(compared("Porto Alegre (30,0° S)", "99 %", "113 %"))
        self.city("Porto Alegre")
        self.second("Brasília")
        self.assertPanel(dict(compared("Brasília (15,8° S)", "99 %", "106 %"),
                              **lit("99 %", "113 %")))

    def test_other_cities_and_the_third_motion_off(self):
        s = self.session
        stopped_model(s)
        # Porto Alegre: no day without a shadow, the noon shadow to the south all year.
        self.city("Porto Alegre")
        for button in (0, 180):
            self.jump(button)
            self.assertPanel({"zenith-days": ("nunca", "nunca"), "shadow-side": ("para o sul", "sul")})
        # Boa Vista, north of the equator: the shadow points south in June, north in December.
        self.city("Boa Vista")
        for button, side in ((0, "sul"), (180, "norte")):
            self.jump(button)
            self.assertPanel({"shadow-side": (None, side)})
        # São Paulo, 0,15° inside the model's tropic: the December noon Sun leaves
        # a shadow under 1 cm, and the panel, the stick and the list say so alike.
        self.city("São Paulo")
        self.jump(180)
        self.assertPanel({"noon-height": ("89,9°", None), "noon-side": ("a pino", "a pino"),
                          "shadow-side": ("sem sombra", "sem sombra"),
                          "zenith-days": ("de ≈ 8 de dezembro a ≈ 3 de janeiro", "12-08/01-03")})
        # Recife at the solstices, as the tilt's decimal 23,7° gives them, in the
        # panel and in the answer key.
        self.city("Recife")
        key_heights = ("return [...document.querySelectorAll('#quarter-rows tr')]"
                       ".map((row) => row.cells[3].textContent);")
        self.assertEqual(s.run(key_heights), ["58,3°", "82,0°", "74,4°", "82,0°"])
        for button, height in ((0, "58,3°"), (180, "74,4°")):
            self.jump(button)
            self.assertPanel({"noon-height": (height, None)})
        # Macapá at midnight on the September equinox: the Sun is underfoot, not overhead.
        self.city("Macapá")
        self.jump(90)
        self.assertPanel({"hour": ("00 h 00", None), "sun-altitude": ("−90,0°", None),
                          "sun-direction": ("abaixo do horizonte, bem debaixo dos pés", "")})
        # Without the counter-turn the day's path stays June's for good, and
        # Brasília never goes without a shadow.
        self.city("Brasília")
        s.key("g")
        s.still_frame()
        for button in (90, 180, 270):
            with self.subTest(button=button):
                self.jump(button)
                self.assertPanel({k: SKY_JUNE[k] for k in ("sunrise-direction", "sunset-direction",
                                                          "shadow-length", "shadow-side")})
                self.assertPanel({"zenith-days": ("nunca", "nunca")})

    def test_the_free_latitude_taken_and_refused(self):
        s = self.session
        stopped_model(s)
        for text in ("−15,78", "-15.78", " -15,78 "):
            with self.subTest(text=text):
                self.second("")
                self.typed(text)
                self.assertPanel(compared("15,8° S", "77 %", "72 %"))
                self.assertIsNone(s.run("return document.getElementById('free-latitude-input')"
                                        ".getAttribute('aria-invalid');"))
        # A refused latitude leaves the last accepted one's readouts, which say so.
        before = self.panel()
        before["second-place"]["text"] = "15,8° S (a última latitude aceita)"
        for text in ("", "   ", "quinze", "91", "−90,5", "15,7,8", "1e1", "--15", "15°", "+15"):
            with self.subTest(text=text):
                self.typed(text)
                self.assertEqual(self.panel(), before)
                note = s.run("return document.getElementById('free-latitude-note').textContent;")
                self.assertTrue(note.strip(), "a note says why")
                self.assertEqual(s.run("return document.getElementById('free-latitude-input')"
                                       ".getAttribute('aria-invalid');"), "true")
                self.assertEqual(s.run("return document.getElementById('second-city').value;"),
                                 "free")
        self.typed("0")
        self.assertEqual(s.run("return document.getElementById('free-latitude-note').textContent;"),
                         "")
        self.assertPanel({"second-place": ("0,0°", None)})
        # With no place chosen the block of its readouts is gone from the page.
        block_shown = ("return document.getElementById('second-readouts')"
                       ".getClientRects().length > 0;")
        self.assertTrue(s.run(block_shown))
        self.second("")
        self.assertFalse(s.run(block_shown))
        self.second("Manaus")
        self.assertTrue(s.run(block_shown))
        # Between the real tropic and the model's, the page says the real Sun is never overhead.
        note = ("const n = document.getElementById('second-tropic-note');"
                "return [n.hidden, n.textContent];")
        for text, shown in (("-23,6", True), ("23.69", True), ("-23,44", False), ("-23,8", False)):
            with self.subTest(tropic=text):
                self.typed(text)
                hidden, words = s.run(note)
                self.assertEqual((not hidden, bool(words.strip())), (shown, shown))
                if shown:
                    self.assertTrue(words.startswith("Nessa latitude o Sol de verdade"), words)

    def test_polar_day_and_night_and_the_poles(self):
        s = self.session
        stopped_model(s)
        # (latitude typed, jump, readouts).
        for text, button, expected in [
            ("90", None, {"second-day-length": ("24 h 00 min: o Sol não se põe", None),
                          "second-noon-side": ("sem lado (no polo)", "polo")}),
            ("-90", None, {"second-day-length": ("0 h 00 min: o Sol não nasce", None),
                           "second-noon-height": ("−23,7°", None),
                           "second-noon-side": ("o Sol não nasce", None)}),
            ("90", 90, {"second-day-length": ("12 h 00 min", None),
                        "second-noon-height": ("0,0°", None)}),
            ("-90", None, {"second-day-length": ("12 h 00 min", None)}),
            ("70", 180, {"second-day-length": ("0 h 00 min: o Sol não nasce", None),
                         "second-noon-light": ("0 %", None), "second-day-energy": ("0 %", None)}),
            ("-70", None, {"second-day-length": ("24 h 00 min: o Sol não se põe", None)}),
        ]:
            with self.subTest(latitude=text, button=button):
                if button is not None:
                    self.jump(button)
                self.typed(text)
                self.assertPanel(expected)
                texts = " ".join(v["text"] for v in self.panel().values())
                texts += s.run("return document.getElementById('sky-description').textContent;")
                for wrong in ("NaN", "−0,0", "-0,0", "undefined", "Infinity"):
                    self.assertNotIn(wrong, texts)


class SkyAgainstTheFrameTest(SkyTestCase):
    def test_the_sky_follows_the_programs_hour_through_a_running_day(self):
        s = self.session
        s.run(KEEP_RECENT)
        stopped_model(s)
        self.jump(180)
        s.run(PRESS_KEYS, MODERATE_SPEED)
        s.keys("hh")
        seen = set()
        for _ in range(12):
            s.settle(5)
            now = s.run(SKY_NOW)
            # The Sun as the last frame's state puts it.
            state = now["state"]
            altitude, azimuth = sun_now(-15.78, sun_latitude(state), state["hourAngle"])
            self.assertEqual(now["night"], altitude < 0)
            self.assertEqual(now["hidden"], altitude < 0)
            if altitude >= 0:
                x, y = plan_point(altitude, azimuth)
                self.assertLess(math.dist(drawn_at(now["moved"]), (x, y)), SUN_TOLERANCE)
            seen.add(altitude >= 0)
            # The hour and the height as one of the frames drawn lately puts them.
            shown = []
            for recent in now["recent"]:
                minutes = solar_minutes(recent["hourAngle"])
                height = sun_now(-15.78, sun_latitude(recent), recent["hourAngle"])[0]
                shown.append((f"{minutes // 60:02d}:{minutes % 60:02d}", round(height, 4)))
            self.assertIn((now["hour"], round(now["altitude"], 4)), shown)
        self.assertEqual(seen, {True, False}, "day and night both seen")

    def test_the_morning_sun_on_the_l_side_and_the_afternoon_sun_on_the_o_side(self):
        s = self.session
        stopped_model(s)
        self.jump(180)
        # From 8 h to 10 h, then from 14 h to 16 h.
        for low, high, near, far in ((-60, -30, "L", "O"), (30, 60, "O", "L")):
            with self.subTest(near=near):
                self.stop_in_hours(low, high)
                shown = s.run(ON_SCREEN)
                letters, sun = shown["letters"], shown["sun"]
                self.assertGreater(letters["L"][0], letters["O"][0], "L on the right")
                self.assertLess(math.dist(sun, letters[near]), math.dist(sun, letters[far]))

    def test_from_above_at_a_reported_noon_the_marker_faces_the_sun(self):
        s = self.session
        stopped_model(s)
        # The orbs out of the way; the axis and the marker are on.
        s.keys("op")
        self.view(1)
        for button in (90, 180):
            with self.subTest(button=button):
                self.jump(button)
                self.stop_in_hours(0, 20)
                self.assertEqual(s.run("return document.querySelector("
                                       "'[data-readout=\"hour\"]').dataset.value;")[:2], "12")
                shown = s.still_frame().image()
                s.key("b")
                hidden = s.still_frame().image()
                s.key("b")
                marker = drawn_pixels(shown, hidden)
                self.assertGreater(len(marker), 0)
                mx = sum(p[0] for p in marker) / len(marker)
                my = sum(p[1] for p in marker) / len(marker)
                places = s.run("return window.lastLabels;")
                earth, sun = places["earth"][:2], places["sun"][:2]
                self.assertLess(math.dist((mx, my), sun), math.dist(earth, sun) - SUN_SIDE,
                                (mx, my, earth, sun))


class SkyTextTest(SkyTestCase):
    def test_the_drawings_name_and_description(self):
        s = self.session
        stopped_model(s)
        name, description, role, live = s.run(SKY_TEXTS)
        self.assertEqual((name, role, live), ("O céu da cidade: Brasília, ≈ 21 de junho", "img", 0))
        # The times agree with the day's length, 11 h 03 min.
        self.assertEqual(description, "O Sol nasce 24,7° ao norte do leste às 06 h 29, ao meio-dia "
                         "está a 50,5° de altura, ao norte, e se põe 24,7° ao norte do oeste às "
                         "17 h 32.")
        self.jump(180)
        name, description, _, _ = s.run(SKY_TEXTS)
        self.assertEqual(name, "O céu da cidade: Brasília, ≈ 21 de dezembro")
        self.assertIn("nasce 24,7° ao sul do leste às 05 h 32, ao meio-dia está a 82,1° de altura, "
                      "ao sul", description)
        self.second("Manaus")
        _, description, _, _ = s.run(SKY_TEXTS)
        self.assertIn(" Tracejado, o caminho do Sol em Manaus: o Sol nasce 23,7° ao sul do leste",
                      description)
        # A pole, typed: the horizon there has no directions.
        self.typed("90")
        _, description, _, _ = s.run(SKY_TEXTS)
        self.assertIn("Tracejado, o caminho do Sol em 90,0° N: no polo, o horizonte não tem "
                      "direções.", description)

    def test_the_texts_change_at_most_once_a_day_and_the_sun_is_not_announced(self):
        s = self.session
        stopped_model(s)
        s.run(COUNT_TEXT_CHANGES)
        first = s.run("return window.lastProgramState.day;")
        s.run(PRESS_KEYS, MODERATE_SPEED)
        s.keys("hh")
        s.browser.wait_for(f"window.lastProgramState.day !== '{first}'")
        s.key("?")
        s.still_frame()
        last = int(s.run("return window.lastProgramState.day;"))
        changes = s.run("return window.skyTextChanges;")
        # Each new day changes the name and the description once each.
        self.assertLessEqual(changes, 2 * (last - int(first)))
        self.assertGreater(changes, 0)


class SkyRecordAndStepsTest(SkyTestCase):
    def test_the_record_tables_column_for_the_second_place(self):
        s = self.session
        stopped_model(s)
        s.click("#record-row")
        self.second("Manaus")
        s.click("#record-row")
        self.typed("-15,78")
        s.click("#record-row")
        rows = s.run("return [...document.querySelectorAll('#record-table thead tr, #records tr')]"
                     ".map((r) => r.cells[r.cells.length - 1].textContent.trim());")
        self.assertEqual(rows, ["Lugar comparado", "—", "Manaus", "15,8° S"])

    def test_the_two_steps(self):
        s = self.session
        stopped_model(s)
        show_step(s, "sky")
        self.assertEqual(self.state()["day"], "90")
        show_step(s, "heat")
        state = self.state()
        self.assertEqual(state["day"], "180")
        self.assertEqual(s.run("return document.getElementById('second-city').value;"),
                         "Porto Alegre")
        show_step(s, "heat")
        self.assertEqual(self.state()["day"], "360")


class EndedModelTest(SkyTestCase):
    def test_once_the_model_has_ended_a_new_city_keeps_both_panels_in_step(self):
        s = self.session
        stopped_model(s)
        self.jump(180)
        s.key("\x1b")
        s.wait_ended()
        # The class picks the next city from R in the list, from the keyboard.
        s.run("document.getElementById('city').focus();")
        s.key("r")
        s.browser.wait_for("document.getElementById('city').value === 'Recife'")
        panel = self.panel()
        texts = s.run("return ['sky-title', 'stopped-city', 'quarter-city']"
                      ".map((id) => document.getElementById(id).textContent);")
        self.assertEqual(texts, ["O céu da cidade: Recife, ≈ 21 de dezembro", "Recife", "Recife"])
        # Recife's noon on the December solstice in both panels: the seasons'
        # height, and the sky's light on the ground, its sine.
        height = float(panel["noon-height"]["value"])
        self.assertAlmostEqual(height, 90 - abs(-8.05 + 23.7), delta=0.01)
        self.assertAlmostEqual(float(panel["noon-light"]["value"]),
                               100 * math.sin(math.radians(height)), places=6)
        self.assertEqual(panel["day-length"]["text"], "12 h 28 min")
