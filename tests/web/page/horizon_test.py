# SPDX-License-Identifier: GPL-3.0-or-later
"""The horizon's panorama as a class uses it: the drawn Sun and the drawn
rising and setting points against the sky's readouts on the same day, for
either way faced, where the page shows them; the way faced chosen by the
city's hemisphere, turned with a click and with a key, kept across a reload;
the drawing's name and description, changed at most once a model day."""

import math
import re

from .city_sky_test import SkyTestCase
from .lesson_test import stopped_model

# The panorama (web/page/horizon_view.js), in SVG units.
LEFT, TOP, WIDTH, HEIGHT = 28, 10, 270, 90
VIEW_WIDTH, VIEW_HEIGHT = 308, 118
FACING_AZIMUTH = {"norte": 0, "sul": 180}
# How far a drawn point may stand from where the readouts' angles put it, in
# SVG units (the drawing keeps one decimal); and on the screen, in CSS pixels.
TOLERANCE = 0.15
SCREEN_TOLERANCE = 1.0

# The panorama as drawn: the way faced, the rising and setting points, the
# Sun's layer, the letters left to right, and where the drawing and the Sun
# stand on the screen; with the readouts the panel shows beside it.
PANORAMA = """
const plan = document.getElementById('horizon-plan');
const drawing = document.getElementById('horizon-drawing');
const read = (name) => document.querySelector('[data-readout="' + name + '"]').dataset.value;
const end = (name) => {
    const e = drawing.querySelector('[data-part="' + name + '"]');
    return e.getAttribute('visibility') === 'hidden' ? null
        : [Number(e.getAttribute('cx')), Number(e.getAttribute('cy'))];
};
const box = (e) => { const r = e.getBoundingClientRect(); return [r.x, r.y, r.width, r.height]; };
const sun = document.getElementById('horizon-sun');
return {
    pressed: [...document.querySelectorAll('.horizon-facing [aria-pressed="true"]')]
        .map((b) => b.dataset.facing),
    letters: [...drawing.querySelectorAll('[data-cardinal]')]
        .map((e) => [box(e)[0] + box(e)[2] / 2, e.textContent]).sort((a, b) => a[0] - b[0])
        .map((l) => l[1]).join(' '),
    rise: end('rise'), set: end('set'),
    sunHidden: sun.hidden, moved: sun.style.transform,
    plan: box(plan), sunOnScreen: sun.hidden ? null : box(sun.querySelector('circle')),
    title: document.getElementById('horizon-title').textContent,
    description: document.getElementById('horizon-description').textContent,
    labelledBy: plan.getAttribute('aria-labelledby'), role: plan.getAttribute('role'),
    readouts: {altitude: read('sun-altitude'), direction: read('sun-direction'),
               rise: read('sunrise-direction'), set: read('sunset-direction')},
};
"""

COUNT_TEXT_CHANGES = """
window.horizonTextChanges = 0;
const count = () => { window.horizonTextChanges += 1; };
for (const id of ['horizon-title', 'horizon-description']) {
    new MutationObserver(count).observe(document.getElementById(id),
                                        {childList: true, characterData: true, subtree: true});
}
"""

LETTERS = {"norte": "S O N L S", "sul": "N L S O N"}


def panorama_point(altitude, azimuth, facing):
    """Where the point of the sky stands for a student facing that way: the
    right hand clockwise from the way faced, heights up to 90 degrees."""
    offset = (azimuth - FACING_AZIMUTH[facing] + 180) % 360 - 180
    h = max(0.0, min(90.0, altitude))
    return LEFT + WIDTH * (offset + 180) / 360, TOP + HEIGHT * (90 - h) / 90


def drawn_at(transform):
    """Where the Sun's layer, moved by "translate(a%, b%)" of its size, puts it."""
    a, b = (float(v) for v in re.fullmatch(r"translate\((-?[\d.]+)%, (-?[\d.]+)%\)",
                                           transform).groups())
    return VIEW_WIDTH / 2 + a * VIEW_WIDTH / 100, VIEW_HEIGHT / 2 + b * VIEW_HEIGHT / 100


class HorizonTestCase(SkyTestCase):
    def panorama(self):
        return self.session.run(PANORAMA)

    def face(self, facing):
        self.session.click(f".horizon-facing [data-facing='{facing}']")
        self.session.frame()

    def assertAgreesWithTheReadouts(self, shown, facing):
        """The rising and setting points and the Sun as the readouts give them."""
        readouts = shown["readouts"]
        for end in ("rise", "set"):
            expected = panorama_point(0, float(readouts[end]), facing)
            self.assertLess(math.dist(shown[end], expected), TOLERANCE, end)
        altitude = float(readouts["altitude"])
        self.assertEqual(shown["sunHidden"], altitude < 0)
        if altitude < 0:
            return
        expected = panorama_point(altitude, float(readouts["direction"]), facing)
        self.assertLess(math.dist(drawn_at(shown["moved"]), expected), TOLERANCE, "the Sun")
        # And on the screen, where the layer's move puts its circle over the drawing.
        x, y, width, height = shown["plan"]
        scale = width / VIEW_WIDTH
        self.assertAlmostEqual(height / scale, VIEW_HEIGHT, delta=0.5)
        sx, sy, sw, sh = shown["sunOnScreen"]
        self.assertLess(math.dist((sx + sw / 2, sy + sh / 2),
                                  (x + expected[0] * scale, y + expected[1] * scale)),
                        SCREEN_TOLERANCE, "the Sun on the screen")


