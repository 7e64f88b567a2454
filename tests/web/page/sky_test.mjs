// SPDX-License-Identifier: GPL-3.0-or-later
// The Sun in the city's sky (web/page/sky.js): where it rises and sets, the
// noon shadow, the days without one, the hour, where it stands now, and the
// plan it is drawn on.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import * as K from '../../../web/page/sky.js';
import {CITIES, declination, formatAngle} from '../../../web/page/seasons.js';
import {zenithDays} from '../../../web/page/shadow_days.js';

const TILT = 23.7; // the model's tilt; the page reads it from the program
const DAYS_PER_TURN = 360; // the orb's turn, in days; likewise the program's
const JUNE = 0;
const SEPTEMBER = 90;
const DECEMBER = 180;
const MARCH = 270;

function latitudeOf(name) {
    return CITIES.find((city) => city.name === name).latitude;
}

function shown(latitude, turn) {
    const sun = declination(turn, TILT);
    const day = K.sunriseSunset(latitude, sun);
    return [day.rise ? day.rise.direction : day.text, day.set ? day.set.direction : day.text,
        K.noonShadow(latitude, sun).text];
}

test('rising, setting and the noon shadow through the year', () => {
    const polar = 'no polo, o horizonte não tem direções';
    // [place, latitude, P, rises, sets, noon shadow of a 1 m stick].
    const cases = [
        ['Brasília', null, JUNE, '24,7° ao norte do leste', '24,7° ao norte do oeste',
            '82 cm, para o sul'],
        ['Brasília', null, SEPTEMBER, 'no leste', 'no oeste', '28 cm, para o sul'],
        ['Brasília', null, DECEMBER, '24,7° ao sul do leste', '24,7° ao sul do oeste',
            '14 cm, para o norte'],
        ['Brasília', null, MARCH, 'no leste', 'no oeste', '28 cm, para o sul'],
        ['Porto Alegre', null, JUNE, '27,7° ao norte do leste', '27,7° ao norte do oeste',
            '136 cm, para o sul'],
        ['Porto Alegre', null, DECEMBER, '27,7° ao sul do leste', '27,7° ao sul do oeste',
            '11 cm, para o sul'],
        ['Boa Vista', null, JUNE, '23,7° ao norte do leste', '23,7° ao norte do oeste',
            '38 cm, para o sul'],
        ['Boa Vista', null, DECEMBER, '23,7° ao sul do leste', '23,7° ao sul do oeste',
            '50 cm, para o norte'],
        ['equador', 0, SEPTEMBER, 'no leste', 'no oeste', 'sem sombra'],
        ['equador', 0, DECEMBER, '23,7° ao sul do leste', '23,7° ao sul do oeste',
            '44 cm, para o norte'],
        ['trópico do modelo', TILT, JUNE, '26,0° ao norte do leste', '26,0° ao norte do oeste',
            'sem sombra'],
        ['norte polar', 70, JUNE, 'o Sol não se põe', 'o Sol não se põe', '105 cm, para o norte'],
        ['norte polar', 70, DECEMBER, 'o Sol não nasce', 'o Sol não nasce', 'o Sol não nasce'],
        ['sul polar', -70, DECEMBER, 'o Sol não se põe', 'o Sol não se põe', '105 cm, para o sul'],
        ['polo Norte', 90, JUNE, 'o Sol não se põe', 'o Sol não se põe',
            '228 cm (' + polar + ')'],
        ['polo Norte', 90, SEPTEMBER, polar, polar, 'o Sol fica no horizonte'],
        ['polo Sul', -90, JUNE, 'o Sol não nasce', 'o Sol não nasce', 'o Sol não nasce'],
    ];
    for (const [place, given, turn, ...expected] of cases) {
        const latitude = given === null ? latitudeOf(place) : given;
        assert.deepEqual(shown(latitude, turn), expected, `${place}, P = ${turn}`);
    }
});

