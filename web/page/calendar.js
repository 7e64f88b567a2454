// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar date that a point of the orb's turn stands for: the turn is
// laid linearly over each quarter of the real year, between the solstices and
// equinoxes as Brazilian textbooks date them, so that each quarter point falls
// on its own date although the real quarters differ in length.

import {DEGREES_PER_TURN, withinTurn} from './angles.js';

const DEGREES_PER_QUARTER = 90;
const CALENDAR_DAYS = 365; // a common year

const MONTHS = [
    ['janeiro', 31], ['fevereiro', 28], ['março', 31], ['abril', 30], ['maio', 31],
    ['junho', 30], ['julho', 31], ['agosto', 31], ['setembro', 30], ['outubro', 31],
    ['novembro', 30], ['dezembro', 31],
];

// The days before each month, in a common year.
const MONTH_STARTS = MONTHS.reduce((starts, [, days], i) => {
    starts.push(i === 0 ? 0 : starts[i - 1] + MONTHS[i - 1][1]);
    return starts;
}, []);

function dayOfYear(month, day) {
    return MONTH_STARTS[month - 1] + day - 1;
}

// The dates of the quarter points from the June solstice (P = 0) on, as days
// of the year counted from 0 on 1 January.
export const QUARTER_DATES = [
    {month: 6, day: 21}, {month: 9, day: 22}, {month: 12, day: 21}, {month: 3, day: 20},
];
const QUARTER_STARTS = QUARTER_DATES.map(({month, day}) => dayOfYear(month, day));
// Calendar days from each quarter point to the next: 93, 90, 89, 93.
const QUARTER_LENGTHS = QUARTER_STARTS.map((start, i) => {
    const next = QUARTER_STARTS[(i + 1) % QUARTER_STARTS.length];
    return (next - start + CALENDAR_DAYS) % CALENDAR_DAYS;
});

function dateOfDayOfYear(dayOfYearIndex) {
    let month = 0;
    let left = dayOfYearIndex;
    while (left >= MONTHS[month][1]) {
        left -= MONTHS[month][1];
        month += 1;
    }
    return {day: left + 1, month: month + 1, monthName: MONTHS[month][0]};
}

// The date {day, month, monthName} at the orb's turn P (degrees, any real
// number; P = 0 is the June solstice), to the nearest day, halves up.
export function dateOfTurn(turn) {
    const angle = withinTurn(turn);
    const quarter = Math.min(Math.floor(angle / DEGREES_PER_QUARTER), 3);
    // Multiplied before dividing, so that the half days come out exact.
    const days = ((angle - quarter * DEGREES_PER_QUARTER) * QUARTER_LENGTHS[quarter]) /
        DEGREES_PER_QUARTER;
    const index = (QUARTER_STARTS[quarter] + Math.floor(days + 0.5)) % CALENDAR_DAYS;
    return dateOfDayOfYear(index);
}

// The date of the model's day: the day count (a whole number, BigInt or its
// decimal text, as the program exports it) within the orb's turn of
// daysPerTurn days.
export function dateOfDay(day, daysPerTurn) {
    const turn = BigInt(daysPerTurn);
    const dayOfTurn = ((BigInt(day) % turn) + turn) % turn;
    return dateOfTurn((Number(dayOfTurn) * DEGREES_PER_TURN) / Number(turn));
}

// "≈ 21 de junho".
export function formatDate(date) {
    return '≈ ' + date.day + ' de ' + date.monthName;
}

// "06-21".
export function dateValue(date) {
    return String(date.month).padStart(2, '0') + '-' + String(date.day).padStart(2, '0');
}
