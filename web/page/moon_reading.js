// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon's reading of one state of the program, for the class's city: the
// panel's readouts, the disc's lit part and its turn, the Moon and the Sun on
// the city's sky, the calendar of phases, the eclipses' sentences and the
// drawing's words, as numbers and texts; and the Moon's steps of the Roteiro
// as data. The astronomy is moon.js's (from the program's own elongation,
// hour angle and latitude of the Moon) and sky.js's; no DOM here.
import * as M from './moon.js';
import * as Sky from './sky.js';
import {DEGREES_PER_TURN, withinTurn} from './angles.js';
import {dateValue} from './calendar.js';
import {formatAngle} from './seasons.js';

// The calendar's rows, by the elongation of their phase.
export const PHASE_KEYS = {[M.NEW_MOON]: 'new', [M.FIRST_QUARTER]: 'first',
    [M.FULL_MOON]: 'full', [M.LAST_QUARTER]: 'last'};

// The lit side in words (moon.js's eight sectors), with a crescent's shape
// named by the letter it looks like, or as a boat when it lies on its back.
export function litSideWords(angle, lit) {
    const side = M.litSide(angle);
    let shape = '';
    if (lit < 0.5) {
        shape = side === 'embaixo' ? ', deitada como um barco'
            : side.includes('esquerda') ? ', como um C'
                : side.includes('direita') ? ', como um D' : '';
    }
    return 'com a parte iluminada ' + side + shape;
}

// Where the Moon stands in the city's sky, in words.
function placeWords(position) {
    if (position.altitude < 0) {
        return 'abaixo do horizonte';
    }
    return 'a ' + formatAngle(position.altitude) + ' de altura, ' + position.direction;
}

// The Moon and the Sun in the city's sky now ({altitude, azimuth}, the Sun's
// as the sky's panel places it), the Moon's reading (moon.js's moonAt) and
// where its lit limb faces on the disc; null without the program's Moon.
export function moonNow(state, city) {
    if (!Number.isFinite(Number(state.moonElongation)) ||
        !Number.isFinite(Number(state.moonHourAngle))) {
        return null;
    }
    const at = M.moonAt(state, city.latitude);
    const {sun} = M.bodiesOf(state);
    return {
        at: at,
        elongation: at.elongation,
        moon: at.position,
        sun: Sky.sunPosition(city.latitude, sun.latitude, sun.hourAngle),
        limb: at.disc.angle,
        sunHourAngle: sun.hourAngle,
    };
}

function timeReadout(times, end) {
    if (times.kind !== 'day') {
        return [times.text, ''];
    }
    const at = times[end];
    return [at.time + ', ' + at.direction, Sky.hourValue(at.hourAngle)];
}

// The moment's readouts: the phase, the lit share, the age, the Moon now,
// its rising and setting.
export function momentReadouts(now) {
    const at = now.at;
    const azimuth = at.position.azimuth;
    return {
        'moon-phase': [at.phase.name, at.phase.name],
        'moon-lit': [at.litText, String(at.litValue)],
        'moon-age': [at.ageText, String(at.age)],
        'moon-now': [placeWords(at.position), at.position.altitude < 0 || azimuth === null ? ''
            : String(azimuth)],
        // For the Moon where it stands now among the stars: it falls behind
        // the Sun through the day.
        'moon-rise': timeReadout(at.times, 'rise'),
        'moon-set': timeReadout(at.times, 'set'),
    };
}

// What names the day's reading: an equal key needs none again.
export function dayKey(state, choices) {
    return [state.day, state.moonMonth, state.moonDayStartElongation, state.axialTilt,
        choices.city.name].join('|');
}

// The state at the next sunset from the state's moment, the Moon moved on
// as its month has it; null where the Sun does not set.
function duskState(state, city) {
    const {sun} = M.bodiesOf(state);
    const horizon = Sky.sunriseSunset(city.latitude, sun.latitude);
    if (horizon.kind !== 'day') {
        return null;
    }
    const sunset = horizon.set.hourAngle;
    const days = withinTurn(sunset - sun.hourAngle) / DEGREES_PER_TURN;
    const moved = (DEGREES_PER_TURN / Number(state.moonMonth)) * days;
    return Object.assign({}, state, {
        hourAngle: sunset,
        moonHourAngle: sunset - (sun.hourAngle - Number(state.moonHourAngle)) - moved,
        moonElongation: withinTurn(Number(state.moonElongation) + moved),
    });
}

// The drawing's name and words for the day, the same all day: the phase and
// the lit share at the next sunset, when the class looks, and where the Moon
// then stands with its lit side (or now, where the Sun does not set).
function drawingTexts(state, city, now) {
    const dusk = duskState(state, city);
    const then = dusk === null ? now : moonNow(dusk, city);
    const at = then.at;
    const when = dusk === null ? 'Às ' + Sky.formatHour(now.sunHourAngle)
        : 'Ao pôr do Sol, às ' + Sky.formatHour(then.sunHourAngle);
    return {
        title: 'A Lua vista de ' + city.name + ': ' + at.phase.name,
        description: at.phase.name + ', ' + at.litText + '. ' + when + ', a Lua está '
            + placeWords(at.position) + ', ' + litSideWords(at.disc.angle, at.lit) + '.',
    };
}

// What the Moon's panel shows for the state's day and the class's city, the
// same all day: the month, the calendar, the
// eclipses, and the drawing's name and words.
export function moonDay(state, choices, now) {
    const city = choices.city;
    const month = Number(state.moonMonth);
    const scene = M.sceneOf(state);
    const rows = M.phaseCalendar(state).map((row) => ({
        phase: PHASE_KEYS[row.elongation], day: row.day, dayOfTurn: row.dayOfTurn,
        date: dateValue(row.date), dateText: row.dateText,
    }));
    const dayOf = (phase) => rows.find((row) => row.phase === phase);
    const eclipses = M.eclipseNotes(scene);
    return {
        readouts: {
            'moon-month': [M.formatDays(month), String(month)],
        },
        rows: rows,
        texts: {
            'moon-frame-note': M.frameGeometryNote(scene, month),
            'moon-solar-note': eclipses.solar,
            'moon-lunar-note': eclipses.lunar,
            'moon-next-solar': dayOf('new').day + ' (' + dayOf('new').dateText + ')',
            'moon-next-lunar': dayOf('full').day + ' (' + dayOf('full').dateText + ')',
            'moon-key-month': 'cerca de ' + M.formatDays(month),
        },
        drawing: drawingTexts(state, city, now),
    };
}

// The Moon's steps of the Roteiro, as the lesson runs its own
// (lesson_steps.js): the Moon shown, both motions on, and the model at the
// next new Moon (the phases) or at the next full Moon seen from above (the
// eclipses), as the calendar of phases gives them.
const TOP_VIEW = 1;
function phaseDay(elongation) {
    return (state) => M.phaseCalendar(state).find((row) => row.elongation === elongation).dayOfTurn;
}
export const MOON_STEPS = {
    'moon-phases': {flags: {showMoon: true}, motions: 'both', jump: phaseDay(M.NEW_MOON)},
    'moon-eclipses': {flags: {showMoon: true}, motions: 'both', view: TOP_VIEW,
        jump: phaseDay(M.FULL_MOON)},
};
