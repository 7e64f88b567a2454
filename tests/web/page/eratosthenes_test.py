# SPDX-License-Identifier: GPL-3.0-or-later
"""Eratóstenes as a class uses it: the model's reckoning for the city and the
place compared against the model's own Sun on the day shown, on both sides of
the Sun and with a shadow of none; the second school's city as the one choice
of "Comparar com"; two schools' measurements typed with real keys, which stay
in the form; every refusal naming its field and leaving the result as it was."""

import math

from .lesson_test import LessonTestCase, stopped_model

BRASILIA = -15.78
PORTO_ALEGRE = -30.03
KM_PER_DEGREE = 111.2
MODEL_EARTH = 360 * KM_PER_DEGREE

READOUTS = """
const out = {};
for (const e of document.querySelectorAll('#eratosthenes [data-readout]')) {
    out[e.dataset.readout] = [e.textContent, e.dataset.value];
}
return out;
"""

FORM = """
const field = (id) => document.getElementById('eratosthenes-' + id);
const invalid = [...document.querySelectorAll('#eratosthenes-form [aria-invalid="true"]')];
return {note: field('form-note').textContent, invalid: invalid.map((e) => e.id),
        focused: document.activeElement.id, resultHidden: field('class').hidden,
        steps: field('class-steps').textContent.replace(/\\s+/g, ' '),
        distanceDisabled: field('distance').disabled, place: field('place').value,
        compared: document.getElementById('second-city').value};
"""

KEPT_FIELDS = """
return [...document.querySelectorAll('#eratosthenes-form input, #eratosthenes-form select')]
    .map((e) => [e.id, e.value]);
"""

MODEL_STEPS = ("return [document.getElementById('eratosthenes-places').textContent,"
               " document.getElementById('eratosthenes-steps').textContent,"
               " document.getElementById('eratosthenes-note').textContent,"
               " document.getElementById('eratosthenes-meridian').textContent];")


def model_reckoning(state, latitudes):
    """The arc, north–south distance and circumference from the noon shadows of
    a 1 m stick under the model's Sun at the state (its counter-turn and tilt)."""
    tilt, turn = float(state["axialTilt"]), float(state["counterTurn"])
    sun = math.degrees(math.asin(math.sin(math.radians(tilt)) * math.cos(math.radians(turn))))
    signed = []
    for latitude in latitudes:
        height = 90 - abs(latitude - sun)
        shadow = 100 / math.tan(math.radians(height))
        angle = math.degrees(math.atan(shadow / 100))
        # A shadow pointing north has the Sun to the south.
        signed.append(angle if sun < latitude else -angle)
    arc = abs(signed[0] - signed[1])
    distance = abs(latitudes[0] - latitudes[1]) * KM_PER_DEGREE
    return arc, distance, 360 * distance / arc, signed[0] * signed[1] < 0


