// SPDX-License-Identifier: GPL-3.0-or-later
// One rule for "no shadow" (web/page/shadow.js) wherever the page shows the
// noon Sun: the panel's side, the answer key's rows, the stick's shadow, the
// Sun now in the city's sky and its description, and the list of the days
// without a shadow, for every capital, latitudes typed, and every model day,
// with the third motion on and off.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import * as S from '../../../web/page/seasons.js';
import * as K from '../../../web/page/sky.js';
import {zenithDays} from '../../../web/page/shadow_days.js';
import {quarterRows, reading, readouts} from '../../../web/page/lesson_reading.js';
import {NO_SHADOW_CENTIMETRES, castsNoShadow, shadowLength} from '../../../web/page/shadow.js';

const DAYS = 360;
// The tilt as the program reports it: a float.
const REPORTED_TILT = Math.fround(23.7);
const QUARTER_DAYS = [0, 90, 180, 270];

// A state as the program writes it, with the counter-turn as drawn.
function state(day, moving) {
    return {day: String(day), precessionAngle: day, precessionMotion: moving ? 1 : 0,
        axialTilt: REPORTED_TILT, counterTurn: moving ? day : 0, dayOfTurn: day % DAYS,
        daysPerTurn: DAYS};
}

// What each part of the page says about the noon of one model day: whether
// it shows the Sun overhead with no shadow.
function overheadEverywhere(place, day, moving) {
    const current = state(day, moving);
    const tilt = S.modelTilt(current);
    const sun = S.declination(current.counterTurn, tilt);
    const shadow = K.noonShadow(place.latitude, sun);
    return {
        panel: readouts(reading(current, place))['noon-side'][0] === 'a pino',
        stick: shadow.text === 'sem sombra',
        skyNow: K.sunPosition(place.latitude, sun, 0).direction === 'a pino',
        description: K.describeDay(place.latitude, sun).includes('ao meio-dia fica a pino'),
        shadow: shadow,
    };
}

// Checks that every part agrees on every day, that the list holds exactly
// the days shown without a shadow, and that no shadow shown has a side and
// less than the shown centimetre. Returns the days without a shadow.
function checkAgreement(place, moving) {
    const tilt = S.modelTilt(state(0, moving));
    const list = zenithDays(place.latitude, tilt, moving, DAYS);
    const shownNone = [];
    for (let day = 0; day < DAYS; ++day) {
        const said = overheadEverywhere(place, day, moving);
        const where = `${place.name}, day ${day}, third motion ${moving ? 'on' : 'off'}`;
        assert.deepEqual([said.stick, said.skyNow, said.description],
            [said.panel, said.panel, said.panel], where);
        if (said.panel) {
            shownNone.push(day);
        }
        const {length, text} = said.shadow;
        assert.ok(!/^0 cm/.test(text), `${where}: ${text}`);
        if (length !== null && length > 0 && Math.abs(place.latitude) !== 90) {
            assert.ok(length >= NO_SHADOW_CENTIMETRES, `${where}: ${text}`);
        }
    }
    assert.deepEqual(list.days, shownNone, `${place.name}: the list`);
    // The runs cover the listed days, one after another round the turn.
    const covered = [];
    for (const [first, last] of list.runs) {
        for (let day = first; ; day = (day + 1) % DAYS) {
            covered.push(day);
            if (day === last) {
                break;
            }
        }
    }
    assert.deepEqual(covered.sort((a, b) => a - b), shownNone, `${place.name}: the runs`);
    assert.equal(list.text === 'nunca', shownNone.length === 0, place.name);
    return shownNone;
}

// The days of the turn, fractional, on which the noon Sun passes over the
// latitude: the counter-turns P with sin(tilt) cos P = sin(latitude).
function passages(latitude, tilt) {
    const ratio = Math.sin(latitude * Math.PI / 180) / Math.sin(tilt * Math.PI / 180);
    if (Math.abs(ratio) > 1) {
        return [];
    }
    const first = Math.acos(ratio) * 180 / Math.PI;
    return [first, DAYS - first];
}

test('the 27 capitals on all 360 days: one answer everywhere, and the list agrees', () => {
    const tilt = S.modelTilt(state(0, true));
    for (const city of S.CITIES) {
        const none = checkAgreement(city, true);
        // The model day nearest each passage shows no shadow.
        for (const passage of passages(city.latitude, tilt)) {
            const nearest = Math.round(passage) % DAYS;
            assert.ok(none.includes(nearest), `${city.name}, passage at ${passage}`);
        }
        const inside = Math.abs(city.latitude) < tilt;
        assert.equal(none.length > 0, inside, city.name);
        // The answer key's rows say what the panel says on the quarter days.
        const rows = quarterRows(city, tilt);
        QUARTER_DAYS.forEach((day, i) => {
            const r = reading(state(day, true), city);
            assert.deepEqual(rows[i].slice(3, 6), [r.heightText, r.sideText, r.lengthText],
                `${city.name}, day ${day}`);
        });
    }
});

test('typed latitudes on all 360 days, and the capitals with the third motion off', () => {
    for (let hundredths = -2500; hundredths <= 2500; hundredths += 7) {
        const latitude = hundredths / 100;
        checkAgreement({name: S.formatLatitude(latitude), latitude}, true);
    }
    for (const latitude of [90, -90, 66.3, -66.3, 23.7, -23.7, 24.27, -24.28]) {
        checkAgreement({name: String(latitude), latitude}, true);
    }
    // Without the third motion the Sun stands at 23,7° N every day: Brasília
    // never goes without a shadow; a place within the shadow's centimetre of
    // 23,7° N always does.
    for (const city of S.CITIES) {
        assert.deepEqual(checkAgreement(city, false), [], city.name);
    }
    assert.equal(zenithDays(-15.78, 23.7, false, DAYS).text, 'nunca');
    assert.equal(checkAgreement({name: '23,5° N', latitude: 23.5}, false).length, DAYS);
    assert.equal(zenithDays(23.5, 23.7, false, DAYS).text, 'todos os dias');
});

test('the shadow is none below 1 cm, measured on a 1 m stick', () => {
    // [Sun's height, no shadow]: 1 cm at 89,427°.
    const limit = 90 - Math.atan(NO_SHADOW_CENTIMETRES / 100) * 180 / Math.PI;
    const cases = [[90, true], [89.5, true], [limit + 1e-9, true], [limit - 1e-9, false],
        [89.4, false], [45, false], [0, false], [-89.9, false], [-90, false]];
    for (const [height, none] of cases) {
        assert.equal(castsNoShadow(height), none, String(height));
    }
    assert.ok(Math.abs(shadowLength(45) - 100) < 1e-9);
    assert.ok(Math.abs(shadowLength(limit) - 1) < 1e-9);
});
