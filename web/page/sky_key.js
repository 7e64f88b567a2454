// SPDX-License-Identifier: GPL-3.0-or-later
// The answer key's numbers of the city's sky and sunlight at the four
// quarter points of the model's year, as the sky's readouts word them: where
// the Sun rises, the noon shadow of the 1 m stick, the light at noon and over
// the day; and the days without a noon shadow. No DOM here.
import * as S from './seasons.js';
import * as Sky from './sky.js';
import * as Light from './sunlight.js';
import {zenithDays} from './shadow_days.js';


function sunrise(latitude, sunLatitude) {
    const horizon = Sky.sunriseSunset(latitude, sunLatitude);
    return horizon.kind === 'day' ? horizon.rise.direction : horizon.text;
}

// One row per quarter point: [quarter point, sunrise, noon shadow, noon
// light, the day's light], for a place at latitude and the model's tilt.
export function quarterSkyRows(latitude, tilt) {
    return S.QUARTER_TURNS.map((p) => {
        const sun = S.declination(p, tilt);
        return [S.capitalised(S.quarterPoint(p)), sunrise(latitude, sun),
            Sky.noonShadow(latitude, sun).text,
            Light.formatPercent(Light.noonLight(latitude, sun)),
            Light.formatPercent(Light.dayEnergy(latitude, sun))];
    });
}

// The days of the model's year (daysPerTurn days, the program's) without a
// noon shadow, as the sky's readout says them.
export function shadowlessDays(latitude, tilt, daysPerTurn) {
    return zenithDays(latitude, tilt, true, daysPerTurn).text;
}
