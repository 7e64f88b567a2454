// SPDX-License-Identifier: GPL-3.0-or-later
// The horizon's panorama (web/page/horizon.js, horizon_view.js,
// horizon_reading.js): where a point of the sky falls for each way faced,
// the way a hemisphere faces, the day's paths as sky.js samples them cut at
// the horizon and behind the student, the Sun's layer, and the drawing's
// name and description.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import * as H from '../../../web/page/horizon.js';
import * as V from '../../../web/page/horizon_view.js';
import {horizonDay, horizonKey} from '../../../web/page/horizon_reading.js';
import {dayPath, sunriseSunset} from '../../../web/page/sky.js';
import {unit} from '../../../web/page/sky_view.js';
import {declination} from '../../../web/page/seasons.js';
import {createChoices} from '../../../web/page/choices.js';

const G = V.HORIZON;
const MIDDLE = G.left + G.width / 2;
const RIGHT_END = G.left + G.width;
const BASE = G.top + G.height;
const TILT = 23.7;

function near(actual, expected, message, tolerance = 1e-9) {
    assert.ok(Math.abs(actual - expected) <= tolerance, `${message}: ${actual} != ${expected}`);
}

// The x of an offset from the way faced, the y of a height.
const x = (offset) => G.left + (G.width * (offset + 180)) / 360;
const y = (altitude) => BASE - (G.height * altitude) / 90;

test('a point of the sky in the panorama, facing north and facing south', () => {
    // [altitude, azimuth, facing, x, y]
    const cases = [
        // Facing north: east on the right, west on the left, south behind.
        [0, 0, 'norte', MIDDLE, BASE],
        [0, 90, 'norte', x(90), BASE],
        [0, 270, 'norte', x(-90), BASE],
        [0, 180, 'norte', G.left, BASE],
        // Facing south: west on the right, east on the left, north behind.
        [0, 180, 'sul', MIDDLE, BASE],
        [0, 270, 'sul', x(90), BASE],
        [0, 90, 'sul', x(-90), BASE],
        [0, 0, 'sul', G.left, BASE],
        // Azimuths past a turn, or below 0, and on either side of the way faced.
        [0, 360, 'norte', MIDDLE, BASE], [0, 450, 'norte', x(90), BASE],
        [0, -90, 'norte', x(-90), BASE], [0, 359, 'norte', x(-1), BASE],
        [0, 1, 'norte', x(1), BASE], [0, 179, 'sul', x(-1), BASE],
        [0, 181, 'sul', x(1), BASE], [0, 179, 'norte', x(179), BASE],
        [0, 181, 'norte', x(-179), BASE], [0, -180, 'sul', MIDDLE, BASE], [0, -360, 'sul', G.left, BASE],
        // Heights: the marks, the zenith along the whole top, nothing above it.
        [30, 0, 'norte', MIDDLE, y(30)], [60, 45, 'sul', x(-135), y(60)],
        [90, 0, 'norte', MIDDLE, G.top], [90, 123, 'sul', x(-57), G.top],
        [95, 90, 'norte', x(90), G.top],
        // No azimuth (overhead, a pole): straight ahead.
        [90, null, 'norte', MIDDLE, G.top], [30, null, 'sul', MIDDLE, y(30)],
        // Below the horizon: on the horizon's line, as on the plan's edge.
        [-10, 90, 'norte', x(90), BASE], [-90, 0, 'sul', G.left, BASE],
    ];
    for (const [altitude, azimuth, facing, px, yy] of cases) {
        const p = H.panoramaPoint(altitude, azimuth, facing, G);
        near(p.x, px, `x of ${altitude}, ${azimuth}, ${facing}`);
        near(p.y, yy, `y of ${altitude}, ${azimuth}, ${facing}`);
    }
});

test('the way faced by hemisphere, and the cardinal points left to right', () => {
    for (const [latitude, facing] of [[-30.03, 'norte'], [-15.78, 'norte'], [-0.01, 'norte'],
        [0, 'norte'], [-0, 'norte'], [0.03, 'sul'], [2.82, 'sul'], [90, 'sul'], [-90, 'norte']]) {
        assert.equal(H.facingFor(latitude), facing, String(latitude));
    }
    const letters = (facing) => H.cardinalsFacing(facing).map((p) => p.name + p.offset);
    assert.deepEqual(letters('norte'), ['S-180', 'O-90', 'N0', 'L90', 'S180']);
    assert.deepEqual(letters('sul'), ['N-180', 'L-90', 'S0', 'O90', 'N180']);
    // The drawing's letters stand where the points are.
    for (const facing of ['norte', 'sul']) {
        const drawn = V.horizonElements(facing).filter((e) => e.attrs['data-cardinal'])
            .map((e) => [e.text, Number(e.attrs.x)]);
        assert.deepEqual(drawn, H.cardinalsFacing(facing).map((p) => [p.name, x(p.offset)]));
    }
});

