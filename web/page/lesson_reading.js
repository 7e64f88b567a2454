// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson's reading of one state of the program: what the seasons panel,
// its announcements and the table of records show, as texts and as the
// readouts' values. The astronomy is seasons.js's; no DOM here.
import * as S from './seasons.js';

const DAYS_PER_TURN = 360n;
const DAYS_PER_QUARTER = 90n;

const ARTICLES = {inverno: 'o inverno', primavera: 'a primavera', 'verão': 'o verão',
    outono: 'o outono'};
export const SIDES = {norte: 'ao norte', sul: 'ao sul', 'a pino': 'a pino'};

export const RECORD_COLUMNS = ['Dia', 'Data', 'Sol a pino em', 'Cidade',
    'Altura do Sol ao meio-dia', 'Lado', 'Duração do dia', 'Estação na cidade'];

// Everything the panel shows for one state of the program and a city.
export function reading(state, city) {
    const p = S.counterTurn(state);
    const moving = Boolean(state.precessionMotion);
    const sun = S.declination(p, state.axialTilt);
    const seasons = S.seasons(p);
    const date = S.dateOf(p);
    const height = S.noonHeight(city.latitude, sun);
    const side = S.noonSide(city.latitude, sun);
    const minutes = S.dayLength(city.latitude, sun);
    return {
        day: state.day,
        moving: moving,
        date: moving ? S.formatDate(date) : '—',
        dateValue: moving ? S.dateValue(date) : '',
        sun: sun,
        sunText: S.formatLatitude(sun),
        south: seasons.south,
        north: seasons.north,
        // With the seasons stopped no day is a quarter point.
        quarter: moving ? S.quarterPoint(p) : '',
        city: city,
        height: height,
        heightText: S.formatAngle(height),
        side: side,
        minutes: minutes,
        lengthText: S.formatDuration(minutes),
        citySeason: city.latitude >= 0 ? seasons.north : seasons.south,
    };
}

// The readouts: name to [text, value].
export function readouts(r) {
    return {
        'day': [r.day, r.day],
        'date': [r.date, r.dateValue],
        'declination': [r.sunText, String(r.sun)],
        'season-south': [r.south + ' no Sul', r.south],
        'season-north': [r.north + ' no Norte', r.north],
        'quarter': [r.quarter === '' ? '—' : r.quarter, r.quarter],
        'noon-height': [r.heightText, String(r.height)],
        'noon-side': [SIDES[r.side], r.side],
        'day-length': [r.lengthText, String(r.minutes)],
    };
}

// What to announce on reaching a reading after another (null before the
// first): a change of season, or a quarter point reached; '' for nothing.
export function seasonNews(before, r) {
    if (before === null) {
        return '';
    }
    const seasonChanged = before.south !== r.south;
    const quarterReached = r.quarter !== '' && (before.quarter !== r.quarter || seasonChanged);
    if (!seasonChanged && !quarterReached) {
        return '';
    }
    const seasons = ARTICLES[r.south] + ' no Sul e ' + ARTICLES[r.north] + ' no Norte';
    return r.quarter !== ''
        ? r.quarter[0].toUpperCase() + r.quarter.slice(1) + ': começa ' + seasons + '.'
        : 'Agora é ' + r.south + ' no Sul e ' + r.north + ' no Norte.';
}

// A row of the table of records.
export function recordRow(r) {
    return [r.day, r.date, r.sunText, r.city.name, r.heightText, SIDES[r.side], r.lengthText,
        r.citySeason];
}

// The day of the orb's turn at the next of the four quarter points.
export function nextQuarter(day) {
    const dayOfTurn = BigInt(day) % DAYS_PER_TURN;
    return Number(((dayOfTurn / DAYS_PER_QUARTER + 1n) * DAYS_PER_QUARTER) % DAYS_PER_TURN);
}