test('the rising and setting hour angles and azimuths', () => {
    const day = K.sunriseSunset(latitudeOf('Brasília'), declination(JUNE, TILT));
    assert.equal(day.kind, 'day');
    assert.equal(day.rise.hourAngle, -day.set.hourAngle);
    assert.equal(K.formatHour(day.rise.hourAngle), '06 h 29');
    assert.equal(K.formatHour(day.set.hourAngle), '17 h 31');
    assert.equal(K.formatAzimuth(day.rise.azimuth), '65,3°');
    assert.equal(K.formatAzimuth(day.set.azimuth), '294,7°');
    // On the horizon at both ends, by the altitude formula itself.
    for (const end of [day.rise, day.set]) {
        const at = K.sunPosition(latitudeOf('Brasília'), declination(JUNE, TILT), end.hourAngle);
        assert.ok(Math.abs(at.altitude) < 1e-9);
        assert.ok(Math.abs(at.azimuth - end.azimuth) < 1e-9);
    }
});

test('the days without a shadow', () => {
    // [latitude, dates, value]: a few days around each passage of the noon Sun
    // inside the model's tropics, one run of weeks near them (across the June
    // solstice at 23,7° N), none beyond the shadow's centimetre.
    const cases = [
        [latitudeOf('Brasília'), 'de ≈ 2 a 5 de novembro e de ≈ 4 a 7 de fevereiro',
            '11-02/11-05 02-04/02-07'],
        [latitudeOf('Manaus'), 'de ≈ 29 de setembro a ≈ 1 de outubro e de ≈ 11 a 13 de março',
            '09-29/10-01 03-11/03-13'],
        [0, 'de ≈ 21 a 23 de setembro e de ≈ 19 a 21 de março', '09-21/09-23 03-19/03-21'],
        [latitudeOf('São Paulo'), 'de ≈ 8 de dezembro a ≈ 3 de janeiro', '12-08/01-03'],
        [TILT, 'de ≈ 9 de junho a ≈ 3 de julho', '06-09/07-03'],
        [-24.2, 'de ≈ 17 a 25 de dezembro', '12-17/12-25'],
        [latitudeOf('Porto Alegre'), 'nunca', 'nunca'],
        [-24.3, 'nunca', 'nunca'],
        [90, 'nunca', 'nunca'],
    ];
    for (const [latitude, text, value] of cases) {
        const days = zenithDays(latitude, TILT, true, DAYS_PER_TURN);
        assert.deepEqual([days.text, days.value], [text, value], String(latitude));
    }
    // The days follow the tilt the program reports.
    assert.equal(zenithDays(-24.4, 24, true, DAYS_PER_TURN).value, '12-15/12-27');
    // Without the third motion the Sun stays at 23,7° N: every day or none.
    assert.deepEqual([latitudeOf('Brasília'), 23.5, TILT].map((latitude) =>
        zenithDays(latitude, TILT, false, DAYS_PER_TURN).text),
        ['nunca', 'todos os dias', 'todos os dias']);
});

test('the hour from the hour angle', () => {
    // [H, shown, value]: noon at 0, an hour for every 15 degrees to the west,
    // to the nearest minute, halves up.
    const cases = [[0, '12 h 00', '12:00'], [35, '14 h 20', '14:20'], [-90, '06 h 00', '06:00'],
        [90, '18 h 00', '18:00'], [180, '00 h 00', '00:00'], [-180, '00 h 00', '00:00'],
        [179.99, '00 h 00', '00:00'], [-0.125, '12 h 00', '12:00'], [-0.126, '11 h 59', '11:59'],
        [450, '18 h 00', '18:00']];
    for (const [hourAngle, text, value] of cases) {
        assert.deepEqual([K.formatHour(hourAngle), K.hourValue(hourAngle)], [text, value],
            String(hourAngle));
    }
});

