// SPDX-License-Identifier: GPL-3.0-or-later
// The city's sky and the stick as drawn (web/page/sky_view.js): where a point
// of the sky falls on the plan, the day's path cut at the horizon, the
// cardinal letters, and the noon shadow's end.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import * as V from '../../../web/page/sky_view.js';

const {cx: centre, radius} = V.SKY;

function near(actual, expected, message) {
    assert.ok(Math.abs(actual - expected) < 1e-9, `${message}: ${actual} != ${expected}`);
}

// [altitude, azimuth, x, y]: the plan has north up and east on the right.
const PLAN = [
    [90, 0, centre, centre],
    [90, 123, centre, centre],
    [0, 0, centre, centre - radius],
    [0, 90, centre + radius, centre],
    [0, 180, centre, centre + radius],
    [0, 270, centre - radius, centre],
    [30, 90, centre + (radius * 2) / 3, centre],
    [60, 0, centre, centre - radius / 3],
    [45, 45, centre + (radius / 2) * Math.SQRT1_2, centre - (radius / 2) * Math.SQRT1_2],
];

test('a point of the sky on the plan', () => {
    for (const [altitude, azimuth, x, y] of PLAN) {
        const p = V.planPoint(altitude, azimuth);
        near(p.x, x, `x of ${altitude}, ${azimuth}`);
        near(p.y, y, `y of ${altitude}, ${azimuth}`);
    }
});

function element(parts, predicate) {
    return parts.find(predicate);
}

test('the cardinal letters and the altitude marks', () => {
    const parts = V.skyElements();
    const letter = (l) => element(parts, (e) => e.attrs['data-cardinal'] === l).attrs;
    assert.ok(Number(letter('L').x) > centre + radius, 'L on the right');
    assert.ok(Number(letter('O').x) < centre - radius, 'O on the left');
    assert.ok(Number(letter('N').y) < centre - radius, 'N up');
    assert.ok(Number(letter('S').y) > centre + radius, 'S down');
    const marks = parts.filter((e) => e.attrs.class === 'sky-mark').map((e) => Number(e.attrs.r));
    assert.deepEqual(marks, [(radius * 2) / 3, radius / 3].map((r) => Number(V.unit(r))));
    const labels = parts.filter((e) => e.attrs.class === 'sky-mark-label').map((e) => e.text);
    assert.deepEqual(labels, ['30°', '60°']);
    for (const part of ['day-path', 'second-path', 'june', 'equinox', 'december', 'rise', 'set']) {
        assert.ok(element(parts, (e) => e.attrs['data-part'] === part), part);
    }
});

// Points of a "d" attribute as numbers.
function points(d) {
    return [...d.matchAll(/[ML](-?[\d.]+) (-?[\d.]+)/g)].map((m) => [Number(m[1]), Number(m[2])]);
}

test('the path is cut where it meets the horizon', () => {
    // From 10° below the horizon in the east to 10° below in the west, over the north.
    const samples = [
        {altitude: -10, azimuth: 90}, {altitude: 10, azimuth: 70}, {altitude: 40, azimuth: 0},
        {altitude: 10, azimuth: 290}, {altitude: -10, azimuth: 270},
    ];
    const d = V.pathData(samples);
    assert.match(d, /^M/);
    assert.equal((d.match(/M/g) || []).length, 1);
    const p = points(d);
    assert.equal(p.length, 5);
    // The ends on the horizon, half-way in azimuth, east and west of north.
    for (const [end, azimuth] of [[p[0], 80], [p[4], 280]]) {
        const q = V.planPoint(0, azimuth);
        near(end[0], Number(V.unit(q.x)), 'x of an end');
        near(end[1], Number(V.unit(q.y)), 'y of an end');
    }
    assert.ok(p[0][0] > centre && p[4][0] < centre, 'rises on the L side, sets on the O side');
});

test('polar night, polar day and a path across the north', () => {
    assert.equal(V.pathData([{altitude: -5, azimuth: 0}, {altitude: -1, azimuth: 180}]), '');
    const day = [0, 90, 180, 270, 360].map((azimuth) => ({altitude: 10, azimuth: azimuth}));
    assert.match(V.pathData(day), /^M[^M]*Z$/);
    // A day from its rising to its setting, both on the horizon, stays open.
    const risen = [{altitude: 0, azimuth: 115}, {altitude: 80, azimuth: 180},
        {altitude: 0, azimuth: 245}];
    assert.match(V.pathData(risen), /^M[^MZ]*$/);
    // From 350° to 10° through north, not the long way round through south.
    const d = V.pathData([{altitude: -2, azimuth: 350}, {altitude: 2, azimuth: 10}]);
    const [[x, y]] = points(d);
    near(x, Number(V.unit(centre)), 'crosses at north');
    assert.ok(y < centre);
});

test('the Sun below the horizon is not drawn', () => {
    assert.equal(V.pointAttributes(-0.1, 90), null);
    assert.equal(V.pointAttributes(NaN, 90), null);
    assert.deepEqual(V.pointAttributes(0, 90), {cx: V.unit(centre + radius), cy: V.unit(centre)});
});

test('the Sun on its own layer moves by a share of the plan', () => {
    assert.equal(V.sunTransform(90, 0).transform, 'translate(0.00%, 0.00%)');
    // The horizon's east point is the radius (96 of 240 units) right of the centre.
    assert.equal(V.sunTransform(0, 90).transform, 'translate(40.00%, 0.00%)');
    assert.equal(V.sunTransform(0, 0).transform, 'translate(0.00%, -40.00%)');
    assert.equal(V.sunTransform(-1, 90), null);
    const drawn = V.markup(V.sunElement());
    assert.match(drawn, /viewBox="0 0 240.0 240.0"/);
    assert.match(drawn, /cx="120.0" cy="120.0"/);
});

test('the noon shadow points the way it falls, to scale, cut at the edge', () => {
    const {foot, metre, reach} = V.STICK;
    // [length in metres, side, far end, cut].
    for (const [length, side, x2, cut] of [
        [0.82, 'sul', foot - 0.82 * metre, false],
        [0.14, 'norte', foot + 0.14 * metre, false],
        [0, 'sem sombra', foot, false],
        [1, 'a pino', foot, false],
        [NaN, 'norte', foot, false],
        [9, 'norte', foot + reach, true],
        [9, 'sul', foot - reach, true],
    ]) {
        assert.deepEqual(V.shadowEnd(length, side), {x2: V.unit(x2), cut: cut}, `${length} ${side}`);
    }
});

test('markup escapes what it writes', () => {
    assert.equal(V.markup({tag: 'text', attrs: {'data-x': 'a"<'}, text: '<&>'}),
        '<text data-x="a&quot;&lt;">&lt;&amp;&gt;</text>');
    assert.equal(V.unit(-0.01), '0.0');
});
