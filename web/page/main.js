// SPDX-License-Identifier: GPL-3.0-or-later
// The page's script, bundled into one classic script (assemble.py): the
// program's owner, the page around the frame and the lesson, which subscribe
// to it, and then the start.
import {createProgram} from './program.js';
import {setUpPage} from './page.js';
import {setUpLesson} from './lesson.js';
import {setUpSky} from './sky_panel.js';
import {setUpShadow} from './shadow_panel.js';

const program = createProgram(document.getElementById('frame'));
setUpPage(program);
const sky = setUpSky(program);
const shadow = setUpShadow(program);
setUpLesson(program, {
    steps: (act) => Object.assign(sky.steps(act), shadow.steps(act)),
    recordColumns: sky.recordColumns,
});
sky.follow();
shadow.follow();
program.start();