class HorizonAgainstTheReadoutsTest(HorizonTestCase):
    def test_the_sun_rising_and_setting_where_the_readouts_put_them(self):
        s = self.session
        stopped_model(s)
        self.jump(180)
        s.run(COUNT_TEXT_CHANGES)
        first = int(s.run("return window.lastProgramState.day;"))
        # Brasília in December: the Sun rises south of east and passes behind,
        # over the south, at noon. The morning Sun, then the afternoon's.
        for low, high in ((-60, -30), (30, 60)):
            self.stop_in_hours(low, high)
            for facing in ("norte", "sul"):
                with self.subTest(hours=(low, high), facing=facing):
                    self.face(facing)
                    shown = self.panorama()
                    self.assertEqual(shown["pressed"], [facing])
                    self.assertEqual(shown["letters"], LETTERS[facing])
                    self.assertAgreesWithTheReadouts(shown, facing)
            self.face("norte")
        # The morning Sun on the right of a student facing north: east.
        self.stop_in_hours(-60, -30)
        shown = self.panorama()
        self.assertGreater(drawn_at(shown["moved"])[0], LEFT + WIDTH / 2)
        # Each way faced and each new day changes the name and the description
        # once each; the moments of a day change nothing.
        last = int(s.run("return window.lastProgramState.day;"))
        self.assertLessEqual(s.run("return window.horizonTextChanges;"),
                             2 * (last - first) + 2 * 4)

    def test_other_cities_and_the_night(self):
        s = self.session
        stopped_model(s)
        # Porto Alegre in June at 06 h, the Sun down; Boa Vista north of the
        # equator, facing south; Macapá at the September equinox.
        for city, button, facing in (("Porto Alegre", 0, "norte"), ("Boa Vista", 180, "sul"),
                                     ("Macapá", 90, "sul")):
            with self.subTest(city=city):
                self.city(city)
                self.jump(button)
                shown = self.panorama()
                self.assertEqual(shown["pressed"], [facing])
                self.assertAgreesWithTheReadouts(shown, facing)
                self.assertTrue(shown["title"].startswith(
                    f"O horizonte de {city}, de frente para o {facing}, "), shown["title"])
                if button == 0:
                    self.assertTrue(shown["sunHidden"])
                    self.assertIn("night", s.run("return document.getElementById('horizon-plan')"
                                                 ".getAttribute('class');"))


class HorizonFacingTest(HorizonTestCase):
    def test_the_way_faced_by_hemisphere_by_click_and_key_and_after_a_reload(self):
        s = self.session
        stopped_model(s)
        shown = self.panorama()
        self.assertEqual((shown["pressed"], shown["letters"], shown["role"]),
                         (["norte"], LETTERS["norte"], "img"))
        self.assertEqual(shown["title"], "O horizonte de Brasília, de frente para o norte, "
                         "≈ 21 de junho")
        self.assertTrue(shown["description"].startswith(
            "De frente para o norte: o leste fica à direita, o oeste à esquerda e o sul atrás, "
            "nas duas pontas. O Sol nasce 24,7° ao norte do leste às 06 h 29"), shown["description"])
        self.assertTrue(shown["description"].endswith("Ao meio-dia o Sol fica à frente."))
        # A click turns the student round: the rising point goes to the left.
        rise_north = shown["rise"][0]
        self.face("sul")
        shown = self.panorama()
        self.assertEqual((shown["pressed"], shown["letters"]), (["sul"], LETTERS["sul"]))
        self.assertLess(shown["rise"][0], LEFT + WIDTH / 2)
        self.assertGreater(rise_north, LEFT + WIDTH / 2)
        self.assertIn("de frente para o sul", shown["title"])
        self.assertTrue(shown["description"].endswith("Ao meio-dia o Sol fica atrás, às costas."))
        self.assertIn("olhar=sul", s.run("return location.hash;"))
        # Back with the keyboard: Space on "o norte". (The focus is put there
        # first: WebKit, as Safari, leaves a clicked button unfocused; Tab's
        # order is the accessibility test's.)
        s.run("document.querySelector('.horizon-facing [data-facing=\"norte\"]').focus();")
        s.key(" ")
        s.frame()
        self.assertEqual(self.panorama()["pressed"], ["norte"])
        self.assertNotIn("olhar=", s.run("return location.hash;"))
        # Enter on "o sul" turns it again; then a city north of the equator
        # faces south, and one south of it north again.
        s.run("document.querySelector('.horizon-facing [data-facing=\"sul\"]').focus();")
        s.key("\r")
        s.frame()
        self.assertEqual(self.panorama()["pressed"], ["sul"])
        self.city("Boa Vista")
        self.assertEqual(self.panorama()["pressed"], ["sul"])
        self.face("norte")
        self.assertIn("olhar=norte", s.run("return location.hash;"))
        # Kept across a reload, from the storage and from the link.
        link = s.run("return location.href;")
        for opened in (s.path, link[len("file://"):]):
            with self.subTest(opened=opened):
                s.browser.open(opened)
                # The page without its link's fragment opens afresh from the
                # storage; the link, over it, is then loaded again.
                if opened != s.path:
                    s.run("window.beforeReload = true; location.reload();")
                    s.browser.wait_for("window.beforeReload === undefined")
                s.wait_ready()
                s.settle()
                self.assertEqual(s.run("return document.getElementById('city').value;"),
                                 "Boa Vista")
                self.assertEqual(self.panorama()["pressed"], ["norte"])
        stopped_model(s)
        shown = self.panorama()
        self.assertEqual((shown["pressed"], shown["letters"]), (["norte"], LETTERS["norte"]))
        # A city of the other hemisphere brings its own way.
        self.city("Porto Alegre")
        self.city("Manaus")
        self.assertEqual(self.panorama()["pressed"], ["norte"])
        self.city("Macapá")
        self.assertEqual(self.panorama()["pressed"], ["sul"])
