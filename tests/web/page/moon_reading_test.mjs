// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon's reading of a state (web/page/moon_reading.js): the lit side in
// words with a crescent's letter, the drawing's words at the day's sunset,
// the calendar's rows and the steps' days.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import * as R from '../../../web/page/moon_reading.js';

// [angle of the lit limb, lit share, words]
const SIDES = [
    [-90, 0.1, 'com a parte iluminada à esquerda, como um C'],
    [-135, 0.2, 'com a parte iluminada embaixo, à esquerda, como um C'],
    [180, 0.05, 'com a parte iluminada embaixo, deitada como um barco'],
    [170, 0.05, 'com a parte iluminada embaixo, deitada como um barco'],
    [90, 0.3, 'com a parte iluminada à direita, como um D'],
    [135, 0.3, 'com a parte iluminada embaixo, à direita, como um D'],
    [0, 0.2, 'com a parte iluminada em cima'],
    [-90, 0.8, 'com a parte iluminada à esquerda'],
    [180, 0.5, 'com a parte iluminada embaixo'],
];

test('the lit side in words, a crescent named by its letter', () => {
    for (const [angle, lit, words] of SIDES) {
        assert.equal(R.litSideWords(angle, lit), words, `${angle}, ${lit}`);
    }
});

// A state as the program exports it: Brasília's model at midnight, a waxing
// crescent on a day that starts 20 degrees past new Moon.
function state(overrides = {}) {
    return Object.assign({
        day: '130', dayOfTurn: 130, daysPerTurn: 360, hourAngle: 180, counterTurn: 130,
        axialTilt: 23.7000008, precessionMotion: 1, orbitMotion: 1,
        moonElongation: 20, moonHourAngle: 160, moonLatitude: -10, moonMonth: 32.13,
        moonDayStartElongation: 20, sunRadius: 4, earthRadius: 6, moonRadius: 1.2,
        earthOrbitRadius: 100, moonOrbitRadius: 40,
    }, overrides);
}
const BRASILIA = {city: {name: 'Brasília', latitude: -15.78}};

test('the drawing\'s words are the sunset\'s, whatever the hour of the day they are read', () => {
    const midnight = state();
    const day = R.moonDay(midnight, BRASILIA, R.moonNow(midnight, BRASILIA.city));
    assert.match(day.drawing.title, /^A Lua vista de Brasília: Lua crescente$/);
    assert.match(day.drawing.description,
        /^Lua crescente, \d+ % iluminada\. Ao pôr do Sol, às 1[78] h \d\d, a Lua está a [\d,]+° de altura, .*oeste, com a parte iluminada /);
    // The same day six hours on (the Moon a quarter of a day's gain further).
    const later = state({hourAngle: -90, moonHourAngle: -90 - 20 - 360 / 32.13 / 4,
        moonElongation: 20 + 360 / 32.13 / 4});
    const again = R.moonDay(later, BRASILIA, R.moonNow(later, BRASILIA.city));
    assert.equal(again.drawing.description, day.drawing.description);
});

test('the calendar\'s rows by phase, and the steps\' days from them', () => {
    const s = state({moonDayStartElongation: 85, moonElongation: 86});
    const day = R.moonDay(s, BRASILIA, R.moonNow(s, BRASILIA.city));
    assert.deepEqual(day.rows.map((row) => row.phase), ['new', 'first', 'full', 'last']);
    const first = day.rows.find((row) => row.phase === 'first');
    // The quarter falls today (85 + 11,2 > 90): the next one is a month on.
    assert.equal(first.day, String(130 + Math.floor((360 + 5) / (360 / 32.13))));
    for (const row of day.rows) {
        assert.equal(row.dayOfTurn, Number(row.day) % 360);
    }
    assert.equal(R.MOON_STEPS['moon-phases'].jump(s), day.rows[0].dayOfTurn);
    assert.equal(R.MOON_STEPS['moon-eclipses'].jump(s), day.rows[2].dayOfTurn);
    assert.equal(day.readouts['moon-month'][1], '32.13');
});
