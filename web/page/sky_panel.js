// SPDX-License-Identifier: GPL-3.0-or-later
// The city's sky, the noon stick and the compared place on the page: writes
// what sky_reading.js reads of each frame the program draws, for the
// class's choices (choices.js). Per frame only the Sun's place and the
// moment's readouts change; the paths, the texts a screen reader reads and
// the day's readouts change when the day, the city or the place compared does.
import * as V from './sky_view.js';
import {dayKey, momentReadouts, skyDay, sunNow} from './sky_reading.js';
import {fillRows, momentWriter, part, readoutWriter, setAttributes, setHidden, setShown, setText}
    from './dom.js';

// choices: the class's (choices.js); lastState() the program's last state
// (program.js), for the moment's readouts written after a wait.
export function setUpSky(choices, lastState) {
    const plan = document.getElementById('sky-plan');
    const drawing = document.getElementById('sky-drawing');
    const stickDrawing = document.getElementById('stick-drawing');
    drawing.innerHTML = V.skyElements().map(V.markup).join('');
    stickDrawing.innerHTML = V.stickElements().map(V.markup).join('');
    const title = document.getElementById('sky-title');
    const description = document.getElementById('sky-description');
    const stickDescription = document.getElementById('stick-description');
    const sun = document.getElementById('sky-sun');
    sun.innerHTML = V.markup(V.sunElement());
    const comparedReadouts = document.getElementById('second-readouts');
    const tropicNote = document.getElementById('second-tropic-note');
    const keyCities = [document.getElementById('sky-quarter-city'),
        document.getElementById('sky-zenith-city')];
    const keyRows = document.getElementById('sky-quarter-rows');
    const keyZenithDays = document.getElementById('sky-zenith-days');
    const show = readoutWriter();

    // What the day's drawing and readouts were last made for.
    let shownDay = null;
    let referenceKey = null;
    let answerKeyFor = null;
    let night = null;

    function showAll(readouts) {
        for (const [name, [text, value]] of Object.entries(readouts)) {
            show(name, text, value);
        }
    }

    function drawPath(name, samples) {
        setAttributes(part(drawing, name), {d: samples === null ? '' : V.pathData(samples)});
    }

    function drawReferences(r) {
        if (r.referenceKey === referenceKey) {
            return;
        }
        referenceKey = r.referenceKey;
        for (const {name, path} of r.references) {
            drawPath(name, path);
            const label = part(drawing, name + '-label');
            const at = V.labelAttributes(path);
            setShown(label, at !== null);
            if (at !== null) {
                setAttributes(label, at);
            }
        }
    }

    function drawEnds(ends) {
        for (const end of ['rise', 'set']) {
            const at = ends[end] === null ? null : V.pointAttributes(0, ends[end]);
            setShown(part(drawing, end), at !== null);
            if (at !== null) {
                setAttributes(part(drawing, end), at);
            }
        }
    }

    function drawStick(stick) {
        const end = V.shadowEnd(stick.shadow.metres, stick.shadow.side);
        setAttributes(part(stickDrawing, 'shadow'), {x2: end.x2});
        setAttributes(part(stickDrawing, 'ray'), {x2: end.x2});
        setAttributes(part(stickDrawing, 'faint-shadow'),
            {x2: V.shadowEnd(stick.other.metres, stick.other.side).x2});
        setText(stickDescription, stick.words(end.cut));
    }

    // The answer key's numbers of the sky and the sunlight at the quarter
    // points: once per city and tilt.
    function showAnswerKey(key) {
        if (key.key === answerKeyFor) {
            return;
        }
        answerKeyFor = key.key;
        for (const element of keyCities) {
            setText(element, key.city);
        }
        setText(keyZenithDays, key.zenithDays);
        fillRows(keyRows, key.rows);
    }

    // The day's drawing, readouts and texts, once per day, city or place.
    function drawDay(state) {
        const key = dayKey(state, choices);
        if (key === shownDay) {
            return false;
        }
        shownDay = key;
        const r = skyDay(state, choices);
        drawReferences(r);
        drawPath('day-path', r.path);
        drawPath('second-path', r.comparedPath);
        drawEnds(r.ends);
        drawStick(r.stick);
        setHidden(comparedReadouts, !r.compared.shown);
        setText(tropicNote, r.compared.note);
        setHidden(tropicNote, r.compared.note === '');
        showAll(r.readouts);
        setText(title, r.title);
        setText(description, r.description);
        showAnswerKey(r.answerKey);
        return true;
    }

    // The Sun now, every frame: only its layer's transform changes.
    function drawSun(now) {
        const at = now === null ? null : V.sunTransform(now.altitude, now.azimuth);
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

    // The moment's readouts: at once when the day or the place changed, else
    // at most twice a second, the last frame's always shown in the end.
    const writeMoment = momentWriter(({state, now}) => showAll(momentReadouts(state, now)), () => {
        const last = lastState();
        const lastNow = last === null ? null : sunNow(last, choices.city);
        return lastNow === null ? null : {state: last, now: lastNow};
    });

    function drawMoment(state, now, newDay) {
        if (now !== null) {
            writeMoment({state, now}, newDay);
        }
    }

    return {
        // A frame's state, or the last one again after a change of the choices.
        show(state) {
            const newDay = drawDay(state);
            const now = sunNow(state, choices.city);
            drawSun(now);
            drawMoment(state, now, newDay);
        },
        // Out of view: the texts, never the Sun's layer (in_view.js).
        showOutOfView(state) {
            const newDay = drawDay(state);
            drawMoment(state, sunNow(state, choices.city), newDay);
        },
    };
}
