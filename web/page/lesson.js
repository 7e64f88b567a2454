// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson around the frame: the panel of the seasons, kept in step with
// every frame the program draws; the jumps, the views and the names over the
// canvas; every step of the Roteiro and the table of records, with the steps
// and the columns other panels offer as data. Every number comes from the
// program's state and the class's choices; the reading of a state is
// lesson_reading.js's, the steps are lesson_steps.js's.
import {announce, fillRows, readoutWriter, setHidden, setText} from './dom.js';
import {modelTilt} from './seasons.js';
import {setUpBodyLabels} from './body_labels.js';
import {viewGate} from './in_view.js';
import {setUpRecords} from './records.js';
import {LESSON_STEPS, runStep} from './lesson_steps.js';
import {RECORD_COLUMNS, quarterRows, reading, readouts, recordRow, seasonNews}
    from './lesson_reading.js';

// The printed answer key's title: the class's city and the model's date.
function answerKeyTitle(r) {
    return 'Gabarito — ' + r.city.name + ', ' + r.date;
}

// program: the adapter (program.js) that owns the running program; choices:
// the class's (choices.js); offers: what other panels add, each
// {steps: {name: step}, columns: [{title, cell(choices)}]}.
export function setUpLesson(program, choices, offers = []) {
    const lesson = document.getElementById('lesson');
    const news = document.getElementById('season-news');
    const stoppedNote = document.getElementById('seasons-stopped');
    const stopped = {
        latitude: document.getElementById('stopped-latitude'),
        city: document.getElementById('stopped-city'),
        height: document.getElementById('stopped-height'),
        side: document.getElementById('stopped-side'),
        length: document.getElementById('stopped-length'),
    };
    const cityNote = document.getElementById('city-note');
    const quarterCity = document.getElementById('quarter-city');
    const quarterBody = document.getElementById('quarter-rows');
    const quarterNote = document.getElementById('quarter-note');
    const keyTitle = document.getElementById('key-title');
    const actingButtons = Array.from(lesson.querySelectorAll('button[disabled]'));
    const show = readoutWriter(lesson);
    const labels = setUpBodyLabels(program);

    const steps = Object.assign({}, LESSON_STEPS, ...offers.map((offer) => offer.steps));
    const columns = [].concat(...offers.map((offer) => offer.columns));
    const records = setUpRecords([...RECORD_COLUMNS, ...columns.map((column) => column.title)],
        columns.length);

    // The names over the canvas move with every frame: only while the frame
    // is in view, and at once as it comes into view.
    const stage = viewGate(document.getElementById('stage'), () => labels.place(program.lastState));

    // The reading the panel last showed, for the announcements.
    let shownReading = null;

    function showReading(r) {
        for (const [name, [text, value]] of Object.entries(readouts(r))) {
            show(name, text, value);
        }
        setHidden(stoppedNote, r.moving);
        setText(stopped.latitude, r.sunText);
        setText(stopped.city, r.city.name);
        setText(stopped.height, r.heightText);
        setText(stopped.side, r.sideText);
        setText(stopped.length, r.lengthText);
        setText(keyTitle, answerKeyTitle(r));
        for (const note of [cityNote, quarterNote]) {
            setText(note, r.cityNote);
            setHidden(note, r.cityNote === '');
        }
        announce(news, seasonNews(shownReading, r));
        shownReading = r;
    }

    // The answer key's numbers: the chosen city's at the four quarter points,
    // in the model (its tilt from the program's state).
    let keyShownFor = null;
    function showAnswerKey(tilt) {
        const city = choices.city;
        if (keyShownFor !== null && keyShownFor.city === city && keyShownFor.tilt === tilt) {
            return;
        }
        keyShownFor = {city: city, tilt: tilt};
        quarterCity.textContent = city.name;
        fillRows(quarterBody, quarterRows(city, tilt));
    }

    function addRecord(state) {
        if (state !== null) {
            records.add([...recordRow(reading(state, choices.city)),
                ...columns.map((column) => column.cell(choices))]);
        }
    }

    // A press by mouse or touch gives the keyboard back to the model, as the
    // command buttons do.
    function acting(action) {
        return function (event) {
            if (!program.running) {
                return;
            }
            if (event.detail > 0) {
                program.canvas.focus({preventScroll: true});
            }
            action(event);
        };
    }

    function setActing(enabled) {
        for (const button of actingButtons) {
            button.disabled = !enabled;
        }
    }

    for (const button of lesson.querySelectorAll('button[data-jump]')) {
        button.addEventListener('click', acting(() =>
            program.jumpToDay(Number(button.dataset.jump))));
    }
    for (const button of lesson.querySelectorAll('button[data-view]')) {
        button.addEventListener('click', acting(() =>
            program.setView(Number(button.dataset.view))));
    }
    for (const step of lesson.querySelectorAll('[data-step]')) {
        step.querySelector('button.show').addEventListener('click',
            acting(() => runStep(steps[step.dataset.step], program, choices, addRecord)));
    }
    document.getElementById('record-row').addEventListener('click',
        acting(() => addRecord(program.state())));

    // The answer key prints on its own: the notes for the teacher (where its
    // button is) and the answers, without the worksheet; any other print is
    // the worksheet. Which one is decided as each print begins, so that the
    // end of one print (which some browsers report late) never changes the
    // next, in whichever order they come.
    let answerKeyAsked = false;
    const printAnswerKey = (on) => document.documentElement.classList.toggle('answer-key', on);
    document.getElementById('print-answers').addEventListener('click', () => {
        answerKeyAsked = true;
        printAnswerKey(true);
        window.print();
    });
    window.addEventListener('beforeprint', () => {
        printAnswerKey(answerKeyAsked);
        answerKeyAsked = false;
    });

    // The lesson's buttons act on the model: usable exactly while it runs.
    program.onRunning(setActing);

    return {
        records: records,
        // A frame's state, or the last one again after a change of the choices.
        show(state) {
            showReading(reading(state, choices.city));
            showAnswerKey(modelTilt(state));
            if (stage.open) {
                labels.place(state);
            }
        },
    };
}
