// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon from the model's own geometry, as pure functions of what the
// program reports (moonElongation, moonHourAngle, moonLatitude, moonMonth,
// moonDayStartElongation and the bodies' sizes and distances), and their
// Portuguese wording: the phase and its name, the lit fraction, the age, how
// the frame's near Sun lights its Moon, how the disc stands in a city's sky,
// the Moon's rising, setting and place now (sky.js's formulas), the calendar
// of the next phases and what the model's sizes make of its eclipses.
// Angles in degrees; elongations grow eastward from 0 at new Moon.

import {DEGREES_PER_TURN, cos, degrees, roundedTenths, sin, tenths, withinTurn}
    from './angles.js';
import {dateOfDay, formatDate} from './calendar.js';
import {declination, floatDecimal, modelTilt} from './seasons.js';
import * as Sky from './sky.js';
import {formatPercent, percentValue} from './sunlight.js';

const HALF_TURN = DEGREES_PER_TURN / 2;
const QUARTER_TURN = DEGREES_PER_TURN / 4;

// The four principal phases, by their elongation.
export const NEW_MOON = 0;
export const FIRST_QUARTER = 90;
export const FULL_MOON = 180;
export const LAST_QUARTER = 270;

// A principal phase is named from this far before its exact moment to this
// far after it, in degrees of elongation: about a model day each way (the
// Moon gains 11 to 12 degrees a day on the Sun), so that the day a jump to
// the phase lands on, which starts at most a day's gain before it, bears its
// name. Between two principal phases, the intermediate phase's name.
export const PRINCIPAL_HALF_WIDTH = 12.5;

// From new Moon on, every 45 degrees: principal, intermediate, principal...
const PHASE_NAMES = [
    'Lua nova', 'Lua crescente', 'Quarto crescente', 'Lua crescente gibosa', 'Lua cheia',
    'Lua minguante gibosa', 'Quarto minguante', 'Lua minguante',
];
export const PRINCIPAL_PHASES = [NEW_MOON, FIRST_QUARTER, FULL_MOON, LAST_QUARTER];

// The phase at the elongation: {index, name, principal}, index into the
// eight names from new Moon on. Bands are closed below, open above: a
// principal phase covers [E − 12,5°, E + 12,5°).
export function phase(elongation) {
    const e = withinTurn(elongation);
    // Distance past the nearest principal phase at or before e + half width.
    const shifted = withinTurn(e + PRINCIPAL_HALF_WIDTH);
    const quarter = Math.floor(shifted / QUARTER_TURN) % 4;
    const principal = shifted - quarter * QUARTER_TURN < 2 * PRINCIPAL_HALF_WIDTH;
    const index = 2 * quarter + (principal ? 0 : 1);
    return {index, name: PHASE_NAMES[index], principal};
}

// Whether the Moon is waxing (from new to full) at the elongation.
export function waxing(elongation) {
    return withinTurn(elongation) < HALF_TURN;
}

// The fraction of the disc lit as the sky shows it, with the Sun taken as
// far beyond the Moon: (1 − cos E) / 2.
export function litFraction(elongation) {
    return (1 - cos(elongation)) / 2;
}

// "62 % iluminada", and the whole percentage for the readout's value.
export function formatLit(fraction) {
    return formatPercent(fraction) + ' iluminada';
}
export {percentValue};

// The Moon's age, model days since the last new Moon, at the steady rate of
// the month (moonMonth, model days).
export function moonAge(elongation, month) {
    return (withinTurn(elongation) / DEGREES_PER_TURN) * month;
}

// "0,5 dia", "1,9 dia", "2,0 dias", "32,1 dias": one decimal, singular below two.
export function formatDays(days) {
    const shown = tenths(days);
    return shown + (roundedTenths(days) < 20 ? ' dia' : ' dias');
}

// The bodies' sizes and distances the frame draws (scene units), from the
// program's floats back to the decimals they were written as.
export function sceneOf(state) {
    const names = ['sunRadius', 'earthRadius', 'moonRadius', 'earthOrbitRadius',
        'moonOrbitRadius'];
    return Object.fromEntries(names.map((name) => [name, floatDecimal(Number(state[name]))]));
}

