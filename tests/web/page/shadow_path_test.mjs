// SPDX-License-Identifier: GPL-3.0-or-later
// The shadow of a stick through the day (web/page/shadow_path.js).
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {describeShadowDay, hourAngleAtHeight, hourMarks, shadowPath, shadowTip}
    from '../../../web/page/shadow_path.js';

const TILT = 23.7; // the model's
const close = (a, b, tolerance, what) =>
    assert.ok(Math.abs(a - b) < tolerance, `${what}: ${a} against ${b}`);

test('on the equinoxes the tip runs on a straight line from west to east', () => {
    // [latitude, the line's distance north of the stick's foot, for a 1 m stick]
    const cases = [[-15.78, -0.28], [-30.03, -0.58], [2.82, 0.05], [0.03, 0.0005]];
    for (const [latitude, north] of cases) {
        const path = shadowPath(latitude, 0, {lowest: 10});
        assert.ok(path.points.length > 50);
        for (const point of path.points) {
            close(point.y, north, 0.005, `${latitude}° at ${point.hourAngle}°`);
        }
        // From west (morning) to east (afternoon).
        assert.ok(path.points[0].x < -4 && path.points.at(-1).x > 4);
    }
});

test('the tip at moments of the day: length, way and height', () => {
    // [latitude, Sun's latitude, hour angle, x, y, length, azimuth of the shadow]
    const cases = [
        // Brasília, the June solstice: noon shadow 82 cm to the south.
        [-15.78, TILT, 0, 0, -0.8239, 0.8239, 180],
        // The December solstice: 14 cm to the north; at 9 h to the west of north.
        [-15.78, -TILT, 0, 0, 0.1400, 0.1400, 0],
        // A northern capital, Boa Vista, in June: the shadow to the south.
        [2.82, TILT, 0, 0, -0.3815, 0.3815, 180],
        // Morning shadows point west, afternoon ones east, mirrored.
        [-15.78, 0, -45, -1.0392, -0.2826, 1.0769, 254.787],
        [-15.78, 0, 45, 1.0392, -0.2826, 1.0769, 105.213],
    ];
    for (const [latitude, sun, hourAngle, x, y, length, azimuth] of cases) {
        const tip = shadowTip(latitude, sun, hourAngle);
        const what = `${latitude}° ${sun}° ${hourAngle}°`;
        close(tip.x, x, 1e-3, what + ' x');
        close(tip.y, y, 1e-3, what + ' y');
        close(tip.length, length, 1e-3, what + ' length');
        close(tip.azimuth, azimuth, 1e-2, what + ' azimuth');
    }
    // A 5 cm stick's shadow is that much shorter.
    close(shadowTip(-15.78, TILT, 0, 5).length, 4.12, 0.01, '5 cm stick');
    // The Sun overhead: no shadow and no side; on or below the horizon, no tip.
    const overhead = shadowTip(-15.78, -15.78, 0);
    assert.ok(overhead.length < 0.01);
    assert.equal(overhead.azimuth, null);
    assert.equal(shadowTip(-15.78, 0, 90), null);
    assert.equal(shadowTip(-15.78, 0, 120), null);
});

test('the path ends where the Sun sinks below the height, and the noon shadow is the shortest', () => {
    for (const [latitude, sun] of [[-15.78, TILT], [-15.78, -TILT], [-30.03, TILT], [2.82, -TILT]]) {
        for (const lowest of [10, 20, 27]) {
            const path = shadowPath(latitude, sun, {lowest, samples: 64});
            assert.equal(path.cut, true);
            const ends = [path.points[0], path.points.at(-1)];
            for (const end of ends) {
                // At the cut the Sun stands at that height: the shadow is cot(height) long.
                close(Math.hypot(end.x, end.y), 1 / Math.tan((lowest * Math.PI) / 180), 1e-6,
                    `${latitude}° ${sun}° cut at ${lowest}°`);
            }
            const lengths = path.points.map((p) => Math.hypot(p.x, p.y));
            const noon = path.points.find((p) => p.hourAngle === 0);
            close(Math.min(...lengths), Math.hypot(noon.x, noon.y), 1e-12, 'shortest at noon');
            // The noon shadow lies on the north–south line.
            close(noon.x, 0, 1e-12, 'noon on the meridian');
        }
    }
    // A Sun that never climbs that high leaves no path; one that never sinks
    // that low, a whole one.
    assert.deepEqual(shadowPath(-66, -TILT, {lowest: 50}).points, []);
    assert.equal(hourAngleAtHeight(-66, -TILT, 50), 0);
    const round = shadowPath(-80, -TILT, {lowest: 1});
    assert.deepEqual([round.whole, round.cut], [true, false]);
});

test('the hours marked: 08 h to 16 h, none where the Sun is lower than the cut', () => {
    const marks = hourMarks(-30.03, TILT, {lowest: 20});
    assert.deepEqual(marks.map((m) => m.hour), [8, 9, 10, 11, 12, 13, 14, 15, 16]);
    // Porto Alegre in June: at 8 h and 16 h the Sun is some 11° high.
    assert.deepEqual(marks.map((m) => m.tip !== null),
        [false, true, true, true, true, true, true, true, false]);
    close(marks[4].tip.length, 1.36, 0.01, 'noon');
    // Symmetric about noon.
    close(marks[1].tip.x, -marks[7].tip.x, 1e-12, '9 h and 15 h');
    close(marks[1].tip.y, marks[7].tip.y, 1e-12, '9 h and 15 h');
});

test('the path in words', () => {
    assert.equal(describeShadowDay(-15.78, 0), 'Sombra de uma vara de 1 m: às 9 h a sombra ' +
        'aponta 15,2° ao sul do oeste; ao meio-dia solar aponta para o sul e é a mais curta ' +
        'do dia, com 28 cm; às 15 h a sombra aponta 15,2° ao sul do leste.');
    assert.ok(describeShadowDay(-15.78, -TILT).includes('aponta para o norte e é a mais curta ' +
        'do dia, com 14 cm'));
    assert.ok(describeShadowDay(-15.78, -15.78).includes('ao meio-dia solar a vara fica sem sombra'));
    assert.ok(describeShadowDay(-80, TILT).includes('o Sol não nasce'));
});

test('a shadow under 1 cm of the 1 m stick has no side, as everywhere on the page', async () => {
    const {tipReadouts} = await import('../../../web/page/shadow_reading.js');
    // [Sun's latitude, hour angle, whether the shadow has a side]: Brasília
    // with the Sun overhead at noon, and just off it.
    for (const [sun, hourAngle, sided] of [[-15.78, 0, false], [-15.78, 0.5, false],
        [-15.78, 2.5, true], [-16.5, 0, true], [-16.2, 0, false]]) {
        const tip = shadowTip(-15.78, sun, hourAngle);
        assert.equal(tip.azimuth !== null, sided, `${sun} ${hourAngle}: ${tip.length * 100} cm`);
        const [length, direction] = Object.values(tipReadouts(tip));
        assert.equal(direction[0].startsWith('azimute'), sided);
        assert.equal(length[0] === 'sem sombra', !sided);
    }
    // At night no tip: no length and the Sun below the horizon named.
    assert.deepEqual(Object.values(tipReadouts(null)).map(([text]) => text),
        ['—', 'sem sombra: o Sol está abaixo do horizonte']);
});
