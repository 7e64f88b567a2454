// SPDX-License-Identifier: GPL-3.0-or-later
// The seasons from the model's own geometry, as pure functions of the angles
// the program reports, and their Portuguese wording. Angles in degrees,
// latitudes north positive, durations in minutes.

const RADIANS_PER_DEGREE = Math.PI / 180;
const DEGREES_PER_TURN = 360;
const DEGREES_PER_QUARTER = 90;
// Calendar days of one turn of the orb, and the day of the year (from
// 1 January, counted from 0, in a common year) that the start stands for.
const DAYS_PER_YEAR = 365.25;
const CALENDAR_DAYS = 365;
const JUNE_SOLSTICE_DAY_OF_YEAR = 171;
const MINUTES_PER_DAY = 24 * 60;
// The Sun turns 15 degrees of hour angle in an hour.
const DEGREES_PER_HOUR = 15;

const MONTHS = [
    ['janeiro', 31], ['fevereiro', 28], ['março', 31], ['abril', 30], ['maio', 31],
    ['junho', 30], ['julho', 31], ['agosto', 31], ['setembro', 30], ['outubro', 31],
    ['novembro', 30], ['dezembro', 31],
];

// From each quarter point to the next, starting at the June solstice.
const QUARTERS = [
    'solstício de junho', 'equinócio de setembro', 'solstício de dezembro',
    'equinócio de março',
];
const SEASONS_SOUTH = ['inverno', 'primavera', 'verão', 'outono'];
const SEASONS_NORTH = ['verão', 'outono', 'inverno', 'primavera'];

// The state capitals of Brazil and the Federal District, latitudes in degrees.
export const CITIES = [
    ['Aracaju', -10.91], ['Belém', -1.46], ['Belo Horizonte', -19.92], ['Boa Vista', 2.82],
    ['Brasília', -15.78], ['Campo Grande', -20.44], ['Cuiabá', -15.60],
    ['Curitiba', -25.43], ['Florianópolis', -27.60], ['Fortaleza', -3.72],
    ['Goiânia', -16.68], ['João Pessoa', -7.12], ['Macapá', 0.03], ['Maceió', -9.67],
    ['Manaus', -3.10], ['Natal', -5.79], ['Palmas', -10.18], ['Porto Alegre', -30.03],
    ['Porto Velho', -8.76], ['Recife', -8.05], ['Rio Branco', -9.97],
    ['Rio de Janeiro', -22.91], ['Salvador', -12.97], ['São Luís', -2.53],
    ['São Paulo', -23.55], ['Teresina', -5.09], ['Vitória', -20.32],
].map(([name, latitude]) => ({name: name, latitude: latitude}));
export const DEFAULT_CITY = 'Brasília';

function sin(degrees) {
    return Math.sin(degrees * RADIANS_PER_DEGREE);
}

function cos(degrees) {
    return Math.cos(degrees * RADIANS_PER_DEGREE);
}

function tan(degrees) {
    return Math.tan(degrees * RADIANS_PER_DEGREE);
}

function degrees(radians) {
    return radians / RADIANS_PER_DEGREE;
}

function withinTurn(angle) {
    const reduced = angle % DEGREES_PER_TURN;
    return reduced < 0 ? reduced + DEGREES_PER_TURN : reduced;
}

// The counter-turn as the frame draws it: none while the third motion is off.
export function counterTurn(state) {
    return state.precessionMotion ? state.precessionAngle : 0;
}

// The frame carries the Earth to Ry(orbit) (100, 0, 0) and turns its axis
// by Ry(orbit) Ry(-P) Rz(tilt), so the axis points along
// Ry(orbit) Ry(-P) (-sin tilt, cos tilt, 0), and the Sun lies along
// -Ry(orbit) (1, 0, 0). Turns keep dot products, so the orb's turn drops
// out: sin(declination) = axis . Sun = sin tilt cos P, whether or not the
// orb turns.
export function declination(counterTurnAngle, tilt) {
    return degrees(Math.asin(sin(tilt) * cos(counterTurnAngle)));
}

// 0 from the June solstice, 1 from the September equinox, and so on.
function quarterIndex(counterTurnAngle) {
    return Math.floor(withinTurn(counterTurnAngle) / DEGREES_PER_QUARTER) % 4;
}

// The quarter point's name on its own day, and '' on any other.
export function quarterPoint(counterTurnAngle) {
    const angle = withinTurn(counterTurnAngle);
    return angle % DEGREES_PER_QUARTER === 0 ? QUARTERS[angle / DEGREES_PER_QUARTER] : '';
}

export function seasons(counterTurnAngle) {
    const quarter = quarterIndex(counterTurnAngle);
    return {south: SEASONS_SOUTH[quarter], north: SEASONS_NORTH[quarter]};
}

// The calendar date that the counter-turn stands for: P = 0 is 21 June,
// and a whole turn is 365.25 days.
export function dateOf(counterTurnAngle) {
    const days = Math.round((withinTurn(counterTurnAngle) * DAYS_PER_YEAR) / DEGREES_PER_TURN);
    let left = (JUNE_SOLSTICE_DAY_OF_YEAR + days) % CALENDAR_DAYS;
    let month = 0;
    while (left >= MONTHS[month][1]) {
        left -= MONTHS[month][1];
        month += 1;
    }
    return {month: month + 1, day: left + 1, monthName: MONTHS[month][0]};
}

export function noonHeight(latitude, sunLatitude) {
    return 90 - Math.abs(latitude - sunLatitude);
}

// Where the noon Sun stands seen from the latitude: 'norte', 'sul' or
// 'a pino' when it is overhead to the shown tenth of a degree.
export function noonSide(latitude, sunLatitude) {
    if (Math.round(Math.abs(latitude - sunLatitude) * 10) === 0) {
        return 'a pino';
    }
    return sunLatitude > latitude ? 'norte' : 'sul';
}

// From sunrise to sunset, without the atmosphere's refraction or the
// Sun's disc; the whole day or none in polar day and night.
export function dayLength(latitude, sunLatitude) {
    const x = -tan(latitude) * tan(sunLatitude);
    if (x >= 1) {
        return 0;
    }
    if (x <= -1) {
        return MINUTES_PER_DAY;
    }
    return ((2 * degrees(Math.acos(x))) / DEGREES_PER_HOUR) * 60;
}

function tenths(value) {
    return (Math.round(Math.abs(value) * 10) / 10).toFixed(1).replace('.', ',');
}

// "23,7° N", "0,0°", "23,7° S".
export function formatLatitude(latitude) {
    if (Math.round(Math.abs(latitude) * 10) === 0) {
        return '0,0°';
    }
    return tenths(latitude) + '° ' + (latitude > 0 ? 'N' : 'S');
}

// "50,5°".
export function formatAngle(angle) {
    return (angle < 0 && Math.round(-angle * 10) !== 0 ? '−' : '') + tenths(angle) + '°';
}

// "11 h 03 min", to the nearest minute.
export function formatDuration(minutes) {
    const whole = Math.round(minutes);
    const hours = Math.floor(whole / 60);
    const rest = whole - hours * 60;
    return hours + ' h ' + String(rest).padStart(2, '0') + ' min';
}

export function formatDate(date) {
    return '≈ ' + date.day + ' de ' + date.monthName;
}

// "06-21".
export function dateValue(date) {
    return String(date.month).padStart(2, '0') + '-' + String(date.day).padStart(2, '0');
}
