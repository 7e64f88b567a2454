// SPDX-License-Identifier: GPL-3.0-or-later
// The days of the orb's turn on which a place's noon leaves a 1 m stick no
// shadow (shadow.js's rule), and their dates in words. No DOM here.
import {DEGREES_PER_TURN} from './angles.js';
import {dateOfDay, formatDate, dateValue} from './calendar.js';
import {declination, noonSide} from './seasons.js';

// A run of days of the orb's turn in words: "≈ 4 de novembro",
// "de ≈ 2 a 5 de novembro", "de ≈ 30 de novembro a ≈ 12 de janeiro"; and as
// data: "11-04", "11-02/11-05".
function runWords(first, last, daysPerTurn) {
    const from = dateOfDay(first, daysPerTurn);
    const to = dateOfDay(last, daysPerTurn);
    if (dateValue(from) === dateValue(to)) {
        return {text: formatDate(from), value: dateValue(from)};
    }
    const text = from.month === to.month
        ? 'de ≈ ' + from.day + ' a ' + to.day + ' de ' + to.monthName
        : 'de ' + formatDate(from) + ' a ' + formatDate(to);
    return {text, value: dateValue(from) + '/' + dateValue(to)};
}

// The days of the orb's turn on which a 1 m stick at the latitude has no
// noon shadow (the rule of shadow.js), with the model's axis tilted by tilt
// degrees and the third motion on (moving true) or off, when the Sun stands
// over the same latitude every day: {days, runs, text, value}. days are the
// days of the turn (0 at the June solstice), runs [first, last] of days in a
// row in the order they begin (one across the June solstice begins before it
// and comes last). Around each passage of the noon Sun over the latitude the
// run holds the nearest day and its neighbours (the Sun moves at most 0,4° a
// day), and weeks near the model's tropics, where the Sun turns back. text is
// "nunca", "todos os dias" or the runs' dates joined by " e ".
// daysPerTurn: the days of the orb's turn (the program's), in which the
// counter-turn goes round once.
export function zenithDays(latitude, tilt, moving, daysPerTurn) {
    const none = [];
    for (let day = 0; day < daysPerTurn; ++day) {
        const sun = declination(moving ? (day * DEGREES_PER_TURN) / daysPerTurn : 0, tilt);
        none.push(noonSide(latitude, sun) === 'a pino');
    }
    const days = none.flatMap((yes, day) => (yes ? [day] : []));
    if (days.length === 0) {
        return {days, runs: [], text: 'nunca', value: 'nunca'};
    }
    if (days.length === daysPerTurn) {
        return {days, runs: [[0, daysPerTurn - 1]], text: 'todos os dias', value: 'todos'};
    }
    const at = (day) => none[(day + daysPerTurn) % daysPerTurn];
    const runs = [];
    for (const first of days.filter((day) => !at(day - 1))) {
        let last = first;
        while (at(last + 1)) {
            last += 1;
        }
        runs.push([first, last % daysPerTurn]);
    }
    const words = runs.map(([first, last]) => runWords(first, last, daysPerTurn));
    return {days, runs, text: words.map((w) => w.text).join(' e '),
        value: words.map((w) => w.value).join(' ')};
}
