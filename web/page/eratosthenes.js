// SPDX-License-Identifier: GPL-3.0-or-later
// Eratóstenes: the Earth's circumference from two noon shadows on one day.
// Each shadow gives the Sun's angle from the vertical (arctan of shadow over
// stick); their difference, or their sum when the shadows point opposite
// ways, is the arc between the two places along the meridian; 360° times
// the places' north–south distance over that arc is the circumference. The
// model's reckoning takes its shadows from the model's Sun (seasons.js,
// shadow.js, sky.js); the class's takes two schools' measurements, typed and
// checked here, each refusal naming its field. Lengths of sticks and shadows
// in centimetres, distances in kilometres, angles in degrees. No DOM here.
import {DEGREES_PER_TURN, degrees, roundedTenths} from './angles.js';
import {dateOfDay, declination, formatDate, noonHeight} from './seasons.js';
import {STICK_CENTIMETRES, shadowLength} from './shadow.js';
import {noonShadow} from './sky.js';
import {capitalClock} from './solar_clock.js';

// A degree of latitude along a meridian, as the lesson counts it.
export const KILOMETRES_PER_DEGREE = 111.2;
// The real Earth's circumference, about, as the class compares with it.
export const EARTH_KILOMETRES = 40000;
// Angles closer than this, in degrees, leave no difference to divide by.
const NO_DIFFERENCE = 1e-9;
const PERCENT = 100;

// The side a shadow points to, as the form offers it.
export const NORTH = 'norte';
export const SOUTH = 'sul';
export const NO_SIDE = '';

// A number as a Brazilian types it: digits, and a comma or a point followed
// by digits; spaces between groups of three digits ("1 585"). \d is the
// ASCII digits only; a leading minus is read so as to be refused by name.
const NUMBER = /^([-\u2212])?(\d{1,3}(?:[ \u00a0]\d{3})+|\d+)(?:([.,])(\d+))?$/;

// "14,25": a number with the decimal comma, to the given places.
export function decimalText(value, places) {
    return value.toFixed(places).replace('.', ',');
}

// "40 032": whole, thousands apart.
export function wholeText(value) {
    return String(Math.round(value)).replace(/\B(?=(\d{3})+$)/g, '\u00a0');
}

export function formatDegrees(angle) {
    return decimalText(angle, 2) + '°';
}

// "15,78° S": a latitude to the hundredth, as the reckoning uses it.
function latitudeText(latitude) {
    const size = formatDegrees(Math.abs(latitude));
    return size === '0,00°' ? size : size + (latitude > 0 ? ' N' : ' S');
}

// "100", "1,5", "13,25": a length as measured, to the hundredth at most.
export function measureText(value) {
    return String(Number(value.toFixed(2))).replace('.', ',');
}

export function formatKilometres(distance) {
    return wholeText(distance) + ' km';
}

// The Sun's angle from the vertical, from a stick and its shadow.
export function sunAngle(stick, shadow) {
    return degrees(Math.atan(shadow / stick));
}

// The angle counted toward the north: a shadow pointing north has the Sun
// south of the vertical.
function signedAngle(angle, side) {
    return side === NORTH ? angle : side === SOUTH ? -angle : 0;
}

export function northSouthDistance(latitude, otherLatitude) {
    return Math.abs(latitude - otherLatitude) * KILOMETRES_PER_DEGREE;
}

export function circumference(distance, arc) {
    return (DEGREES_PER_TURN * distance) / arc;
}

// A shadow as the reckoning writes it: the model's to the millimetre, a
// measured one as typed (to the hundredth).
function lengthText(place) {
    return place.model ? decimalText(place.shadow, 1) : measureText(place.shadow);
}

function shadowText(place) {
    if (Number(lengthText(place).replace(',', '.')) === 0) {
        return 'sem sombra (o Sol a pino)';
    }
    return lengthText(place) + ' cm para o ' + place.side;
}

// How far a circumference lies from the real Earth's: "0,1 % acima dos
// cerca de 40 000 km da Terra de verdade".
export function comparedWithEarth(kilometres) {
    const off = ((kilometres - EARTH_KILOMETRES) / EARTH_KILOMETRES) * PERCENT;
    const earth = 'cerca de ' + formatKilometres(EARTH_KILOMETRES) + ' da Terra de verdade';
    if (decimalText(Math.abs(off), 1) === '0,0') {
        return 'igual aos ' + earth;
    }
    return decimalText(Math.abs(off), 1) + ' % ' + (off > 0 ? 'acima' : 'abaixo') + ' dos ' +
        earth;
}

