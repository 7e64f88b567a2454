// SPDX-License-Identifier: GPL-3.0-or-later
// The sky's reading of one state of the program, for the class's city and
// the place compared with it: what the city's sky, the noon stick and the
// compared place show, as numbers, drawing data and texts, and the readouts'
// values; the Sun now; and what the sky offers the lesson (its steps and its
// column of the table of records) as data. The astronomy is seasons.js's,
// sky.js's and sunlight.js's; no DOM here.
import * as S from './seasons.js';
import * as Sky from './sky.js';
import * as Light from './sunlight.js';
import {withinTurn} from './angles.js';
import {TYPED} from './choices.js';
import {zenithDays} from './shadow_days.js';
import {quarterSkyRows, shadowlessDays} from './sky_key.js';

const CENTIMETRES_PER_METRE = 100;
// The day's path, sampled this many times from rising to setting.
export const PATH_SAMPLES = 96;
const SHADOW_SIDES = {norte: 'para o norte', sul: 'para o sul'};
// The compared place's readouts, cleared while none is compared.
const COMPARED_READOUTS = ['second-place', 'second-noon-height', 'second-noon-side',
    'second-day-length', 'second-noon-light', 'second-day-energy'];

// Everything about one place's day that the sky shows.
function placeDay(latitude, sun) {
    return {
        latitude: latitude,
        height: S.noonHeight(latitude, sun),
        side: S.noonSide(latitude, sun),
        minutes: S.dayLength(latitude, sun),
        light: Light.noonLight(latitude, sun),
        energy: Light.dayEnergy(latitude, sun),
        path: Sky.dayPath(latitude, sun, PATH_SAMPLES),
        horizon: Sky.sunriseSunset(latitude, sun),
    };
}

function lengthText(day) {
    const text = S.formatDuration(day.minutes);
    return day.horizon.kind === 'day' ? text : text + ': ' + day.horizon.text;
}

function percent(fraction) {
    return [Light.formatPercent(fraction), String(fraction * 100)];
}

// A sentence as a clause after a colon.
function lowerFirst(text) {
    return text.charAt(0).toLowerCase() + text.slice(1);
}

function horizonReadout(day, end) {
    if (day.horizon.kind !== 'day') {
        return [day.horizon.text, ''];
    }
    const azimuth = day.horizon[end].azimuth;
    return [day.horizon[end].direction, azimuth === null ? '' : String(azimuth)];
}

function shadowOf(latitude, sunLatitude) {
    const shadow = Sky.noonShadow(latitude, sunLatitude);
    return Object.assign({metres: shadow.length === null ? NaN
        : shadow.length / CENTIMETRES_PER_METRE}, shadow);
}

// The noon stick: today's shadow and the other solstice's, December's from
// June to the September equinox and from the March equinox on, June's between.
function stickReading(city, sunLatitude, counterTurn, tilt) {
    const shadow = shadowOf(city.latitude, sunLatitude);
    const p = withinTurn(counterTurn);
    const otherIsJune = p > 90 && p <= 270;
    const other = shadowOf(city.latitude, otherIsJune ? tilt : -tilt);
    const none = shadow.length === 0;
    const readouts = shadow.length === null
        ? {'shadow-length': ['—', ''], 'shadow-side': [shadow.text, '']}
        : {'shadow-length': [Sky.formatCentimetres(shadow.length), String(shadow.length)],
            'shadow-side': [none ? shadow.text : SHADOW_SIDES[shadow.side] || shadow.text,
                none ? 'sem sombra' : shadow.side]};
    // The description says whether the drawing cuts the shadow: the view's to say.
    const words = (cut) => 'Ao meio-dia, em ' + city.name + ', a vara de 1 m '
        + (none ? 'não tem sombra' : 'tem sombra de ' + shadow.text)
        + (cut ? ' (desenhada só até a borda)' : '') + '; no solstício de '
        + (otherIsJune ? 'junho' : 'dezembro') + ', ' + other.text + '.';
    return {shadow: shadow, other: other, readouts: readouts, words: words};
}

// typed: whether the place is the latitude typed; refused: whether the
// latest one typed was refused, so that the readouts say whose they are.
function comparedReading(place, day, tilt, typed, refused) {
    const note = place === null ? '' : S.overheadOnlyInModelNote(place.latitude, tilt, typed);
    const readouts = {};
    if (place === null) {
        for (const name of COMPARED_READOUTS) {
            readouts[name] = ['—', ''];
        }
    } else {
        readouts['second-place'] = [typed ? place.name + (refused ? ' (a última latitude aceita)' : '')
            : place.name + ' (' + S.formatLatitude(place.latitude) + ')', String(place.latitude)];
        readouts['second-noon-height'] = [S.formatAngle(day.height), String(day.height)];
        readouts['second-noon-side'] = [day.height < 0 ? Sky.NEVER_RISES
            : S.formatNoonSide(day.side), day.side];
        readouts['second-day-length'] = [lengthText(day), String(day.minutes)];
        readouts['second-noon-light'] = percent(day.light);
        readouts['second-day-energy'] = percent(day.energy);
    }
    return {shown: place !== null, note: note, readouts: readouts};
}

