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
        'primavera', 'outono', '09-22'],
    [180, -15.78, '23,7° S', '82,1°', 'sul', '12 h 57 min', 'solstício de dezembro',
        'verão', 'inverno', '12-21'],
    [270, -15.78, '0,0°', '74,2°', 'norte', '12 h 00 min', 'equinócio de março',
        'outono', 'primavera', '03-20'],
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
    [45, -15.78, '16,5° N', '57,7°', 'norte', '11 h 22 min', '', 'inverno', 'verão', '08-07'],
    [719, -15.78, '23,7° N', '50,5°', 'norte', '11 h 03 min', '', 'outono', 'primavera', '06-20'],
    // The Sun overhead, and the polar day and night beyond the polar circles.
    [0, 23.7, '23,7° N', '90,0°', 'a pino', '13 h 29 min', 'solstício de junho',
        'inverno', 'verão', '06-21'],
    [0, 80.0, '23,7° N', '33,7°', 'sul', '24 h 00 min', 'solstício de junho',
        'inverno', 'verão', '06-21'],
    [0, -80.0, '23,7° N', '−13,7°', 'norte', '0 h 00 min', 'solstício de junho',
        'inverno', 'verão', '06-21'],
    // At the poles on an equinox the Sun's latitude is 0: neither polar day
    // nor polar night, and no side at noon.
    [90, 90, '0,0°', '0,0°', 'polo', '12 h 00 min', 'equinócio de setembro',
        'primavera', 'outono', '09-22'],
    [270, -90, '0,0°', '0,0°', 'polo', '12 h 00 min', 'equinócio de março',
        'outono', 'primavera', '03-20'],
    [180, 90, '23,7° S', '−23,7°', 'polo', '0 h 00 min', 'solstício de dezembro',
        'verão', 'inverno', '12-21'],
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

test('the noon side is "a pino" exactly when a 1 m stick has a shadow under 1 cm', () => {
    // [latitude, Sun's latitude, side]: the Sun 0,57° from overhead leaves a
    // shadow of 0,99 cm, 0,58° one of 1,01 cm, on either side of the zenith.
    const cases = [[23.75, 23.7, 'a pino'], [0.05, 0, 'a pino'], [10.57, 10, 'a pino'],
        [10.58, 10, 'sul'], [10, 10.57, 'a pino'], [10, 10.58, 'norte'],
        [-15.78, -15.21, 'a pino'], [-15.78, -15.2, 'norte'], [-15.78, -16.36, 'sul'],
        [-0.3, 0.27, 'a pino'], [-80, 10, 'norte'], [90, 23.7, 'polo']];
    for (const [latitude, sun, side] of cases) {
        assert.equal(S.noonSide(latitude, sun), side, `${latitude}, ${sun}`);
    }
    assert.deepEqual(['norte', 'sul', 'a pino', 'polo'].map(S.formatNoonSide),
        ['ao norte', 'ao sul', 'a pino', 'sem lado (no polo)']);
});

test('the tilt the program reports as a float is used as the decimal it was written as', () => {
    assert.equal(S.modelTilt({axialTilt: Math.fround(23.7)}), 23.7);
    assert.equal(S.modelTilt({axialTilt: '23.700000762939453'}), 23.7);
    assert.deepEqual([0.1, 24, 23.44, 1e-7, -5.5].map((v) => S.floatDecimal(Math.fround(v))),
        [0.1, 24, 23.44, 1e-7, -5.5]);
    // Exact halves then round as a hand calculation does: Recife and São
    // Paulo at the June and December solstices, and typed latitudes whose
    // sums come out of binary arithmetic a hair below the half.
    const tilt = S.modelTilt({axialTilt: Math.fround(23.7)});
    const heights = [[-8.05, 0], [-8.05, 180], [-23.55, 0], [-23.55, 180], [-89.85, 0],
        [-89.85, 180]].map(([latitude, p]) =>
        S.formatAngle(S.noonHeight(latitude, S.declination(p, tilt))));
    assert.deepEqual(heights, ['58,3°', '74,4°', '42,8°', '89,9°', '−23,6°', '23,9°']);
});

test('the sunrise, the sunset and the day\'s length agree to the minute', () => {
    // [latitude, P, rise, set, length]: Brasília's June day is 662,99 min long.
    const cases = [[-15.78, 0, 389, 1052, 663], [-15.78, 180, 332, 1109, 777],
        [0, 90, 360, 1080, 720], [-30.03, 0, 419, 1021, 602], [70, 0, 0, 1440, 1440],
        [-70, 0, 720, 720, 0]];
    for (const [latitude, p, rise, set, length] of cases) {
        const sun = S.declination(p, TILT);
        const times = S.sunTimes(latitude, sun);
        assert.deepEqual([times.rise, times.set, times.length], [rise, set, length],
            `${latitude}, ${p}`);
        assert.equal(S.formatDuration(S.dayLength(latitude, sun)),
            S.formatDuration(times.set - times.rise));
    }
    // Over a fine range of latitudes and days, whatever the halves do.
    for (let latitude = -66; latitude <= 66; latitude += 0.37) {
        for (let p = 0; p < 360; p += 7) {
            const sun = S.declination(p, TILT);
            const times = S.sunTimes(latitude, sun);
            assert.equal(S.formatDuration(times.set - times.rise),
                S.formatDuration(S.dayLength(latitude, sun)), `${latitude}, ${p}`);
            assert.ok(Math.abs(times.rise - (720 - S.dayLength(latitude, sun) / 2)) <= 1);
        }
    }
});

test('only between the real tropic and the model\'s is the Sun overhead in the model alone', () => {
    // [latitude, in the band]: São Paulo lies in it, Rio de Janeiro does not.
    const cases = [[-23.55, true], [23.55, true], [-23.7, true], [23.7, true],
        [-23.44, false], [23.45, true], [-23.71, false], [-22.91, false], [0, false],
        [-90, false]];
    for (const [latitude, inBand] of cases) {
        assert.equal(S.overheadOnlyInModel(latitude, TILT), inBand, String(latitude));
        assert.equal(S.overheadOnlyInModelNote(latitude, TILT) !== '', inBand, String(latitude));
    }
    // The band follows the tilt the program reports.
    assert.equal(S.overheadOnlyInModel(-23.8, 24), true);
    assert.equal(S.overheadOnlyInModelNote(-23.55, TILT),
        'Aqui o Sol de verdade nunca fica a pino: os trópicos da Terra estão em 23,44° N e ' +
        '23,44° S. No modelo, com o eixo inclinado 23,7°, o Sol fica a pino também aqui.');
    // Under a typed latitude.
    assert.equal(S.overheadOnlyInModelNote(23.6, TILT, true),
        'Nessa latitude o Sol de verdade nunca fica a pino: os trópicos da Terra estão em ' +
        '23,44° N e 23,44° S. No modelo, com o eixo inclinado 23,7°, o Sol fica a pino nela ' +
        'também.');
});

test('the Sun over the equator is named so', () => {
    assert.deepEqual([S.formatSunLatitude(S.declination(90, TILT)),
        S.formatSunLatitude(S.declination(270, TILT)), S.formatSunLatitude(-23.7)],
    ['0,0° (equador)', '0,0° (equador)', '23,7° S']);
    assert.ok(Object.is(S.declination(270, TILT), 0));
});

test('formats never show a negative zero', () => {
    assert.deepEqual([S.formatLatitude(-0.04), S.formatLatitude(0.04), S.formatAngle(-0.04),
        S.formatDuration(59.6), S.formatDuration(0.4)],
    ['0,0°', '0,0°', '0,0°', '1 h 00 min', '0 h 00 min']);
});
