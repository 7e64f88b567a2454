// SPDX-License-Identifier: GPL-3.0-or-later
// The equation of time: how far the real Sun's noon runs ahead of (positive)
// or behind (negative) a clock that keeps the mean Sun, on a calendar date,
// in minutes. J. W. Spencer's Fourier series ("Fourier series representation
// of the position of the Sun", Search 2(5), 1971), which needs no year and
// stays within about half a minute of an almanac's.

const CALENDAR_DAYS = 365;
const MONTH_DAYS = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31];
// Minutes of time in a radian of the Sun's hour angle: 1440 / 2 pi.
const MINUTES_PER_RADIAN = 229.18;
// The series' terms: a constant, then cosine and sine of the day's angle,
// then of twice it.
const TERMS = {c0: 0.000075, c1: 0.001868, s1: -0.032077, c2: -0.014615, s2: -0.040849};

// 1 on 1 January, 365 on 31 December (29 February counts as 28 February).
export function dayNumber(day, month) {
    let number = Math.min(day, MONTH_DAYS[month - 1]);
    for (let m = 1; m < month; ++m) {
        number += MONTH_DAYS[m - 1];
    }
    return number;
}

// Minutes, apparent solar time minus mean solar time.
export function equationOfTime(day, month) {
    const angle = (2 * Math.PI * (dayNumber(day, month) - 1)) / CALENDAR_DAYS;
    return MINUTES_PER_RADIAN * (TERMS.c0 + TERMS.c1 * Math.cos(angle) +
        TERMS.s1 * Math.sin(angle) + TERMS.c2 * Math.cos(2 * angle) +
        TERMS.s2 * Math.sin(2 * angle));
}
