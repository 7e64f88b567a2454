// SPDX-License-Identifier: GPL-3.0-or-later
// The horizon's panorama as SVG, from plain numbers: the markup drawn once
// for a way faced, and the attributes that change with the day or the
// moment. Where a point falls is horizon.js's; the element descriptions and
// the cutting of a path at the horizon are the plan's (sky_view.js). No DOM
// here.

import {cardinalsFacing, heightY, offsetX, panoramaPoint, azimuthOffset} from './horizon.js';
import {ALTITUDE_MARKS, REFERENCE_PATHS, horizonRuns, unit} from './sky_view.js';

// The panorama, in SVG units: the whole horizon across 270 units, a degree
// of height one unit, with room above for the Sun overhead, on the left for
// the heights' marks and below for the cardinal letters; the units about the
// size of the plan's on the page.
export const HORIZON = {left: 28, top: 10, width: 270, height: 90};
export const VIEW = {width: 308, height: 118};
// The cardinal letters' middle stands this far under the horizon.
const LETTER_GAP = 12;
// The reference paths' labels stay this far inside the ends.
const LABEL_MARGIN = 44;
// A label stands this many degrees under its path's highest point.
const LABEL_DROP = 6;
const HALF_TURN = 180;

function el(tag, attrs, children, text) {
    return {tag: tag, attrs: attrs, children: children || [], text: text};
}

// What a way faced never changes: the sky, the height marks, the cardinal
// points, and the elements that the day moves, each with its data-part.
export function horizonElements(facing, geometry = HORIZON) {
    const g = geometry;
    const base = heightY(0, g);
    const right = g.left + g.width;
    const parts = [el('rect', {class: 'horizon-sky', x: unit(g.left), y: unit(g.top),
        width: unit(g.width), height: unit(g.height)})];
    for (const altitude of ALTITUDE_MARKS) {
        const y = unit(heightY(altitude, g));
        parts.push(el('path', {class: 'sky-mark', d: 'M' + unit(g.left) + ' ' + y + 'H' + unit(right)}));
        parts.push(el('text', {class: 'sky-mark-label horizon-mark-label', x: unit(g.left - 2),
            y: unit(Number(y) + 3)}, [], altitude + '°'));
    }
    parts.push(el('path', {class: 'horizon-line', d: 'M' + unit(g.left) + ' ' + unit(base)
        + 'H' + unit(right)}));
    for (const point of cardinalsFacing(facing)) {
        const x = unit(offsetX(point.offset, g));
        parts.push(el('path', {class: 'horizon-tick', d: 'M' + x + ' ' + unit(base) + 'V'
            + unit(base + 4)}));
        parts.push(el('text', {class: 'sky-letter', 'data-cardinal': point.name,
            'data-offset': String(point.offset), x: x, y: unit(base + LETTER_GAP)}, [], point.name));
    }
    for (const path of REFERENCE_PATHS) {
        parts.push(el('path', {class: 'sky-path reference', 'data-part': path.part, d: ''}));
        parts.push(el('text', {class: 'sky-path-label', 'data-part': path.part + '-label',
            x: unit(g.left), y: unit(base)}, [], path.label));
    }
    parts.push(el('path', {class: 'sky-path today', 'data-part': 'day-path', d: ''}));
    for (const end of ['rise', 'set']) {
        parts.push(el('circle', {class: 'sky-end', 'data-part': end, cx: unit(g.left),
            cy: unit(base), r: '3'}));
    }
    return parts;
}

// A run of samples split where it passes behind the student, each piece as
// points {x, y}: a step that turns more than half a turn in the panorama
// went round the back, and ends at one end to go on from the other.
function pieces(run, facing, geometry) {
    const out = [];
    let piece = [];
    let previous = null;
    for (const s of run) {
        const offset = azimuthOffset(s.azimuth, facing);
        if (previous !== null && Math.abs(offset - previous.offset) > HALF_TURN) {
            // The same step, continued past the end it leaves by.
            const side = previous.offset > 0 ? 1 : -1;
            const onward = offset + side * 2 * HALF_TURN;
            const t = (side * HALF_TURN - previous.offset) / (onward - previous.offset);
            const y = heightY(previous.altitude + (s.altitude - previous.altitude) * t, geometry);
            piece.push({x: offsetX(side * HALF_TURN, geometry), y: y});
            out.push(piece);
            piece = [{x: offsetX(-side * HALF_TURN, geometry), y: y}];
        }
        piece.push(panoramaPoint(s.altitude, s.azimuth, facing, geometry));
        previous = {offset: offset, altitude: s.altitude};
    }
    out.push(piece);
    return out.filter((points) => points.length > 1);
}

// The path's "d" for the part of a day's samples above the horizon, as the
// student facing that way sees it.
export function pathData(samples, facing, geometry = HORIZON) {
    return horizonRuns(samples).runs.flatMap((run) => pieces(run, facing, geometry))
        .map((points) => points.map((p, i) => (i === 0 ? 'M' : 'L') + unit(p.x) + ' '
            + unit(p.y)).join('')).join('');
}

// Where a point of the sky is drawn, or null below the horizon.
export function pointAttributes(altitude, azimuth, facing, geometry = HORIZON) {
    if (!(altitude >= 0)) {
        return null;
    }
    const p = panoramaPoint(altitude, azimuth, facing, geometry);
    return {cx: unit(p.x), cy: unit(p.y)};
}

// A path's label under its highest sample, kept inside the panorama's ends.
export function labelAttributes(samples, facing, geometry = HORIZON) {
    let top = null;
    for (const s of samples) {
        if (top === null || s.altitude > top.altitude) {
            top = s;
        }
    }
    if (top === null || top.altitude < 0) {
        return null;
    }
    const p = panoramaPoint(Math.max(top.altitude - LABEL_DROP, 0), top.azimuth, facing, geometry);
    const x = Math.max(geometry.left + LABEL_MARGIN,
        Math.min(geometry.left + geometry.width - LABEL_MARGIN, p.x));
    return {x: unit(x), y: unit(p.y + 3)};
}

// The Sun now, on a layer of its own as large as the panorama, drawn at its
// middle and moved by a transform, so that moving it repaints nothing.
export function sunElement(view = VIEW) {
    return el('svg', {viewBox: '0 0 ' + unit(view.width) + ' ' + unit(view.height)},
        [el('circle', {class: 'sky-sun', cx: unit(view.width / 2), cy: unit(view.height / 2),
            r: '6'})]);
}

// The layer's move to the Sun at (altitude, azimuth), as a share of its own
// size, which is the panorama's, at any size; null below the horizon.
export function sunTransform(altitude, azimuth, facing, geometry = HORIZON, view = VIEW) {
    const at = pointAttributes(altitude, azimuth, facing, geometry);
    if (at === null) {
        return null;
    }
    const share = (value, size) => ((100 * (Number(value) - size / 2)) / size).toFixed(2);
    return {transform: 'translate(' + share(at.cx, view.width) + '%, '
        + share(at.cy, view.height) + '%)'};
}
