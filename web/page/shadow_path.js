// SPDX-License-Identifier: GPL-3.0-or-later
// The shadow of a vertical stick through the day, on a plan of the ground
// (x to the east, y to the north, from the stick's foot, in the stick's
// units): its tip at an hour angle, the tip's path from the moment the Sun
// climbs past a chosen height to the moment it sinks below it again, and the
// marks of the solar hours. Angles in degrees: latitudes north positive, the
// Sun's latitude (its declination), the hour angle positive to the west and
// 0 at local noon; azimuths from north through east. No refraction: the Sun
// is a point.

import {DEGREES_PER_TURN, cos, degrees, sin, withinTurn} from './angles.js';
import {formatDirection} from './sky.js';
import {castsNoShadow} from './shadow.js';

const DEGREES_PER_HOUR = 15;
// The solar hours marked on the path.
export const MARKED_HOURS = [8, 9, 10, 11, 12, 13, 14, 15, 16];
// A Sun this little above the horizon (the sine of its height) is on it:
// the arithmetic's remainder at sunrise would cast a shadow of light-years.
const ON_HORIZON = 1e-12;

// The Sun's direction as a unit vector {east, north, up}.
function sunVector(latitude, sunLatitude, hourAngle) {
    return {
        east: -cos(sunLatitude) * sin(hourAngle),
        north: sin(sunLatitude) * cos(latitude) - cos(sunLatitude) * sin(latitude) * cos(hourAngle),
        up: sin(latitude) * sin(sunLatitude) + cos(latitude) * cos(sunLatitude) * cos(hourAngle),
    };
}

// The tip of the shadow of a stick of the given height at the hour angle:
// {x, y, length, azimuth, altitude}; azimuth (the way the shadow points) is
// null for a shadow the page shows as none (shadow.js's one rule: under 1 cm
// on a 1 m stick), which has no side. null with the Sun on or below the
// horizon, where there is no shadow's tip.
export function shadowTip(latitude, sunLatitude, hourAngle, stick = 1) {
    const sun = sunVector(latitude, sunLatitude, hourAngle);
    if (!(sun.up > ON_HORIZON)) {
        return null;
    }
    // The shadow points away from the Sun, as long as the Sun is low.
    const x = (-stick * sun.east) / sun.up;
    const y = (-stick * sun.north) / sun.up;
    const length = Math.hypot(x, y);
    const altitude = degrees(Math.asin(Math.min(1, sun.up)));
    const sided = !castsNoShadow(altitude);
    return {x, y, length, altitude, azimuth: sided ? withinTurn(degrees(Math.atan2(x, y))) : null};
}

// The hour angle at which the Sun stands at the height, before noon negated:
// 0 where it never climbs that high, 180 where it never sinks that low.
export function hourAngleAtHeight(latitude, sunLatitude, height) {
    const across = cos(latitude) * cos(sunLatitude);
    const x = across === 0 ? (sin(height) <= sin(latitude) * sin(sunLatitude) ? -2 : 2)
        : (sin(height) - sin(latitude) * sin(sunLatitude)) / across;
    if (x >= 1) {
        return 0;
    }
    if (x <= -1) {
        return DEGREES_PER_TURN / 2;
    }
    return degrees(Math.acos(x));
}

// The tip's path while the Sun stands at least `lowest` degrees high:
// {points, cut, whole}; points run from the morning's end to the
// afternoon's, evenly spaced in hour angle, each {x, y, hourAngle}; cut says
// the Sun goes lower than `lowest` that day (the path is cut there), whole
// that it never does (the path goes round). No points when the Sun never
// climbs that high.
export function shadowPath(latitude, sunLatitude, {lowest, stick = 1, samples = 96}) {
    const end = hourAngleAtHeight(latitude, sunLatitude, lowest);
    const whole = end === DEGREES_PER_TURN / 2;
    if (end === 0) {
        return {points: [], cut: true, whole: false};
    }
    const points = [];
    for (let i = 0; i <= samples; ++i) {
        const hourAngle = end * ((2 * i - samples) / samples);
        const tip = shadowTip(latitude, sunLatitude, hourAngle, stick);
        if (tip !== null) {
            points.push({x: tip.x, y: tip.y, hourAngle});
        }
    }
    return {points, cut: !whole, whole};
}

// The marks of the solar hours: {hour, hourAngle, tip}, tip null where the
// Sun stands lower than `lowest` then.
export function hourMarks(latitude, sunLatitude, {lowest, stick = 1}) {
    return MARKED_HOURS.map((hour) => {
        const hourAngle = (hour - 12) * DEGREES_PER_HOUR;
        const tip = shadowTip(latitude, sunLatitude, hourAngle, stick);
        return {hour, hourAngle, tip: tip !== null && tip.altitude >= lowest ? tip : null};
    });
}

// "08 h".
export function hourLabel(hour) {
    return String(hour).padStart(2, '0') + ' h';
}

// Where a shadow of that azimuth points, after "aponta": "para o oeste",
// "24,7° ao sul do oeste".
export function pointsToward(azimuth) {
    const words = formatDirection(azimuth);
    return words.startsWith('no ') ? 'para o ' + words.slice(3) : words;
}

const STICK_CENTIMETRES = 100;

function centimetres(length) {
    return Math.round(length * STICK_CENTIMETRES) + ' cm';
}

// The path in words for a 1 m stick (lengths in metres): where the shadow
// points at 9 h, at noon and at 15 h, and its shortest length, at noon.
export function describeShadowDay(latitude, sunLatitude) {
    const noon = shadowTip(latitude, sunLatitude, 0);
    if (noon === null) {
        return 'Neste dia o Sol não nasce: a vara não tem sombra.';
    }
    const at = (hour) => shadowTip(latitude, sunLatitude, (hour - 12) * DEGREES_PER_HOUR);
    const part = (tip, when) => tip === null ? when + ' o Sol ainda não nasceu'
        : tip.azimuth === null ? when + ' a vara não tem sombra'
            : when + ' a sombra aponta ' + pointsToward(tip.azimuth);
    const morning = at(9);
    const afternoon = at(15);
    const noonWords = noon.azimuth === null
        ? 'ao meio-dia solar a vara fica sem sombra'
        : 'ao meio-dia solar aponta ' + pointsToward(noon.azimuth) + ' e é a mais curta do dia, ' +
            'com ' + centimetres(noon.length);
    const afternoonWords = afternoon === null ? 'às 15 h o Sol já se pôs'
        : part(afternoon, 'às 15 h');
    return 'Sombra de uma vara de 1 m: ' + part(morning, 'às 9 h') + '; ' + noonWords + '; ' +
        afternoonWords + '.';
}

// Whether the day's path is a straight line from west to east: on the
// equinoxes, with the Sun over the equator.
export function straightPath(sunLatitude) {
    return sunLatitude === 0;
}
