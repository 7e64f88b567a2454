// SPDX-License-Identifier: GPL-3.0-or-later
// When the Sun's noon comes on a city's clock: the capital's longitude and
// its legal time (Brazil keeps no summer time), the equation of time for the
// calendar date, and the sunrise and sunset on the clock as the solar noon
// minus and plus half the day's length that the panel shows. Longitudes in
// degrees, east positive; times in minutes after midnight.

import {equationOfTime} from './equation_of_time.js';

const MINUTES_PER_HOUR = 60;
const MINUTES_PER_DAY = 24 * MINUTES_PER_HOUR;
const NOON_MINUTES = 12 * MINUTES_PER_HOUR;
// The Sun's hour angle turns a degree in four minutes.
const MINUTES_PER_DEGREE = 4;
// A time zone's meridian lies 15 degrees of longitude per hour from Greenwich.
const DEGREES_PER_HOUR = 15;

// The capitals' longitudes, their states and their hours behind UTC: Acre
// UTC−5; Amazonas, Roraima, Rondônia, Mato Grosso and Mato Grosso do Sul
// UTC−4; the others UTC−3.
const ZONE_OF_STATE = {AC: -5, AM: -4, RR: -4, RO: -4, MT: -4, MS: -4};
const DEFAULT_ZONE = -3;

export const CAPITAL_CLOCKS = [
    ['Aracaju', -37.07, 'SE'], ['Belém', -48.50, 'PA'], ['Belo Horizonte', -43.94, 'MG'],
    ['Boa Vista', -60.67, 'RR'], ['Brasília', -47.93, 'DF'], ['Campo Grande', -54.62, 'MS'],
    ['Cuiabá', -56.10, 'MT'], ['Curitiba', -49.27, 'PR'], ['Florianópolis', -48.55, 'SC'],
    ['Fortaleza', -38.54, 'CE'], ['Goiânia', -49.25, 'GO'], ['João Pessoa', -34.86, 'PB'],
    ['Macapá', -51.07, 'AP'], ['Maceió', -35.73, 'AL'], ['Manaus', -60.02, 'AM'],
    ['Natal', -35.21, 'RN'], ['Palmas', -48.33, 'TO'], ['Porto Alegre', -51.23, 'RS'],
    ['Porto Velho', -63.90, 'RO'], ['Recife', -34.88, 'PE'], ['Rio Branco', -67.81, 'AC'],
    ['Rio de Janeiro', -43.17, 'RJ'], ['Salvador', -38.50, 'BA'], ['São Luís', -44.30, 'MA'],
    ['São Paulo', -46.63, 'SP'], ['Teresina', -42.80, 'PI'], ['Vitória', -40.34, 'ES'],
].map(([name, longitude, state]) => ({
    name, longitude, state, utcOffset: ZONE_OF_STATE[state] || DEFAULT_ZONE,
}));

export const ALMANAC_NOTE = 'Um almanaque dá o nascer alguns minutos antes e o pôr alguns ' +
    'minutos depois: conta a refração da atmosfera e o disco do Sol, e o Sol de verdade ' +
    'nessa data, que o modelo não segue à risca.';
export const SOLAR_TIME_ONLY = 'Uma latitude digitada não tem longitude nem fuso: aqui só ' +
    'há a hora solar, com o meio-dia solar às 12 h 00.';

// The capital's clock data, or null for a place without one.
export function capitalClock(name) {
    return CAPITAL_CLOCKS.find((city) => city.name === name) || null;
}

// Minutes the clock's noon lies after the mean Sun's noon at the longitude:
// positive west of the zone's meridian.
export function longitudeMinutes(longitude, utcOffset) {
    return (utcOffset * DEGREES_PER_HOUR - longitude) * MINUTES_PER_DEGREE;
}

// The solar noon on the clock, minutes after midnight (fractional), for the
// capital on the calendar date {day, month}.
export function solarNoonClock(capital, date) {
    return NOON_MINUTES + longitudeMinutes(capital.longitude, capital.utcOffset) -
        equationOfTime(date.day, date.month);
}

// The day on the clock: {noon, rise, set}, minutes after midnight; rise and
// set are null in polar day and night (dayMinutes 0 or a whole day).
export function clockDay(capital, date, dayMinutes) {
    const noon = solarNoonClock(capital, date);
    const ends = dayMinutes > 0 && dayMinutes < MINUTES_PER_DAY;
    return {noon, rise: ends ? noon - dayMinutes / 2 : null,
        set: ends ? noon + dayMinutes / 2 : null};
}

function wholeMinutes(minutes) {
    const whole = Math.floor(minutes + 0.5);
    return ((whole % MINUTES_PER_DAY) + MINUTES_PER_DAY) % MINUTES_PER_DAY;
}

// "12:26", to the nearest minute.
export function clockValue(minutes) {
    const whole = wholeMinutes(minutes);
    return String(Math.floor(whole / MINUTES_PER_HOUR)).padStart(2, '0') + ':' +
        String(whole % MINUTES_PER_HOUR).padStart(2, '0');
}

// "12 h 26".
export function formatClock(minutes) {
    return clockValue(minutes).replace(':', ' h ');
}

// "UTC−3".
export function formatZone(utcOffset) {
    return 'UTC' + (utcOffset < 0 ? '−' : '+') + Math.abs(utcOffset);
}

// "11,7 min", signed where negative: the parts of the sum the page explains.
export function formatMinutes(minutes) {
    const tenths = Math.round(Math.abs(minutes) * 10);
    return (minutes < 0 && tenths !== 0 ? '−' : '') +
        (tenths / 10).toFixed(1).replace('.', ',') + ' min';
}
