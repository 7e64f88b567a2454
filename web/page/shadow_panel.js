// SPDX-License-Identifier: GPL-3.0-or-later
// The shadow through the day and the sundial sheet on the page, and the date
// control in the panel: writes what shadow_reading.js reads of each frame the
// program draws, for the class's choices (choices.js). Per frame only the
// shadow's layers move; the moment's readouts change at most twice a second;
// the paths, the clock's readouts and the texts a screen reader reads change
// when the day or the city does.
import * as V from './shadow_view.js';
import {MARKED_HOURS} from './shadow_path.js';
import {TYPED} from './choices.js';
import {dateJumpNote, dateOfDay, dayOfTurnOfDate, shortDate} from './calendar.js';
import {momentWriter, part, readoutWriter, setAttributes, setHidden, setShown, setText} from './dom.js';
import {sheetDay, shadowDay, tipNow, tipReadouts} from './shadow_reading.js';
import {sheetMarkup} from './sundial_sheet.js';

function setTransform(element, transform) {
    if (element.style.transform !== transform) {
        element.style.transform = transform;
    }
}

// The latitude typed in the compared place's list, or null.
function typedPlace(choices) {
    return choices.comparedChoice === TYPED ? choices.comparedPlace : null;
}

// choices: the class's (choices.js); lastState() the program's last state.
export function setUpShadow(choices, lastState) {
    const drawing = document.getElementById('ground-drawing');
    drawing.innerHTML = V.groundElements(MARKED_HOURS).map(V.markup).join('');
    const arm = document.getElementById('shadow-arm');
    arm.innerHTML = V.markup(V.tipElement());
    const dot = document.getElementById('shadow-tip');
    dot.innerHTML = V.markup(V.tipDotElement());
    const title = document.getElementById('ground-title');
    const description = document.getElementById('ground-description');
    const equinoxNote = document.getElementById('equinox-note');
    const noonSum = document.getElementById('solar-noon-sum');
    const almanacNote = document.getElementById('almanac-note');
    const typedNote = document.getElementById('second-clock-note');
    const sheet = document.getElementById('sundial-sheet');
    const show = readoutWriter();

    let dayKey = null;
    let referenceKey = null;

    function showAll(readouts) {
        for (const [name, [text, value]] of Object.entries(readouts)) {
            show(name, text, value);
        }
    }

    function drawPath(name, path) {
        setAttributes(part(drawing, name), {d: V.groundPathData(path.points, path.whole)});
    }

    function drawDay(state) {
        const r = shadowDay(state, choices.city, typedPlace(choices));
        if (r.key === dayKey) {
            return false;
        }
        dayKey = r.key;
        if (r.referenceKey !== referenceKey) {
            referenceKey = r.referenceKey;
            for (const {name, path} of r.references) {
                drawPath(name, path);
                const label = part(drawing, name + '-label');
                const at = V.referenceLabelAttributes(path.points);
                setShown(label, at !== null);
                if (at !== null) {
                    setAttributes(label, at);
                }
            }
        }
        drawPath('day-path', r.path);
        for (const mark of r.hours) {
            const at = V.hourAttributes(mark.hour, mark.tip);
            const circle = part(drawing, 'hour-' + mark.hour);
            const label = part(drawing, 'hour-' + mark.hour + '-label');
            setShown(circle, at !== null);
            setShown(label, at !== null);
            if (at !== null) {
                setAttributes(circle, at.mark);
                setAttributes(label, at.label);
            }
        }
        setText(title, r.title);
        setText(description, r.description);
        setHidden(equinoxNote, !r.straight);
        showAll(r.readouts);
        setText(noonSum, r.sum);
        setText(almanacNote, r.almanac);
        setText(typedNote, r.typedNote);
        setHidden(typedNote, r.typedNote === '');
        return true;
    }

    function drawTip(tip) {
        const at = tip === undefined ? null : V.tipTransform(tip);
        setHidden(arm, at === null);
        if (at !== null) {
            setTransform(arm, at.arm);
        }
        const moved = tip === undefined ? null : V.tipDotTransform(tip);
        setHidden(dot, moved === null);
        if (moved !== null) {
            setTransform(dot, moved);
        }
    }

    const writeMoment = momentWriter((tip) => showAll(tipReadouts(tip)), () => {
        const last = lastState();
        const lastTip = last === null ? undefined : tipNow(last, choices.city);
        return lastTip === undefined ? null : lastTip;
    });

    function drawMoment(tip, newDay) {
        if (tip !== undefined) {
            writeMoment(tip, newDay);
        }
    }

    // The sheet for the state's day and the class's city, printed alone.
    // Which print it is is decided as each print begins, as the answer key's
    // is (lesson.js), so that a late end of one print never changes the next.
    let sheetAsked = false;
    const printSheetAlone = (on) => document.documentElement.classList.toggle('sundial-print', on);
    function printSheet() {
        const state = lastState();
        if (state === null) {
            return;
        }
        sheet.innerHTML = sheetMarkup(sheetDay(state, choices.city));
        sheetAsked = true;
        printSheetAlone(true);
        window.print();
    }

    document.getElementById('print-sundial').addEventListener('click', printSheet);
    window.addEventListener('beforeprint', () => {
        printSheetAlone(sheetAsked);
        sheetAsked = false;
    });

    return {
        // A frame's state, or the last one again after a change of the choices.
        show(state) {
            const newDay = drawDay(state);
            const tip = tipNow(state, choices.city);
            drawTip(tip);
            drawMoment(tip, newDay);
        },
        // Out of view: the texts, never the shadow's layers (in_view.js).
        showOutOfView(state) {
            const newDay = drawDay(state);
            drawMoment(tipNow(state, choices.city), newDay);
        },
    };
}