// The solstices' and the equinoxes' paths at the latitude for the tilt:
// [{name, path}], dayPath's samples.
export function referencePaths(latitude, tilt) {
    return [['june', tilt], ['equinox', 0], ['december', -tilt]].map(
        ([name, sun]) => ({name: name, path: Sky.dayPath(latitude, sun, PATH_SAMPLES)}));
}

// What names the day's reading (skyDay's) for the state and the class's
// choices: an equal key needs no reading, nor drawing, again.
export function dayKey(state, choices) {
    const compared = choices.comparedPlace;
    return [state.day, state.counterTurn, S.modelTilt(state), choices.city.name,
        compared && compared.latitude, choices.comparedChoice, choices.typedRefused].join('|');
}

// What the sky shows for the state's day and the class's choices
// (choices.js), the same all day long.
export function skyDay(state, choices) {
    const city = choices.city;
    const compared = choices.comparedPlace;
    const typed = choices.comparedChoice === TYPED;
    const counterTurn = state.counterTurn;
    const tilt = S.modelTilt(state);
    const sunLatitude = S.declination(counterTurn, tilt);
    const day = placeDay(city.latitude, sunLatitude);
    const comparedDay = compared === null ? null : placeDay(compared.latitude, sunLatitude);
    const stick = stickReading(city, sunLatitude, counterTurn, tilt);
    const second = comparedReading(compared, comparedDay, tilt, typed, choices.typedRefused);
    const zenith = zenithDays(city.latitude, tilt, Boolean(state.precessionMotion),
        state.daysPerTurn);
    let words = Sky.describeDay(city.latitude, sunLatitude);
    if (compared !== null) {
        words += ' Tracejado, o caminho do Sol em ' + compared.name + ': '
            + lowerFirst(Sky.describeDay(compared.latitude, sunLatitude));
    }
    return {
        // The solstices' and the equinoxes' paths, for this city and tilt.
        referenceKey: city.latitude + '|' + tilt,
        references: referencePaths(city.latitude, tilt),
        path: day.path,
        comparedPath: comparedDay === null ? null : comparedDay.path,
        // Where the Sun rises and sets: an azimuth, or null for none.
        ends: {rise: day.horizon.kind === 'day' ? day.horizon.rise.azimuth : null,
            set: day.horizon.kind === 'day' ? day.horizon.set.azimuth : null},
        stick: stick,
        compared: second,
        readouts: Object.assign({
            'noon-light': percent(day.light),
            'day-energy': percent(day.energy),
            'sunrise-direction': horizonReadout(day, 'rise'),
            'sunset-direction': horizonReadout(day, 'set'),
            'zenith-days': [zenith.text, zenith.value],
        }, stick.readouts, second.readouts),
        title: 'O céu da cidade: ' + city.name + ', '
            + S.formatDate(S.dateOfDay(state.dayOfTurn, state.daysPerTurn)),
        description: words,
        // The answer key's part: the city's sky at the quarter points.
        answerKey: {key: city.name + '|' + tilt, city: city.name,
            rows: quarterSkyRows(city.latitude, tilt),
            zenithDays: shadowlessDays(city.latitude, tilt, state.daysPerTurn)},
    };
}

// The Sun in the city's sky at the state's moment ({altitude, azimuth,
// direction}, sky.js's), or null when the program gives no hour angle.
export function sunNow(state, city) {
    const h = Number(state.hourAngle);
    if (!Number.isFinite(h)) {
        return null;
    }
    return Sky.sunPosition(city.latitude, S.declination(state.counterTurn, S.modelTilt(state)), h);
}

// The moment's readouts for the Sun now (sunNow's).
export function momentReadouts(state, now) {
    const h = Number(state.hourAngle);
    return {
        'hour': [Sky.formatHour(h), Sky.hourValue(h)],
        'sun-altitude': [S.formatAngle(now.altitude), String(now.altitude)],
        'sun-direction': [now.azimuth === null ? now.direction
            : 'azimute ' + Sky.formatAzimuth(now.azimuth) + ' (' + now.direction + ')',
        now.azimuth === null ? '' : String(now.azimuth)],
    };
}

// The sky's steps of the Roteiro, as the lesson runs its own
// (lesson_steps.js): the heat step compares a second place when none is, the
// first of these, or the second when the class's city is the first.
export const SKY_STEPS = {
    sky: {motions: 'both', jump: 'next-quarter'},
    heat: {motions: 'both', jump: 'other-solstice', compare: ['Porto Alegre', 'Manaus']},
};

// The sky's column of the table of records: the place compared.
export const COMPARED_COLUMN = {
    title: 'Lugar comparado',
    cell: (choices) => (choices.comparedPlace === null ? '—' : choices.comparedPlace.name),
};
