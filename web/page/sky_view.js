// SPDX-License-Identifier: GPL-3.0-or-later
// The city's sky and the noon stick as SVG, from plain numbers: the markup
// drawn once, and the attributes that change with the day or the moment.
// No DOM here. Altitudes and azimuths in degrees (azimuth from the north
// through the east), lengths in metres.

import {DEGREES_PER_TURN, cos, sin} from './angles.js';
import {CARDINALS, planPoint as projected} from './sky.js';

// The sky is sky.js's plan of the ground around the city, north up and east
// on the right, as on a map: the edge is the horizon, the centre the zenith.
export const SKY = {cx: 120, cy: 120, radius: 96};
// The cardinal letters stand this far outside the horizon.
const LETTER_GAP = 12;
export const ALTITUDE_MARKS = [30, 60];
const RIGHT_ANGLE = 90;

// The stick seen from the east, looking west: north on the right, south on
// the left. A metre of stick or shadow is METRE units; a shadow longer than
// the ground drawn is cut at its end.
export const STICK = {width: 240, height: 90, foot: 120, ground: 70, metre: 50, reach: 112};

// One decimal, the precision of the drawing; never "-0".
export function unit(value) {
    const text = (Math.round(value * 10) / 10).toFixed(1);
    return text === '-0.0' ? '0.0' : text;
}

// Where a point of the sky falls on the plan (on its edge, below the horizon).
export function planPoint(altitude, azimuth, geometry = SKY) {
    return projected(altitude, azimuth, geometry);
}

