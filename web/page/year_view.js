// SPDX-License-Identifier: GPL-3.0-or-later
// The year's charts as SVG, from plain numbers (year_reading.js's): the
// markup drawn once for each city, place and tilt, the day chosen on them
// and the day now. The days of the orb's turn run from left to right, the
// June solstice at both ends; the calendar's dates stand under the axis.
// No DOM here.
import {dateOfDay, shortDate} from './calendar.js';
import {markup as svgMarkup, unit} from './sky_view.js';

export const markup = svgMarkup;

// Every chart's box, in SVG units: the plot between LEFT and RIGHT, TOP and
// BOTTOM, the values' labels left of it, the dates under it.
export const CHART = {width: 480, height: 132, left: 36, right: 460, top: 18, bottom: 106,
    dateLine: 120, titleLine: 10};
const LABEL_GAP = 4;
// The days without a noon shadow, a band this tall under the plot's top.
const ZENITH_BAND = 5;
const MINUTES_PER_HOUR = 60;
const HOURS_PER_DAY = 24;
const HEIGHT_STEP = 30;
const RIGHT_ANGLE = 90;
const PERCENT_STEP = 50;
const PERCENT = 100;

function el(tag, attrs, children, text) {
    return {tag, attrs, children: children || [], text};
}

// The lowest noon height shown: the horizon, or lower in steps of 30° where
// the noon Sun stays below it.
function heightRange(reading) {
    const lowest = Math.min(0, ...reading.places.flatMap((p) => p.series.map((d) => d.height)));
    const low = Math.floor(lowest / HEIGHT_STEP) * HEIGHT_STEP;
    return {low, high: RIGHT_ANGLE, step: HEIGHT_STEP};
}

function energyRange(reading) {
    const most = Math.max(PERCENT,
        ...reading.places.flatMap((p) => p.series.map((d) => d.energy * PERCENT)));
    return {low: 0, high: Math.ceil(most / PERCENT_STEP) * PERCENT_STEP, step: PERCENT_STEP};
}

// The three charts: each one's name, title, value of a day and scale.
export const CHARTS = [
    {name: 'height', title: 'Altura do Sol ao meio-dia', value: (d) => d.height,
        range: heightRange, label: (v) => (v < 0 ? '−' + -v : String(v)) + '°'},
    {name: 'length', title: 'Duração do dia', value: (d) => d.minutes / MINUTES_PER_HOUR,
        range: () => ({low: 0, high: HOURS_PER_DAY, step: 6}), label: (v) => v + ' h'},
    {name: 'energy', title: 'Luz do Sol no dia inteiro',
        value: (d) => d.energy * PERCENT, range: energyRange, label: (v) => v + ' %'},
];

export function chartNamed(name) {
    return CHARTS.find((chart) => chart.name === name);
}

// Where a day of the turn stands across the plot.
export function dayX(day, daysPerTurn) {
    return CHART.left + ((CHART.right - CHART.left) * day) / daysPerTurn;
}

function valueY(value, range) {
    const share = (value - range.low) / (range.high - range.low);
    return CHART.bottom - (CHART.bottom - CHART.top) * share;
}

// The day of the turn nearest a point across the chart, as a share of the
// chart's width (0 at its left edge, 1 at its right): the plot's days, the
// end of the turn its start again.
export function dayAtShare(share, daysPerTurn) {
    const x = share * CHART.width;
    const day = Math.round(((x - CHART.left) * daysPerTurn) / (CHART.right - CHART.left));
    return Math.max(0, Math.min(daysPerTurn, day)) % daysPerTurn;
}

// A place's line on a chart, as SVG path data.
export function lineData(chart, series, range, daysPerTurn) {
    return series.map((d, i) => (i === 0 ? 'M' : 'L') + unit(dayX(d.day, daysPerTurn)) + ' ' +
        unit(valueY(chart.value(d), range))).join('');
}

// The runs of days [first, last] as spans across the plot, a run across the
// turn's end split in two.
function runSpans(runs, daysPerTurn) {
    return runs.flatMap(([first, last]) => (last >= first ? [[first, last + 1]]
        : [[first, daysPerTurn], [0, last + 1]]));
}

