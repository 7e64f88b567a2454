// SPDX-License-Identifier: GPL-3.0-or-later
// The Sun in a city's sky, from the city's latitude, the Sun's latitude (the
// model's declination) and the Sun's hour angle at the city's meridian, and
// the Portuguese wording of where it stands, rises and sets, of the noon
// shadow and of the days without one. Angles in degrees; the hour angle is
// positive to the west and 0 at local noon; azimuths run from north (0)
// through east (90). No refraction, no Sun's disc: the Sun is a point.

import {DEGREES_PER_TURN, TENTHS_PER_DEGREE, cos, degrees, roundedTenths, sin, tenths,
    withinTurn} from './angles.js';
import {formatAngle, formatNoonSide, halfDay, noonHeight, noonSide, sunTimes} from './seasons.js';
import {NO_SHADOW, castsNoShadow, shadowLength} from './shadow.js';

const DEGREES_PER_HOUR = 15;
const MINUTES_PER_HOUR = 60;
const MINUTES_PER_DAY = 24 * MINUTES_PER_HOUR;
const NOON_MINUTES = 12 * MINUTES_PER_HOUR;
// Below this size the Sun's horizontal direction is lost in the arithmetic
// (the Sun overhead).
const NO_DIRECTION = 1e-12;

export const POLE_NOTE = 'no polo, o horizonte não tem direções';
export const NEVER_SETS = 'o Sol não se põe';
export const NEVER_RISES = 'o Sol não nasce';
export const BELOW_HORIZON = 'abaixo do horizonte';
// The Sun straight under the feet, on the far side of the Earth.
export const UNDERFOOT = 'abaixo do horizonte, bem debaixo dos pés';

const CARDINAL_WORDS = ['norte', 'leste', 'sul', 'oeste'];
const TOWARD_WORDS = ['ao norte', 'a leste', 'ao sul', 'a oeste'];
const INTERCARDINAL_WORDS = ['nordeste', 'sudeste', 'sudoeste', 'noroeste'];

function atPole(latitude) {
    return Math.abs(latitude) === 90;
}

// The Sun's height above the horizon and its azimuth, finite everywhere; at a
// pole the azimuth is counted from the meridian the hour angle is measured
// from, which serves for drawing only.
function horizontal(latitude, sunLatitude, hourAngle) {
    const up = sin(latitude) * sin(sunLatitude) + cos(latitude) * cos(sunLatitude) * cos(hourAngle);
    const north = sin(sunLatitude) * cos(latitude) -
        cos(sunLatitude) * sin(latitude) * cos(hourAngle);
    const east = -cos(sunLatitude) * sin(hourAngle);
    const altitude = degrees(Math.asin(Math.max(-1, Math.min(1, up))));
    const flat = Math.hypot(north, east) < NO_DIRECTION;
    return {altitude, azimuth: flat ? 0 : withinTurn(degrees(Math.atan2(east, north))), flat};
}

// Where the Sun stands at the hour angle: {altitude, azimuth, direction}.
// The azimuth is null where the horizon gives no direction: at the poles,
// with the Sun overhead (a pino: it leaves a stick no shadow, shadow.js) or
// straight underfoot. direction is the azimuth in words, and says so when the
// Sun is below the horizon (its height shown below 0,0°).
export function sunPosition(latitude, sunLatitude, hourAngle) {
    const {altitude, azimuth, flat} = horizontal(latitude, sunLatitude, hourAngle);
    const below = altitude < 0 && roundedTenths(altitude) > 0;
    if (atPole(latitude)) {
        return {altitude, azimuth: null,
            direction: below ? BELOW_HORIZON + ' (' + POLE_NOTE + ')' : POLE_NOTE};
    }
    if (below && (flat || castsNoShadow(-altitude))) {
        return {altitude, azimuth: null, direction: UNDERFOOT};
    }
    if (below) {
        return {altitude, azimuth, direction: formatDirection(azimuth) + ', ' + BELOW_HORIZON};
    }
    if (flat || castsNoShadow(altitude)) {
        return {altitude, azimuth: null, direction: 'a pino'};
    }
    return {altitude, azimuth, direction: formatDirection(azimuth)};
}