function escape(text) {
    return String(text).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
        .replace(/"/g, '&quot;');
}

// An element description {tag, attrs, text, children} as SVG markup.
export function markup(element) {
    const attrs = Object.entries(element.attrs || {})
        .map(([name, value]) => ' ' + name + '="' + escape(value) + '"').join('');
    const inside = (element.text !== undefined ? escape(element.text) : '')
        + (element.children || []).map(markup).join('');
    return '<' + element.tag + attrs + '>' + inside + '</' + element.tag + '>';
}

function el(tag, attrs, children, text) {
    return {tag: tag, attrs: attrs, children: children || [], text: text};
}

// The reference paths, each named by a label at its noon point.
export const REFERENCE_PATHS = [
    {part: 'june', label: 'junho'},
    {part: 'equinox', label: 'equinócios'},
    {part: 'december', label: 'dezembro'},
];

// What never changes: the sky, the altitude marks, the cardinal points, and
// the elements that the day and the moment move, each with its data-part.
export function skyElements(geometry = SKY) {
    const c = unit(geometry.cx);
    const cy = unit(geometry.cy);
    const parts = [el('circle', {class: 'sky-dome', cx: c, cy: cy, r: unit(geometry.radius)})];
    for (const altitude of ALTITUDE_MARKS) {
        const r = (geometry.radius * (RIGHT_ANGLE - altitude)) / RIGHT_ANGLE;
        parts.push(el('circle', {class: 'sky-mark', cx: c, cy: cy, r: unit(r)}));
        // The mark's name on the line toward the north-east, clear of the letters.
        const at = planPoint(altitude, 45, geometry);
        parts.push(el('text', {class: 'sky-mark-label', x: unit(at.x + 2), y: unit(at.y - 2)}, [],
            altitude + '°'));
    }
    parts.push(el('path', {class: 'sky-cross', d: 'M' + c + ' ' + unit(geometry.cy - 3)
        + 'V' + unit(geometry.cy + 3) + 'M' + unit(geometry.cx - 3) + ' ' + unit(geometry.cy)
        + 'H' + unit(geometry.cx + 3)}));
    for (const point of CARDINALS) {
        const r = geometry.radius + LETTER_GAP;
        parts.push(el('text', {
            class: 'sky-letter', 'data-cardinal': point.name,
            x: unit(geometry.cx + r * sin(point.azimuth)),
            y: unit(geometry.cy - r * cos(point.azimuth)),
        }, [], point.name));
    }
    for (const path of REFERENCE_PATHS) {
        parts.push(el('path', {class: 'sky-path reference', 'data-part': path.part, d: ''}));
        parts.push(el('text', {class: 'sky-path-label', 'data-part': path.part + '-label',
            x: c, y: cy}, [], path.label));
    }
    parts.push(el('path', {class: 'sky-path second', 'data-part': 'second-path', d: ''}));
    parts.push(el('path', {class: 'sky-path today', 'data-part': 'day-path', d: ''}));
    for (const end of ['rise', 'set']) {
        parts.push(el('circle', {class: 'sky-end', 'data-part': end, cx: c, cy: cy, r: '3'}));
    }
    return parts;
}

// The Sun now, on a layer of its own as large as the plan, so that moving it
// repaints nothing: drawn at the plan's centre and moved by a transform.
export function sunElement(geometry = SKY) {
    return el('svg', {viewBox: '0 0 ' + unit(2 * geometry.cx) + ' ' + unit(2 * geometry.cy)},
        [el('circle', {class: 'sky-sun', cx: unit(geometry.cx), cy: unit(geometry.cy), r: '6'})]);
}

// The layer's move to the Sun at (altitude, azimuth), as a share of its own
// size, which is the plan's, at any size; null below the horizon.
export function sunTransform(altitude, azimuth, geometry = SKY) {
    const at = pointAttributes(altitude, azimuth, geometry);
    if (at === null) {
        return null;
    }
    const share = (value, middle) => ((100 * (Number(value) - middle)) / (2 * middle)).toFixed(2);
    return {transform: 'translate(' + share(at.cx, geometry.cx) + '%, '
        + share(at.cy, geometry.cy) + '%)'};
}

// Linear between two samples, the azimuth the short way round.
function between(a, b, t) {
    let turn = b.azimuth - a.azimuth;
    turn -= DEGREES_PER_TURN * Math.round(turn / DEGREES_PER_TURN);
    return {altitude: a.altitude + (b.altitude - a.altitude) * t, azimuth: a.azimuth + turn * t};
}

// The parts of a day's samples above the horizon, each run ending where it
// meets the horizon: {runs, whole}, whole for a day that never touches the
// horizon, whose one run goes all the way round.
export function horizonRuns(samples) {
    const runs = [];
    let run = null;
    for (let i = 0; i < samples.length; ++i) {
        const s = samples[i];
        const up = s.altitude >= 0;
        const previous = i > 0 ? samples[i - 1] : null;
        if (up && run === null) {
            run = [];
            if (previous !== null) {
                run.push(between(previous, s, previous.altitude / (previous.altitude - s.altitude)));
            }
        }
        if (!up && run !== null) {
            run.push(between(previous, s, previous.altitude / (previous.altitude - s.altitude)));
            runs.push(run);
            run = null;
        }
        if (up) {
            run.push(s);
        }
    }
    // Only a day that never touches the horizon goes round: one that rises
    // and sets has its ends on the horizon.
    const whole = run !== null && runs.length === 0 && samples.every((s) => s.altitude > 0);
    if (run !== null) {
        runs.push(run);
    }
    return {runs: runs.filter((points) => points.length > 1), whole: whole};
}

// The path's "d" for the part of a day's samples above the horizon; a day
// that never sets closes its loop.
export function pathData(samples, geometry = SKY) {
    const {runs, whole} = horizonRuns(samples);
    return runs.map((points) => points.map((s, i) => {
        const p = planPoint(s.altitude, s.azimuth, geometry);
        return (i === 0 ? 'M' : 'L') + unit(p.x) + ' ' + unit(p.y);
    }).join('') + (whole ? 'Z' : '')).join('');
}

// Where a point of the sky is drawn, or null below the horizon.
export function pointAttributes(altitude, azimuth, geometry = SKY) {
    if (!(altitude >= 0)) {
        return null;
    }
    const p = planPoint(altitude, azimuth, geometry);
    return {cx: unit(p.x), cy: unit(p.y)};
}

// A path's label at its highest sample, nudged toward the horizon so that it
// stands beside the line, not on it.
export function labelAttributes(samples, geometry = SKY) {
    let top = null;
    for (const s of samples) {
        if (top === null || s.altitude > top.altitude) {
            top = s;
        }
    }
    if (top === null || top.altitude < 0) {
        return null;
    }
    const p = planPoint(Math.max(top.altitude - 6, 0), top.azimuth, geometry);
    return {x: unit(p.x), y: unit(p.y + 3)};
}

// The stick and what it casts: the stick, the ground with its two ends named,
// the shadow, the Sun's ray over the shadow, and the faint second shadow.
export function stickElements(geometry = STICK) {
    const g = geometry;
    const top = g.ground - g.metre;
    return [
        el('line', {class: 'stick-ground', x1: unit(g.foot - g.reach), y1: unit(g.ground),
            x2: unit(g.foot + g.reach), y2: unit(g.ground)}),
        el('text', {class: 'stick-end', x: unit(g.foot - g.reach), y: unit(g.ground + 14)}, [], 'S'),
        el('text', {class: 'stick-end', x: unit(g.foot + g.reach), y: unit(g.ground + 14),
            'text-anchor': 'end'}, [], 'N'),
        el('line', {class: 'stick-shadow faint', 'data-part': 'faint-shadow',
            x1: unit(g.foot), y1: unit(g.ground), x2: unit(g.foot), y2: unit(g.ground)}),
        el('line', {class: 'stick-shadow', 'data-part': 'shadow',
            x1: unit(g.foot), y1: unit(g.ground), x2: unit(g.foot), y2: unit(g.ground)}),
        el('line', {class: 'stick-ray', 'data-part': 'ray',
            x1: unit(g.foot), y1: unit(top), x2: unit(g.foot), y2: unit(g.ground)}),
        el('line', {class: 'stick', x1: unit(g.foot), y1: unit(g.ground), x2: unit(g.foot),
            y2: unit(top)}),
        el('text', {class: 'stick-label', x: unit(g.foot + 4), y: unit(top + 12)}, [], '1 m'),
    ];
}

// The shadow's far end for a length in metres toward 'norte' or 'sul' (none
// for a Sun overhead or below the horizon), cut where the ground drawn ends.
export function shadowEnd(length, side, geometry = STICK) {
    const g = geometry;
    const toward = side === 'norte' ? 1 : side === 'sul' ? -1 : 0;
    if (toward === 0 || !(length > 0)) {
        return {x2: unit(g.foot), cut: false};
    }
    const drawn = Math.min(length * g.metre, g.reach);
    return {x2: unit(g.foot + toward * drawn), cut: length * g.metre > g.reach};
}