// Points of a "d" attribute, piece by piece.
function pieces(d) {
    return d.split('M').filter((s) => s !== '').map((s) => [...('M' + s).matchAll(
        /[ML](-?[\d.]+) (-?[\d.]+)/g)].map((m) => [Number(m[1]), Number(m[2])]));
}

const samples = (latitude, sun) => dayPath(latitude, sun, 96);

test('the day\'s paths, cut at the horizon and where they pass behind', () => {
    // [latitude, Sun's latitude, facing, pieces, the highest point's x (or null), what else]
    const cases = [
        // Brasília in June, facing north: one arc, noon in front at 50,5°.
        [-15.78, TILT, 'norte', 1, MIDDLE],
        // Facing south the noon Sun is behind: the arc is cut at the ends.
        [-15.78, TILT, 'sul', 2, null],
        // Brasília in December: rises right of L, passes behind at 82°, sets left of O.
        [-15.78, -TILT, 'norte', 2, null],
        // Boa Vista in December, facing south: noon in front.
        [2.82, -TILT, 'sul', 1, MIDDLE],
        // On the equator at an equinox the Sun climbs from L over the head to O.
        [0, 0, 'norte', 1, MIDDLE],
        // Polar day at the pole: round the whole horizon at one height.
        [90, TILT, 'sul', 2, null],
        // Polar day at 70° N: lowest behind at midnight, highest in front at noon.
        [70, TILT, 'sul', 2, MIDDLE],
    ];
    for (const [latitude, sun, facing, count, topX] of cases) {
        const name = `${latitude}, ${sun}, ${facing}`;
        const drawn = pieces(V.pathData(samples(latitude, sun), facing));
        assert.equal(drawn.length, count, name);
        const all = drawn.flat();
        for (const [x, yy] of all) {
            assert.ok(x >= G.left && x <= RIGHT_END && yy >= G.top && yy <= BASE, `${name}: inside`);
        }
        const noonY = Number(unit(y(90 - Math.abs(latitude - sun))));
        near(Math.min(...all.map((p) => p[1])), noonY, `${name}: noon height`, 0.05);
        if (topX !== null) {
            assert.ok(all.some(([x, yy]) => x === topX && yy === noonY), `${name}: noon's x`);
        }
        // A piece cut behind ends at one end and goes on from the other at the same height.
        for (let i = 1; i < drawn.length; ++i) {
            const [end, start] = [drawn[i - 1].at(-1), drawn[i][0]];
            assert.deepEqual([end[0] + start[0], end[1]], [G.left + RIGHT_END, start[1]], name);
        }
        // A day with a sunrise and a sunset ends at the drawn rising and setting points.
        const day = sunriseSunset(latitude, sun);
        if (day.kind === 'day') {
            const first = drawn[0][0];
            const last = drawn.at(-1).at(-1);
            const rise = V.pointAttributes(0, day.rise.azimuth, facing);
            const set = V.pointAttributes(0, day.set.azimuth, facing);
            near(first[0], Number(rise.cx), `${name}: rises`, 0.15);
            near(last[0], Number(set.cx), `${name}: sets`, 0.15);
            assert.deepEqual([first[1], last[1]], [BASE, BASE], `${name}: ends on the horizon`);
        }
    }
    // Rising on the right facing north means rising on the left facing south.
    const rise = sunriseSunset(-30.03, -TILT).rise.azimuth;
    assert.ok(Number(V.pointAttributes(0, rise, 'norte').cx) > x(90));
    assert.ok(Number(V.pointAttributes(0, rise, 'sul').cx) < MIDDLE);
    assert.equal(V.pointAttributes(-0.1, rise, 'sul'), null);
    // At the pole the polar day is one height all round; the polar night draws nothing.
    const round = pieces(V.pathData(samples(90, TILT), 'sul')).flat();
    assert.ok(round.every(([, yy]) => yy === round[0][1]));
    assert.deepEqual([Math.min(...round.map((p) => p[0])), Math.max(...round.map((p) => p[0]))],
        [G.left, RIGHT_END]);
    for (const [latitude, sun] of [[90, -TILT], [-90, TILT], [70, -TILT]]) {
        assert.equal(V.pathData(samples(latitude, sun), H.facingFor(latitude)), '');
    }
    // On the equator at the equinox the path climbs straight above L and falls above O.
    const straight = pieces(V.pathData(samples(0, 0), 'norte')).flat()
        .filter(([, yy]) => yy > G.top + 2);
    assert.ok(straight.every(([px]) => px === x(90) || px === x(-90)));
});

