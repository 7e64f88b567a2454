// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon's disc as drawn (web/page/moon_view.js): the lit part's share of
// the disc at each elongation, its lit limb turned toward the direction
// asked, and the plan's Moon turned toward the Sun on the plan.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import * as V from '../../../web/page/moon_view.js';
import {SKY, planPoint} from '../../../web/page/sky_view.js';

const R = 48;

// Whether a point of the unturned drawing is lit, read from the path's own
// numbers: inside the disc, and beyond the terminator toward the right.
function litTest(d) {
    const m = d.match(/^M0 (-?[\d.]+)A([\d.]+) \2 0 0 1 0 [\d.]+(?:A([\d.]+) [\d.]+ 0 0 ([01]) 0 -?[\d.]+|L0 -?[\d.]+)Z$/);
    assert.ok(m, 'the lit part is a limb and a terminator: ' + d);
    const r = Number(m[2]);
    const width = m[3] === undefined ? 0 : Number(m[3]);
    // A terminator drawn back up through the right bulges toward the lit side.
    const side = m[4] === '0' ? 1 : -1;
    return (x, y) => {
        if (x * x + y * y > r * r) {
            return false;
        }
        return x > side * width * Math.sqrt(Math.max(0, 1 - (y * y) / (r * r)));
    };
}

// The lit share and the lit part's mean direction (from the top, clockwise),
// counted on a grid, the drawing turned by its rotate().
function measure(attributes) {
    const lit = litTest(attributes.d);
    const turn = Number(attributes.transform.match(/rotate\((-?[\d.]+)\)/)[1]) * Math.PI / 180;
    let inside = 0;
    let count = 0;
    let sx = 0;
    let sy = 0;
    const step = R / 100;
    for (let x = -R; x <= R; x += step) {
        for (let y = -R; y <= R; y += step) {
            if (x * x + y * y > R * R) {
                continue;
            }
            inside += 1;
            if (lit(x, y)) {
                count += 1;
                // Turned as SVG turns: clockwise on the screen, y down.
                sx += x * Math.cos(turn) - y * Math.sin(turn);
                sy += x * Math.sin(turn) + y * Math.cos(turn);
            }
        }
    }
    const direction = (Math.atan2(sx, -sy) * 180 / Math.PI + 360) % 360;
    return {share: count / inside, direction: count === 0 ? null : direction};
}

function angleBetween(a, b) {
    return Math.abs(((a - b + 540) % 360) - 180);
}

test('the lit share of the disc is (1 - cos E) / 2, the limb where asked', () => {
    // [elongation, direction of the lit limb on the drawing]
    for (const [elongation, direction] of [[0, 90], [30, 270], [66, 200], [90, 90], [120, 0],
        [180, 45], [240, 315], [270, 180], [330, 100], [359, 10]]) {
        const drawn = measure(V.discAttributes(elongation, direction));
        const share = (1 - Math.cos(elongation * Math.PI / 180)) / 2;
        assert.ok(Math.abs(drawn.share - share) < 0.01, `E ${elongation}: ${drawn.share} != ${share}`);
        assert.ok(Math.abs(V.litShare(elongation) - share) < 1e-12);
        // The lit part leans toward its limb, except at full Moon, all lit.
        if (share > 0.005 && share < 0.995) {
            assert.ok(angleBetween(drawn.direction, direction) < 1,
                `E ${elongation}: lit toward ${drawn.direction}, not ${direction}`);
        }
    }
});

test('the disc is drawn in the panel\'s box, the lit part moved by its attributes', () => {
    const elements = V.discElements();
    assert.deepEqual(elements.map((e) => e.attrs.class), ['moon-dark', 'moon-lit', 'moon-edge']);
    assert.equal(elements[1].attrs['data-part'], 'lit');
    assert.match(V.discAttributes(90, 270).transform, /^translate\(60\.0 60\.0\) rotate\(180\.0\)$/);
    assert.equal(V.limbTurn(90), '0.0');
    assert.equal(V.limbTurn(0), '-90.0');
    assert.equal(V.limbTurn(270), '180.0');
});

// [Moon (altitude, azimuth), Sun, the Sun's direction on the plan]
const PLAN_CASES = [
    [[30, 270], [-10, 270], 270],
    [[30, 90], [-5, 270], 270],
    [[0, 0], [0, 180], 180],
    [[45, 180], [60, 0], 0],
    [[20, 300], [-30, 250], null],
];

test('the plan\'s Moon is lit on the Sun\'s side of the plan', () => {
    for (const [[ma, mz], [sa, sz], expected] of PLAN_CASES) {
        const moon = {altitude: ma, azimuth: mz};
        const sun = {altitude: sa, azimuth: sz};
        const m = planPoint(ma, mz);
        const s = planPoint(sa, sz);
        const toward = (Math.atan2(s.x - m.x, -(s.y - m.y)) * 180 / Math.PI + 360) % 360;
        const direction = V.planSunDirection(moon, sun, SKY);
        assert.ok(angleBetween(direction, toward) < 1e-9);
        if (expected !== null) {
            assert.ok(angleBetween(direction, expected) < 1e-9, `${direction} != ${expected}`);
        }
        const transform = V.planMoonTransform(moon, sun, SKY);
        const [, x, y, turn] = transform.match(
            /^translate\((-?[\d.]+)%, (-?[\d.]+)%\) rotate\((-?[\d.]+)deg\)$/).map(Number);
        assert.ok(Math.abs(x * 2.4 + SKY.cx - m.x) < 0.02 && Math.abs(y * 2.4 + SKY.cy - m.y) < 0.02);
        // The unturned lit limb faces the right (90): turned, it faces the Sun.
        assert.ok(angleBetween(90 + turn, toward) < 0.06, `${turn} + 90 != ${toward}`);
    }
    assert.equal(V.planMoonTransform({altitude: -1, azimuth: 90}, {altitude: 10, azimuth: 90}, SKY),
        null);
});