// An azimuth in words, from the nearest cardinal point: "no leste",
// "24,7° ao sul do leste", "10,0° a oeste do norte", "no nordeste".
export function formatDirection(azimuth) {
    const angle = withinTurn(azimuth);
    // Halves go to the next cardinal point clockwise.
    const nearest = Math.floor(angle / 90 + 0.5) % 4;
    let offset = angle - nearest * 90;
    if (offset > 180) {
        offset -= DEGREES_PER_TURN;
    }
    if (roundedTenths(offset) === 0) {
        return 'no ' + CARDINAL_WORDS[nearest];
    }
    if (roundedTenths(offset) === 45 * TENTHS_PER_DEGREE) {
        return 'no ' + INTERCARDINAL_WORDS[offset > 0 ? nearest : (nearest + 3) % 4];
    }
    // Clockwise from north is toward the next cardinal point.
    const toward = (nearest + (offset > 0 ? 1 : 3)) % 4;
    return tenths(offset) + '° ' + TOWARD_WORDS[toward] + ' do ' + CARDINAL_WORDS[nearest];
}

// "65,3°": an azimuth as the panel's data shows it.
export function formatAzimuth(azimuth) {
    const shown = roundedTenths(withinTurn(azimuth)) % (DEGREES_PER_TURN * TENTHS_PER_DEGREE);
    return tenths(shown / TENTHS_PER_DEGREE) + '°';
}

// The Sun's rising and setting: {kind, halfDay, rise, set, text}, kind
// 'day', 'polar-day' or 'polar-night' (as the day length has it). rise and
// set are {hourAngle, azimuth, direction}, direction in words as
// "24,7° ao norte do leste" or "no leste"; at the poles azimuth is null and
// direction says there is none. In polar day and night rise and set are null
// and text is "o Sol não se põe" or "o Sol não nasce".
export function sunriseSunset(latitude, sunLatitude) {
    const half = halfDay(latitude, sunLatitude);
    if (half === 0 || half === DEGREES_PER_TURN / 2) {
        const kind = half === 0 ? 'polar-night' : 'polar-day';
        return {kind, halfDay: half, rise: null, set: null,
            text: kind === 'polar-day' ? NEVER_SETS : NEVER_RISES};
    }
    const ends = [-half, half].map((hourAngle) => {
        if (atPole(latitude)) {
            return {hourAngle, azimuth: null, direction: POLE_NOTE};
        }
        // The Sun's amplitude from the east (or west) point, toward the north
        // when positive.
        const ratio = Math.max(-1, Math.min(1, sin(sunLatitude) / cos(latitude)));
        const amplitude = degrees(Math.asin(ratio));
        const azimuth = hourAngle < 0 ? 90 - amplitude : 270 + amplitude;
        return {hourAngle, azimuth, direction: formatDirection(azimuth)};
    });
    return {kind: 'day', halfDay: half, rise: ends[0], set: ends[1], text: ''};
}

// The day's path from rising to setting (the whole turn in polar day, none
// in polar night), as count + 1 points {hourAngle, altitude, azimuth}
// evenly spaced in hour angle, for drawing.
export function dayPath(latitude, sunLatitude, count = 48) {
    const half = halfDay(latitude, sunLatitude);
    if (half === 0) {
        return [];
    }
    const points = [];
    for (let i = 0; i <= count; i += 1) {
        // Symmetric about noon, exactly: noon at 0, the ends at ±half.
        const hourAngle = half * ((2 * i - count) / count);
        const {altitude, azimuth} = horizontal(latitude, sunLatitude, hourAngle);
        // Rising and setting lie on the horizon, whatever the arithmetic says.
        const onHorizon = half < DEGREES_PER_TURN / 2 && (i === 0 || i === count);
        points.push({hourAngle, altitude: onHorizon ? 0 : altitude, azimuth});
    }
    return points;
}

// The noon shadow of a 1 m vertical stick: {length, side, text}, length in
// centimetres (0 when too short to show, shadow.js; null with the noon Sun on
// or below the horizon), side 'norte', 'sul', 'nenhum' or 'polo' (where the
// shadow's way has no name).
export function noonShadow(latitude, sunLatitude) {
    const height = noonHeight(latitude, sunLatitude);
    if (roundedTenths(height) === 0) {
        return {length: null, side: 'nenhum', text: 'o Sol fica no horizonte'};
    }
    if (height < 0) {
        return {length: null, side: 'nenhum', text: NEVER_RISES};
    }
    const side = noonSide(latitude, sunLatitude);
    if (side === 'a pino') {
        return {length: 0, side: 'nenhum', text: NO_SHADOW};
    }
    const length = shadowLength(height);
    if (side === 'polo') {
        return {length, side: 'polo', text: formatCentimetres(length) + ' (' + POLE_NOTE + ')'};
    }
    // The shadow points away from the Sun.
    const shadowSide = side === 'norte' ? 'sul' : 'norte';
    return {length, side: shadowSide, text: formatCentimetres(length) + ', para o ' + shadowSide};
}

