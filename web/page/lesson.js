// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson around the frame: the panel of the seasons, kept in step with
// every frame the program draws; the jumps, the views and the names over the
// canvas; the guided steps and the table of records. Every number comes from
// the program's state; the reading of a state is lesson_reading.js's.
import * as S from './seasons.js';
import {setHidden, setReadout, setText} from './dom.js';
import {keyCode} from './keys.js';
import {RECORD_COLUMNS, nextQuarter, quarterRows, reading, readouts, recordRow, seasonNews}
    from './lesson_reading.js';

const SIDE_VIEW = 0;
const TOP_VIEW = 1;
const DECEMBER_SOLSTICE = 180;
// Speed presses that take a stopped clock back to one degree per tick.
const PRESSES_TO_SPEED_ONE = 2;

// The printed answer key's title: the class's city and the model's date.
function answerKeyTitle(r) {
    return 'Gabarito — ' + r.city.name + ', ' + r.date;
}

const LABELS = [['sun', 'Sol'], ['earth', 'Terra'], ['moon', 'Lua'], ['north', 'Norte']];

// program: the adapter (program.js) that owns the running program; more:
// further steps and record columns ({steps(act), recordColumns}), or null.
export function setUpLesson(program, more = null) {
    const lesson = document.getElementById('lesson');
    const citySelect = document.getElementById('city');
    const namesButton = document.getElementById('names');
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
    const tableBody = document.getElementById('records');
    const copyStatus = document.getElementById('copy-status');
    const actingButtons = Array.from(lesson.querySelectorAll('button[disabled]'));
    const readoutElements = {};
    for (const element of lesson.querySelectorAll('[data-readout]')) {
        readoutElements[element.dataset.readout] = element;
    }

    // The state the program reported with its last frame, and the reading
    // the panel last showed; null while no program runs.
    let shownState = null;
    let shownReading = null;
    let labelLayer = null;
    const labelElements = {};

    for (const city of S.CITIES) {
        const option = document.createElement('option');
        option.value = city.name;
        option.textContent = city.name + ' (' + S.formatLatitude(city.latitude) + ')';
        option.selected = city.name === S.DEFAULT_CITY;
        citySelect.appendChild(option);
    }

    function chosenCity() {
        return S.CITIES.find((city) => city.name === citySelect.value) || S.CITIES[0];
    }

    function show(name, text, value) {
        setReadout(readoutElements[name], text, value);
    }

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
        const said = seasonNews(shownReading, r);
        if (said !== '') {
            news.textContent = said;
        }
        shownReading = r;
    }

    function ensureLabelLayer() {
        const frame = program.canvas;
        if (labelLayer === null) {
            labelLayer = document.createElement('div');
            labelLayer.className = 'body-labels';
            labelLayer.setAttribute('aria-hidden', 'true');
            for (const [name, text] of LABELS) {
                const label = document.createElement('span');
                label.className = 'body-label';
                label.dataset.label = name;
                const caption = document.createElement('span');
                caption.textContent = text;
                label.appendChild(caption);
                labelElements[name] = label;
                labelLayer.appendChild(label);
            }
        }
        if (labelLayer.parentElement !== frame.parentElement) {
            frame.parentElement.appendChild(labelLayer);
        }
        return frame;
    }

    // Each name at the point where the frame draws its body: the program
    // projects it with the frame's camera and perspective, in window pixels;
    // the canvas shows the window scaled.
    function placeLabels() {
        const frame = ensureLabelLayer();
        const on = namesButton.getAttribute('aria-pressed') === 'true';
        setHidden(labelLayer, !on || shownState === null);
        if (labelLayer.hidden) {
            return;
        }
        const points = program.labels();
        const box = frame.getBoundingClientRect();
        const parent = frame.parentElement.getBoundingClientRect();
        const scaleX = box.width / shownState.windowWidth;
        const scaleY = box.height / shownState.windowHeight;
        const left = box.left - parent.left - frame.parentElement.clientLeft;
        const top = box.top - parent.top - frame.parentElement.clientTop;
        for (const [name] of LABELS) {
            const label = labelElements[name];
            const point = points && points[name];
            const shown = Boolean(point && point[2]);
            setHidden(label, !shown);
            if (shown) {
                const x = left + point[0] * scaleX;
                const y = top + point[1] * scaleY;
                const transform = 'translate(' + x.toFixed(1) + 'px, ' + y.toFixed(1) + 'px)';
                if (label.style.transform !== transform) {
                    label.style.transform = transform;
                }
            }
        }
    }

    // The answer key's numbers: the chosen city's at the four quarter points,
    // in the model (its tilt from the program's state).
    let keyShownFor = null;
    function showAnswerKey(tilt) {
        const city = chosenCity();
        if (keyShownFor !== null && keyShownFor.city === city && keyShownFor.tilt === tilt) {
            return;
        }
        keyShownFor = {city: city, tilt: tilt};
        quarterCity.textContent = city.name;
        quarterBody.replaceChildren(...quarterRows(city, tilt).map((cells) => {
            const row = document.createElement('tr');
            cells.forEach((text, i) => {
                const cell = document.createElement(i === 0 ? 'th' : 'td');
                if (i === 0) {
                    cell.scope = 'row';
                }
                cell.textContent = text;
                row.appendChild(cell);
            });
            return row;
        }));
    }

    function showState(state) {
        showReading(reading(state, chosenCity()));
        showAnswerKey(state.axialTilt);
    }

    function onFrame(state) {
        shownState = state;
        showState(state);
        placeLabels();
    }

    function press(command) {
        program.key(keyCode(command));
    }

    // Presses the key that toggles a flag until the flag reads as wanted.
    function setFlag(flag, command, on) {
        const current = program.state();
        if (current !== null && Boolean(current[flag]) !== on) {
            press(command);
        }
    }

    function jumpToNextQuarter() {
        const current = program.state();
        if (current !== null) {
            program.jumpToDay(nextQuarter(current.day));
        }
    }

    function bothMotions() {
        setFlag('orbitMotion', 'orbitMotion', true);
        setFlag('precessionMotion', 'precessionMotion', true);
    }

    const STEPS = {
        day() {
            program.showModel();
            setFlag('showEarth', 'earth', true);
            setFlag('showAxis', 'axis', true);
            setFlag('showMarker', 'marker', true);
            program.setView(SIDE_VIEW);
            const current = program.state();
            if (current !== null && current.speed === 0) {
                for (let i = 0; i < PRESSES_TO_SPEED_ONE; ++i) {
                    press('faster');
                }
            }
        },
        year() {
            program.showModel();
            bothMotions();
            jumpToNextQuarter();
        },
        city() {
            program.showModel();
            bothMotions();
            jumpToNextQuarter();
            addRecord(program.state());
        },
        'no-precession'() {
            program.showModel();
            setFlag('orbitMotion', 'orbitMotion', true);
            setFlag('precessionMotion', 'precessionMotion', false);
            program.jumpToDay(DECEMBER_SOLSTICE);
        },
        'precession-only'() {
            program.showModel();
            setFlag('orbitMotion', 'orbitMotion', false);
            setFlag('precessionMotion', 'precessionMotion', true);
            program.setView(TOP_VIEW);
            jumpToNextQuarter();
        },
        distance() {
            program.showModel();
            bothMotions();
            program.setView(TOP_VIEW);
        },
    };

    if (more !== null) {
        Object.assign(STEPS, more.steps({bothMotions, jumpToNextQuarter}));
    }
    const moreColumns = more === null ? [] : more.recordColumns;

    function addRecord(state) {
        if (state === null) {
            return;
        }
        const row = document.createElement('tr');
        for (const text of [...recordRow(reading(state, chosenCity())),
            ...moreColumns.map((column) => column.cell())]) {
            const cell = document.createElement('td');
            cell.textContent = text;
            row.appendChild(cell);
        }
        tableBody.appendChild(row);
        copyStatus.textContent = '';
    }

    function tableText() {
        const lines = [[...RECORD_COLUMNS, ...moreColumns.map((column) => column.title)].join('\t')];
        for (const row of tableBody.rows) {
            lines.push(Array.from(row.cells, (cell) => cell.textContent).join('\t'));
        }
        return lines.join('\n') + '\n';
    }

    // The clipboard's own call where the browser allows it; otherwise the
    // older copy of a selection.
    function copyTable() {
        const text = tableText();
        const done = () => { copyStatus.textContent = 'Tabela copiada.'; };
        const fallback = () => {
            const scratch = document.createElement('textarea');
            scratch.value = text;
            scratch.setAttribute('readonly', '');
            scratch.className = 'visually-hidden';
            document.body.appendChild(scratch);
            scratch.select();
            let copied = false;
            try {
                copied = document.execCommand('copy');
            } catch (error) {
                copied = false;
            }
            scratch.remove();
            copyStatus.textContent = copied ? 'Tabela copiada.'
                : 'Não foi possível copiar: selecione a tabela e copie com Ctrl+C (no Mac, Cmd+C).';
        };
        if (navigator.clipboard && navigator.clipboard.writeText) {
            navigator.clipboard.writeText(text).then(done, fallback);
        } else {
            fallback();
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
            acting(() => STEPS[step.dataset.step]()));
    }
    document.getElementById('record-row').addEventListener('click',
        acting(() => addRecord(program.state())));
    document.getElementById('copy-table').addEventListener('click', copyTable);
    namesButton.addEventListener('click', () => {
        const on = namesButton.getAttribute('aria-pressed') !== 'true';
        namesButton.setAttribute('aria-pressed', String(on));
        placeLabels();
    });
    citySelect.addEventListener('change', () => {
        if (shownState !== null) {
            showState(shownState);
        }
    });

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
    program.on('ready', () => setActing(true));
    program.on('frame', onFrame);
    const stop = () => {
        setActing(false);
        shownState = null;
    };
    program.on('ended', stop);
    program.on('unavailable', stop);
    setActing(false);
}
