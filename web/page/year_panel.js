// SPDX-License-Identifier: GPL-3.0-or-later
// The year's charts on the page: writes what year_reading.js reads for the
// class's choices (choices.js) and the program's state. The charts and their
// table are drawn again only when the city, the place compared, the tilt or
// the third motion change; per frame, only the day now's layers move, and
// only when the day changes; the table's row of the day now is written at
// most twice a second. A click, a tap or the keyboard on the charts chooses
// a day, whose values the readouts show and the page's live region says.
import * as V from './year_view.js';
import {announce, fillRows, momentWriter, part, readoutWriter, setAttribute, setAttributes,
    setHidden, setShown, setText} from './dom.js';
import {dateOfDay, formatDate} from './calendar.js';
import {dayNow, dayReadouts, dayWords, steppedDay, tableHeadings, tableRow, yearKey,
    yearReading} from './year_reading.js';

function setTransform(element, transform) {
    if (element.style.transform !== transform) {
        element.style.transform = transform;
    }
}

// choices: the class's (choices.js); lastState() the program's last state.
export function setUpYear(choices, lastState) {
    const charts = document.getElementById('year-charts');
    const boxes = Array.from(charts.querySelectorAll('.year-box')).map((box) => ({
        chart: V.chartNamed(box.dataset.chart),
        svg: box.querySelector('svg'),
        layer: box.querySelector('.year-now-layer'),
    }));
    for (const box of boxes) {
        box.svg.setAttribute('viewBox', V.VIEW_BOX);
        box.layer.innerHTML = V.markup(V.nowElement());
    }
    const news = document.getElementById('season-news');
    const cityName = document.getElementById('year-city');
    const secondLegend = document.getElementById('year-second-legend');
    const secondName = document.getElementById('year-second');
    const secondReadouts = document.getElementById('year-second-readouts');
    const secondReadoutName = document.getElementById('year-second-name');
    const still = document.getElementById('year-still');
    const description = document.getElementById('year-description');
    const caption = document.getElementById('year-table-caption');
    const head = document.getElementById('year-table-head');
    const nowRows = document.getElementById('year-now-rows');
    const rows = document.getElementById('year-rows');
    const show = readoutWriter();

    let reading = null;
    // The day chosen on the charts (null: none yet) and the day now drawn.
    let chosen = null;
    let drawnNow = null;

    function drawCharts(r) {
        for (const box of boxes) {
            box.svg.innerHTML = V.chartElements(box.chart, r).map(V.markup).join('');
        }
        const [city, compared] = r.places;
        setText(cityName, city.name);
        setHidden(secondLegend, compared === undefined);
        setText(secondName, compared === undefined ? '' : compared.name);
        setHidden(secondReadouts, compared === undefined);
        setText(secondReadoutName, compared === undefined ? '—' : compared.name);
        setText(still, r.still);
        setHidden(still, r.still === '');
        setText(description, r.description);
        setText(caption, 'Tabela dos gráficos do ano: ' + r.places.map((p) => p.name).join(' e '));
        head.replaceChildren(...tableHeadings(r).map((text) => {
            const cell = document.createElement('th');
            cell.scope = 'col';
            cell.textContent = text;
            return cell;
        }));
        fillRows(rows, r.tableDays.map((day) => tableRow(r, day)));
        setAttribute(charts, 'aria-valuemax', String(r.daysPerTurn - 1));
    }

    function showChosen() {
        if (reading === null) {
            return;
        }
        const picked = chosen !== null;
        for (const box of boxes) {
            const group = part(box.svg, 'pick');
            setShown(group, picked);
            if (picked) {
                const at = V.pickAttributes(box.chart, reading, chosen);
                setAttributes(group.querySelector('.year-pick-line'), at.line);
                at.dots.forEach((dot, i) => setAttributes(part(group, 'pick-' + i), dot));
            }
        }
        for (const [name, [text, value]] of Object.entries(dayReadouts(reading, chosen))) {
            show(name, text, value);
        }
        setAttribute(charts, 'aria-valuenow', String(picked ? chosen : 0));
        setAttribute(charts, 'aria-valuetext',
            picked ? formatDate(dateOfDay(chosen, reading.daysPerTurn)) : '—');
    }

    function choose(day) {
        if (reading === null || day === null) {
            return;
        }
        chosen = day;
        showChosen();
        announce(news, dayWords(reading, day));
    }

    // The table's row of the day now, at most twice a second.
    const writeNowRow = momentWriter((day) => {
        const row = tableRow(reading, day);
        row[0] = 'Hoje no modelo: ' + row[0];
        fillRows(nowRows, [row]);
    }, () => {
        const last = lastState();
        return last === null || reading === null ? null : dayNow(last);
    });

    function drawNow(day, atOnce) {
        if (day === drawnNow && !atOnce) {
            return;
        }
        drawnNow = day;
        const transform = V.nowTransform(day, reading.daysPerTurn);
        for (const box of boxes) {
            setHidden(box.layer, false);
            setTransform(box.layer, transform);
        }
        writeNowRow(day, atOnce);
    }

    charts.addEventListener('keydown', (event) => {
        if (reading === null || event.altKey || event.ctrlKey || event.metaKey) {
            return;
        }
        const from = chosen === null ? drawnNow || 0 : chosen;
        const day = steppedDay(from, event.key, reading.daysPerTurn);
        if (day !== null) {
            // The arrows and the page keys read the charts: not the page's
            // scroll, nor the model's keys.
            event.preventDefault();
            choose(day);
        }
    });
    charts.addEventListener('click', (event) => {
        const box = event.target.closest('.year-box');
        if (box === null || reading === null) {
            return;
        }
        const r = box.getBoundingClientRect();
        choose(V.dayAtShare((event.clientX - r.left) / r.width, reading.daysPerTurn));
    });

    return {
        // A frame's state, or the last one again after a change of the choices.
        show(state) {
            const changed = reading === null || yearKey(state, choices) !== reading.key;
            if (changed) {
                reading = yearReading(state, choices);
                drawCharts(reading);
                if (chosen !== null && chosen >= reading.daysPerTurn) {
                    chosen = null;
                }
                showChosen();
            }
            drawNow(dayNow(state), changed);
        },
    };
}
