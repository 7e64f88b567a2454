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

test('a date goes to the day of the turn that shows it, or to the nearest one', async () => {
    const {dayOfTurnOfDate, dateJumpNote} = await import('../../../web/page/calendar.js');
    // [day, month, day of the turn, exact, the date that day shows, a note]
    const cases = [
        [21, 6, 0, true, '06-21', ''], [22, 9, 90, true, '09-22', ''],
        [21, 12, 180, true, '12-21', ''], [20, 3, 270, true, '03-20', ''],
        [20, 6, 359, true, '06-20', ''], [1, 1, 191, true, '01-01', ''],
        [11, 2, 233, true, '02-11', ''],
        // Shown on two days: the first.
        [4, 2, 225, true, '02-04', '04/02 aparece em dois dias do modelo (225 e 226)'],
        // The six dates the year skips, each to a neighbour.
        [4, 4, 285, false, '04-05', '04/04 é uma das seis datas'],
        [5, 5, 315, false, '05-06', '05/05 é uma das seis datas'],
        [5, 6, 345, false, '06-06', '05/06 é uma das seis datas'],
        [6, 7, 15, false, '07-07', '06/07 é uma das seis datas'],
        [6, 8, 45, false, '08-07', '06/08 é uma das seis datas'],
        [6, 9, 75, false, '09-07', '06/09 é uma das seis datas'],
        // Not in a common year: the nearer of 28/02 and 01/03.
        [29, 2, 250, false, '02-28', '29/02 só existe nos anos bissextos'],
    ];
    for (const [day, month, dayOfTurn, exact, shows, note] of cases) {
        const found = dayOfTurnOfDate(day, month);
        assert.equal(found.dayOfTurn, dayOfTurn, `${day}/${month}`);
        assert.equal(found.exact, exact, `${day}/${month}`);
        assert.equal(dateValue(found.date), shows, `${day}/${month}`);
        assert.equal(dateValue(dateOfDay(found.dayOfTurn, DAYS_PER_TURN)), shows);
        const said = dateJumpNote(day, month, found);
        assert.ok(note === '' ? said === '' : said.includes(note), `${day}/${month}: ${said}`);
    }
});

test('every date of the common year comes back from its day of the turn', async () => {
    const {dayOfTurnOfDate} = await import('../../../web/page/calendar.js');
    const lengths = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31];
    let skipped = 0;
    for (let month = 1; month <= 12; month += 1) {
        for (let day = 1; day <= lengths[month - 1]; day += 1) {
            const found = dayOfTurnOfDate(day, month);
            const shown = dateOfTurn(found.dayOfTurn);
            if (found.exact) {
                assert.deepEqual([shown.day, shown.month], [day, month]);
            } else {
                skipped += 1;
                // A neighbour: one day away, within the same year's order.
                const index = (d) => new Date(Date.UTC(2023, d.month - 1, d.day)).getTime();
                assert.equal(Math.abs(index(shown) - index({day, month})), 86400000,
                    `${day}/${month}`);
            }
        }
    }
    assert.equal(skipped, 6);
});

test('typed dates: taken in their forms, and refused when they do not exist', async () => {
    const {parseDate, dayOfTurnOfDate} = await import('../../../web/page/calendar.js');
    for (const [text, day, month] of [['21/06', 21, 6], ['1/1', 1, 1], [' 04-02 ', 4, 2],
        ['29.2', 29, 2], ['31/12', 31, 12], ['07/09', 7, 9]]) {
        assert.deepEqual(parseDate(text), {ok: true, day, month}, text);
    }
    // [text, what the note says]
    for (const [text, note] of [
        ['31/02', 'Não há dia 31 de fevereiro: fevereiro vai do dia 1 ao 29.'],
        ['30/02', 'Não há dia 30 de fevereiro'], ['31/04', 'abril vai do dia 1 ao 30'],
        ['0/13', 'Não há mês 13'], ['10/0', 'Não há mês 0'], ['0/5', 'Não há dia 0 de maio'],
        ['abc', 'dia/mês, com números'], ['', 'dia/mês'], ['21/06/2026', 'dia/mês'],
        ['2l/06', 'dia/mês'], ['-1/3', 'dia/mês'], ['1,5/3', 'dia/mês'], ['123/4', 'dia/mês'],
    ]) {
        const parsed = parseDate(text);
        assert.equal(parsed.ok, false, text);
        assert.ok(parsed.message.includes(note), `${text}: ${parsed.message}`);
    }
    assert.equal(dayOfTurnOfDate(31, 2), null);
    assert.equal(dayOfTurnOfDate(1, 13), null);
});