test('the Sun\'s layer moves to its point, and hides below the horizon', () => {
    const view = V.VIEW;
    const share = (value, size) => ((100 * (value - size / 2)) / size).toFixed(2);
    for (const [altitude, azimuth, facing, px, yy] of [[0, 90, 'norte', x(90), BASE],
        [45, 270, 'sul', x(90), y(45)], [90, null, 'sul', MIDDLE, G.top],
        [10, 180, 'norte', G.left, y(10)]]) {
        assert.deepEqual(V.sunTransform(altitude, azimuth, facing), {transform: 'translate('
            + share(px, view.width) + '%, ' + share(Number(unit(yy)), view.height) + '%)'});
    }
    assert.equal(V.sunTransform(-0.01, 90, 'norte'), null);
});

// A state as the program writes it, on a day of the orb's turn.
function state(dayOfTurn) {
    return {day: String(dayOfTurn + 360), dayOfTurn: dayOfTurn, daysPerTurn: 360,
        precessionAngle: dayOfTurn, precessionMotion: 1, counterTurn: dayOfTurn,
        axialTilt: Math.fround(23.7), hourAngle: 0};
}

function chosen(city, facing = null) {
    const choices = createChoices(city);
    if (facing !== null) {
        choices.chooseFacing(facing);
    }
    return choices;
}

test('the drawing\'s name and description say the way faced and where the noon Sun stands', () => {
    const LAYOUT_NORTH = 'De frente para o norte: o leste fica à direita, o oeste à esquerda e o sul'
        + ' atrás, nas duas pontas.';
    const LAYOUT_SOUTH = 'De frente para o sul: o oeste fica à direita, o leste à esquerda e o norte'
        + ' atrás, nas duas pontas.';
    // [day, city, facing chosen, title, the description's start, its end]
    const cases = [
        [0, 'Brasília', null, 'O horizonte de Brasília, de frente para o norte, ≈ 21 de junho',
            LAYOUT_NORTH, 'Ao meio-dia o Sol fica à frente.'],
        [180, 'Brasília', null, 'O horizonte de Brasília, de frente para o norte, ≈ 21 de dezembro',
            LAYOUT_NORTH, 'Ao meio-dia o Sol fica atrás, às costas.'],
        [180, 'Brasília', 'sul', 'O horizonte de Brasília, de frente para o sul, ≈ 21 de dezembro',
            LAYOUT_SOUTH, 'Ao meio-dia o Sol fica à frente.'],
        [180, 'São Paulo', null, null, LAYOUT_NORTH, 'Ao meio-dia o Sol fica bem acima da cabeça.'],
        [0, 'Boa Vista', null, 'O horizonte de Boa Vista, de frente para o sul, ≈ 21 de junho',
            LAYOUT_SOUTH, 'Ao meio-dia o Sol fica atrás, às costas.'],
    ];
    for (const [day, city, facing, title, start, end] of cases) {
        const r = horizonDay(state(day), chosen(city, facing));
        if (title !== null) {
            assert.equal(r.title, title);
        }
        assert.ok(r.description.startsWith(start + ' O Sol nasce '), r.description);
        assert.ok(r.description.endsWith(end), r.description);
        assert.doesNotMatch(r.description, /NaN|undefined|−0,0/);
    }
    // The same day's rising and setting azimuths and paths as sky.js gives the plan.
    const r = horizonDay(state(0), chosen('Porto Alegre'));
    const sun = declination(0, 23.7);
    const day = sunriseSunset(-30.03, sun);
    assert.deepEqual(r.ends, {rise: day.rise.azimuth, set: day.set.azimuth});
    assert.deepEqual(r.path, dayPath(-30.03, sun, 96));
    assert.deepEqual(r.references.map((p) => p.name), ['june', 'equinox', 'december']);
    // The key changes with the way faced and the day, not with the hour.
    const choices = chosen('Brasília');
    const key = horizonKey(state(0), choices);
    assert.equal(horizonKey(Object.assign(state(0), {hourAngle: 45}), choices), key);
    assert.notEqual(horizonKey(state(1), choices), key);
    choices.chooseFacing('sul');
    assert.notEqual(horizonKey(state(0), choices), key);
});
