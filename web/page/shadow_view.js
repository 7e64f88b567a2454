// SPDX-License-Identifier: GPL-3.0-or-later
// The ground around the stick as SVG, from plain numbers: the markup drawn
// once, the day's path with its hours, the reference paths, and the moving
// tip's layer. No DOM here. Lengths on the ground in metres (x to the east,
// y to the north, from the stick's foot).

import {markup, unit} from './sky_view.js';
import {hourLabel} from './shadow_path.js';

export {markup};

// The Sun's height below which the shadow runs off the ground drawn, in
// degrees: a 1 m stick's shadow is then cot 25° = 2.14 m long.
export const LOWEST_SUN = 25;
const REACH = 110;
// North up and east on the right, as on a map; a metre of ground is `metre`
// units; the ground drawn ends at `reach` units from the foot, where the
// shadow is as long as with the Sun at LOWEST_SUN.
export const GROUND = {cx: 120, cy: 120, reach: REACH,
    metre: REACH * Math.tan((LOWEST_SUN * Math.PI) / 180)};
export const RINGS = [1, 2];
const LETTER_GAP = 7;
// The hour's label stands this far from its mark, above or below the path.
const LABEL_GAP = 8;

export const REFERENCE_PATHS = [
    {part: 'june', label: 'junho'},
    {part: 'equinox', label: 'equinócios'},
    {part: 'december', label: 'dezembro'},
];

function el(tag, attrs, children, text) {
    return {tag: tag, attrs: attrs, children: children || [], text: text};
}

// A point of the ground in SVG units (y down).
export function groundPoint(x, y, g = GROUND) {
    return {x: g.cx + x * g.metre, y: g.cy - y * g.metre};
}

// The path's "d" through points {x, y} in metres, closed for a whole day.
export function groundPathData(points, whole = false, g = GROUND) {
    if (points.length < 2) {
        return '';
    }
    return points.map((p, i) => {
        const at = groundPoint(p.x, p.y, g);
        return (i === 0 ? 'M' : 'L') + unit(at.x) + ' ' + unit(at.y);
    }).join('') + (whole ? 'Z' : '');
}

// What never changes: the ground, the rings at 1 m and 2 m, the lines from
// north to south and from west to east, the cardinal letters, the stick's
// foot, and the shapes that the day moves, each with its data-part.
export function groundElements(hours, g = GROUND) {
    const c = unit(g.cx);
    const cy = unit(g.cy);
    const parts = [el('circle', {class: 'ground', cx: c, cy: cy, r: unit(g.reach)})];
    for (const ring of RINGS) {
        parts.push(el('circle', {class: 'ground-ring', cx: c, cy: cy, r: unit(ring * g.metre)}));
        parts.push(el('text', {class: 'ground-ring-label', x: unit(g.cx + 2),
            y: unit(g.cy + ring * g.metre - 2)}, [], ring + ' m'));
    }
    parts.push(el('path', {class: 'ground-cross', d: 'M' + c + ' ' + unit(g.cy - g.reach) + 'V'
        + unit(g.cy + g.reach) + 'M' + unit(g.cx - g.reach) + ' ' + cy + 'H'
        + unit(g.cx + g.reach)}));
    for (const [name, dx, dy] of [['N', 0, -1], ['L', 1, 0], ['S', 0, 1], ['O', -1, 0]]) {
        const r = g.reach + LETTER_GAP;
        parts.push(el('text', {class: 'ground-letter', 'data-cardinal': name,
            x: unit(g.cx + dx * r), y: unit(g.cy + dy * r)}, [], name));
    }
    for (const path of REFERENCE_PATHS) {
        parts.push(el('path', {class: 'ground-path reference', 'data-part': path.part, d: ''}));
        parts.push(el('text', {class: 'ground-path-label', 'data-part': path.part + '-label',
            x: c, y: cy, visibility: 'hidden'}, [], path.label));
    }
    parts.push(el('path', {class: 'ground-path today', 'data-part': 'day-path', d: ''}));
    for (const hour of hours) {
        parts.push(el('circle', {class: 'hour-mark', 'data-part': 'hour-' + hour, cx: c, cy: cy,
            r: '2', visibility: 'hidden'}));
        parts.push(el('text', {class: 'hour-label', 'data-part': 'hour-' + hour + '-label',
            x: c, y: cy, visibility: 'hidden'}, [], hourLabel(hour)));
    }
    parts.push(el('circle', {class: 'stick-foot', cx: c, cy: cy, r: '3'}));
    return parts;
}

