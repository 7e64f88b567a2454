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

// The calendar's inverse: from a day and a month (no year) to the day of the
// orb's turn that shows that date. The turn has 360 days and the calendar
// 365, so six dates are shown by no day of the turn and one, 4 February, by
// two; 29 February is no date of the common year the calendar follows.

const LEAP_DAY = {day: 29, month: 2};

// For each day of the year, the first day of the turn that shows it, or
// null; built once.
const FIRST_DAY_SHOWING = (() => {
    const days = new Array(CALENDAR_DAYS).fill(null);
    for (let dayOfTurn = 0; dayOfTurn < DEGREES_PER_TURN; ++dayOfTurn) {
        const date = dateOfTurn(dayOfTurn);
        const index = dayOfYear(date.month, date.day);
        if (days[index] === null) {
            days[index] = dayOfTurn;
        }
    }
    return days;
})();

// The point of the turn (degrees, fractional) where the day of the year
// (fractional: 29 February is 58.5, between 28 February and 1 March) falls,
// read back through the quarters' linear laying.
function turnOfDayOfYear(index) {
    for (let quarter = 0; quarter < QUARTER_STARTS.length; ++quarter) {
        const into = (index - QUARTER_STARTS[quarter] + CALENDAR_DAYS) % CALENDAR_DAYS;
        if (into < QUARTER_LENGTHS[quarter]) {
            return quarter * DEGREES_PER_QUARTER +
                (into * DEGREES_PER_QUARTER) / QUARTER_LENGTHS[quarter];
        }
    }
    return 0;
}

// Whether day/month is a date of some year: 29 February is.
export function isDate(day, month) {
    return Number.isInteger(day) && Number.isInteger(month) && month >= 1 && month <= 12 &&
        day >= 1 && day <= MONTHS[month - 1][1] + (month === LEAP_DAY.month ? 1 : 0);
}

// The day of the turn for the date: {dayOfTurn, exact, date}; exact is false
// where no day of the turn shows the date (then the nearest one is taken,
// the point of the turn where the date falls rounded to a day), and date is
// what that day shows. Where two days show the date, the first. null for a
// date that does not exist.
export function dayOfTurnOfDate(day, month) {
    if (!isDate(day, month)) {
        return null;
    }
    const leap = day === LEAP_DAY.day && month === LEAP_DAY.month;
    const index = leap ? dayOfYear(month, day - 1) + 0.5 : dayOfYear(month, day);
    const shown = leap ? null : FIRST_DAY_SHOWING[index];
    const dayOfTurn = shown !== null ? shown
        : Math.round(turnOfDayOfYear(index)) % DEGREES_PER_TURN;
    return {dayOfTurn, exact: shown !== null, date: dateOfTurn(dayOfTurn)};
}

// The days of the turn that show the date (none, one or two).
export function daysShowing(day, month) {
    const days = [];
    for (let dayOfTurn = 0; dayOfTurn < DEGREES_PER_TURN; ++dayOfTurn) {
        const date = dateOfTurn(dayOfTurn);
        if (date.day === day && date.month === month) {
            days.push(dayOfTurn);
        }
    }
    return days;
}

// "04/02".
export function shortDate(date) {
    return String(date.day).padStart(2, '0') + '/' + String(date.month).padStart(2, '0');
}

const DATE_PATTERN = /^\s*(\d{1,2})\s*[/.\-]\s*(\d{1,2})\s*$/;

// A typed "dd/mm" (also "d/m", with "-" or "." between): {ok: true, day,
// month} or {ok: false, message}. 29/02 is a date; 31/02 and 0/13 are not.
export function parseDate(text) {
    const match = DATE_PATTERN.exec(String(text));
    if (match === null) {
        return {ok: false,
            message: 'Digite a data como dia/mês, com números: por exemplo, 21/06.'};
    }
    const day = Number(match[1]);
    const month = Number(match[2]);
    if (month < 1 || month > 12) {
        return {ok: false, message: 'Não há mês ' + month + ': os meses vão de 1 a 12.'};
    }
    if (!isDate(day, month)) {
        const [name, days] = MONTHS[month - 1];
        const most = days + (month === LEAP_DAY.month ? 1 : 0);
        return {ok: false, message: 'Não há dia ' + day + ' de ' + name + ': ' + name +
            ' vai do dia 1 ao ' + most + '.'};
    }
    return {ok: true, day, month};
}

// What the page says of a jump to the typed date: '' where a day of the turn
// shows it and only one does.
export function dateJumpNote(day, month, found) {
    const shown = shortDate(found.date);
    const typed = shortDate({day, month});
    if (day === LEAP_DAY.day && month === LEAP_DAY.month) {
        return '29/02 só existe nos anos bissextos, e o calendário do painel é o de um ano ' +
            'comum: o modelo foi ao dia mais próximo, ' + shown + '.';
    }
    if (!found.exact) {
        return 'O ano do modelo tem 360 dias, e ' + typed + ' é uma das seis datas que ele ' +
            'pula: o modelo foi ao dia mais próximo, ' + shown + '.';
    }
    const days = daysShowing(day, month);
    if (days.length > 1) {
        return typed + ' aparece em dois dias do modelo (' + days.join(' e ') +
            '): o modelo foi ao primeiro.';
    }
    return '';
}
