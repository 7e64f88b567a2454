// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon from the model's geometry (web/page/moon.js): its phase and name,
// the lit fraction and age, how the frame's near Sun lights it, how the disc
// stands in a southern, an equatorial and a northern sky, its rising and
// setting, the calendar of the next phases and the model's eclipses.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import * as M from '../../../web/page/moon.js';
import * as Sky from '../../../web/page/sky.js';

const TILT = 23.7; // the model's tilt; the page reads it from the program
const DAYS_PER_TURN = 360; // likewise
const D = Math.PI / 180;
// The frame's sizes and distances, as the program exports them (floats).
const SCENE_STATE = {sunRadius: 4, earthRadius: 6, moonRadius: Math.fround(1.2),
    earthOrbitRadius: 100, moonOrbitRadius: 40};
const SCENE = M.sceneOf(SCENE_STATE);
// The months the program reports with the third motion on and off.
const MONTH_ON = 360 / (360 / 29.5 - 1);
const MONTH_OFF = 29.5;

test('the phase is named in eight bands, the principal ones a model day either side', () => {
    const cases = [
        [0, 'Lua nova', true], [12.4, 'Lua nova', true], [12.5, 'Lua crescente', false],
        [45, 'Lua crescente', false], [77.4, 'Lua crescente', false],
        [77.5, 'Quarto crescente', true], [90, 'Quarto crescente', true],
        [102.4, 'Quarto crescente', true], [102.5, 'Lua crescente gibosa', false],
        [167.5, 'Lua cheia', true], [180, 'Lua cheia', true], [192.5, 'Lua minguante gibosa', false],
        [270, 'Quarto minguante', true], [300, 'Lua minguante', false],
        [347.4, 'Lua minguante', false], [347.5, 'Lua nova', true], [359.99, 'Lua nova', true],
        [-90, 'Quarto minguante', true], [450, 'Quarto crescente', true],
    ];
    for (const [elongation, name, principal] of cases) {
        assert.deepEqual([M.phase(elongation).name, M.phase(elongation).principal],
            [name, principal], 'E = ' + elongation);
    }
    // Every day a jump can land on, with either month, bears the phase's name.
    for (const month of [MONTH_ON, MONTH_OFF]) {
        for (const target of M.PRINCIPAL_PHASES) {
            const earliest = target - 360 / month + 1e-9;
            assert.equal(M.phase(earliest).name, M.phase(target).name, 'month ' + month);
        }
    }
    assert.deepEqual([10, 179.9, 180, 359].map(M.waxing), [true, true, false, false]);
});

test('the lit fraction as the sky shows it, and the age', () => {
    const cases = [
        [0, '0 % iluminada', 0], [45, '15 % iluminada', 15], [90, '50 % iluminada', 50],
        [103.9, '62 % iluminada', 62], [180, '100 % iluminada', 100],
        [270, '50 % iluminada', 50], [315, '15 % iluminada', 15],
    ];
    for (const [elongation, text, value] of cases) {
        const lit = M.litFraction(elongation);
        assert.deepEqual([M.formatLit(lit), M.percentValue(lit)], [text, value], 'E = ' + elongation);
    }
    const ages = [[0, MONTH_ON, '0,0 dia'], [90, MONTH_ON, '8,0 dias'],
        [180, MONTH_OFF, '14,8 dias'], [22, MONTH_OFF, '1,8 dia'], [359.9, MONTH_ON, '32,1 dias']];
    for (const [elongation, month, text] of ages) {
        assert.equal(M.formatDays(M.moonAge(elongation, month)), text, 'E = ' + elongation);
    }
});