// The reckoning from two places' measurements on one day: first and second
// {name, stick, shadow, side, model, at} (side NORTH, SOUTH, or NO_SIDE with
// no shadow; model true for the model's unrounded shadows; at how the steps
// say where, "em Brasília" unless given), distance {kilometres, text} (text:
// how it was found). Returns {arc, angles, opposite, distance,
// circumference, steps, earth}, or null when the two angles do not differ.
export function reckon(first, second, distance) {
    const angles = [first, second].map((place) => sunAngle(place.stick, place.shadow));
    const signed = [signedAngle(angles[0], first.side), signedAngle(angles[1], second.side)];
    const arc = Math.abs(signed[0] - signed[1]);
    if (arc < NO_DIFFERENCE) {
        return null;
    }
    const opposite = signed[0] * signed[1] < 0;
    const total = circumference(distance.kilometres, arc);
    const [a, b] = angles.map(formatDegrees);
    const combined = opposite ? 'As sombras apontam para lados opostos: os ângulos se somam, ' +
        a + ' + ' + b : 'As sombras apontam para o mesmo lado (ou uma não existe): os ângulos ' +
        'se subtraem, ' + (angles[0] >= angles[1] ? a + ' − ' + b : b + ' − ' + a);
    const stick = (place) => lengthText(place) + ' ÷ ' + measureText(place.stick);
    const [at, otherAt] = [first, second].map((place) => place.at || 'em ' + place.name);
    return {
        arc, angles, opposite, distance: distance.kilometres, circumference: total,
        earth: comparedWithEarth(total),
        steps: [
            'A sombra ao meio-dia solar: ' + at + ', ' + shadowText(first) + ' (vara de ' +
                measureText(first.stick) + ' cm); ' + otherAt + ', ' + shadowText(second) +
                ' (vara de ' + measureText(second.stick) + ' cm).',
            'O ângulo do Sol com a vertical é o arco cuja tangente é a sombra dividida pela ' +
                'vara: ' + at + ', arctan(' + stick(first) + ') = ' + a + '; ' + otherAt +
                ', arctan(' + stick(second) + ') = ' + b + '.',
            combined + ' = ' + formatDegrees(arc) + '. Esse é o arco entre os dois lugares, ' +
                'ao longo do meridiano.',
            'A distância norte–sul: ' + distance.text + '.',
            'A circunferência da Terra: 360° × ' + formatKilometres(distance.kilometres) +
                ' ÷ ' + formatDegrees(arc) + ' = ' + formatKilometres(total) + '.',
        ],
    };
}

// "de 15,78° S (Brasília) a 30,03° S (Porto Alegre) são 14,25° de latitude;
// 14,25° × 111,2 km = 1 585 km".
function latitudeDistance(place, other) {
    const size = Math.abs(place.latitude - other.latitude);
    return {
        kilometres: northSouthDistance(place.latitude, other.latitude),
        text: 'de ' + latitudeText(place.latitude) + ' (' + place.name + ') a ' +
            latitudeText(other.latitude) + ' (' + other.name + ') são ' +
            formatDegrees(size) + ' de latitude; ' + formatDegrees(size) + ' × ' +
            decimalText(KILOMETRES_PER_DEGREE, 1) + ' km = ' +
            formatKilometres(northSouthDistance(place.latitude, other.latitude)),
    };
}

// What the page says of the two places' meridians: two capitals on
// different ones, or a typed latitude, which has none.
export function meridianNote(place, other) {
    const clocks = [place, other].map((p) => capitalClock(p.name));
    if (clocks[1] === null) {
        return 'A latitude digitada não tem longitude: a conta a põe no meridiano de ' +
            place.name + '.';
    }
    if (clocks[0] === null || clocks[0].longitude === clocks[1].longitude) {
        return '';
    }
    return place.name + ' e ' + other.name + ' não estão no mesmo meridiano: a conta usa só a ' +
        'distância norte–sul entre elas, a que separa as suas latitudes.';
}