// A reference path's label at its morning end, on the side away from the
// stick, beyond the hours' labels and clear of the crowded middle; null for a
// path of no points.
export function referenceLabelAttributes(points, g = GROUND) {
    if (points.length === 0) {
        return null;
    }
    const at = groundPoint(points[0].x, points[0].y, g);
    const inward = at.x < g.cx ? 4 : -4;
    return {x: unit(at.x + inward), y: unit(at.y + (at.y < g.cy ? -10 : 13)),
        'text-anchor': inward > 0 ? 'start' : 'end'};
}

// An hour's mark and its label, on the side of the path away from the stick,
// even hours
// nearer the path than odd ones, so that neighbours never meet; null
// without a tip.
export function hourAttributes(hour, tip, g = GROUND) {
    if (tip === null) {
        return null;
    }
    const at = groundPoint(tip.x, tip.y, g);
    const away = tip.y >= 0 ? -1 : 1;
    const gap = hour % 2 === 0 ? LABEL_GAP : 2 * LABEL_GAP;
    return {mark: {cx: unit(at.x), cy: unit(at.y)},
        label: {x: unit(at.x), y: unit(at.y + away * gap + (away > 0 ? 3 : 0))}};
}

// The moving shadow, on a layer as large as the plan: a line from the foot
// toward the east and the tip at its end, turned and stretched by a
// transform, so that moving it repaints nothing else.
export function tipElement(g = GROUND) {
    const c = unit(g.cx);
    const cy = unit(g.cy);
    return el('svg', {viewBox: '0 0 ' + unit(2 * g.cx) + ' ' + unit(2 * g.cy)}, [
        el('g', {class: 'tip-arm'}, [
            el('line', {class: 'shadow-now', x1: c, y1: cy, x2: unit(g.cx + g.reach), y2: cy}),
        ]),
    ]);
}

// The layer's transforms for a tip at (x, y) metres: the arm turned toward
// it and shortened to its length, cut at the ground's edge ({arm, cut}), or
// null without a shadow.
export function tipTransform(tip, g = GROUND) {
    if (tip === null) {
        return null;
    }
    const length = Math.hypot(tip.x, tip.y) * g.metre;
    const shown = Math.min(length, g.reach);
    // Clockwise on the screen from the east, as SVG and CSS turn.
    const angle = (Math.atan2(-tip.y, tip.x) * 180) / Math.PI;
    return {arm: 'rotate(' + angle.toFixed(2) + 'deg) scaleX(' + (shown / g.reach).toFixed(4) + ')',
        cut: length > g.reach};
}

// The tip's own layer: a dot at the plan's centre, moved by a transform as a
// share of the layer's size.
export function tipDotElement(g = GROUND) {
    return el('svg', {viewBox: '0 0 ' + unit(2 * g.cx) + ' ' + unit(2 * g.cy)},
        [el('circle', {class: 'shadow-tip', cx: unit(g.cx), cy: unit(g.cy), r: '4'})]);
}

// The dot's move to the tip, or null where there is no tip or it lies past
// the ground's edge.
export function tipDotTransform(tip, g = GROUND) {
    if (tip === null || Math.hypot(tip.x, tip.y) * g.metre > g.reach) {
        return null;
    }
    const share = (metres) => ((100 * metres * g.metre) / (2 * g.cx)).toFixed(2);
    return 'translate(' + share(tip.x) + '%, ' + share(-tip.y) + '%)';
}
