// SPDX-License-Identifier: GPL-3.0-or-later
// The page's astronomy (web/page/seasons.js) against a table of cases: the
// Sun's latitude, the season and quarter point, the date, and for a city the
// noon height and side and the day's length, as the page writes them.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import * as S from '../../../web/page/seasons.js';

const TILT = 23.7; // the model's tilt; the page reads it from the program

// What the page shows for a counter-turn P and a latitude:
// [P, latitude, Sun overhead at, noon height, side, day length, quarter, south, north, date].
const CASES = [
    [0, -15.78, '23,7° N', '50,5°', 'norte', '11 h 03 min', 'solstício de junho',
        'inverno', 'verão', '06-21'],
    [90, -15.78, '0,0°', '74,2°', 'norte', '12 h 00 min', 'equinócio de setembro',
        'primavera', 'outono', '09-20'],
    [180, -15.78, '23,7° S', '82,1°', 'sul', '12 h 57 min', 'solstício de dezembro',
        'verão', 'inverno', '12-21'],
    [270, -15.78, '0,0°', '74,2°', 'norte', '12 h 00 min', 'equinócio de março',
        'outono', 'primavera', '03-22'],
    [0, -30.03, '23,7° N', '36,3°', 'norte', '10 h 02 min', 'solstício de junho',
        'inverno', 'verão', '06-21'],
    [180, -3.10, '23,7° S', '69,4°', 'sul', '12 h 11 min', 'solstício de dezembro',
        'verão', 'inverno', '12-21'],
    // Rio de Janeiro and Fortaleza see the noon Sun on either side at the solstices.
    [0, -22.91, '23,7° N', '43,4°', 'norte', '10 h 34 min', 'solstício de junho',
        'inverno', 'verão', '06-21'],
    [180, -22.91, '23,7° S', '89,2°', 'sul', '13 h 26 min', 'solstício de dezembro',
        'verão', 'inverno', '12-21'],
    [0, -3.72, '23,7° N', '62,6°', 'norte', '11 h 47 min', 'solstício de junho',
        'inverno', 'verão', '06-21'],
    [180, -3.72, '23,7° S', '70,0°', 'sul', '12 h 13 min', 'solstício de dezembro',
        'verão', 'inverno', '12-21'],
    // Between the quarter points: the season goes on, no quarter point is named;
    // a whole turn later everything is as it was.
    [45, -15.78, '16,5° N', '57,7°', 'norte', '11 h 22 min', '', 'inverno', 'verão', '08-06'],
    [719, -15.78, '23,7° N', '50,5°', 'norte', '11 h 03 min', '', 'outono', 'primavera', '06-20'],
    // The Sun overhead, and the polar day and night beyond the polar circles.
    [0, 23.7, '23,7° N', '90,0°', 'a pino', '13 h 29 min', 'solstício de junho',
        'inverno', 'verão', '06-21'],
    [0, 80.0, '23,7° N', '33,7°', 'sul', '24 h 00 min', 'solstício de junho',
        'inverno', 'verão', '06-21'],
    [0, -80.0, '23,7° N', '−13,7°', 'norte', '0 h 00 min', 'solstício de junho',
        'inverno', 'verão', '06-21'],
];

function shown(p, latitude) {
    const sun = S.declination(p, TILT);
    const seasons = S.seasons(p);
    return [p, latitude, S.formatLatitude(sun), S.formatAngle(S.noonHeight(latitude, sun)),
        S.noonSide(latitude, sun), S.formatDuration(S.dayLength(latitude, sun)),
        S.quarterPoint(p), seasons.south, seasons.north, S.dateValue(S.dateOf(p))];
}

test('the table', async (t) => {
    for (const expected of CASES) {
        await t.test(`P ${expected[0]}, latitude ${expected[1]}`, () => {
            assert.deepEqual(shown(expected[0], expected[1]), expected);
        });
    }
});

test('without the counter-turn the Sun stays at the June solstice', () => {
    const p = S.counterTurn({precessionMotion: 0, precessionAngle: 180});
    assert.deepEqual([p, S.formatLatitude(S.declination(p, TILT)), S.seasons(p).south],
        [0, '23,7° N', 'inverno']);
});

test('formats never show a negative zero', () => {
    assert.deepEqual([S.formatLatitude(-0.04), S.formatLatitude(0.04), S.formatAngle(-0.04),
        S.formatDuration(59.6), S.formatDuration(0.4)],
    ['0,0°', '0,0°', '0,0°', '1 h 00 min', '0 h 00 min']);
});
