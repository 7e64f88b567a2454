// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar date of a point of the orb's turn (web/page/calendar.js).
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {dateOfTurn, dateOfDay, formatDate, dateValue} from '../../../web/page/calendar.js';

const DAYS_PER_TURN = 360; // the model's year; the page reads it from the program

test('the quarter points fall on their dates and the turn between them is linear', () => {
    // [P, date]; 15, 45, 75, 225, 285, 315 and 345 fall on half days, which go up.
    const cases = [
        [0, '06-21'], [15, '07-07'], [45, '08-07'], [75, '09-07'], [90, '09-22'],
        [135, '11-06'], [180, '12-21'], [225, '02-04'], [270, '03-20'], [285, '04-05'],
        [315, '05-06'], [345, '06-06'], [359, '06-20'], [359.6, '06-21'], [360, '06-21'],
        [-90, '03-20'], [719, '06-20'], [89.5, '09-21'], [89.7, '09-22'], [269.4, '03-19'],
    ];
    for (const [turn, expected] of cases) {
        assert.equal(dateValue(dateOfTurn(turn)), expected, `P = ${turn}`);
    }
});

test('the date as the panel writes it', () => {
    assert.deepEqual(dateOfTurn(0), {day: 21, month: 6, monthName: 'junho'});
    assert.equal(formatDate(dateOfTurn(180)), '≈ 21 de dezembro');
    assert.equal(formatDate(dateOfTurn(270)), '≈ 20 de março');
});

test('the model\'s 360 days skip six calendar dates and show 4 February twice', () => {
    const shown = new Map();
    for (let day = 0; day < DAYS_PER_TURN; day += 1) {
        const value = dateValue(dateOfDay(day, DAYS_PER_TURN));
        shown.set(value, (shown.get(value) || 0) + 1);
    }
    const twice = [...shown].filter(([, n]) => n > 1).map(([value]) => value);
    assert.deepEqual(twice, ['02-04']);
    assert.equal(shown.get('02-04'), 2);
    assert.equal(shown.size, 365 - 6);
});

test('the day count is taken within the turn, however large', () => {
    assert.equal(dateValue(dateOfDay('90', DAYS_PER_TURN)), '09-22');
    assert.equal(dateValue(dateOfDay(9007199254740993n * 360n + 180n, DAYS_PER_TURN)), '12-21');
    assert.equal(dateValue(dateOfDay('-1', DAYS_PER_TURN)), '06-20');
});