class EratosthenesTest(LessonTestCase):
    def readouts(self):
        return self.session.run(READOUTS)

    def class_readouts(self, readouts=None):
        readouts = self.readouts() if readouts is None else readouts
        return {name: got for name, got in readouts.items() if "-class-" in name}

    def form(self):
        return self.session.run(FORM)

    def choose(self, field, letters):
        self.session.choose("eratosthenes-" + field, letters)

    def type_field(self, field, text):
        self.session.type_into("#eratosthenes-" + field, text)

    def submit(self):
        """Enter in the last field typed, as a person ends the form."""
        self.session.key("\r")
        self.session.settle()

    def assertModelReckoning(self, latitudes, opposite):
        state = self.state()
        arc, distance, total, apart = model_reckoning(state, latitudes)
        self.assertEqual(apart, opposite)
        got = self.readouts()
        self.assertAlmostEqual(float(got["eratosthenes-arc"][1]), arc, places=6)
        self.assertAlmostEqual(float(got["eratosthenes-distance"][1]), distance, places=6)
        self.assertAlmostEqual(float(got["eratosthenes-circumference"][1]), total, delta=0.01)
        self.assertLess(abs(total - MODEL_EARTH) / MODEL_EARTH, 0.005)
        self.assertEqual(got["eratosthenes-circumference"][0], "40\u00a0032 km")
        self.assertEqual(got["eratosthenes-arc"][0], f"{arc:.2f}°".replace(".", ","))
        return self.session.run(MODEL_STEPS)

    def test_the_models_reckoning_against_the_models_sun(self):
        s = self.session
        stopped_model(s)
        places, steps, note, _ = s.run(MODEL_STEPS)
        self.assertEqual(self.readouts()["eratosthenes-arc"], ["—", ""])
        self.assertIn("Comparar com", note)

        # The second school's city is the place compared: chosen in the form,
        # it is the sky's too, and the distance comes from it.
        self.choose("place", "port")
        form = self.form()
        self.assertEqual((form["place"], form["compared"]), ("Porto Alegre", "Porto Alegre"))
        self.assertTrue(form["distanceDisabled"])
        self.assertEqual(s.run("return document.querySelector('[data-readout=\"second-place\"]')"
                               ".textContent;"), "Porto Alegre (30,0° S)")

        # June: both shadows to the south, the angles' difference.
        places, steps, note, meridian = self.assertModelReckoning([BRASILIA, PORTO_ALEGRE], False)
        self.assertIn("Brasília e Porto Alegre, ao meio-dia solar de ≈ 21 de junho", places)
        self.assertIn("para o mesmo lado", steps)
        self.assertIn("não estão no mesmo meridiano: a conta usa só a distância norte–sul",
                      meridian)

        # December: opposite ways, the sum.
        self.jump(180)
        places, steps, _, _ = self.assertModelReckoning([BRASILIA, PORTO_ALEGRE], True)
        for text in ["em Brasília, 13,9 cm para o norte", "em Porto Alegre, 11,1 cm para o sul",
                     "os ângulos se somam, 7,92° + 6,33° = 14,25°",
                     "360° × 1\u00a0585 km ÷ 14,25° = 40\u00a0032 km"]:
            self.assertIn(text, steps)

        # A latitude typed under the December Sun: no shadow there.
        s.choose("second-city", "a")
        self.assertEqual(s.run("return document.getElementById('second-city').value;"), "free")
        s.type_into("#free-latitude-input", "-23,7")
        s.key("\r")
        self.assertEqual(self.form()["place"], "free", "the form's list follows the choice")
        _, steps, _, meridian = self.assertModelReckoning([BRASILIA, -23.7], False)
        self.assertIn("sem sombra (o Sol a pino)", steps)
        self.assertIn("A latitude digitada não tem longitude", meridian)
        self.assertEqual(s.browser.console(), [])

    def test_two_schools_measurements_typed_and_refused(self):
        s = self.session
        stopped_model(s)
        before = self.state()
        for field, text in [("stick-1", "100"), ("shadow-1", "13,9"), ("stick-2", "150.5"),
                            ("shadow-2", "16,6")]:
            self.type_field(field, text)
        self.choose("side-1", "n")
        # The keys stayed in the form: none reached the model (the Earth's
        # toggle, the help page, the reset).
        self.type_field("distance", "thr")
        self.assertEqual(s.field_value("#eratosthenes-distance"), "thr")
        self.assertEqual(self.state(), before)
        # The first field refused is named: the other school's shadow has no side.
        self.submit()
        form = self.form()
        self.assertEqual(form["invalid"], ["eratosthenes-side-2"])
        self.assertEqual(form["focused"], "eratosthenes-side-2")
        self.assertTrue(form["note"].startswith("Para onde aponta a sombra na outra escola: "))
        self.assertTrue(form["resultHidden"], "nothing shown for a refused form")
        self.choose("side-2", "s")
        self.submit_from("distance")
        form = self.form()
        self.assertEqual(form["invalid"], ["eratosthenes-distance"])
        self.assertIn("Distância norte–sul: não foi possível ler", form["note"])
        self.assertTrue(form["resultHidden"])

        self.type_field("distance", "1585")
        self.submit()
        form = self.form()
        self.assertFalse(form["resultHidden"])
        self.assertEqual(form["invalid"], [])
        arc = math.degrees(math.atan(0.139)) + math.degrees(math.atan(16.6 / 150.5))
        total = 360 * 1585 / arc
        got = self.readouts()
        self.assertAlmostEqual(float(got["eratosthenes-class-arc"][1]), arc, places=9)
        self.assertAlmostEqual(float(got["eratosthenes-class-circumference"][1]), total, places=6)
        off = f"{abs(total - 40000) / 400:.1f}".replace(".", ",")
        self.assertIn(f"{off} % acima dos cerca de 40\u00a0000 km da Terra de verdade",
                      form["note"])
        self.assertIn("arctan(16,6 ÷ 150,5)", form["steps"])
        shown = self.readouts()

        # [field, typed, field named in the note, words]
        cases = [
            ("stick-1", "", "Altura da vara na nossa escola", "escreva um número"),
            ("stick-1", "cem", "Altura da vara na nossa escola", "não foi possível ler"),
            ("stick-2", "0", "Altura da vara na outra escola", "maior que zero"),
            ("stick-2", "-1", "Altura da vara na outra escola", "não pode ser negativo"),
            ("shadow-1", "-2", "Sombra na nossa escola", "não pode ser negativo"),
            ("shadow-2", "1,2,3", "Sombra na outra escola", "não foi possível ler"),
            ("distance", "1.585", "Distância norte–sul", "separa os milhares"),
            ("distance", "0", "Distância norte–sul", "maior que zero"),
        ]
        good = {"stick-1": "100", "shadow-1": "13,9", "stick-2": "150.5", "shadow-2": "16,6",
                "distance": "1585"}
        for field, typed, named, words in cases:
            with self.subTest(field=field, typed=typed):
                self.type_field(field, typed)
                self.submit()
                form = self.form()
                self.assertEqual(form["invalid"], ["eratosthenes-" + field])
                self.assertEqual(form["focused"], "eratosthenes-" + field)
                self.assertTrue(form["note"].startswith(named + ": "), form["note"])
                self.assertIn(words, form["note"])
                self.assertEqual(self.readouts(), shown, "the result stays as it was")
                self.type_field(field, good[field])

        # A shadow of 0 is the Sun overhead, and needs no side; two of them,
        # or two equal shadows on one side, give no difference.
        self.type_field("shadow-2", "0")
        self.submit()
        form = self.form()
        self.assertEqual(form["invalid"], [])
        self.assertIn("sem sombra (o Sol a pino)", form["steps"])
        zero = self.readouts()
        self.assertAlmostEqual(float(zero["eratosthenes-class-arc"][1]),
                               math.degrees(math.atan(0.139)), places=9)
        self.type_field("shadow-1", "0")
        self.submit()
        form = self.form()
        self.assertEqual(form["invalid"], ["eratosthenes-shadow-2"])
        self.assertIn("não há diferença", form["note"])
        self.assertEqual(self.readouts(), zero)

        # The second school's city gives the distance; the class's own city
        # is refused as it.
        self.type_field("shadow-1", "13,9")
        self.type_field("shadow-2", "11,1")
        self.choose("place", "port")
        self.assertTrue(self.form()["distanceDisabled"])
        self.submit_from("shadow-2")
        got = self.readouts()
        self.assertAlmostEqual(float(got["eratosthenes-class-distance"][1]),
                               abs(BRASILIA - PORTO_ALEGRE) * KM_PER_DEGREE, places=6)
        self.assertEqual(self.form()["compared"], "Porto Alegre")
        self.choose("place", "bras")
        self.submit_from("shadow-2")
        form = self.form()
        self.assertEqual(form["invalid"], ["eratosthenes-place"])
        self.assertTrue(form["note"].startswith("Cidade da outra escola: "))
        # The model's reckoning follows the place compared; the class's stays.
        self.assertEqual(self.readouts()["eratosthenes-arc"], ["—", ""])
        self.assertEqual(self.class_readouts(), self.class_readouts(got))
        self.assertEqual(s.browser.console(), [])

    def reload(self):
        """The page opened again from its file, as a reload does."""
        s = self.session
        s.browser.open(s.path)
        s.wait_ready()
        s.settle()

    def submit_from(self, field):
        """Enter in a text field, after a list was the last one used."""
        self.session.click("#eratosthenes-" + field)
        self.submit()

    def test_the_measurements_typed_survive_a_reload(self):
        s = self.session
        stopped_model(s)
        for field, text in [("stick-1", "100"), ("shadow-1", "13,9"), ("stick-2", "150.5"),
                            ("shadow-2", "16,6"), ("distance", "1 585")]:
            self.type_field(field, text)
        self.choose("side-1", "n")
        self.choose("side-2", "s")
        self.submit_from("distance")
        shown = self.class_readouts()
        self.assertNotEqual(shown["eratosthenes-class-arc"], ["—", ""])
        # The last field is kept as typed, read or not.
        self.type_field("stick-1", "cem")
        typed = s.run(KEPT_FIELDS)

        self.reload()
        self.assertEqual(s.run(KEPT_FIELDS), typed)
        self.assertEqual(self.class_readouts()["eratosthenes-class-arc"], ["—", ""],
                         "no result from a field that does not read")
        self.type_field("stick-1", "100")
        self.submit()
        self.assertEqual(self.class_readouts(), shown)
        self.reload()
        self.assertEqual(self.class_readouts(), shown, "the result back with what reads")
        self.assertEqual(s.browser.console(), [])
