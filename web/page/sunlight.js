// SPDX-License-Identifier: GPL-3.0-or-later
// How much sunlight falls on level ground: at noon, and over the whole day
// outside the atmosphere, from the latitude and the Sun's latitude (degrees,
// north positive). The higher the Sun, the less ground the same light covers;
// the longer the day, the more hours it falls.

import {RADIANS_PER_DEGREE, cos, sin} from './angles.js';
import {halfDay, noonHeight} from './seasons.js';

const PERCENT = 100;

// The light on a square metre of level ground at noon, as a fraction of the
// overhead Sun's: the sine of the noon height, 0 with the Sun below the horizon.
export function noonLight(latitude, sunLatitude) {
    return Math.max(0, sin(noonHeight(latitude, sunLatitude)));
}

// The day's sunlight on level ground, relative to the equator's on an
// equinox: H0 sin(latitude) sin(Sun's latitude) + cos cos sin H0, with H0
// half the day in radians (0 in polar night, pi in polar day). It is the
// integral of the Sun's height's sine over the day, which at the equator on
// an equinox is 2, over 2.
export function dayEnergy(latitude, sunLatitude) {
    const half = halfDay(latitude, sunLatitude) * RADIANS_PER_DEGREE;
    const value = half * sin(latitude) * sin(sunLatitude) +
        cos(latitude) * cos(sunLatitude) * Math.sin(half);
    return Math.max(0, value);
}

// "77 %": a fraction as a whole percentage, halves up.
export function formatPercent(fraction) {
    return String(percentValue(fraction)) + ' %';
}

// 77: the whole percentage, for the readout's data value.
export function percentValue(fraction) {
    return Math.floor(fraction * PERCENT + 0.5) + 0;
}
