// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson around the frame: the panel of the seasons, kept in step with
// every frame the program draws; the jumps, the views and the names over the
// canvas; the guided steps and the table of records. Every number comes from
// the program's state through its exports; the astronomy is seasons.js's.
(function () {
    'use strict';

    const S = window.GiraceuSeasons;

    const KEY = {
        toggleEarth: 't', toggleAxis: 'e', toggleMarker: 'b', toggleOrbit: 'f',
        togglePrecession: 'g', faster: '>',
    };
    const SIDE_VIEW = 0;
    const TOP_VIEW = 1;
    const DAYS_PER_TURN = 360n;
    const DAYS_PER_QUARTER = 90n;
    const DECEMBER_SOLSTICE = 180;
    // Speed presses that take a stopped clock back to one degree per tick.
    const PRESSES_TO_SPEED_ONE = 2;

    const ARTICLES = {inverno: 'o inverno', primavera: 'a primavera', 'verão': 'o verão',
        outono: 'o outono'};
    const SIDES = {norte: 'ao norte', sul: 'ao sul', 'a pino': 'a pino'};
    const LABELS = [['sun', 'Sol'], ['earth', 'Terra'], ['moon', 'Lua'], ['north', 'N']];

    const lesson = document.getElementById('lesson');
    const citySelect = document.getElementById('city');
    const namesButton = document.getElementById('names');
    const news = document.getElementById('season-news');
    const stoppedNote = document.getElementById('seasons-stopped');
    const stoppedLatitude = document.getElementById('stopped-latitude');
    const tableBody = document.getElementById('records');
    const copyStatus = document.getElementById('copy-status');
    const actingButtons = Array.from(lesson.querySelectorAll('button[disabled]'));
    const readouts = {};
    for (const element of lesson.querySelectorAll('[data-readout]')) {
        readouts[element.dataset.readout] = element;
    }

    // The module that drew the last frame; its exports do nothing once it ended.
    let program = null;
    // What the panel last announced, so that only a change is spoken.
    let lastSeasonKey = null;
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

    function state() {
        return program === null ? null : program.giraceuState();
    }

    // Everything the panel shows for one state of the program.
    function reading(current) {
        const p = S.counterTurn(current);
        const moving = Boolean(current.precessionMotion);
        const sun = S.declination(p, current.axialTilt);
        const seasons = S.seasons(p);
        const date = S.dateOf(p);
        const city = chosenCity();
        const height = S.noonHeight(city.latitude, sun);
        const side = S.noonSide(city.latitude, sun);
        const minutes = S.dayLength(city.latitude, sun);
        return {
            day: current.day,
            moving: moving,
            date: moving ? S.formatDate(date) : '—',
            dateValue: moving ? S.dateValue(date) : '',
            sun: sun,
            south: seasons.south,
            north: seasons.north,
            // With the seasons stopped no day is a quarter point.
            quarter: moving ? S.quarterPoint(p) : '',
            city: city,
            height: height,
            side: side,
            minutes: minutes,
            citySeason: city.latitude >= 0 ? seasons.north : seasons.south,
        };
    }

    function show(name, text, value) {
        const element = readouts[name];
        if (element.textContent !== text) {
            element.textContent = text;
        }
        if (element.dataset.value !== value) {
            element.dataset.value = value;
        }
    }

    function announce(r) {
        const key = r.south + '|' + r.quarter;
        const seasonChanged = lastSeasonKey !== null && lastSeasonKey.split('|')[0] !== r.south;
        const quarterReached = r.quarter !== '' && lastSeasonKey !== key;
        if (lastSeasonKey !== null && (seasonChanged || quarterReached)) {
            const seasons = ARTICLES[r.south] + ' no Sul e ' + ARTICLES[r.north] + ' no Norte';
            news.textContent = r.quarter !== ''
                ? r.quarter[0].toUpperCase() + r.quarter.slice(1) + ': começa ' + seasons + '.'
                : 'Agora é ' + r.south + ' no Sul e ' + r.north + ' no Norte.';
        }
        lastSeasonKey = key;
    }

    function showReading(r) {
        show('day', r.day, r.day);
        show('date', r.date, r.dateValue);
        show('declination', S.formatLatitude(r.sun), String(r.sun));
        show('season-south', r.south + ' no Sul', r.south);
        show('season-north', r.north + ' no Norte', r.north);
        show('quarter', r.quarter === '' ? '—' : r.quarter, r.quarter);
        show('noon-height', S.formatAngle(r.height), String(r.height));
        show('noon-side', SIDES[r.side], r.side);
        show('day-length', S.formatDuration(r.minutes), String(r.minutes));
        if (stoppedNote.hidden !== r.moving) {
            stoppedNote.hidden = r.moving;
        }
        stoppedLatitude.textContent = S.formatLatitude(r.sun);
        announce(r);
    }

    function canvas() {
        return document.getElementById('frame');
    }

    function ensureLabelLayer() {
        const frame = canvas();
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
        if (frame && labelLayer.parentElement !== frame.parentElement) {
            frame.parentElement.appendChild(labelLayer);
        }
        return frame;
    }

    // Each name at the point where the frame draws its body: the program
    // projects it with the frame's camera and perspective, in window pixels;
    // the canvas shows the window scaled.
    function placeLabels(current) {
        const frame = ensureLabelLayer();
        const on = namesButton.getAttribute('aria-pressed') === 'true';
        labelLayer.hidden = !on || current === null;
        if (labelLayer.hidden || !frame) {
            return;
        }
        const points = program.giraceuLabels();
        const box = frame.getBoundingClientRect();
        const parent = frame.parentElement.getBoundingClientRect();
        const scaleX = box.width / current.windowWidth;
        const scaleY = box.height / current.windowHeight;
        const left = box.left - parent.left - frame.parentElement.clientLeft;
        const top = box.top - parent.top - frame.parentElement.clientTop;
        for (const [name] of LABELS) {
            const label = labelElements[name];
            const point = points && points[name];
            const shown = Boolean(point && point[2]);
            label.hidden = !shown;
            if (shown) {
                const x = left + point[0] * scaleX;
                const y = top + point[1] * scaleY;
                label.style.transform = 'translate(' + x.toFixed(1) + 'px, ' + y.toFixed(1) + 'px)';
            }
        }
    }

    function update() {
        const current = state();
        if (current === null) {
            return;
        }
        showReading(reading(current));
        placeLabels(current);
    }

    function pressKey(key) {
        program.glwebKey(key.charCodeAt(0));
    }

    // Presses the key that toggles a flag until the flag reads as wanted.
    function setFlag(flag, key, on) {
        const current = state();
        if (current !== null && Boolean(current[flag]) !== on) {
            pressKey(key);
        }
    }

    // The next of the four quarter points, by the day count.
    function nextQuarter() {
        const current = state();
        const dayOfTurn = BigInt(current.day) % DAYS_PER_TURN;
        return Number(((dayOfTurn / DAYS_PER_QUARTER + 1n) * DAYS_PER_QUARTER) % DAYS_PER_TURN);
    }

    function bothMotions() {
        setFlag('orbitMotion', KEY.toggleOrbit, true);
        setFlag('precessionMotion', KEY.togglePrecession, true);
    }

    const STEPS = {
        day() {
            program._giraceu_show_model();
            setFlag('showEarth', KEY.toggleEarth, true);
            setFlag('showAxis', KEY.toggleAxis, true);
            setFlag('showMarker', KEY.toggleMarker, true);
            program._giraceu_set_view(SIDE_VIEW);
            if (state().speed === 0) {
                for (let i = 0; i < PRESSES_TO_SPEED_ONE; ++i) {
                    pressKey(KEY.faster);
                }
            }
        },
        year() {
            program._giraceu_show_model();
            bothMotions();
            program._giraceu_jump_to_day(nextQuarter());
        },
        city() {
            program._giraceu_show_model();
            bothMotions();
            program._giraceu_jump_to_day(nextQuarter());
            addRecord();
        },
        'no-precession'() {
            program._giraceu_show_model();
            setFlag('orbitMotion', KEY.toggleOrbit, true);
            setFlag('precessionMotion', KEY.togglePrecession, false);
            program._giraceu_jump_to_day(DECEMBER_SOLSTICE);
        },
        'precession-only'() {
            program._giraceu_show_model();
            setFlag('orbitMotion', KEY.toggleOrbit, false);
            setFlag('precessionMotion', KEY.togglePrecession, true);
            program._giraceu_set_view(TOP_VIEW);
            program._giraceu_jump_to_day(nextQuarter());
        },
        distance() {
            program._giraceu_show_model();
            bothMotions();
            program._giraceu_set_view(TOP_VIEW);
        },
    };

    const COLUMNS = ['Dia', 'Data', 'Sol a pino em', 'Cidade', 'Altura do Sol ao meio-dia', 'Lado',
        'Duração do dia', 'Estação na cidade'];

    function addRecord() {
        const current = state();
        if (current === null) {
            return;
        }
        const r = reading(current);
        const row = document.createElement('tr');
        for (const text of [r.day, r.date, S.formatLatitude(r.sun), r.city.name,
            S.formatAngle(r.height), SIDES[r.side], S.formatDuration(r.minutes), r.citySeason]) {
            const cell = document.createElement('td');
            cell.textContent = text;
            row.appendChild(cell);
        }
        tableBody.appendChild(row);
        copyStatus.textContent = '';
    }

    function tableText() {
        const lines = [COLUMNS.join('\t')];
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
                : 'Não foi possível copiar: selecione a tabela e copie com Ctrl+C.';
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
            if (program === null || state() === null) {
                return;
            }
            if (event.detail > 0 && canvas()) {
                canvas().focus({preventScroll: true});
            }
            action(event);
            update();
        };
    }

    for (const button of lesson.querySelectorAll('button[data-jump]')) {
        button.addEventListener('click', acting(() =>
            program._giraceu_jump_to_day(Number(button.dataset.jump))));
    }
    for (const button of lesson.querySelectorAll('button[data-view]')) {
        button.addEventListener('click', acting(() =>
            program._giraceu_set_view(Number(button.dataset.view))));
    }
    for (const step of lesson.querySelectorAll('[data-step]')) {
        step.querySelector('button.show').addEventListener('click',
            acting(() => STEPS[step.dataset.step]()));
    }
    document.getElementById('record-row').addEventListener('click', acting(addRecord));
    document.getElementById('copy-table').addEventListener('click', copyTable);
    namesButton.addEventListener('click', () => {
        const on = namesButton.getAttribute('aria-pressed') !== 'true';
        namesButton.setAttribute('aria-pressed', String(on));
        if (program !== null) {
            placeLabels(state());
        }
    });
    citySelect.addEventListener('change', update);

    // The program tells of every frame it draws, whichever program it is:
    // a restart brings a new one.
    document.addEventListener('glweb-frame', (event) => {
        program = event.detail;
        update();
    });

    // The lesson's buttons act on the model: usable exactly when the commands are.
    const command = document.querySelector('#commands button');
    if (command) {
        const follow = () => {
            for (const button of actingButtons) {
                button.disabled = command.disabled;
            }
        };
        new MutationObserver(follow).observe(command, {attributes: true, attributeFilter: ['disabled']});
        follow();
    }
})();