// A place's noon shadow in the model, unrounded: {name, stick, shadow,
// side}, or {note} where the Sun gives no shadow to measure at noon.
function modelShadow(place, sunLatitude) {
    if (Math.abs(place.latitude) === 90) {
        return {note: 'No polo, a sombra não aponta para o norte nem para o sul: a conta ' +
            'precisa de dois lugares fora dos polos.'};
    }
    const height = noonHeight(place.latitude, sunLatitude);
    if (height <= 0 || roundedTenths(height) === 0) {
        return {note: 'Em ' + place.name + ', ao meio-dia deste dia o Sol não fica acima do ' +
            'horizonte: não há sombra para medir.'};
    }
    const shown = noonShadow(place.latitude, sunLatitude);
    // A shadow too short to show still counts, toward where the Sun is not.
    const side = shown.side === NORTH || shown.side === SOUTH ? shown.side
        : sunLatitude > place.latitude ? SOUTH : NORTH;
    return {name: place.name, stick: STICK_CENTIMETRES, shadow: shadowLength(height), side,
        model: true};
}

export const NO_SECOND_PLACE = 'Escolha em “Comparar com” um segundo lugar, uma cidade ou ' +
    'uma latitude, para fazer a conta de Eratóstenes com as sombras do modelo.';

// The model's reckoning on the day whose Sun stands over sunLatitude, for
// the class's city and the place compared (null for none): {ok: true,
// reckoning, meridian} or {ok: false, note}.
export function modelReckoning(city, place, sunLatitude) {
    if (place === null) {
        return {ok: false, note: NO_SECOND_PLACE};
    }
    if (place.latitude === city.latitude) {
        return {ok: false, note: city.name + ' e ' + place.name + ' estão na mesma latitude: ' +
            'as sombras são iguais e não há arco entre elas.'};
    }
    const shadows = [city, place].map((p) => modelShadow(p, sunLatitude));
    const missing = shadows.find((s) => s.note !== undefined);
    if (missing !== undefined) {
        return {ok: false, note: missing.note};
    }
    const reckoning = reckon(shadows[0], shadows[1], latitudeDistance(city, place));
    return {ok: true, reckoning, meridian: meridianNote(city, place)};
}

// What the panel shows of the model for a state of the program (its day),
// the class's city and the place compared (or null): the same all day
// long, key naming it.
export function modelDay(state, city, place) {
    const sunLatitude = declination(state.counterTurn, state.axialTilt);
    const date = formatDate(dateOfDay(state.dayOfTurn, state.daysPerTurn));
    const got = modelReckoning(city, place, sunLatitude);
    return {
        key: [state.counterTurn, state.axialTilt, state.dayOfTurn, city.name,
            place && place.name, place && place.latitude].join('|'),
        places: place === null ? 'Ao meio-dia solar de ' + date + '.'
            : city.name + ' e ' + place.name + ', ao meio-dia solar de ' + date +
                ', com uma vara de 1 m.',
        steps: got.ok ? got.reckoning.steps : [],
        note: got.ok ? '' : got.note,
        meridian: got.ok ? got.meridian : '',
        readouts: reckoningReadouts(got.ok ? got.reckoning : null),
    };
}

// The readouts of a reckoning, or none.
export function reckoningReadouts(reckoning, prefix = 'eratosthenes-') {
    if (reckoning === null) {
        return {[prefix + 'arc']: ['—', ''], [prefix + 'distance']: ['—', ''],
            [prefix + 'circumference']: ['—', '']};
    }
    return {
        [prefix + 'arc']: [formatDegrees(reckoning.arc), String(reckoning.arc)],
        [prefix + 'distance']: [formatKilometres(reckoning.distance), String(reckoning.distance)],
        [prefix + 'circumference']: [formatKilometres(reckoning.circumference),
            String(reckoning.circumference)],
    };
}

// The form's fields, by name, and how a note names each.
export const FIELD_NAMES = {
    'stick-1': 'Altura da vara na nossa escola',
    'shadow-1': 'Sombra na nossa escola',
    'side-1': 'Para onde aponta a sombra na nossa escola',
    'stick-2': 'Altura da vara na outra escola',
    'shadow-2': 'Sombra na outra escola',
    'side-2': 'Para onde aponta a sombra na outra escola',
    'distance': 'Distância norte–sul',
    'place': 'Cidade da outra escola',
};