test('the frame\'s near Sun lights its Moon more than the sky\'s far one', () => {
    assert.deepEqual(SCENE, {sunRadius: 4, earthRadius: 6, moonRadius: 1.2,
        earthOrbitRadius: 100, moonOrbitRadius: 40});
    const g = M.frameGeometry(SCENE, MONTH_ON);
    assert.equal(g.ratio, 2.5);
    assert.equal(M.percentValue(g.litAtQuarter), 69);
    assert.equal(Math.round(g.halfLitElongation), 66);
    assert.equal(Math.round(g.daysBeforeQuarter), 2);
    // Half lit where the Earth sees the Moon square to the Sun's light.
    assert.ok(Math.abs(M.frameLitFraction(g.halfLitElongation, SCENE) - 0.5) < 1e-12);
    assert.deepEqual([0, 180].map((e) => M.frameLitFraction(e, SCENE)), [0, 1]);
    // With the Sun far away the frame's Moon shows the sky's phases.
    const far = Object.assign({}, SCENE, {earthOrbitRadius: 4e6});
    for (const e of [30, 90, 150, 250]) {
        assert.ok(Math.abs(M.frameLitFraction(e, far) - M.litFraction(e)) < 1e-4, 'E = ' + e);
    }
    assert.equal(M.frameGeometryNote(SCENE, MONTH_ON),
        'No modelo, o Sol está só 2,5 vezes mais longe que a Lua: vista da Terra, a Lua do ' +
        'quadro fica 69 % iluminada no quarto crescente e meio iluminada a 66° do Sol, cerca ' +
        'de 2 dias antes do quarto.');
});

// The Sun and the Moon on the model's ecliptic at longitudes sunLongitude and
// sunLongitude + elongation (the Moon's orbit lies in the Earth's), as
// {latitude, rightAscension}, from the tilt.
function onEcliptic(longitude) {
    const l = longitude * D, e = TILT * D;
    return {latitude: Math.asin(Math.sin(e) * Math.sin(l)) / D,
        rightAscension: Math.atan2(Math.cos(e) * Math.sin(l), Math.cos(l)) / D};
}

// The Sun at the Sun's hour angle h and the Moon elongation degrees east of it.
function skyAt(sunLongitude, elongation, sunHourAngle) {
    const sun = onEcliptic(sunLongitude), moon = onEcliptic(sunLongitude + elongation);
    return {
        sun: {latitude: sun.latitude, hourAngle: sunHourAngle},
        moon: {latitude: moon.latitude,
            hourAngle: sunHourAngle - (moon.rightAscension - sun.rightAscension)},
    };
}

// The Sun on the horizon: setting (in the evening) or rising.
function sunOnHorizon(latitude, sunLongitude, setting) {
    const half = Sky.sunriseSunset(latitude, onEcliptic(sunLongitude).latitude).halfDay;
    return setting ? half : -half;
}

