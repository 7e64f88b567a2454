// SPDX-License-Identifier: GPL-3.0-or-later
// The shadow's reading of one state of the program, for the class's choices:
// the day's path of a 1 m stick's shadow with its hours and the solstices'
// and equinoxes' paths, the texts a screen reader reads, the solar noon,
// sunrise and sunset on the city's clock; the tip now and its readouts; and
// the shadow's step of the Roteiro as data. The astronomy is shadow_path.js's,
// solar_clock.js's and seasons.js's; no DOM here.
import * as S from './seasons.js';
import * as Sky from './sky.js';
import * as P from './shadow_path.js';
import * as Clock from './solar_clock.js';
import {shortDate} from './calendar.js';
import {NO_SHADOW} from './shadow.js';
import {LOWEST_SUN} from './shadow_view.js';

const CENTIMETRES_PER_METRE = 100;
const MINUTES_PER_HOUR = 60;
const NOON_MINUTES = 12 * MINUTES_PER_HOUR;
const MINUTES_PER_DAY = 24 * MINUTES_PER_HOUR;
export const PATH_SAMPLES = 96;
export const STRAIGHT_WORDS = 'Hoje é equinócio: o caminho da ponta da sombra é uma linha ' +
    'reta, de oeste para leste.';

function sunLatitudeOf(state) {
    return S.declination(state.counterTurn, state.axialTilt);
}

function pathOf(latitude, sunLatitude) {
    return P.shadowPath(latitude, sunLatitude, {lowest: LOWEST_SUN, samples: PATH_SAMPLES});
}

function signed(value) {
    return (value < 0 ? ' − ' : ' + ') + Clock.formatMinutes(Math.abs(value));
}

// The clock's readouts for a capital on the date, and the sentence that
// adds up its solar noon; none for a place without a clock.
export function clockReading(city, date, dayMinutes, horizonText) {
    const capital = Clock.capitalClock(city.name);
    if (capital === null) {
        return {readouts: {'solar-noon-clock': ['—', ''], 'sunrise-clock': ['—', ''],
            'sunset-clock': ['—', '']}, sum: '', noon: null};
    }
    const day = Clock.clockDay(capital, date, dayMinutes);
    const end = (at) => at === null ? [horizonText, '']
        : [Clock.formatClock(at), Clock.clockValue(at)];
    const longitude = Clock.longitudeMinutes(capital.longitude, capital.utcOffset);
    const equation = NOON_MINUTES + longitude - day.noon;
    return {
        readouts: {
            'solar-noon-clock': [Clock.formatClock(day.noon), Clock.clockValue(day.noon)],
            'sunrise-clock': end(day.rise),
            'sunset-clock': end(day.set),
        },
        sum: 'Em ' + city.name + ' (' + Clock.formatZone(capital.utcOffset) + ', longitude ' +
            S.formatAngle(-capital.longitude).replace('°', '° O') + '): 12 h 00' +
            signed(longitude) + ' da longitude' + signed(-equation) +
            ' da equação do tempo (' + shortDate(date) + ') = ' + Clock.formatClock(day.noon) +
            '.',
        noon: day.noon,
    };
}

// What a typed latitude, which has no clock, gets: solar time only.
export function solarTimeNote(place, sunLatitude) {
    const minutes = S.dayLength(place.latitude, sunLatitude);
    const half = minutes / 2;
    const ends = minutes > 0 && minutes < MINUTES_PER_DAY
        ? ' O Sol nasce às ' + Clock.formatClock(NOON_MINUTES - half) + ' e se põe às ' +
            Clock.formatClock(NOON_MINUTES + half) + ', hora solar.' : '';
    return 'Na latitude digitada, ' + place.name + ': ' + Clock.SOLAR_TIME_ONLY + ends;
}

// What the shadow's panel shows for the state's day, the class's city and,
// when it is a latitude typed, the place compared (typed: {name, latitude}
// or null); the same all day long: key names the day's reading.
export function shadowDay(state, city, typed) {
    const tilt = state.axialTilt;
    const sunLatitude = sunLatitudeOf(state);
    const date = S.dateOfDay(state.dayOfTurn, state.daysPerTurn);
    const straight = P.straightPath(sunLatitude);
    const horizon = Sky.sunriseSunset(city.latitude, sunLatitude);
    const clock = clockReading(city, date, S.dayLength(city.latitude, sunLatitude), horizon.text);
    return {
        key: [state.day, state.counterTurn, tilt, city.name, typed && typed.latitude].join('|'),
        referenceKey: city.latitude + '|' + tilt,
        references: [['june', tilt], ['equinox', 0], ['december', -tilt]].map(
            ([name, sun]) => ({name, path: pathOf(city.latitude, sun)})),
        path: pathOf(city.latitude, sunLatitude),
        hours: P.hourMarks(city.latitude, sunLatitude, {lowest: LOWEST_SUN}),
        straight,
        title: 'A sombra de uma vara de 1 m ao longo do dia: ' + city.name + ', ' +
            S.formatDate(date),
        description: P.describeShadowDay(city.latitude, sunLatitude) +
            (straight ? ' ' + STRAIGHT_WORDS : ''),
        readouts: clock.readouts,
        sum: clock.sum,
        almanac: clock.noon === null ? '' : Clock.ALMANAC_NOTE,
        typedNote: typed === null ? '' : solarTimeNote(typed, sunLatitude),
    };
}

// The tip of the 1 m stick's shadow now (shadow_path.js's shadowTip: null
// at night), or undefined when the program gives no hour angle.
export function tipNow(state, city) {
    const h = Number(state.hourAngle);
    if (!Number.isFinite(h)) {
        return undefined;
    }
    return P.shadowTip(city.latitude, sunLatitudeOf(state), h);
}

// The tip's readouts: its length in centimetres and where it points.
export function tipReadouts(tip) {
    if (tip === null) {
        return {'shadow-now-length': ['—', ''],
            'shadow-now-direction': ['sem sombra: o Sol está abaixo do horizonte', '']};
    }
    const centimetres = tip.length * CENTIMETRES_PER_METRE;
    if (tip.azimuth === null) {
        return {'shadow-now-length': [NO_SHADOW, String(centimetres)],
            'shadow-now-direction': [NO_SHADOW, '']};
    }
    return {'shadow-now-length': [Sky.formatCentimetres(centimetres), String(centimetres)],
        'shadow-now-direction': ['azimute ' + Sky.formatAzimuth(tip.azimuth) + ' (' +
            P.pointsToward(tip.azimuth) + ')', String(tip.azimuth)]};
}

// What the sundial sheet is drawn from (sundial_sheet.js's sheetMarkup).
export function sheetDay(state, city) {
    const date = S.dateOfDay(state.dayOfTurn, state.daysPerTurn);
    const capital = Clock.capitalClock(city.name);
    const noon = capital === null ? null : Clock.solarNoonClock(capital, date);
    return {
        latitude: city.latitude, sunLatitude: sunLatitudeOf(state), tilt: state.axialTilt,
        place: city.name, dateText: date.day + ' de ' + date.monthName,
        noonClock: noon === null ? null : Clock.formatClock(noon),
        clockOf: (hour) => noon === null ? null
            : Clock.formatClock(noon + (hour - 12) * MINUTES_PER_HOUR),
    };
}

// The shadow's step of the Roteiro, as the lesson runs its own (lesson_steps.js).
export const SHADOW_STEPS = {
    shadow: {motions: 'both', jump: 'next-quarter'},
};