// A number typed in a field: {ok: true, value} or {ok: false, reason}:
// 'empty', 'form' (not a number), 'negative', or 'grouping' (a point before
// exactly three digits, in a distance: a thousands' point or a decimal one?).
export function parseNumber(text, {distance = false} = {}) {
    const trimmed = String(text).trim();
    if (trimmed === '') {
        return {ok: false, reason: 'empty'};
    }
    const parts = NUMBER.exec(trimmed);
    if (parts === null) {
        return {ok: false, reason: 'form'};
    }
    const [, sign, whole, mark, fraction] = parts;
    if (distance && mark === '.' && fraction.length === 3 && !/\s/.test(whole)) {
        return {ok: false, reason: 'grouping'};
    }
    const value = Number(whole.replace(/[ \u00a0]/g, '') +
        (fraction === undefined ? '' : '.' + fraction));
    if (sign && value !== 0) {
        return {ok: false, reason: 'negative'};
    }
    return {ok: true, value};
}

const REASONS = {
    empty: 'escreva um número.',
    form: 'não foi possível ler esse número. Escreva só o número, com vírgula ou ponto ' +
        '(por exemplo, 1,5).',
    negative: 'o número não pode ser negativo.',
    grouping: 'não dá para saber se o ponto separa os milhares ou os decimais. Escreva sem ' +
        'ponto de milhar (por exemplo, 1585 ou 1585,5).',
    zero: 'precisa ser maior que zero.',
    side: 'escolha norte ou sul (uma sombra de 0 cm, com o Sol a pino, não tem lado).',
    same: 'as duas sombras fazem o mesmo ângulo, para o mesmo lado: não há diferença entre ' +
        'os ângulos, e a conta não dá. As escolas precisam estar em latitudes diferentes.',
    'no-place': 'escolha uma cidade, ou digite a latitude em “Comparar com”.',
    'same-place': 'a outra escola precisa estar numa latitude diferente da nossa.',
};

function refuse(field, reason) {
    return {ok: false, field, message: FIELD_NAMES[field] + ': ' + REASONS[reason]};
}

// The class's measurements as typed: texts {stick1, shadow1, side1, stick2,
// shadow2, side2, distance}; city the class's (choices.js), second the
// second school's place when the distance comes from it (the place
// compared), else null. {ok: true, reckoning, meridian} or {ok: false,
// field, message}, field one of FIELD_NAMES; fields are checked in the
// form's order, the first refused named.
export function readMeasurements(typed, city, second, fromPlace) {
    const schools = [];
    for (const n of [1, 2]) {
        const stick = parseNumber(typed['stick' + n]);
        if (!stick.ok) {
            return refuse('stick-' + n, stick.reason);
        }
        if (stick.value === 0) {
            return refuse('stick-' + n, 'zero');
        }
        const shadow = parseNumber(typed['shadow' + n]);
        if (!shadow.ok) {
            return refuse('shadow-' + n, shadow.reason);
        }
        const side = typed['side' + n];
        if (shadow.value > 0 && side !== NORTH && side !== SOUTH) {
            return refuse('side-' + n, 'side');
        }
        schools.push({stick: stick.value, shadow: shadow.value,
            side: shadow.value > 0 ? side : NO_SIDE});
    }
    let distance;
    let meridian = '';
    const places = [{name: 'a nossa escola', at: 'na nossa escola'},
        {name: 'a outra escola', at: 'na outra escola'}];
    if (fromPlace) {
        if (second === null) {
            return refuse('place', 'no-place');
        }
        if (second.latitude === city.latitude) {
            return refuse('place', 'same-place');
        }
        distance = latitudeDistance(city, second);
        places[0] = {name: city.name};
        places[1] = {name: second.name};
        meridian = meridianNote(city, second);
    } else {
        const typedDistance = parseNumber(typed.distance, {distance: true});
        if (!typedDistance.ok) {
            return refuse('distance', typedDistance.reason);
        }
        if (typedDistance.value === 0) {
            return refuse('distance', 'zero');
        }
        distance = {kilometres: typedDistance.value,
            text: formatKilometres(typedDistance.value) + ', como as escolas a mediram'};
    }
    const reckoning = reckon(Object.assign(places[0], schools[0]),
        Object.assign(places[1], schools[1]), distance);
    if (reckoning === null) {
        return refuse('shadow-2', 'same');
    }
    return {ok: true, reckoning, meridian};
}

// The Roteiro's step, as the lesson runs its own (lesson_steps.js): the
// December solstice, with a second place when none is compared.
export const ERATOSTHENES_STEPS = {
    eratosthenes: {motions: 'both', jump: 'december-solstice',
        compare: ['Porto Alegre', 'Brasília']},
};
