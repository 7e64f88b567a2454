// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon's reading of one state of the program, for the class's city: the
// panel's readouts, the disc's lit part and its turn, the Moon and the Sun on
// the city's sky, the calendar of phases and the eclipses' figures, as numbers
// and texts; and the Moon's steps of the Roteiro as data. The astronomy is
// moon.js's (from the program's own elongation, hour angle and latitude of
// the Moon) and sky.js's; no DOM here.
import * as M from './moon.js';
import * as Sky from './sky.js';
import {dateOfDay, dateValue, formatDate} from './calendar.js';
import {DEGREES_PER_TURN, withinTurn} from './angles.js';
import {capitalised, declination, formatAngle, modelTilt} from './seasons.js';
import {formatPercent} from './sunlight.js';

const PERCENT = 100;

// "32,1": a decimal comma, one decimal.
function decimal(value, digits = 1) {
    return value.toFixed(digits).replace('.', ',');
}

// Where the lit limb faces on the disc as the class sees it (a direction
// from the top, clockwise), in words, to the nearest eighth of a turn; a
// crescent's shape named by a letter, or as a boat when it lies on its back.
const SIDES = ['para cima', 'para cima e à direita', 'à direita', 'para baixo e à direita',
    'para baixo', 'para baixo e à esquerda', 'à esquerda', 'para cima e à esquerda'];
export function litSide(direction, share) {
    const eighth = Math.floor((((direction % 360) + 360) % 360) / 45 + 0.5) % 8;
    let shape = '';
    if (share < 0.5) {
        shape = eighth === 4 ? ', deitada como um barco' : eighth >= 5 ? ', como um C'
            : eighth >= 1 && eighth <= 3 ? ', como um D' : '';
    }
    return 'com a parte clara ' + SIDES[eighth] + shape;
}

// Where the Moon stands in the city's sky, in words.
function placeWords(place) {
    if (place.altitude < 0) {
        return 'abaixo do horizonte';
    }
    return 'a ' + formatAngle(place.altitude) + ' de altura, ' + place.direction;
}

// The Moon and the Sun in the city's sky now, the Moon's elongation and where
// its lit limb faces on the disc as the class sees it; null without the
// program's Moon.
export function moonNow(state, city) {
    const sky = M.moonSky(state);
    if (sky === null) {
        return null;
    }
    return {
        elongation: sky.elongation,
        moon: Sky.sunPosition(city.latitude, sky.moonDec, sky.moonHA),
        sun: Sky.sunPosition(city.latitude, sky.sunDec, sky.sunHA),
        limb: M.limbDirection(city.latitude, sky),
        sunHourAngle: sky.sunHA,
    };
}

// The moment's readouts: the phase, the lit share, the age, the Moon now.
export function momentReadouts(state, now) {
    const month = M.synodicMonth(state);
    const share = M.litFraction(now.elongation);
    const age = M.moonAge(now.elongation, month);
    const azimuth = now.moon.azimuth;
    return {
        'moon-phase': [capitalised(M.phaseName(now.elongation)), M.phaseName(now.elongation)],
        'moon-lit': [formatPercent(share) + ' iluminada', String(share * PERCENT)],
        'moon-age': [decimal(age) + ' dias do modelo', String(age)],
        'moon-now': [placeWords(now.moon), now.moon.altitude < 0 || azimuth === null ? ''
            : String(azimuth)],
    };
}

// What names the day's reading: an equal key needs none again.
export function dayKey(state, choices) {
    return [state.day, state.precessionMotion, state.orbitMotion, state.axialTilt,
        choices.city.name].join('|');
}

// The phases to come, each {phase, name, day, dayOfTurn, date, dateText}.
function calendarRows(state) {
    return M.nextPhases(state).map((next) => {
        const date = dateOfDay(next.day, state.daysPerTurn);
        return {phase: next.phase, day: next.day, dayOfTurn: next.day % state.daysPerTurn,
            date: dateValue(date), dateText: formatDate(date)};
    });
}

