// SPDX-License-Identifier: GPL-3.0-or-later
// The equation of time on a calendar date (web/page/equation_of_time.js).
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {dayNumber, equationOfTime} from '../../../web/page/equation_of_time.js';

test('the published values, to a third of a minute, and the zeros to about half', () => {
    // [day, month, minutes, tolerance]: the almanac's extremes, then its zeros.
    const cases = [
        [11, 2, -14.2, 0.3], [14, 5, 3.7, 0.3], [26, 7, -6.5, 0.3], [3, 11, 16.4, 0.3],
        [15, 4, 0.0, 0.6], [13, 6, 0.0, 0.6], [1, 9, 0.0, 0.6], [25, 12, 0.0, 0.6],
    ];
    for (const [day, month, minutes, tolerance] of cases) {
        const value = equationOfTime(day, month);
        assert.ok(Math.abs(value - minutes) < tolerance, `${day}/${month}: ${value.toFixed(2)}`);
    }
});

test('the year\'s extremes where the almanac has them', () => {
    const year = [];
    const lengths = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31];
    lengths.forEach((days, i) => {
        for (let day = 1; day <= days; day += 1) {
            year.push(equationOfTime(day, i + 1));
        }
    });
    const least = year.indexOf(Math.min(...year)) + 1;
    const most = year.indexOf(Math.max(...year)) + 1;
    assert.ok(least >= 40 && least <= 45, `least on day ${least}`); // about 11 February
    assert.ok(most >= 305 && most <= 309, `most on day ${most}`); // about 3 November
    assert.ok(Math.min(...year) > -14.8 && Math.max(...year) < 16.8);
});

test('day numbers, with 29 February as the 28th', () => {
    for (const [day, month, number] of [[1, 1, 1], [11, 2, 42], [28, 2, 59], [29, 2, 59],
        [1, 3, 60], [31, 12, 365]]) {
        assert.equal(dayNumber(day, month), number, `${day}/${month}`);
    }
});
