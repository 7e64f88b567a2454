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
import {COMPARED_COLUMN, SKY_STEPS} from './sky_reading.js';
import {setUpDateControl, setUpShadow} from './shadow_panel.js';
import {SHADOW_STEPS} from './shadow_reading.js';
import {setUpProjection} from './projection.js';
import {setUpPersistence} from './persistence.js';
import {shownInView} from './in_view.js';

const program = createProgram(document.getElementById('frame'));
const choices = createChoices();
setUpChoiceLists(choices);
const page = setUpPage(program);
const lesson = setUpLesson(program, choices, [{steps: SKY_STEPS, columns: [COMPARED_COLUMN]},
    {steps: SHADOW_STEPS, columns: []}]);
const sky = setUpSky(choices, () => program.lastState);
const shadow = setUpShadow(choices, () => program.lastState);
setUpDateControl(program, choices);
// What follows the frames beside them, only while in view.
const skyInView = shownInView(document.getElementById('sky'), sky, () => program.lastState);
const shadowInView = shownInView(document.getElementById('shadow'), shadow, () => program.lastState);

// The order in which the panels see each frame: the page's words, then the
// lesson, which reads the layout to place the bodies' names, then the sky
// and the shadow, whose writes thus never force a layout in the middle of a
// frame.
program.on('frame', (state) => {
    page.show(state);
    lesson.show(state);
    skyInView.show(state);
    shadowInView.show(state);
});
// A change of the choices redraws, from the program's last state, what
// depends on them, also once the model has ended.
choices.onChange(() => {
    const state = program.lastState;
    if (state !== null) {
        lesson.show(state);
        sky.show(state);
        shadow.show(state);
    }
});
// Kept across a reload: the choices, the date, projector mode and the table.
setUpPersistence(program, choices, setUpProjection(), lesson.records);
program.start();