test('where the Sun stands now', () => {
    const brasilia = latitudeOf('Brasília');
    // [latitude, Sun's latitude, H, altitude, azimuth, in words].
    const cases = [
        [brasilia, 0, 0, '74,2°', '0,0°', 'no norte'],
        [brasilia, 0, -45, '42,9°', '74,8°', '15,2° ao norte do leste'],
        [brasilia, 0, 45, '42,9°', '285,2°', '15,2° ao norte do oeste'],
        [brasilia, -TILT, 0, '82,1°', '180,0°', 'no sul'],
        [brasilia, TILT, 180, '−82,1°', '0,0°', 'no norte, abaixo do horizonte'],
        [10, 10, 0, '90,0°', null, 'a pino'],
        // Overhead as the stick's shadow has it: under 1 cm from 0,57° away.
        [10, 10.57, 0, '89,4°', null, 'a pino'],
        [10, 10.58, 0, '89,4°', '0,0°', 'no norte'],
        // Underfoot is no "a pino": Macapá at midnight on an equinox.
        [latitudeOf('Macapá'), 0, 180, '−90,0°', null, 'abaixo do horizonte, bem debaixo dos pés'],
        [10, -10, 180, '−90,0°', null, 'abaixo do horizonte, bem debaixo dos pés'],
        [10, -10.58, 180, '−89,4°', '180,0°', 'no sul, abaixo do horizonte'],
        [45, 0, 91, '−0,7°', '270,7°', '0,7° ao norte do oeste, abaixo do horizonte'],
        [45, 0, 90.1, '−0,1°', '270,1°', '0,1° ao norte do oeste, abaixo do horizonte'],
        [45, 0, 90.01, '0,0°', '270,0°', 'no oeste'],
        [-90, TILT, 30, '−23,7°', null,
            'abaixo do horizonte (no polo, o horizonte não tem direções)'],
        [0, 0, -45, '45,0°', '90,0°', 'no leste'],
        [45, 0, -90, '0,0°', '90,0°', 'no leste'],
        [-45, TILT, -60, '2,3°', '52,5°', '37,5° ao norte do leste'],
        [90, TILT, 30, '23,7°', null, 'no polo, o horizonte não tem direções'],
        [-90, 0, 30, '0,0°', null, 'no polo, o horizonte não tem direções'],
    ];
    for (const [latitude, sun, hourAngle, ...expected] of cases) {
        const at = K.sunPosition(latitude, sun, hourAngle);
        assert.deepEqual([formatAngle(at.altitude),
            at.azimuth === null ? null : K.formatAzimuth(at.azimuth), at.direction], expected,
            `${latitude}, ${sun}, ${hourAngle}`);
    }
});

test('an azimuth in words', () => {
    const cases = [[0, 'no norte'], [359.96, 'no norte'], [10, '10,0° a leste do norte'],
        [350, '10,0° a oeste do norte'], [45, 'no nordeste'], [135, 'no sudeste'],
        [225, 'no sudoeste'], [315, 'no noroeste'], [44.9, '44,9° a leste do norte'],
        [45.1, '44,9° ao norte do leste'], [114.7, '24,7° ao sul do leste'],
        [170, '10,0° a leste do sul'], [190, '10,0° a oeste do sul'],
        [294.7, '24,7° ao norte do oeste'], [-90, 'no oeste']];
    for (const [azimuth, words] of cases) {
        assert.equal(K.formatDirection(azimuth), words, String(azimuth));
    }
});

test('the day\'s path runs from rising to setting, highest at noon', () => {
    const brasilia = latitudeOf('Brasília');
    const sun = declination(DECEMBER, TILT);
    const path = K.dayPath(brasilia, sun, 48);
    const day = K.sunriseSunset(brasilia, sun);
    assert.equal(path.length, 49);
    assert.deepEqual([path[0].hourAngle, path[0].altitude, path[48].altitude],
        [day.rise.hourAngle, 0, 0]);
    assert.ok(Math.abs(path[0].azimuth - day.rise.azimuth) < 1e-9);
    assert.equal(path[24].hourAngle, 0);
    assert.ok(Math.abs(path[24].altitude - (90 - Math.abs(brasilia - sun))) < 1e-9);
    assert.ok(path.slice(1, -1).every((point) => point.altitude > 0));
    // Polar day goes round the whole sky; polar night has no path.
    const polarDay = K.dayPath(70, declination(JUNE, TILT), 48);
    assert.deepEqual([polarDay[0].hourAngle, polarDay[48].hourAngle], [-180, 180]);
    assert.ok(polarDay.every((point) => point.altitude > 0));
    assert.deepEqual(K.dayPath(70, declination(DECEMBER, TILT), 48), []);
});

