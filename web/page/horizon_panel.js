// SPDX-License-Identifier: GPL-3.0-or-later
// The horizon's panorama on the page: writes what horizon_reading.js reads
// of each frame the program draws, for the class's city and the way the
// student faces (choices.js), and takes that way from its two buttons. Per
// frame only the Sun's layer moves; the paths, the name and the description
// change when the day, the city or the way faced does.
import * as V from './horizon_view.js';
import {markup} from './sky_view.js';
import {horizonDay, horizonKey} from './horizon_reading.js';
import {sunNow} from './sky_reading.js';
import {part, setAttribute, setAttributes, setHidden, setShown, setText} from './dom.js';

// choices: the class's (choices.js); the program's state comes to show().
export function setUpHorizon(choices) {
    const plan = document.getElementById('horizon-plan');
    const drawing = document.getElementById('horizon-drawing');
    const title = document.getElementById('horizon-title');
    const description = document.getElementById('horizon-description');
    const sun = document.getElementById('horizon-sun');
    sun.innerHTML = markup(V.sunElement());
    const buttons = [...document.querySelectorAll('.horizon-facing [data-facing]')];

    // What the drawing was last made for.
    let drawnFacing = null;
    let shownDay = null;
    let night = null;

    // Which way the buttons show pressed.
    function showFacing() {
        for (const button of buttons) {
            setAttribute(button, 'aria-pressed', String(button.dataset.facing === choices.facing));
        }
    }
    for (const button of buttons) {
        button.addEventListener('click', () => choices.chooseFacing(button.dataset.facing));
    }
    choices.onChange(showFacing);
    showFacing();

    function drawPath(name, samples, facing) {
        setAttributes(part(drawing, name), {d: V.pathData(samples, facing)});
    }

    // The day's drawing and texts, once per day, city or way faced.
    function drawDay(state) {
        const facing = choices.facing;
        if (facing !== drawnFacing) {
            drawnFacing = facing;
            drawing.innerHTML = V.horizonElements(facing).map(markup).join('');
            shownDay = null;
        }
        const key = horizonKey(state, choices);
        if (key === shownDay) {
            return;
        }
        shownDay = key;
        const r = horizonDay(state, choices);
        for (const {name, path} of r.references) {
            drawPath(name, path, facing);
            const label = part(drawing, name + '-label');
            const at = V.labelAttributes(path, facing);
            setShown(label, at !== null);
            if (at !== null) {
                setAttributes(label, at);
            }
        }
        drawPath('day-path', r.path, facing);
        for (const end of ['rise', 'set']) {
            const at = r.ends[end] === null ? null : V.pointAttributes(0, r.ends[end], facing);
            setShown(part(drawing, end), at !== null);
            if (at !== null) {
                setAttributes(part(drawing, end), at);
            }
        }
        setText(title, r.title);
        setText(description, r.description);
    }

    // The Sun now, every frame: only its layer's transform changes.
    function drawSun(now) {
        const at = now === null ? null : V.sunTransform(now.altitude, now.azimuth, drawnFacing);
        setHidden(sun, at === null);
        if (at !== null && sun.style.transform !== at.transform) {
            sun.style.transform = at.transform;
        }
        const dark = now !== null && now.altitude < 0;
        if (dark !== night) {
            night = dark;
            plan.classList.toggle('night', dark);
        }
    }

    return {
        // A frame's state, or the last one again after a change of the choices.
        show(state) {
            drawDay(state);
            drawSun(sunNow(state, choices.city));
        },
        // Out of view: the words, never the Sun's layer (in_view.js).
        showOutOfView(state) {
            drawDay(state);
        },
    };
}