// The frame's Moon as the Earth's centre sees it, lit by the frame's Sun at
// its true distance (not far beyond): the Earth at the origin, the Sun along
// 0 at earthOrbitRadius, the Moon at moonOrbitRadius along E. The lit
// fraction is (1 + cos a) / 2, a the angle at the Moon between the Earth and
// the Sun.
export function frameLitFraction(elongation, scene) {
    const r = scene.moonOrbitRadius;
    const d = scene.earthOrbitRadius;
    const moon = [r * cos(elongation), r * sin(elongation)];
    const toEarth = [-moon[0], -moon[1]];
    const toSun = [d - moon[0], -moon[1]];
    const c = (toEarth[0] * toSun[0] + toEarth[1] * toSun[1]) /
        (Math.hypot(...toEarth) * Math.hypot(...toSun));
    return (1 + c) / 2;
}

// How the frame's near Sun changes the phases: {ratio, litAtQuarter,
// halfLitElongation, daysBeforeQuarter}. The frame's Moon is half lit where
// the Earth sees it square to the Sun's light, at the elongation whose cosine
// is moonOrbitRadius / earthOrbitRadius.
export function frameGeometry(scene, month) {
    const ratio = scene.earthOrbitRadius / scene.moonOrbitRadius;
    const halfLitElongation = degrees(Math.acos(scene.moonOrbitRadius / scene.earthOrbitRadius));
    return {
        ratio,
        litAtQuarter: frameLitFraction(FIRST_QUARTER, scene),
        halfLitElongation,
        daysBeforeQuarter: ((FIRST_QUARTER - halfLitElongation) / DEGREES_PER_TURN) * month,
    };
}

// "1 dia", "2 dias", to the nearest day.
function wholeDays(days) {
    const whole = Math.round(days);
    return whole + (whole === 1 ? ' dia' : ' dias');
}

function decimalText(value, places) {
    return value.toFixed(places).replace('.', ',');
}

// The one line the page says of it: "No modelo, o Sol está só 2,5 vezes mais
// longe que a Lua: vista da Terra, a Lua do quadro já fica 69 % iluminada no
// quarto crescente, e meio iluminada a 66° do Sol, cerca de 2 dias antes."
export function frameGeometryNote(scene, month) {
    const g = frameGeometry(scene, month);
    return 'No modelo, o Sol está só ' + decimalText(g.ratio, 1) +
        ' vezes mais longe que a Lua: vista da Terra, a Lua do quadro fica ' +
        formatPercent(g.litAtQuarter) + ' iluminada no quarto crescente e meio iluminada a ' +
        Math.round(g.halfLitElongation) + '° do Sol, cerca de ' + wholeDays(g.daysBeforeQuarter) +
        ' antes do quarto.';
}

// A point of the sky at altitude and azimuth as a vector (east, north, up).
function skyVector({altitude, azimuth}) {
    const a = azimuth === null ? 0 : azimuth;
    return [cos(altitude) * sin(a), cos(altitude) * cos(a), sin(altitude)];
}

