// SPDX-License-Identifier: GPL-3.0-or-later
// The page's script, bundled into one classic script (assemble.py): the
// program's owner, the class's choices, and the panels around the frame,
// which read the program's state and the choices; then the start.
import {createProgram} from './program.js';
import {createChoices} from './choices.js';
import {setUpChoiceLists} from './choices_view.js';
import {setUpPage} from './page.js';
import {setUpLesson} from './lesson.js';
import {setUpSky} from './sky_panel.js';
import {setUpHorizon} from './horizon_panel.js';
import {COMPARED_COLUMN, SKY_STEPS} from './sky_reading.js';
import {setUpDateControl, setUpShadow} from './shadow_panel.js';
import {SHADOW_STEPS} from './shadow_reading.js';
import {setUpYear} from './year_panel.js';
import {YEAR_STEPS} from './year_reading.js';
import {setUpEratosthenes} from './eratosthenes_panel.js';
import {ERATOSTHENES_STEPS} from './eratosthenes.js';
import {setUpMoon} from './moon_panel.js';
import {MOON_STEPS} from './moon_reading.js';
import {setUpProjection} from './projection.js';
import {setUpPersistence} from './persistence.js';
import {shownInView} from './in_view.js';

const program = createProgram(document.getElementById('frame'));
const choices = createChoices();
setUpChoiceLists(choices);
const page = setUpPage(program);
const lesson = setUpLesson(program, choices, [{steps: SKY_STEPS, columns: [COMPARED_COLUMN]},
    {steps: SHADOW_STEPS, columns: []}, {steps: YEAR_STEPS, columns: []},
    {steps: ERATOSTHENES_STEPS, columns: []}, {steps: MOON_STEPS, columns: []}]);
const sky = setUpSky(choices, () => program.lastState);
const horizon = setUpHorizon(choices);
const shadow = setUpShadow(choices, () => program.lastState);
const year = setUpYear(choices, () => program.lastState);
const eratosthenes = setUpEratosthenes(choices);
const dates = setUpDateControl(program, choices);
const moon = setUpMoon(choices, () => program.lastState, dates.goToDay);

// The panels around the frame, each a reading of the state and the choices.
// Those with a layer that moves with every frame follow the frames only
// while in view (in_view.js); the others write only when the day changes.
const byId = (id) => document.getElementById(id);
const inView = (elements, panel) => shownInView(elements, panel, () => program.lastState);
const panels = [inView(byId('sky'), sky), inView(byId('sky'), horizon),
    inView(byId('shadow'), shadow), year, eratosthenes, inView([byId('sky'), byId('moon')], moon)];

// The order in which they see each frame: the page's words, then the lesson,
// which reads the layout to place the bodies' names, then the panels, whose
// writes thus never force a layout in the middle of a frame.
program.on('frame', (state) => {
    page.show(state);
    lesson.show(state);
    for (const panel of panels) {
        panel.show(state);
    }
});
// A change of the choices redraws, from the program's last state, what
// depends on them, also once the model has ended.
choices.onChange(() => {
    const state = program.lastState;
    if (state !== null) {
        lesson.show(state);
        for (const panel of panels) {
            panel.show(state);
        }
    }
});
// Kept across a reload: the choices, the date, projector mode, the table and
// the two schools' measurements.
setUpPersistence(program, choices, setUpProjection(), lesson.records,
    eratosthenes.measurements);
program.start();
