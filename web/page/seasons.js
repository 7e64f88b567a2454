// SPDX-License-Identifier: GPL-3.0-or-later
// The seasons from the model's own geometry, as pure functions of the angles
// the program reports, and their Portuguese wording. Angles in degrees,
// latitudes north positive, durations in minutes.

import {DEGREES_PER_TURN, cos, degrees, roundedTenths, sin, tan, tenths, withinTurn}
    from './angles.js';
import {dateOfTurn} from './calendar.js';
import {castsNoShadow} from './shadow.js';

export {dateOfDay, formatDate, dateValue} from './calendar.js';

const DEGREES_PER_QUARTER = 90;
// The Sun turns 15 degrees of hour angle in an hour.
const DEGREES_PER_HOUR = 15;
const MINUTES_PER_HOUR = 60;
const NOON_MINUTES = 12 * MINUTES_PER_HOUR;
// Today's Earth's obliquity, degrees: the real tropics. The model's own tilt
// (23.7 degrees) is the program's and is passed in.
export const EARTH_OBLIQUITY = 23.44;
// The real tropics as the page writes them, wherever it does:
// "23,44° N e 23,44° S".
const REAL_TROPIC = String(EARTH_OBLIQUITY).replace('.', ',') + '°';
export const REAL_TROPICS = REAL_TROPIC + ' N e ' + REAL_TROPIC + ' S';
// The most digits a float's shortest decimal needs.
const FLOAT_DIGITS = 9;

// The counter-turn at each quarter point, from the June solstice on.
export const QUARTER_TURNS = [0, 90, 180, 270];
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

// The decimal a float was written as: the shortest decimal that reads back as
// the same float (23.7 for the float 23.7000008).
export function floatDecimal(value) {
    const single = Math.fround(value);
    for (let digits = 1; digits < FLOAT_DIGITS; ++digits) {
        const decimal = Number(single.toPrecision(digits));
        if (Math.fround(decimal) === single) {
            return decimal;
        }
    }
    return single;
}

// The model's tilt, degrees, as the program's source gives it: the program
// keeps it as a float, and what the page shows is computed from its decimal,
// so that exact halves round as a hand calculation does.
export function modelTilt(state) {
    return floatDecimal(Number(state.axialTilt));
}