// The state at the next sunset from the state's moment, the Moon moved on
// as its month has it; null where the Sun does not set.
function duskState(state, city) {
    const sunLatitude = declination(state.counterTurn, modelTilt(state));
    const horizon = Sky.sunriseSunset(city.latitude, sunLatitude);
    if (horizon.kind !== 'day') {
        return null;
    }
    const sunset = horizon.set.hourAngle;
    const days = withinTurn(sunset - Number(state.hourAngle)) / DEGREES_PER_TURN;
    const moved = (DEGREES_PER_TURN / M.synodicMonth(state)) * days;
    return Object.assign({}, state, {
        hourAngle: sunset,
        moonHourAngle: sunset - (Number(state.hourAngle) - Number(state.moonHourAngle)) - moved,
        moonElongation: withinTurn(Number(state.moonElongation) + moved),
    });
}

// The drawing's words for the day, the same all day: the phase, the lit
// share, and the Moon at sunset, when the class looks (or now, where the
// Sun does not set), with its lit side.
function describeDay(state, city, now) {
    const dusk = duskState(state, city);
    const at = dusk === null ? now : moonNow(dusk, city) || now;
    const share = M.litFraction(at.elongation);
    const when = dusk === null ? 'Às ' + Sky.formatHour(now.sunHourAngle)
        : 'Ao pôr do Sol, às ' + Sky.formatHour(at.sunHourAngle);
    return capitalised(M.phaseName(at.elongation)) + ', ' + formatPercent(share) + ' iluminada. '
        + when + ', a Lua está ' + placeWords(at.moon) + ', ' + litSide(at.limb, share) + '.';
}

// What the Moon's panel shows for the state's day and the class's city, the
// same all day: the month, the calendar, the eclipses and the drawing's
// texts (written once a day, from the state the day was first read at).
export function moonDay(state, choices, now) {
    const city = choices.city;
    const month = M.synodicMonth(state);
    const rows = calendarRows(state);
    const dayOf = (phase) => rows.find((row) => row.phase === phase);
    const share = M.litFraction(now.elongation);
    const figures = M.MODEL_FIGURES;
    return {
        readouts: {'moon-month': [decimal(month) + ' dias do modelo', String(month)]},
        rows: rows,
        figures: {
            'sun-distance': decimal(figures.sunDistance),
            'quarter-lit': formatPercent(figures.quarterLit),
            'half-lit-elongation': decimal(figures.halfLitElongation, 0) + '°',
            'half-lit-days': decimal(figures.halfLitDays) + ' dias',
            'moon-size': decimal(figures.moonSize) + '°',
            'sun-size': decimal(figures.sunSize) + '°',
            'next-solar': dayOf('new').day + ' (' + dayOf('new').dateText + ')',
            'next-lunar': dayOf('full').day + ' (' + dayOf('full').dateText + ')',
        },
        keyMonth: 'cerca de ' + decimal(month) + ' dias',
        title: 'A Lua vista de ' + city.name + ': ' + M.phaseName(now.elongation),
        description: describeDay(state, city, now),
    };
}

// The Moon's steps of the Roteiro, as the lesson runs its own
// (lesson_steps.js): the Moon shown, both motions on, and the model at the
// next new Moon (the phases) or the next full Moon seen from above (the
// eclipses).
const TOP_VIEW = 1;
function phaseDay(phase) {
    return (state) => {
        const next = M.nextPhases(state).find((row) => row.phase === phase);
        return next.day % state.daysPerTurn;
    };
}
export const MOON_STEPS = {
    'moon-phases': {flags: {showMoon: true}, motions: 'both', jump: phaseDay('new')},
    'moon-eclipses': {flags: {showMoon: true}, motions: 'both', view: TOP_VIEW,
        jump: phaseDay('full')},
};
