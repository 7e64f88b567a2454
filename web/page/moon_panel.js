// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon seen from the city on the page: writes what moon_reading.js reads
// of each frame the program draws, for the class's choices (choices.js).
// Per frame only the Moon's layer on the city's sky moves; its disc, its
// lit share and the moment's readouts change at most twice a second; the
// calendar of phases, the month, the eclipses and the texts a screen reader
// reads change when the day or the city does.
import * as V from './moon_view.js';
import {SKY, markup} from './sky_view.js';
import {dayKey, momentReadouts, moonDay, moonNow} from './moon_reading.js';
import {momentWriter, part, readoutWriter, setAttributes, setHidden, setText} from './dom.js';

// choices: the class's (choices.js); lastState() the program's last state;
// goToDay(day): the date control's jump to a model day (shadow_panel.js).
export function setUpMoon(choices, lastState, goToDay) {
    const drawing = document.getElementById('moon-drawing');
    drawing.innerHTML = V.discElements().map(markup).join('');
    const lit = part(drawing, 'lit');
    const title = document.getElementById('moon-title');
    const description = document.getElementById('moon-description');
    const rows = document.getElementById('moon-phase-rows');
    const texts = ['moon-frame-note', 'moon-solar-note', 'moon-lunar-note', 'moon-next-solar',
        'moon-next-lunar', 'moon-key-month'].map((id) => document.getElementById(id));
    // The Moon on the city's sky, on a layer beside the Sun's.
    const layer = document.createElement('div');
    layer.className = 'sky-sun-layer sky-moon-layer';
    layer.id = 'sky-moon';
    layer.setAttribute('aria-hidden', 'true');
    layer.hidden = true;
    layer.innerHTML = markup(V.planMoonElement(SKY));
    document.getElementById('sky-sun').before(layer);
    const planLit = part(layer, 'plan-lit');
    const show = readoutWriter();

    let shownDay = null;
    let jumps = {};

    function drawDay(state, now) {
        const key = dayKey(state, choices);
        if (key === shownDay) {
            return false;
        }
        shownDay = key;
        const r = moonDay(state, choices, now);
        for (const [name, [text, value]] of Object.entries(r.readouts)) {
            show(name, text, value);
        }
        jumps = {};
        for (const row of r.rows) {
            const line = rows.querySelector('[data-phase="' + row.phase + '"]');
            setText(line.querySelector('[data-cell="day"]'), row.day);
            const date = line.querySelector('[data-cell="date"]');
            setText(date, row.dateText);
            date.dataset.value = row.date;
            jumps[row.phase] = row.dayOfTurn;
        }
        for (const element of texts) {
            setText(element, r.texts[element.id]);
        }
        setText(title, r.drawing.title);
        setText(description, r.drawing.description);
        return true;
    }

    // The disc and the plan's lit part as the moment has them.
    function drawMoment({state, now}) {
        for (const [name, [text, value]] of Object.entries(momentReadouts(now))) {
            show(name, text, value);
        }
        setAttributes(lit, V.discAttributes(now.elongation, now.limb));
        setAttributes(planLit, {d: V.litPath(now.elongation, V.PLAN_MOON_RADIUS)});
    }

    const writeMoment = momentWriter(drawMoment, () => {
        const last = lastState();
        const lastNow = last === null ? null : moonNow(last, choices.city);
        return lastNow === null ? null : {state: last, now: lastNow};
    });

    // The Moon on the plan, every frame: only its layer's transform changes.
    function drawPlace(now) {
        const at = V.planMoonTransform(now.moon, now.sun, SKY);
        setHidden(layer, at === null);
        if (at !== null && layer.style.transform !== at) {
            layer.style.transform = at;
        }
    }

    for (const button of rows.querySelectorAll('button[data-moon-jump]')) {
        button.addEventListener('click', () => {
            const day = jumps[button.dataset.moonJump];
            if (day !== undefined) {
                goToDay(day);
            }
        });
    }

    return {
        // A frame's state, or the last one again after a change of the choices.
        show(state) {
            const now = moonNow(state, choices.city);
            if (now === null) {
                return;
            }
            const newDay = drawDay(state, now);
            drawPlace(now);
            writeMoment({state, now}, newDay);
        },
        // Out of view: the texts and the disc, never the plan's layer (in_view.js).
        showOutOfView(state) {
            const now = moonNow(state, choices.city);
            if (now !== null) {
                writeMoment({state, now}, drawDay(state, now));
            }
        },
    };
}