// The Sun's latitude at the counter-turn P as the frame draws it (the
// program's counterTurn). The frame carries the Earth to Ry(orbit)
// (100, 0, 0) and turns its axis by Ry(orbit) Ry(-P) Rz(tilt), so the axis
// points along Ry(orbit) Ry(-P) (-sin tilt, cos tilt, 0), and the Sun lies
// along -Ry(orbit) (1, 0, 0). Turns keep dot products, so the orb's turn
// drops out: sin(declination) = axis . Sun = sin tilt cos P, whether or not
// the orb turns.
// A Sun's latitude that is shown as 0,0 is 0, so that the arithmetic's
// remainder at an equinox (cos 90 degrees is not 0 in floating point) gives
// no polar day or night at the poles.
export function declination(counterTurnAngle, tilt) {
    const value = degrees(Math.asin(sin(tilt) * cos(counterTurnAngle)));
    return roundedTenths(value) === 0 ? 0 : value;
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

// A name that begins a sentence or a table's row: "Solstício de junho".
export function capitalised(text) {
    return text.charAt(0).toUpperCase() + text.slice(1);
}

export function seasons(counterTurnAngle) {
    const quarter = quarterIndex(counterTurnAngle);
    return {south: SEASONS_SOUTH[quarter], north: SEASONS_NORTH[quarter]};
}

// The calendar date {day, month, monthName} that the counter-turn stands for.
export function dateOf(counterTurnAngle) {
    return dateOfTurn(counterTurnAngle);
}

export function noonHeight(latitude, sunLatitude) {
    return 90 - Math.abs(latitude - sunLatitude);
}

// Where the noon Sun stands seen from the latitude: 'norte', 'sul', 'a pino'
// when it leaves a stick no shadow (shadow.js), and 'polo' at a pole, where
// the horizon has no directions.
export function noonSide(latitude, sunLatitude) {
    if (Math.abs(latitude) === 90) {
        return 'polo';
    }
    if (castsNoShadow(noonHeight(latitude, sunLatitude))) {
        return 'a pino';
    }
    return sunLatitude > latitude ? 'norte' : 'sul';
}

const SIDE_WORDS = {
    'norte': 'ao norte', 'sul': 'ao sul', 'a pino': 'a pino', 'polo': 'sem lado (no polo)',
};

// "ao norte", "ao sul", "a pino", "sem lado (no polo)".
export function formatNoonSide(side) {
    return SIDE_WORDS[side];
}

// Half the day's arc of the Sun above the horizon, in degrees of hour angle:
// 180 in polar day (also when the Sun only touches the horizon at midnight),
// 0 in polar night.
export function halfDay(latitude, sunLatitude) {
    const x = -tan(latitude) * tan(sunLatitude);
    if (x >= 1) {
        return 0;
    }
    if (x <= -1) {
        return DEGREES_PER_TURN / 2;
    }
    return degrees(Math.acos(x));
}

// From sunrise to sunset, in minutes, without the atmosphere's refraction or
// the Sun's disc; the whole day or none in polar day and night.
export function dayLength(latitude, sunLatitude) {
    return ((2 * halfDay(latitude, sunLatitude)) / DEGREES_PER_HOUR) * MINUTES_PER_HOUR;
}

// The day's length in whole minutes, halves up, as formatDuration shows it,
// and the sunrise and sunset in whole minutes of solar time from midnight,
// taken from that length so that the three agree: sunrise to the nearest
// minute (halves up), sunset that many minutes later. {rise, set, length}.
export function sunTimes(latitude, sunLatitude) {
    const length = Math.round(dayLength(latitude, sunLatitude));
    const rise = Math.round(NOON_MINUTES - length / 2);
    return {rise, set: rise + length, length};
}

// Between the real tropic and the model's: the real Sun never stands
// overhead there, the model's, its axis tilted by tilt degrees, does.
export function overheadOnlyInModel(latitude, tilt) {
    const size = Math.abs(latitude);
    return size > EARTH_OBLIQUITY && size <= tilt;
}

// The sentence shown under such a place, and '' anywhere else: "Aqui" under
// a city, "Nessa latitude" under a typed latitude (typed true).
export function overheadOnlyInModelNote(latitude, tilt, typed = false) {
    if (!overheadOnlyInModel(latitude, tilt)) {
        return '';
    }
    const [place, also] = typed ? ['Nessa latitude', 'nela também'] : ['Aqui', 'também aqui'];
    return place + ' o Sol de verdade nunca fica a pino: os trópicos da Terra estão em ' +
        REAL_TROPICS + '. No modelo, com o eixo inclinado ' + formatAngle(tilt) +
        ', o Sol fica a pino ' + also + '.';
}

// "23,7° N", "0,0°", "23,7° S".
export function formatLatitude(latitude) {
    if (roundedTenths(latitude) === 0) {
        return '0,0°';
    }
    return tenths(latitude) + '° ' + (latitude > 0 ? 'N' : 'S');
}

// Where the Sun stands overhead: "23,7° N", "0,0° (equador)", "23,7° S".
export function formatSunLatitude(sunLatitude) {
    const text = formatLatitude(sunLatitude);
    return roundedTenths(sunLatitude) === 0 ? text + ' (equador)' : text;
}

// "50,5°".
export function formatAngle(angle) {
    return (angle < 0 && roundedTenths(angle) !== 0 ? '−' : '') + tenths(angle) + '°';
}

// "11 h 03 min", to the nearest minute.
export function formatDuration(minutes) {
    const whole = Math.round(minutes);
    const hours = Math.floor(whole / 60);
    const rest = whole - hours * 60;
    return hours + ' h ' + String(rest).padStart(2, '0') + ' min';
}
