// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson's reading of one state of the program: what the seasons panel,
// its announcements and the table of records show, as texts and as the
// readouts' values. The astronomy is seasons.js's; no DOM here.
import * as S from './seasons.js';
import {roundedTenths} from './angles.js';


const ARTICLES = {inverno: 'o inverno', primavera: 'a primavera', 'verão': 'o verão',
    outono: 'o outono'};

export const RECORD_COLUMNS = ['Dia', 'Data', 'Sol a pino em', 'Cidade',
    'Altura do Sol ao meio-dia', 'Lado do Sol ao meio-dia', 'Duração do dia',
    'Estação na cidade'];

// What a city sees with the Sun over sunLatitude: the noon height and side,
// and the day's length, as numbers and as shown.
function cityView(city, sunLatitude) {
    const height = S.noonHeight(city.latitude, sunLatitude);
    const side = S.noonSide(city.latitude, sunLatitude);
    const minutes = S.dayLength(city.latitude, sunLatitude);
    return {
        height: height,
        heightText: S.formatAngle(height),
        side: side,
        sideText: S.formatNoonSide(side),
        minutes: minutes,
        lengthText: S.formatDuration(minutes),
    };
}

// On the equator (its latitude shown as 0,0°) the seasons hardly differ: the
// day lasts 12 h all year and the noon Sun stays high.
export const EQUATOR_SEASON = 'no equador, quase não muda';

function citySeason(city, seasons) {
    if (roundedTenths(city.latitude) === 0) {
        return EQUATOR_SEASON;
    }
    return city.latitude > 0 ? seasons.north : seasons.south;
}

// Everything the panel shows for one state of the program and a city. The
// date is the calendar's for the model's day, whatever is switched off.
export function reading(state, city) {
    const p = state.counterTurn;
    const moving = Boolean(state.precessionMotion);
    const tilt = S.modelTilt(state);
    const sun = S.declination(p, tilt);
    const seasons = S.seasons(p);
    const date = S.dateOfDay(state.dayOfTurn, state.daysPerTurn);
    return {
        day: state.day,
        moving: moving,
        date: S.formatDate(date),
        dateValue: S.dateValue(date),
        sun: sun,
        sunText: S.formatSunLatitude(sun),
        south: seasons.south,
        north: seasons.north,
        // With the seasons stopped no day is a quarter point.
        quarter: moving ? S.quarterPoint(p) : '',
        city: city,
        ...cityView(city, sun),
        citySeason: citySeason(city, seasons),
        // Under a place between the real tropic and the model's, or ''.
        cityNote: S.overheadOnlyInModelNote(city.latitude, tilt),
    };
}

// The city's numbers in the model at the four quarter points, for the
// answer key: each row as shown.
export function quarterRows(city, tilt) {
    return S.QUARTER_TURNS.map((p) => {
        const sun = S.declination(p, tilt);
        const view = cityView(city, sun);
        const quarter = S.quarterPoint(p);
        return [S.capitalised(quarter), S.formatDate(S.dateOf(p)),
            S.formatSunLatitude(sun), view.heightText, view.sideText, view.lengthText,
            citySeason(city, S.seasons(p))];
    });
}

// The readouts: name to [text, value].
export function readouts(r) {
    return {
        'day': [r.day, r.day],
        'date': [r.date, r.dateValue],
        'declination': [r.sunText, String(r.sun)],
        'season-south': [r.south, r.south],
        'season-north': [r.north, r.north],
        'quarter': [r.quarter === '' ? '—' : r.quarter, r.quarter],
        'noon-height': [r.heightText, String(r.height)],
        'noon-side': [r.sideText, r.side],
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
    const seasons = ARTICLES[r.south] + ' no hemisfério Sul e ' + ARTICLES[r.north] +
        ' no hemisfério Norte';
    return r.quarter !== ''
        ? S.capitalised(r.quarter) + ': começa ' + seasons + '.'
        : 'Agora é ' + r.south + ' no hemisfério Sul e ' + r.north + ' no hemisfério Norte.';
}

// A row of the table of records.
export function recordRow(r) {
    return [r.day, r.date, r.sunText, r.city.name, r.heightText, r.sideText, r.lengthText,
        r.citySeason];
}

// The day of the orb's turn at a quarter point: 0 the June solstice, 1 the
// September equinox, and so on.
export function quarterDay(state, quarter) {
    return (quarter * state.daysPerTurn) / S.QUARTER_TURNS.length;
}

// The day of the orb's turn at the next of the four quarter points.
export function nextQuarter(state) {
    const next = Math.floor(state.dayOfTurn / quarterDay(state, 1)) + 1;
    return quarterDay(state, next % S.QUARTER_TURNS.length);
}

// The day of the orb's turn at the other solstice: December's until it,
// June's from it on.
export function otherSolstice(state) {
    const december = quarterDay(state, 2);
    return state.dayOfTurn < december ? december : quarterDay(state, 0);
}
