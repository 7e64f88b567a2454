// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon's disc as SVG, from plain numbers: the lit part for an elongation
// from the Sun, turned so that its lit limb faces a direction on the drawing;
// the disc drawn once, and the attributes that change with the moment. No
// DOM here. Angles in degrees; a direction on a drawing is counted from its
// top (0) clockwise through its right (90), as a clock's hand turns.

import {DEGREES_PER_TURN, cos, degrees} from './angles.js';
import {planPoint, unit} from './sky_view.js';

// The disc as the class sees it, in the panel's own drawing.
export const DISC = {cx: 60, cy: 60, radius: 48};
// The Moon on the sky's plan (sky_view.js's SKY), a little larger than the Sun.
export const PLAN_MOON_RADIUS = 7;
// A lit limb that faces the drawing's right, before the disc is turned.
const UNTURNED = 90;

function el(tag, attrs, children) {
    return {tag: tag, attrs: attrs, children: children || []};
}

// The lit part of a disc of the radius centred on (0, 0), lit on its right:
// the limb's right half, then back along the terminator, a half ellipse
// whose half-width is the radius times cos(elongation). At new Moon (0) the
// terminator lies on the limb and nothing is lit; at the quarters it is the
// straight diameter; at full Moon (180) it is the left half of the limb.
export function litPath(elongation, radius) {
    const r = unit(radius);
    const c = cos(elongation);
    const top = 'M0 ' + unit(-radius);
    const limb = 'A' + r + ' ' + r + ' 0 0 1 0 ' + r;
    const width = unit(Math.abs(c) * radius);
    const terminator = width === '0.0' ? 'L0 ' + unit(-radius)
        : 'A' + width + ' ' + r + ' 0 0 ' + (c > 0 ? '0' : '1') + ' 0 ' + unit(-radius);
    return top + limb + terminator + 'Z';
}

// The share of the disc that litPath lights: (1 - cos E) / 2.
export function litShare(elongation) {
    return (1 - cos(elongation)) / 2;
}

// The turn that brings the unturned lit limb to face the direction.
export function limbTurn(direction) {
    let turn = direction - UNTURNED;
    turn -= DEGREES_PER_TURN * Math.round(turn / DEGREES_PER_TURN);
    return unit(turn === -180 ? 180 : turn);
}

// The panel's disc: the dark Moon, its lit part (moved by discAttributes)
// and its edge, each with its data-part.
export function discElements(geometry = DISC) {
    const c = {cx: unit(geometry.cx), cy: unit(geometry.cy), r: unit(geometry.radius)};
    return [
        el('circle', Object.assign({class: 'moon-dark'}, c)),
        el('path', {class: 'moon-lit', 'data-part': 'lit', d: litPath(0, geometry.radius),
            transform: discTransform(0, geometry)}),
        el('circle', Object.assign({class: 'moon-edge'}, c)),
    ];
}

function discTransform(direction, geometry) {
    return 'translate(' + unit(geometry.cx) + ' ' + unit(geometry.cy) + ') rotate('
        + limbTurn(direction) + ')';
}

// The lit part's attributes for the elongation, its lit limb facing the
// direction on the drawing.
export function discAttributes(elongation, direction, geometry = DISC) {
    return {d: litPath(elongation, geometry.radius), transform: discTransform(direction, geometry)};
}

// The Moon on the sky's plan, on a layer of its own as large as the plan
// (as the Sun's, sky_view.js): drawn at the plan's centre, lit on its right,
// and moved and turned by moonTransform.
export function planMoonElement(geometry) {
    const c = {cx: unit(geometry.cx), cy: unit(geometry.cy), r: unit(PLAN_MOON_RADIUS)};
    return el('svg', {viewBox: '0 0 ' + unit(2 * geometry.cx) + ' ' + unit(2 * geometry.cy)}, [
        el('circle', Object.assign({class: 'sky-moon-dark'}, c)),
        el('path', {class: 'sky-moon-lit', 'data-part': 'plan-lit',
            d: litPath(0, PLAN_MOON_RADIUS),
            transform: 'translate(' + unit(geometry.cx) + ' ' + unit(geometry.cy) + ')'}),
        el('circle', Object.assign({class: 'sky-moon-edge'}, c)),
    ]);
}

// Which way the Sun lies from the Moon on the plan, as a direction on the
// drawing; the Sun below the horizon stands on the plan's edge, at its azimuth.
export function planSunDirection(moon, sun, geometry) {
    const m = planPoint(moon.altitude, moon.azimuth, geometry);
    const s = planPoint(sun.altitude, sun.azimuth, geometry);
    const dx = s.x - m.x;
    const dy = s.y - m.y;
    if (Math.hypot(dx, dy) < 1e-9) {
        return 0;
    }
    const direction = degrees(Math.atan2(dx, -dy));
    return direction < 0 ? direction + DEGREES_PER_TURN : direction;
}

// The plan's Moon layer moved to the Moon at (altitude, azimuth), as a share
// of its own size, and turned so that its lit limb faces the Sun on the plan;
// null below the horizon.
export function planMoonTransform(moon, sun, geometry) {
    if (!(moon.altitude >= 0)) {
        return null;
    }
    const at = planPoint(moon.altitude, moon.azimuth, geometry);
    const share = (value, middle) => ((100 * (value - middle)) / (2 * middle)).toFixed(2);
    return 'translate(' + share(at.x, geometry.cx) + '%, ' + share(at.y, geometry.cy) + '%) rotate('
        + limbTurn(planSunDirection(moon, sun, geometry)) + 'deg)';
}
