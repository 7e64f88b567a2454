// SPDX-License-Identifier: GPL-3.0-or-later
// The Roteiro's steps as data, and how the lesson runs one on the program:
// each step shows the model, then sets the flags and motions it names, the
// view, the clock's speed and the day of the orb's turn, in that order;
// then it may compare a second place or add a row to the table of records.
// Other panels offer their steps in the same form (sky_reading.js).
import {keyCode} from './keys.js';
import {nextQuarter, otherSolstice, quarterDay} from './lesson_reading.js';

const SIDE_VIEW = 0;
const TOP_VIEW = 1;
// Speed presses that take a stopped clock back to one degree per tick.
const PRESSES_TO_SPEED_ONE = 2;

// Each flag a step may set, and the command that toggles it.
const FLAG_COMMANDS = {
    showEarth: 'earth', showAxis: 'axis', showMarker: 'marker', showMoon: 'moon',
    orbitMotion: 'orbitMotion', precessionMotion: 'precessionMotion',
};
const MOTIONS = {
    'both': {orbitMotion: true, precessionMotion: true},
    'orbit-only': {orbitMotion: true, precessionMotion: false},
    'precession-only': {orbitMotion: false, precessionMotion: true},
};
// The day of the orb's turn that each jump goes to, from the state.
const JUMPS = {
    'next-quarter': nextQuarter,
    'other-solstice': otherSolstice,
    'december-solstice': (state) => quarterDay(state, 2),
};

// The lesson's own steps, by their data-step.
export const LESSON_STEPS = {
    'day': {flags: {showEarth: true, showAxis: true, showMarker: true}, view: SIDE_VIEW,
        speedOne: true},
    'year': {motions: 'both', jump: 'next-quarter'},
    'city': {motions: 'both', jump: 'next-quarter', record: true},
    'no-precession': {motions: 'orbit-only', jump: 'december-solstice'},
    'precession-only': {motions: 'precession-only', view: TOP_VIEW, jump: 'next-quarter'},
    'distance': {motions: 'both', view: TOP_VIEW},
};

// Presses the key that toggles a flag until the flag reads as wanted.
function setFlag(program, flag, on) {
    const current = program.state();
    if (current !== null && Boolean(current[flag]) !== on) {
        program.key(keyCode(FLAG_COMMANDS[flag]));
    }
}

// Runs a step on the program (program.js) for the class's choices
// (choices.js); record(state) adds a row to the table of records.
export function runStep(step, program, choices, record) {
    program.showModel();
    for (const [flag, on] of Object.entries(Object.assign({}, step.flags, MOTIONS[step.motions]))) {
        setFlag(program, flag, on);
    }
    if (step.view !== undefined) {
        program.setView(step.view);
    }
    if (step.speedOne) {
        const current = program.state();
        if (current !== null && current.speed === 0) {
            for (let i = 0; i < PRESSES_TO_SPEED_ONE; ++i) {
                program.key(keyCode('faster'));
            }
        }
    }
    if (step.jump !== undefined) {
        const current = program.state();
        if (current === null) {
            return;
        }
        // A name of the jumps above, or a panel's own day of the turn for the state.
        program.jumpToDay((typeof step.jump === 'function' ? step.jump : JUMPS[step.jump])(current));
    }
    // A second place, when none is compared: the first named, or the other
    // when the class's city is the first.
    if (step.compare !== undefined && choices.comparedPlace === null) {
        const [first, other] = step.compare;
        choices.chooseCompared(choices.city.name === first ? other : first);
    }
    if (step.record) {
        record(program.state());
    }
}
