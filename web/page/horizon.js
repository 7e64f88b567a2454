// SPDX-License-Identifier: GPL-3.0-or-later
// The horizon as a student standing in the city sees it, facing north or
// south: a panorama of the whole horizon, the way faced in the middle and the
// point right behind at both ends, the right hand clockwise from the way
// faced (facing north, east is on the right; facing south, west is), and the
// heights from the horizon (0°) at the bottom to the point overhead (90°) at
// the top, a degree the same size all the way up. Angles in degrees,
// azimuths from north through east (sky.js's). No DOM here.

import {DEGREES_PER_TURN, withinTurn} from './angles.js';
import {CARDINALS} from './sky.js';

const HALF_TURN = DEGREES_PER_TURN / 2;
const RIGHT_ANGLE = 90;

// The ways a student may face, and their azimuths.
export const FACINGS = {norte: 0, sul: 180};

// South of the equator the noon Sun stands to the north most of the year, so
// the student faces north; north of it, south. On the equator itself the noon
// Sun is north half the year and south the other half: the student faces
// north there, as a map does, with east on the right. The poles follow their
// hemispheres.
export function facingFor(latitude) {
    return latitude > 0 ? 'sul' : 'norte';
}

// The other way.
export function turned(facing) {
    return facing === 'norte' ? 'sul' : 'norte';
}

// How far the azimuth lies from the way faced, in [−180, 180): negative to
// the left, positive to the right; the point right behind is −180.
export function azimuthOffset(azimuth, facing) {
    return withinTurn(azimuth - FACINGS[facing] + HALF_TURN) - HALF_TURN;
}

// The panorama's x for an offset from the way faced (−180 at the left end,
// 180 at the right end), in the units of geometry {left, top, width, height}.
export function offsetX(offset, {left, width}) {
    return left + (width * (offset + HALF_TURN)) / DEGREES_PER_TURN;
}

// The panorama's y (down) for a height: below the horizon on the horizon's
// line, as the plan draws it on its edge.
export function heightY(altitude, {top, height}) {
    const h = Math.max(0, Math.min(RIGHT_ANGLE, altitude));
    return top + (height * (RIGHT_ANGLE - h)) / RIGHT_ANGLE;
}

// {x, y} for a point of the sky at (altitude, azimuth) for a student facing
// 'norte' or 'sul'. A point with no azimuth (overhead, or at a pole, sky.js's
// null) is drawn in the middle, straight ahead.
export function panoramaPoint(altitude, azimuth, facing, geometry) {
    const offset = azimuth === null ? 0 : azimuthOffset(azimuth, facing);
    return {x: offsetX(offset, geometry), y: heightY(altitude, geometry)};
}

// The cardinal points along the horizon, left to right, for the way faced:
// {name, offset}, the point behind at both ends.
export function cardinalsFacing(facing) {
    const points = CARDINALS.map(({name, azimuth}) => ({name,
        offset: azimuthOffset(azimuth, facing)}));
    const behind = points.find((point) => point.offset === -HALF_TURN);
    points.push({name: behind.name, offset: HALF_TURN});
    return points.sort((a, b) => a.offset - b.offset);
}
