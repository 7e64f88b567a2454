// SPDX-License-Identifier: GPL-3.0-or-later
// The horizon's reading of one state of the program, for the class's city
// and the way the student faces (choices.js): the day's path, the
// solstices' and equinoxes' paths and where the Sun rises and sets, the same
// samples and azimuths as the plan's (sky_reading.js, sky.js), and the
// drawing's name and description. No DOM here.
import * as S from './seasons.js';
import * as Sky from './sky.js';
import {PATH_SAMPLES, referencePaths} from './sky_reading.js';
import {turned} from './horizon.js';

// The sides on the student's right for each way faced.
const ON_THE_RIGHT = {norte: 'leste', sul: 'oeste'};

// What names the day's reading (horizonDay's): an equal key needs no
// reading, nor drawing, again.
export function horizonKey(state, choices) {
    return [state.day, state.counterTurn, S.modelTilt(state), choices.city.name,
        choices.facing].join('|');
}

// Where the noon Sun stands for the student: in front, behind, overhead; ''
// where the horizon has no directions or the Sun stays down.
function noonWords(latitude, sunLatitude, facing) {
    const side = S.noonSide(latitude, sunLatitude);
    if (side === 'polo' || S.noonHeight(latitude, sunLatitude) < 0) {
        return '';
    }
    if (side === 'a pino') {
        return ' Ao meio-dia o Sol fica bem acima da cabeça.';
    }
    return side === facing ? ' Ao meio-dia o Sol fica à frente.'
        : ' Ao meio-dia o Sol fica atrás, às costas.';
}

// How the panorama is laid out, for its description.
export function facingWords(facing) {
    const right = ON_THE_RIGHT[facing];
    const left = ON_THE_RIGHT[turned(facing)];
    return 'De frente para o ' + facing + ': o ' + right + ' fica à direita, o ' + left
        + ' à esquerda e o ' + turned(facing) + ' atrás, nas duas pontas.';
}

// What the panorama shows for the state's day, the class's city and the way
// faced, the same all day long.
export function horizonDay(state, choices) {
    const city = choices.city;
    const facing = choices.facing;
    const tilt = S.modelTilt(state);
    const sunLatitude = S.declination(state.counterTurn, tilt);
    const horizon = Sky.sunriseSunset(city.latitude, sunLatitude);
    return {
        references: referencePaths(city.latitude, tilt),
        path: Sky.dayPath(city.latitude, sunLatitude, PATH_SAMPLES),
        ends: {rise: horizon.kind === 'day' ? horizon.rise.azimuth : null,
            set: horizon.kind === 'day' ? horizon.set.azimuth : null},
        title: 'O horizonte de ' + city.name + ', de frente para o ' + facing + ', '
            + S.formatDate(S.dateOfDay(state.dayOfTurn, state.daysPerTurn)),
        // At a pole the horizon has no directions, and describeDay says so.
        description: (Math.abs(city.latitude) === 90 ? '' : facingWords(facing) + ' ')
            + Sky.describeDay(city.latitude, sunLatitude) + noonWords(city.latitude, sunLatitude,
            facing),
    };
}
