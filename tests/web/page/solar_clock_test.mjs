// SPDX-License-Identifier: GPL-3.0-or-later
// The solar noon, the sunrise and the sunset on a capital's clock
// (web/page/solar_clock.js).
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {CAPITAL_CLOCKS, capitalClock, clockDay, clockValue, formatClock, formatMinutes,
    formatZone, longitudeMinutes, solarNoonClock} from '../../../web/page/solar_clock.js';
import {CITIES, dayLength} from '../../../web/page/seasons.js';

test('every capital of the panel has its longitude and its legal time', () => {
    assert.deepEqual(CAPITAL_CLOCKS.map((c) => c.name), CITIES.map((c) => c.name));
    const zones = {};
    for (const city of CAPITAL_CLOCKS) {
        (zones[city.utcOffset] = zones[city.utcOffset] || []).push(city.state);
        // Brazil lies between 34 and 74 degrees west.
        assert.ok(city.longitude < -34 && city.longitude > -74, city.name);
    }
    assert.deepEqual(zones[-5], ['AC']);
    assert.deepEqual(zones[-4].sort(), ['AM', 'MS', 'MT', 'RO', 'RR']);
    assert.equal(zones[-3].length, 21);
    assert.equal(formatZone(-4), 'UTC−4');
});

test('solar noon on the clock: the longitude, the zone and the equation of time', () => {
    // [capital, day, month, minutes of longitude, clock]
    const cases = [
        // 12 h 00 + 11,7 min + 14,2 min.
        ['Brasília', 11, 2, 11.7, '12:26'],
        ['Brasília', 3, 11, 11.7, '11:55'],
        // The far east and the far south of the UTC−3 zone.
        ['João Pessoa', 14, 5, -40.6, '11:16'],
        ['Porto Alegre', 26, 7, 24.9, '12:31'],
        // A northern capital, UTC−4.
        ['Boa Vista', 11, 2, 2.7, '12:17'],
        // On the eastern edge of the UTC−4 zone, beside UTC−3 states: its noon
        // comes early on the clock.
        ['Campo Grande', 14, 5, -21.5, '11:35'],
        // Acre, alone in UTC−5.
        ['Rio Branco', 3, 11, -28.8, '11:15'],
    ];
    for (const [name, day, month, minutes, clock] of cases) {
        const city = capitalClock(name);
        assert.ok(Math.abs(longitudeMinutes(city.longitude, city.utcOffset) - minutes) < 0.05,
            name);
        assert.equal(clockValue(solarNoonClock(city, {day, month})), clock, `${name} ${day}/${month}`);
    }
    assert.equal(formatClock(solarNoonClock(capitalClock('Brasília'), {day: 11, month: 2})),
        '12 h 26');
    assert.equal(capitalClock('a latitude digitada'), null);
});

test('the clock\'s sunrise and sunset agree with its noon and the panel\'s day length', () => {
    const brasilia = capitalClock('Brasília');
    const date = {day: 21, month: 12};
    const minutes = dayLength(-15.78, -23.7);
    const day = clockDay(brasilia, date, minutes);
    assert.ok(Math.abs((day.rise + day.set) / 2 - day.noon) < 1e-9);
    assert.ok(Math.abs(day.set - day.rise - minutes) < 1e-9);
    assert.deepEqual([clockValue(day.rise), clockValue(day.noon), clockValue(day.set)],
        ['05:41', '12:10', '18:38']);
    // Polar day and night: no ends.
    assert.deepEqual(clockDay(brasilia, date, 0).rise, null);
    assert.deepEqual(clockDay(brasilia, date, 1440).set, null);
});

test('clock times and minutes as the page writes them', () => {
    for (const [minutes, value] of [[0, '00:00'], [725.9, '12:06'], [1439.6, '00:00'],
        [-0.4, '00:00'], [-1, '23:59'], [719.5, '12:00']]) {
        assert.equal(clockValue(minutes), value, String(minutes));
    }
    assert.equal(formatMinutes(11.72), '11,7 min');
    assert.equal(formatMinutes(-14.2), '−14,2 min');
    assert.equal(formatMinutes(-0.01), '0,0 min');
});