function dot(a, b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The way the lit limb faces, for a student at the latitude looking at the
// Moon: the angle from the top of the disc (toward the zenith) to the Sun's
// side, clockwise as the student sees it, in (−180, 180]; 90 lit on the
// right, −90 on the left, 180 from below. moon and sun are {latitude,
// hourAngle} (declination; the hour angle at the city's meridian). The lit
// limb lies on the great circle from the Moon toward the Sun; the sky is
// turned as the city's horizon turns it.
export function litLimbAngle(latitude, moon, sun) {
    const m = Sky.sunPosition(latitude, moon.latitude, moon.hourAngle);
    const s = skyVector(Sky.sunPosition(latitude, sun.latitude, sun.hourAngle));
    const az = m.azimuth === null ? 0 : m.azimuth;
    // At the Moon: up toward the zenith, and right toward larger azimuths
    // (facing north, east is on the right).
    const up = [-sin(m.altitude) * sin(az), -sin(m.altitude) * cos(az), cos(m.altitude)];
    const right = [cos(az), -sin(az), 0];
    const angle = degrees(Math.atan2(dot(s, right), dot(s, up)));
    return angle <= -HALF_TURN ? angle + DEGREES_PER_TURN : angle;
}

// The lit side in words, from the angle, in eight sectors of 45°: "à
// esquerda", "embaixo, à esquerda", "embaixo" (the Moon on its back)...
const LIT_SIDES = ['em cima', 'em cima, à direita', 'à direita', 'embaixo, à direita',
    'embaixo', 'embaixo, à esquerda', 'à esquerda', 'em cima, à esquerda'];
export function litSide(angle) {
    return LIT_SIDES[Math.floor(withinTurn(angle + 22.5) / 45) % 8];
}

// The disc as the student sees it: {angle, side, lit, waxing}; the drawing
// turns a disc lit on the right by angle − 90.
export function discOrientation(latitude, elongation, moon, sun) {
    const angle = litLimbAngle(latitude, moon, sun);
    return {angle, side: litSide(angle), lit: litFraction(elongation), waxing: waxing(elongation)};
}

// The Moon's hour angle less the Sun's, in (−180, 180]: the Sun's hour
// angle when the Moon crosses the meridian.
function hourAngleOf(angle) {
    const a = withinTurn(angle);
    return a > HALF_TURN ? a - DEGREES_PER_TURN : a;
}

const MOON_NEVER_SETS = 'a Lua não se põe';
const MOON_NEVER_RISES = 'a Lua não nasce';

// The Moon's rising, passage and setting in the model's solar time, for the
// Moon where it stands now among the stars (it falls some 45 minutes behind
// every day): {kind, rise, transit, set, text}, as sky.js's sunriseSunset for
// the Sun with the Moon's latitude, each end with its hourAngle (the Sun's,
// when it happens), time ("19 h 05") and direction; transit the Sun's hour
// angle and time at the Moon's passage across the meridian.
export function moonriseMoonset(latitude, moon, sunHourAngle) {
    const day = Sky.sunriseSunset(latitude, moon.latitude);
    const passage = hourAngleOf(sunHourAngle - moon.hourAngle);
    const transit = {hourAngle: passage, time: Sky.formatHour(passage)};
    if (day.kind !== 'day') {
        return {kind: day.kind, rise: null, set: null, transit,
            text: day.kind === 'polar-day' ? MOON_NEVER_SETS : MOON_NEVER_RISES};
    }
    const end = (at) => {
        const h = hourAngleOf(passage + at.hourAngle);
        return {hourAngle: h, time: Sky.formatHour(h), azimuth: at.azimuth,
            direction: at.direction};
    };
    return {kind: 'day', rise: end(day.rise), set: end(day.set), transit, text: ''};
}

// The Moon in the city's sky now: {altitude, azimuth, direction}, sky.js's
// sunPosition with the Moon's latitude and hour angle.
export function moonPosition(latitude, moon) {
    return Sky.sunPosition(latitude, moon.latitude, moon.hourAngle);
}

// The Moon and the Sun from the program's state: {latitude, hourAngle} each,
// the Sun's latitude as the sky's panel takes it.
export function bodiesOf(state) {
    return {
        moon: {latitude: Number(state.moonLatitude), hourAngle: Number(state.moonHourAngle)},
        sun: {latitude: declination(state.counterTurn, modelTilt(state)),
            hourAngle: Number(state.hourAngle)},
    };
}

// The calendar of the next phases. The clock jumps to the start of a day,
// and from one day's start to the next the elongation gains a whole day's
// share of the month (360 / moonMonth degrees; the counter-turn steps once a
// day). A phase falls on the day whose start lies less than a day's gain
// before it: a jump there lands at most that far short of the exact phase
// (some 11 degrees with every motion on).

// The day offset from today, 0 for today, of the day on which the
// elongation reaches target, from today's start at dayStartElongation;
// turns more is that many months later.
function offsetToPhase(target, dayStartElongation, month, turns = 0) {
    const gain = DEGREES_PER_TURN / month;
    const ahead = withinTurn(target - dayStartElongation) + turns * DEGREES_PER_TURN;
    // The arithmetic's remainder at an exact day's start stays on that day.
    return Math.floor(Number((ahead / gain).toPrecision(12)));
}

// The next day after today on which each principal phase falls, in the
// order new, first quarter, full, last quarter: [{elongation, name, day (the
// model's day count, as text), inDays, dayOfTurn, date, dateText}]. day is
// where the jump to dayOfTurn (the date control's) lands; a phase that falls
// today is next month's here (phaseToday names it).
export function phaseCalendar(state) {
    const month = Number(state.moonMonth);
    const start = Number(state.moonDayStartElongation);
    const perTurn = BigInt(state.daysPerTurn);
    const today = BigInt(state.day);
    return PRINCIPAL_PHASES.map((target) => {
        const first = offsetToPhase(target, start, month);
        const inDays = first > 0 ? first : offsetToPhase(target, start, month, 1);
        const day = today + BigInt(inDays);
        const date = dateOfDay(day, state.daysPerTurn);
        return {elongation: target, name: phase(target).name, day: String(day), inDays,
            dayOfTurn: Number(((day % perTurn) + perTurn) % perTurn), date,
            dateText: formatDate(date)};
    });
}

// The principal phase that falls today, its name, or null.
export function phaseToday(state) {
    const month = Number(state.moonMonth);
    const start = Number(state.moonDayStartElongation);
    const found = PRINCIPAL_PHASES.find((target) => offsetToPhase(target, start, month) === 0);
    return found === undefined ? null : phase(found).name;
}

// What the model's sizes make of its eclipses, seen from the point of the
// Earth's surface nearest each body: {moonDiameter, sunDiameter (degrees
// across), solar ('anular' or 'total'), lunar ('total' or 'parcial'),
// shadowRadius (the Earth's shadow's radius at the Moon, scene units)}. The
// Earth's shadow narrows behind it only if the Sun is larger than the Earth.
export function eclipseFacts(scene) {
    const across = (radius, distance) => 2 * degrees(Math.asin(radius / distance));
    const moonDiameter = across(scene.moonRadius, scene.moonOrbitRadius - scene.earthRadius);
    const sunDiameter = across(scene.sunRadius, scene.earthOrbitRadius - scene.earthRadius);
    const shadowRadius = scene.earthRadius +
        ((scene.earthRadius - scene.sunRadius) * scene.moonOrbitRadius) / scene.earthOrbitRadius;
    return {
        moonDiameter, sunDiameter, shadowRadius,
        solar: moonDiameter < sunDiameter ? 'anular' : 'total',
        lunar: shadowRadius >= scene.moonRadius ? 'total' : 'parcial',
        earthLargerThanSun: scene.earthRadius > scene.sunRadius,
    };
}

// The eclipses' sentences, from the facts.
export function eclipseNotes(scene) {
    const f = eclipseFacts(scene);
    const size = (angle) => 'cerca de ' + decimalText(angle, 1) + '°';
    const solar = 'Vista da superfície da Terra, a Lua do modelo (' + size(f.moonDiameter) +
        ') parece ' + (f.solar === 'anular' ? 'menor' : 'maior') + ' que o Sol do modelo (' +
        size(f.sunDiameter) + '): cada eclipse do Sol seria ' +
        (f.solar === 'anular' ? 'anular, com um anel de Sol em volta da Lua' : 'total') + '.';
    const lunar = f.earthLargerThanSun
        ? 'A Terra do modelo é maior que o seu Sol: a sombra da Terra se alarga para trás, e ' +
            'cada eclipse da Lua seria total.'
        : 'A sombra da Terra do modelo se estreita para trás: cada eclipse da Lua seria ' +
            (f.lunar === 'total' ? 'total' : 'parcial') + '.';
    return {solar, lunar};
}


// Everything above for the program's state and a city's latitude at once:
// {elongation, month, phase, lit, litText, litValue, age, ageText, disc,
// position, times}.
export function moonAt(state, latitude) {
    const elongation = Number(state.moonElongation);
    const month = Number(state.moonMonth);
    const {moon, sun} = bodiesOf(state);
    const lit = litFraction(elongation);
    const age = moonAge(elongation, month);
    return {
        elongation, month, phase: phase(elongation), lit, litText: formatLit(lit),
        litValue: percentValue(lit), age, ageText: formatDays(age),
        disc: discOrientation(latitude, elongation, moon, sun),
        position: moonPosition(latitude, moon),
        times: moonriseMoonset(latitude, moon, sun.hourAngle),
    };
}