test('the crescent\'s lit limb faces the Sun as each city\'s sky turns it', () => {
    // The waxing crescent at dusk and the waning one at dawn, 45° from the
    // Sun, through the model's year.
    const places = [['Porto Alegre', -30.03], ['Brasília', -15.78], ['equador', 0],
        ['Lisboa', 38.72]];
    for (const sunLongitude of [0, 90, 180, 270]) {
        for (const [place, latitude] of places) {
            const label = place + ', Sol em ' + sunLongitude;
            const dusk = skyAt(sunLongitude, 45, sunOnHorizon(latitude, sunLongitude, true));
            const dawn = skyAt(sunLongitude, -45, sunOnHorizon(latitude, sunLongitude, false));
            const evening = M.litLimbAngle(latitude, dusk.moon, dusk.sun);
            const morning = M.litLimbAngle(latitude, dawn.moon, dawn.sun);
            // Both crescents are lit from below, toward the Sun under the horizon.
            assert.ok(Math.abs(evening) > 90 && Math.abs(morning) > 90, label);
            if (latitude < -20) {
                // Far south: the waxing crescent lit on its left (a C), the waning on its right.
                assert.ok(evening < 0 && morning > 0, label + ': ' + evening + ', ' + morning);
            } else if (latitude > 20) {
                assert.ok(evening > 0 && morning < 0, label + ': ' + evening + ', ' + morning);
            } else if (latitude === 0) {
                // On its back, within a little more than the tilt of straight below.
                assert.ok(180 - Math.abs(evening) < TILT + 10, label + ': ' + evening);
            }
        }
    }
    // At the June solstice the year's extremes of each: Porto Alegre's crescent
    // is a C lying on its left, the equator's on its back, Lisbon's a D.
    const june = (latitude) => {
        const at = skyAt(90, 45, sunOnHorizon(latitude, 90, true));
        return M.discOrientation(latitude, 45, at.moon, at.sun);
    };
    assert.deepEqual([-30.03, 0, 38.72].map((latitude) => june(latitude).side),
        ['embaixo, à esquerda', 'embaixo', 'embaixo, à direita']);
    const angles = [[0, 'em cima'], [30, 'em cima, à direita'], [90, 'à direita'],
        [-90, 'à esquerda'], [180, 'embaixo'], [-160, 'embaixo'], [-150, 'embaixo, à esquerda']];
    for (const [angle, side] of angles) {
        assert.equal(M.litSide(angle), side, String(angle));
    }
    const full = M.discOrientation(-15.78, 180, {latitude: 0, hourAngle: 0},
        {latitude: 0, hourAngle: 180});
    assert.deepEqual([full.lit, full.waxing], [1, false]);
});

test('the Moon rises, crosses the meridian and sets by sky.js\'s rule', () => {
    // [case, Sun's longitude, elongation, latitude, rise, transit, set, rise's direction].
    const cases = [
        ['full Moon at an equinox', 0, 180, -15.78, '18 h 00', '00 h 00', '06 h 00', 'no leste'],
        ['new Moon at an equinox', 180, 0, 38.72, '06 h 00', '12 h 00', '18 h 00', 'no leste'],
        ['first quarter, Sun at the June solstice', 90, 90, 0, '12 h 00', '18 h 00', '00 h 00',
            'no leste'],
        ['first quarter at an equinox, Brasília', 0, 90, -15.78, '12 h 29', '18 h 00', '23 h 31',
            '24,7° ao norte do leste'],
    ];
    for (const [name, sunLongitude, elongation, latitude, rise, transit, set, direction] of cases) {
        const at = skyAt(sunLongitude, elongation, 37); // any moment of the day
        const times = M.moonriseMoonset(latitude, at.moon, at.sun.hourAngle);
        assert.deepEqual([times.rise.time, times.transit.time, times.set.time,
            times.rise.direction], [rise, transit, set, direction], name);
        // At the moment of its rising the Moon stands on the horizon.
        const then = skyAt(sunLongitude, elongation, times.rise.hourAngle);
        assert.ok(Math.abs(M.moonPosition(latitude, then.moon).altitude) < 1e-9, name);
    }
    const polar = skyAt(0, 90, 0);
    assert.equal(M.moonriseMoonset(80, polar.moon, 0).text, 'a Lua não se põe');
    assert.equal(M.moonriseMoonset(-80, polar.moon, 0).text, 'a Lua não nasce');
    const now = M.moonPosition(-15.78, {latitude: -15.78, hourAngle: 0});
    assert.deepEqual([Math.round(now.altitude), now.direction], [90, 'a pino']);
});

// The program's state at the start of a day: the elongation then, as the
// program gives it (E = moonAngle − counter-turn + 90).
function stateOn(day, month, dayStartElongation) {
    return {day: String(day), moonMonth: month, moonDayStartElongation: dayStartElongation,
        daysPerTurn: DAYS_PER_TURN};
}

