# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's astronomy (web/page/seasons.js) against a table of cases, run
in Node: the Sun's latitude, the season and quarter point, the date, and for a
city the noon height and side and the day's length, as the page writes them."""

import json
import os
import shutil
import subprocess
import unittest

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
SEASONS = os.path.join(REPO, "web", "page", "seasons.js")
TILT = 23.7  # the model's tilt; the page reads it from the program

# What the page shows for a counter-turn P and a latitude:
# (P, latitude, Sun overhead at, noon height, side, day length, quarter, south, north, date).
CASES = [
    (0, -15.78, "23,7° N", "50,5°", "norte", "11 h 03 min", "solstício de junho",
     "inverno", "verão", "06-21"),
    (90, -15.78, "0,0°", "74,2°", "norte", "12 h 00 min", "equinócio de setembro",
     "primavera", "outono", "09-20"),
    (180, -15.78, "23,7° S", "82,1°", "sul", "12 h 57 min", "solstício de dezembro",
     "verão", "inverno", "12-21"),
    (270, -15.78, "0,0°", "74,2°", "norte", "12 h 00 min", "equinócio de março",
     "outono", "primavera", "03-22"),
    (0, -30.03, "23,7° N", "36,3°", "norte", "10 h 02 min", "solstício de junho",
     "inverno", "verão", "06-21"),
    (180, -3.10, "23,7° S", "69,4°", "sul", "12 h 11 min", "solstício de dezembro",
     "verão", "inverno", "12-21"),
    # Rio de Janeiro and Fortaleza see the noon Sun on either side at the solstices.
    (0, -22.91, "23,7° N", "43,4°", "norte", "10 h 34 min", "solstício de junho",
     "inverno", "verão", "06-21"),
    (180, -22.91, "23,7° S", "89,2°", "sul", "13 h 26 min", "solstício de dezembro",
     "verão", "inverno", "12-21"),
    (0, -3.72, "23,7° N", "62,6°", "norte", "11 h 47 min", "solstício de junho",
     "inverno", "verão", "06-21"),
    (180, -3.72, "23,7° S", "70,0°", "sul", "12 h 13 min", "solstício de dezembro",
     "verão", "inverno", "12-21"),
    # Between the quarter points: the season goes on, no quarter point is named;
    # a whole turn later everything is as it was.
    (45, -15.78, "16,5° N", "57,7°", "norte", "11 h 22 min", "", "inverno", "verão", "08-06"),
    (719, -15.78, "23,7° N", "50,5°", "norte", "11 h 03 min", "", "outono", "primavera", "06-20"),
    # The Sun overhead, and the polar day and night beyond the polar circles.
    (0, 23.7, "23,7° N", "90,0°", "a pino", "13 h 29 min", "solstício de junho",
     "inverno", "verão", "06-21"),
    (0, 80.0, "23,7° N", "33,7°", "sul", "24 h 00 min", "solstício de junho",
     "inverno", "verão", "06-21"),
    (0, -80.0, "23,7° N", "−13,7°", "norte", "0 h 00 min", "solstício de junho",
     "inverno", "verão", "06-21"),
]

# Runs the cases in Node and prints what the page would show for each.
SCRIPT = """
const S = require(process.argv[1]);
const cases = JSON.parse(process.argv[2]);
const tilt = Number(process.argv[3]);
console.log(JSON.stringify(cases.map(([p, latitude]) => {
    const sun = S.declination(p, tilt);
    const seasons = S.seasons(p);
    return [p, latitude, S.formatLatitude(sun), S.formatAngle(S.noonHeight(latitude, sun)),
            S.noonSide(latitude, sun), S.formatDuration(S.dayLength(latitude, sun)),
            S.quarterPoint(p), seasons.south, seasons.north, S.dateValue(S.dateOf(p))];
})));
"""


def node():
    found = shutil.which("node") or shutil.which("nodejs")
    # A missing interpreter fails rather than skips, which would read as a pass.
    assert found, "node is missing: install nodejs (scripts/install-deps.sh)"
    return found


def run(script, *args):
    result = subprocess.run([node(), "-e", script, *args], capture_output=True, text=True,
                            check=True)
    return json.loads(result.stdout)


class SeasonsTest(unittest.TestCase):
    def test_the_table(self):
        shown = run(SCRIPT, SEASONS, json.dumps([c[:2] for c in CASES]), str(TILT))
        for expected, actual in zip(CASES, shown):
            with self.subTest(p=expected[0], latitude=expected[1]):
                self.assertEqual(tuple(actual), expected)

    def test_without_the_counter_turn_the_sun_stays_at_the_june_solstice(self):
        shown = run("""
            const S = require(process.argv[1]);
            const state = {precessionMotion: 0, precessionAngle: 180};
            const p = S.counterTurn(state);
            console.log(JSON.stringify([p, S.formatLatitude(S.declination(p, 23.7)),
                                        S.seasons(p).south]));
            """, SEASONS)
        self.assertEqual(shown, [0, "23,7° N", "inverno"])

    def test_formats_never_show_a_negative_zero(self):
        shown = run("""
            const S = require(process.argv[1]);
            console.log(JSON.stringify([S.formatLatitude(-0.04), S.formatLatitude(0.04),
                                        S.formatAngle(-0.04), S.formatDuration(59.6),
                                        S.formatDuration(0.4)]));
            """, SEASONS)
        self.assertEqual(shown, ["0,0°", "0,0°", "0,0°", "1 h 00 min", "0 h 00 min"])


if __name__ == "__main__":
    unittest.main()