// The calendar's dates under the axis: the quarter points' and the turn's end.
function dateLabels(reading) {
    const days = [...reading.quarters, reading.daysPerTurn];
    const n = reading.daysPerTurn;
    return days.map((day) => el('text', {class: 'year-date', x: unit(dayX(day, n)),
        y: unit(CHART.dateLine)}, [], shortDate(dateOfDay(day, n))));
}

// A chart's drawing for the reading: its title, the values' lines and
// labels, the quarter points, the days without a noon shadow (on the noon height's
// chart), each place's line, and the day chosen (data-part "pick"), hidden
// until a day is chosen.
export function chartElements(chart, reading) {
    const n = reading.daysPerTurn;
    const range = chart.range(reading);
    const parts = [el('text', {class: 'year-title', x: unit(CHART.left), y: unit(CHART.titleLine)},
        [], chart.title)];
    for (let v = range.low; v <= range.high; v += range.step) {
        const y = unit(valueY(v, range));
        parts.push(el('line', {class: v === 0 ? 'year-axis' : 'year-grid', x1: unit(CHART.left),
            x2: unit(CHART.right), y1: y, y2: y}));
        parts.push(el('text', {class: 'year-value', x: unit(CHART.left - LABEL_GAP),
            y: unit(valueY(v, range) + 3)}, [], chart.label(v)));
    }
    for (const day of reading.quarters) {
        const x = unit(dayX(day, n));
        parts.push(el('line', {class: 'year-quarter', x1: x, x2: x, y1: unit(CHART.top),
            y2: unit(CHART.bottom)}));
    }
    parts.push(...dateLabels(reading));
    if (chart.name === 'height') {
        reading.places.forEach((place, i) => {
            for (const [from, to] of runSpans(place.zenith.runs, n)) {
                parts.push(el('rect', {class: 'year-zenith' + (place.dashed ? ' second' : ''),
                    'data-zenith': String(i), x: unit(dayX(from, n)),
                    y: unit(CHART.top + i * ZENITH_BAND), width: unit(dayX(to, n) - dayX(from, n)),
                    height: unit(ZENITH_BAND - 1)}));
            }
        });
    }
    reading.places.forEach((place, i) => {
        parts.push(el('path', {class: 'year-line' + (place.dashed ? ' second' : ''),
            'data-part': 'line-' + i, d: lineData(chart, place.series, range, n)}));
    });
    const pick = [el('line', {class: 'year-pick-line', x1: '0', x2: '0', y1: unit(CHART.top),
        y2: unit(CHART.bottom)})];
    reading.places.forEach((place, i) => pick.push(el('circle', {
        class: 'year-pick-dot' + (place.dashed ? ' second' : ''), 'data-part': 'pick-' + i,
        cx: '0', cy: '0', r: '2.5'})));
    parts.push(el('g', {'data-part': 'pick', visibility: 'hidden'}, pick));
    return parts;
}

// The chosen day's line and dots on a chart: attributes by data-part.
export function pickAttributes(chart, reading, day) {
    const range = chart.range(reading);
    const x = unit(dayX(day, reading.daysPerTurn));
    const out = {line: {x1: x, x2: x}, dots: []};
    for (const place of reading.places) {
        out.dots.push({cx: x, cy: unit(valueY(chart.value(place.series[day]), range))});
    }
    return out;
}

// The viewBox of every chart and of the day now's layers.
export const VIEW_BOX = '0 0 ' + CHART.width + ' ' + CHART.height;

// The day now's layer: a line at the turn's start, moved across by a share
// of the chart's width.
export function nowElement() {
    return el('svg', {class: 'year-now-mark', viewBox: VIEW_BOX,
        'aria-hidden': 'true', focusable: 'false'}, [el('line', {class: 'year-now-line',
        x1: unit(CHART.left), x2: unit(CHART.left), y1: unit(CHART.top), y2: unit(CHART.bottom)})]);
}

export function nowTransform(day, daysPerTurn) {
    const share = ((dayX(day, daysPerTurn) - CHART.left) * 100) / CHART.width;
    // As the engines write it back, so that an equal transform reads equal.
    return 'translateX(' + Number(share.toFixed(3)) + '%)';
}