test('the calendar gives the day each phase falls on, where the date control jumps', () => {
    // After a reset: first quarter, with every motion on.
    const reset = M.phaseCalendar(stateOn(0, MONTH_ON, 90));
    assert.deepEqual(reset.map((p) => [p.name, p.day, p.dayOfTurn, p.dateText]), [
        ['Lua nova', '24', 24, '≈ 16 de julho'],
        ['Quarto crescente', '32', 32, '≈ 24 de julho'],
        ['Lua cheia', '8', 8, '≈ 29 de junho'],
        ['Quarto minguante', '16', 16, '≈ 8 de julho'],
    ]);
    assert.equal(M.phaseToday(stateOn(0, MONTH_ON, 90)), 'Quarto crescente');
    assert.equal(M.phaseToday(stateOn(0, MONTH_ON, 100)), null);
    // Far on, past a whole turn and past 2^53 days.
    const late = M.phaseCalendar(stateOn('9007199254740993', MONTH_OFF, 175));
    assert.deepEqual(late.map((p) => p.day),
        ['9007199254741008', '9007199254741015', '9007199254741022', '9007199254741000']);
    // For any day's start, each phase's day starts less than a day's gain
    // before the phase, and no day between today and it does.
    for (const month of [MONTH_ON, MONTH_OFF]) {
        const gain = 360 / month;
        for (let start = 0; start < 360; start += 7.3) {
            for (const p of M.phaseCalendar(stateOn(355, month, start))) {
                const short = (k) => ((p.elongation - (start + k * gain)) % 360 + 360) % 360;
                assert.ok(p.inDays >= 1 && short(p.inDays) < gain, 'start ' + start);
                for (let k = 1; k < p.inDays; ++k) {
                    assert.ok(short(k) >= gain, 'start ' + start + ', day ' + k);
                }
                assert.equal(p.dayOfTurn, (355 + p.inDays) % DAYS_PER_TURN);
            }
        }
    }
});

test('the model\'s sizes make every solar eclipse annular and every lunar one total', () => {
    const f = M.eclipseFacts(SCENE);
    assert.deepEqual([f.moonDiameter.toFixed(1), f.sunDiameter.toFixed(1), f.solar, f.lunar],
        ['4.0', '4.9', 'anular', 'total']);
    assert.equal(f.earthLargerThanSun, true);
    // A Moon seen larger than the Sun would cover it; a Sun far larger than the
    // Earth narrows its shadow short of a small Moon's path.
    assert.equal(M.eclipseFacts(Object.assign({}, SCENE, {moonRadius: 2})).solar, 'total');
    const sky = M.eclipseFacts({sunRadius: 109, earthRadius: 1, moonRadius: 0.27,
        earthOrbitRadius: 23500, moonOrbitRadius: 60});
    assert.equal(sky.earthLargerThanSun, false);
    assert.deepEqual(M.eclipseNotes(SCENE), {
        solar: 'Vista da superfície da Terra, a Lua do modelo (cerca de 4,0°) parece menor que ' +
            'o Sol do modelo (cerca de 4,9°): cada eclipse do Sol seria anular, com um anel de ' +
            'Sol em volta da Lua.',
        lunar: 'A Terra do modelo é maior que o seu Sol: a sombra da Terra se alarga para trás, ' +
            'e cada eclipse da Lua seria total.',
    });
});

test('the Moon for the program\'s state and a city at once', () => {
    // After a reset: 06 h 00 at the June solstice, first quarter, the Moon on
    // the equator and under the far side of the Earth.
    const state = {moonElongation: 90, moonMonth: MONTH_ON, moonLatitude: 0, moonHourAngle: 180,
        hourAngle: -90, counterTurn: 0, axialTilt: Math.fround(TILT)};
    const at = M.moonAt(state, -15.78);
    assert.deepEqual([at.phase.name, at.litText, at.litValue, at.ageText, at.times.transit.time,
        at.times.rise.time, at.times.set.time, Math.round(at.position.altitude)],
    ['Quarto crescente', '50 % iluminada', 50, '8,0 dias', '18 h 00', '12 h 00', '00 h 00', -74]);
    assert.equal(at.disc.waxing, true);
});