// "Ir para uma data", "Dia anterior" and "Dia seguinte": each through the
// one jump to a day of the orb's turn (program.js's jumpToDay), forward, as
// the quarter points' jumps; the date chosen is kept in the class's choices.
// Returns {goToDay(day)}, that jump for the other panels' buttons.
export function setUpDateControl(program, choices) {
    const form = document.getElementById('date-jump');
    const input = document.getElementById('date-input');
    const note = document.getElementById('date-note');

    function jumpToDayOfTurn(day, daysPerTurn) {
        program.jumpToDay(((day % daysPerTurn) + daysPerTurn) % daysPerTurn);
    }

    form.addEventListener('submit', (event) => {
        event.preventDefault();
        const current = program.state();
        if (current === null) {
            return;
        }
        const parsed = choices.typeDate(input.value);
        if (!parsed.ok) {
            input.setAttribute('aria-invalid', 'true');
            note.textContent = parsed.message;
            return;
        }
        input.removeAttribute('aria-invalid');
        const found = dayOfTurnOfDate(parsed.day, parsed.month);
        jumpToDayOfTurn(found.dayOfTurn, current.daysPerTurn);
        const said = dateJumpNote(parsed.day, parsed.month, found);
        note.textContent = said === '' ? 'O modelo foi a ' + shortDate(found.date) + '.' : said;
    });

    // The model at the start of a day (of the turn or counted from the
    // start), forward, its date chosen and said.
    function goToDay(day) {
        const current = program.state();
        if (current === null) {
            return;
        }
        jumpToDayOfTurn(day, current.daysPerTurn);
        const date = dateOfDay(day + current.daysPerTurn, current.daysPerTurn);
        choices.chooseDate({day: date.day, month: date.month});
        input.removeAttribute('aria-invalid');
        note.textContent = 'O modelo foi a ' + shortDate(date) + '.';
    }

    function step(by) {
        const current = program.state();
        if (current !== null) {
            goToDay(current.dayOfTurn + by);
        }
    }

    // Typed keys stay in the field: elsewhere the page's keys are the model's.
    input.addEventListener('keydown', (event) => {
        if (event.key !== 'Escape') {
            event.stopPropagation();
        }
    });
    document.getElementById('day-before').addEventListener('click', () => step(-1));
    document.getElementById('day-after').addEventListener('click', () => step(1));
    return {goToDay: goToDay};
}
