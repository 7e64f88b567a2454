// SPDX-License-Identifier: GPL-3.0-or-later
// The sundial sheet's geometry and markup (web/page/sundial_sheet.js).
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {BOX, GNOMON_MM, SHEET, gnomonPoint, sheetHours, sheetMarkup, sheetPath}
    from '../../../web/page/sundial_sheet.js';

const TILT = 23.7;

test('the path stays on the sheet and is cut where it leaves it', () => {
    // [latitude, Sun's latitude, the Sun's height at the cut, about]
    const cases = [[-15.78, 0, 27.5], [-15.78, -TILT, 26.5], [-15.78, TILT, 23.3],
        [-30.03, TILT, 20.5], [2.82, TILT, 25.5]];
    const foot = gnomonPoint();
    for (const [latitude, sun, height] of cases) {
        const path = sheetPath(latitude, sun);
        assert.ok(Math.abs(path.cutHeight - height) < 1, `${latitude} ${sun}: ${path.cutHeight}`);
        for (const p of path.points) {
            assert.ok(p.x >= BOX.left - 1e-9 && p.x <= BOX.left + BOX.width + 1e-9);
            assert.ok(p.y >= BOX.top - 1e-9 && p.y <= BOX.top + BOX.height + 1e-9);
        }
        // At least one end on the box's edge.
        const edge = (p) => Math.min(p.x - BOX.left, BOX.left + BOX.width - p.x, p.y - BOX.top,
            BOX.top + BOX.height - p.y);
        assert.ok(Math.min(edge(path.points[0]), edge(path.points.at(-1))) < 0.05);
        // The noon shadow of a 5 cm gnomon, on the meridian.
        const noon = path.points[Math.round((path.points.length - 1) / 2)];
        assert.ok(Math.abs(noon.x - foot.x) < 5);
    }
    // Brasília's equinox line: 5 cm × tan 15.78° = 14 mm south of the gnomon.
    for (const p of sheetPath(-15.78, 0).points) {
        assert.ok(Math.abs(p.y - (foot.y + GNOMON_MM * Math.tan((15.78 * Math.PI) / 180))) < 1e-6);
    }
    // Near the pole in the polar night: no path.
    assert.deepEqual(sheetPath(-80, TILT).points, []);
});

test('the hours with the clock\'s times, and the sheet at true scale', () => {
    const hours = sheetHours(-15.78, -TILT, (hour) => String(hour) + ' h 10');
    assert.deepEqual(hours.map((h) => h.hour), [8, 9, 10, 11, 12, 13, 14, 15, 16]);
    assert.equal(hours[0].solar, '08 h');
    assert.equal(hours[0].clock, '8 h 10');
    const svg = sheetMarkup({latitude: -15.78, sunLatitude: -TILT, tilt: TILT, place: 'Brasília',
        dateText: '21 de dezembro', noonClock: '12 h 10', clockOf: () => '00 h 00'});
    assert.ok(svg.includes(`width="${SHEET.width}mm" height="${SHEET.height}mm"`));
    assert.ok(svg.includes(`viewBox="0 0 ${SHEET.width} ${SHEET.height}"`));
    const ruler = /data-part="ruler" x1="([\d.]+)" y1="[\d.]+" x2="([\d.]+)"/.exec(svg);
    assert.equal(Number(ruler[2]) - Number(ruler[1]), 100);
    for (const words of ['alinhe esta linha com a sombra do meio-dia solar', 'junho',
        'equinócios', 'dezembro', 'lápis aqui', 'Meio-dia solar no relógio: 12 h 10',
        'sai da folha quando o Sol fica abaixo de 26°']) {
        assert.ok(svg.includes(words), words);
    }
    // A place without a clock: solar time only.
    const solar = sheetMarkup({latitude: -40, sunLatitude: 0, tilt: TILT, place: '40,0° S',
        dateText: '22 de setembro', noonClock: null, clockOf: () => null});
    assert.ok(solar.includes('só a hora solar'));
});
