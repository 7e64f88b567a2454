// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule for a shadow that the page shows, wherever it shows one: the
// shadow of a vertical stick 1 m tall, and when it counts as none. A shadow
// shorter than 1 cm hides under the stick itself (a stick is thicker than
// that), so the page says "sem sombra" and gives it no side. Heights are the
// Sun's above the horizon, in degrees.

import {cos, sin} from './angles.js';

export const STICK_CENTIMETRES = 100;
// Shorter than this, a shadow is shown as none.
export const NO_SHADOW_CENTIMETRES = 1;
export const NO_SHADOW = 'sem sombra';

// The shadow's length, centimetres, with the Sun at height degrees above the
// horizon (more than 0).
export function shadowLength(height) {
    return (STICK_CENTIMETRES * cos(height)) / sin(height);
}

// True when the Sun, at height degrees, leaves the stick with no shadow to
// show: above the horizon and so near the point overhead that the shadow is
// shorter than NO_SHADOW_CENTIMETRES.
export function castsNoShadow(height) {
    return height > 0 && shadowLength(height) < NO_SHADOW_CENTIMETRES;
}
