// SPDX-License-Identifier: GPL-3.0-or-later
// Angles in degrees, for the page's pure modules: the trigonometry, a turn,
// and the tenths of a degree in which the page writes them. No DOM here.

export const RADIANS_PER_DEGREE = Math.PI / 180;
export const DEGREES_PER_TURN = 360;
// Shown angles are rounded to tenths of a degree.
export const TENTHS_PER_DEGREE = 10;

export function sin(angle) {
    return Math.sin(angle * RADIANS_PER_DEGREE);
}

export function cos(angle) {
    return Math.cos(angle * RADIANS_PER_DEGREE);
}

export function tan(angle) {
    return Math.tan(angle * RADIANS_PER_DEGREE);
}

export function degrees(radians) {
    return radians / RADIANS_PER_DEGREE;
}

// The angle in [0, 360).
export function withinTurn(angle) {
    const reduced = angle % DEGREES_PER_TURN;
    return reduced < 0 ? reduced + DEGREES_PER_TURN : reduced;
}

// The angle's size in the shown tenths of a degree, halves up. Sums of
// decimal angles (90 − 8,05 − 23,7) come out of binary arithmetic a hair off
// their exact halves: only this many digits count before rounding.
const SIGNIFICANT_DIGITS = 12;
export function roundedTenths(angle) {
    const size = Math.abs(angle) * TENTHS_PER_DEGREE;
    return Math.round(Number(size.toPrecision(SIGNIFICANT_DIGITS)));
}

// The angle's size as shown, with a decimal comma: "23,7".
export function tenths(angle) {
    return (roundedTenths(angle) / TENTHS_PER_DEGREE).toFixed(1).replace('.', ',');
}