test('the plan puts north up and east on the right: the morning Sun on the L side', () => {
    const layout = {cx: 100, cy: 100, radius: 90};
    const at = (name) => {
        const {azimuth} = K.CARDINALS.find((cardinal) => cardinal.name === name);
        return K.planPoint(0, azimuth, layout);
    };
    const near = (a, b) => Math.abs(a.x - b.x) < 1e-9 && Math.abs(a.y - b.y) < 1e-9;
    assert.ok(near(at('N'), {x: 100, y: 10}));
    assert.ok(near(at('L'), {x: 190, y: 100}));
    assert.ok(near(at('S'), {x: 100, y: 190}));
    assert.ok(near(at('O'), {x: 10, y: 100}));
    assert.ok(near(K.planPoint(90, 123, layout), {x: 100, y: 100}));
    assert.equal(K.planRadius(30, 90), 60);
    assert.equal(K.planRadius(60, 90), 30);
    // Below the horizon the Sun is drawn on its circle.
    assert.equal(K.planRadius(-20, 90), 90);
    // Brasília at every season: morning points on the L side, afternoon on the O side.
    for (const turn of [JUNE, SEPTEMBER, DECEMBER]) {
        for (const point of K.dayPath(latitudeOf('Brasília'), declination(turn, TILT), 12)) {
            const {x} = K.planPoint(point.altitude, point.azimuth, layout);
            if (point.hourAngle < -1e-9) {
                assert.ok(x > at('N').x, `P = ${turn}, H = ${point.hourAngle}`);
            } else if (point.hourAngle > 1e-9) {
                assert.ok(x < at('N').x, `P = ${turn}, H = ${point.hourAngle}`);
            }
        }
    }
    // In June the noon Sun of Brasília is drawn toward N, in December toward S.
    const noon = (turn) => K.sunPosition(latitudeOf('Brasília'), declination(turn, TILT), 0);
    assert.ok(K.planPoint(noon(JUNE).altitude, noon(JUNE).azimuth, layout).y < 100);
    assert.ok(K.planPoint(noon(DECEMBER).altitude, noon(DECEMBER).azimuth, layout).y > 100);
});

test('the day\'s path in words, for the drawing\'s description', () => {
    const pole = 'No polo, o horizonte não tem direções. ';
    // [latitude, P, description].
    const cases = [
        // The times as the day's length has them: 11 h 03 min and 12 h 57 min.
        [latitudeOf('Brasília'), JUNE, 'O Sol nasce 24,7° ao norte do leste às 06 h 29, ao ' +
            'meio-dia está a 50,5° de altura, ao norte, e se põe 24,7° ao norte do oeste às 17 h 32.'],
        [latitudeOf('Brasília'), DECEMBER, 'O Sol nasce 24,7° ao sul do leste às 05 h 32, ao ' +
            'meio-dia está a 82,1° de altura, ao sul, e se põe 24,7° ao sul do oeste às 18 h 29.'],
        [0, SEPTEMBER, 'O Sol nasce no leste às 06 h 00, ao meio-dia fica a pino e se põe no ' +
            'oeste às 18 h 00.'],
        [70, JUNE, 'O Sol não se põe: ao meio-dia está a 43,7° de altura, ao sul, e à ' +
            'meia-noite desce a 3,7° de altura.'],
        [70, DECEMBER, 'O Sol não nasce: ao meio-dia fica 3,7° abaixo do horizonte, ao sul.'],
        [90 - TILT, JUNE, 'O Sol não se põe: ao meio-dia está a 47,4° de altura, ao sul, e à ' +
            'meia-noite só toca o horizonte.'],
        [TILT - 90, JUNE, 'O Sol só toca o horizonte ao meio-dia, ao norte.'],
        [90, JUNE, pole + 'O Sol não se põe: dá a volta no céu sempre a 23,7° de altura.'],
        [90, SEPTEMBER, pole + 'O Sol dá a volta no céu rente ao horizonte.'],
        [-90, JUNE, pole + 'O Sol não nasce: fica o dia todo 23,7° abaixo do horizonte.'],
    ];
    for (const [latitude, turn, words] of cases) {
        assert.equal(K.describeDay(latitude, declination(turn, TILT)), words,
            `${latitude}, P = ${turn}`);
    }
});