// "82 cm", whole centimetres, thousands apart: "1 432 cm".
export function formatCentimetres(length) {
    const digits = String(Math.round(length));
    return digits.replace(/\B(?=(\d{3})+$)/g, '\u00a0') + ' cm';
}

// Whole minutes from midnight as {hours, minutes} of one day.
function clock(whole) {
    const minutes = ((whole % MINUTES_PER_DAY) + MINUTES_PER_DAY) % MINUTES_PER_DAY;
    return {hours: Math.floor(minutes / MINUTES_PER_HOUR), minutes: minutes % MINUTES_PER_HOUR};
}

// The solar time at the hour angle, to the nearest minute: {hours, minutes}.
export function solarTime(hourAngle) {
    return clock(Math.floor(NOON_MINUTES + (hourAngle * MINUTES_PER_HOUR) / DEGREES_PER_HOUR + 0.5));
}

function hourText({hours, minutes}) {
    return String(hours).padStart(2, '0') + ' h ' + String(minutes).padStart(2, '0');
}

// "14 h 20".
export function formatHour(hourAngle) {
    return hourText(solarTime(hourAngle));
}

// "06 h 29": whole minutes of solar time from midnight.
export function formatMinutes(minutes) {
    return hourText(clock(minutes));
}

// "14:20".
export function hourValue(hourAngle) {
    const {hours, minutes} = solarTime(hourAngle);
    return String(hours).padStart(2, '0') + ':' + String(minutes).padStart(2, '0');
}

// The day's path in one sentence, for the drawing's description: where and
// when the Sun rises, how high it stands at noon and where, where and when it
// sets; or why it does not. A Sun whose height shows as 0,0° touches the
// horizon.
export function describeDay(latitude, sunLatitude) {
    const noon = horizontal(latitude, sunLatitude, 0).altitude;
    const midnight = horizontal(latitude, sunLatitude, DEGREES_PER_TURN / 2).altitude;
    const touches = (altitude) => roundedTenths(altitude) === 0;
    const day = sunriseSunset(latitude, sunLatitude);
    if (atPole(latitude)) {
        const around = touches(noon) ? 'O Sol dá a volta no céu rente ao horizonte.' :
            noon > 0 ? 'O Sol não se põe: dá a volta no céu sempre a ' + formatAngle(noon) +
                ' de altura.' :
                'O Sol não nasce: fica o dia todo ' + formatAngle(-noon) + ' abaixo do horizonte.';
        return 'No polo, o horizonte não tem direções. ' + around;
    }
    const side = formatNoonSide(noonSide(latitude, sunLatitude));
    const atNoon = noonSide(latitude, sunLatitude) === 'a pino' ? 'ao meio-dia fica a pino' :
        'ao meio-dia está a ' + formatAngle(noon) + ' de altura, ' + side + ',';
    if (touches(noon)) {
        return 'O Sol só toca o horizonte ao meio-dia, ' + side + '.';
    }
    if (day.kind === 'polar-night') {
        return 'O Sol não nasce: ao meio-dia fica ' + formatAngle(-noon) +
            ' abaixo do horizonte, ' + side + '.';
    }
    if (day.kind === 'polar-day' || touches(midnight)) {
        const low = touches(midnight) ? 'só toca o horizonte' :
            'desce a ' + formatAngle(midnight) + ' de altura';
        return 'O Sol não se põe: ' + atNoon + ' e à meia-noite ' + low + '.';
    }
    // The times as the day's length gives them, so that they agree with it.
    const times = sunTimes(latitude, sunLatitude);
    return 'O Sol nasce ' + day.rise.direction + ' às ' + formatMinutes(times.rise) + ', ' +
        atNoon + ' e se põe ' + day.set.direction + ' às ' + formatMinutes(times.set) + '.';
}

// The drawing: a plan of the ground around the city seen from above, north
// up and east on the right as on a map; the Sun at altitude h and azimuth A
// is drawn at the distance (90 − h)/90 of the radius from the centre (the
// zenith), toward A. A Sun below the horizon is drawn on the horizon's
// circle, at its azimuth.
export const CARDINALS = [
    {name: 'N', azimuth: 0}, {name: 'L', azimuth: 90}, {name: 'S', azimuth: 180},
    {name: 'O', azimuth: 270},
];

// The radius of the circle of altitude h (the marks at 30 and 60 degrees).
export function planRadius(altitude, radius) {
    return (radius * (90 - Math.max(0, Math.min(90, altitude)))) / 90;
}

// {x, y} in SVG units (y down) for a plan of centre (cx, cy) and radius.
export function planPoint(altitude, azimuth, {cx, cy, radius}) {
    const r = planRadius(altitude, radius);
    return {x: cx + r * sin(azimuth), y: cy - r * cos(azimuth)};
}
