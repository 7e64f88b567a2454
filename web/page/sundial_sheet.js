// SPDX-License-Identifier: GPL-3.0-or-later
// The sundial sheet: an A4 page at true scale, in millimetres, for a small
// gnomon on a chosen day: the path of its shadow's tip as far as it stays on
// the page, the solar hours with their clock times, the solstices' and the
// equinoxes' paths, the north–south line, where the gnomon stands, and a
// 10 cm ruler to check the print. Pure: the markup from plain numbers.

import {markup} from './sky_view.js';
import {hourLabel, hourMarks, shadowTip} from './shadow_path.js';

// The printable area of an A4 page with 10 mm margins (less 7 mm that some
// engines keep for themselves), and, inside it, the
// box the shadows are drawn in (the rest holds the texts and the ruler).
export const SHEET = {width: 190, height: 270};
export const BOX = {left: 0, top: 38, width: 190, height: 206};
export const GNOMON_MM = 50;
export const RULER_MM = 100;
// The path is followed from noon outwards in steps of this many degrees of
// hour angle, then the edge is found to a hundredth of that.
const STEP = 0.5;
const REFINE = 12;

function mm(value) {
    const text = (Math.round(value * 100) / 100).toFixed(2);
    return text === '-0.00' ? '0.00' : text;
}

function el(tag, attrs, children, text) {
    return {tag: tag, attrs: attrs, children: children || [], text: text};
}

// Where the gnomon stands: the box's centre.
export function gnomonPoint(box = BOX) {
    return {x: box.left + box.width / 2, y: box.top + box.height / 2};
}

// A tip {x, y} (millimetres east and north of the gnomon) on the sheet.
function onSheet(tip, box) {
    const foot = gnomonPoint(box);
    return {x: foot.x + tip.x, y: foot.y - tip.y};
}

function inside(tip, box) {
    if (tip === null) {
        return false;
    }
    const p = onSheet(tip, box);
    return p.x >= box.left && p.x <= box.left + box.width && p.y >= box.top &&
        p.y <= box.top + box.height;
}

// The path of the gnomon's shadow's tip on the sheet: {points, cutHeight}
// with points {x, y} in sheet millimetres from the morning's edge to the
// afternoon's, and cutHeight the Sun's height (degrees) where the path leaves
// the box (the higher of its two ends), or null where it never does. No
// points where even the noon shadow leaves the box, or the Sun never rises.
export function sheetPath(latitude, sunLatitude, box = BOX) {
    const tipAt = (h) => shadowTip(latitude, sunLatitude, h, GNOMON_MM);
    if (!inside(tipAt(0), box)) {
        return {points: [], cutHeight: null};
    }
    // The last hour angle on each side that stays inside.
    const edge = (sign) => {
        let h = 0;
        while (h < 180 && inside(tipAt(sign * (h + STEP)), box)) {
            h += STEP;
        }
        if (h >= 180) {
            return {h: 180, cut: false};
        }
        let low = h;
        let high = h + STEP;
        for (let i = 0; i < REFINE; ++i) {
            const middle = (low + high) / 2;
            if (inside(tipAt(sign * middle), box)) {
                low = middle;
            } else {
                high = middle;
            }
        }
        return {h: low, cut: true};
    };
    const morning = edge(-1);
    const afternoon = edge(1);
    const points = [];
    const samples = 120;
    for (let i = 0; i <= samples; ++i) {
        const h = -morning.h + ((morning.h + afternoon.h) * i) / samples;
        const tip = tipAt(h);
        if (tip !== null) {
            points.push(onSheet(tip, box));
        }
    }
    const heights = [morning, afternoon].filter((end) => end.cut)
        .map((end) => tipAt(end.h * (end === morning ? -1 : 1)))
        .filter((tip) => tip !== null).map((tip) => tip.altitude);
    return {points, cutHeight: heights.length === 0 ? null : Math.max(...heights)};
}

function pathData(points) {
    return points.map((p, i) => (i === 0 ? 'M' : 'L') + mm(p.x) + ' ' + mm(p.y)).join('');
}

// The marks of the solar hours inside the box: {hour, x, y, solar, clock}.
// clockOf(hour) gives the clock's time for the solar hour, or null.
export function sheetHours(latitude, sunLatitude, clockOf, box = BOX) {
    return hourMarks(latitude, sunLatitude, {lowest: 0, stick: GNOMON_MM})
        .filter((m) => m.tip !== null && inside(m.tip, box))
        .map((m) => Object.assign({hour: m.hour, solar: hourLabel(m.hour), clock: clockOf(m.hour)},
            onSheet(m.tip, box)));
}

function degreesText(value) {
    return String(Math.round(value)) + '°';
}

// The sheet as SVG markup, millimetres as its units. day: {latitude,
// sunLatitude, tilt, place, dateText, clockOf(hour) → "09 h 26" or null,
// noonClock ("12 h 26") or null}.
export function sheetMarkup(day, box = BOX) {
    const foot = gnomonPoint(box);
    const parts = [];
    const text = (x, y, words, cls, more = {}) =>
        parts.push(el('text', Object.assign({x: mm(x), y: mm(y), class: cls}, more), [], words));
    text(0, 8, 'Relógio de sol: ' + day.place + ', ' + day.dateText, 'sheet-title');
    text(0, 15, 'Finque um lápis ou alfinete de ' + GNOMON_MM / 10 + ' cm de altura, bem ' +
        'reto, no ponto marcado, e deixe a folha plana, ao sol.', 'sheet-text');
    text(0, 21, day.noonClock === null ? 'Meio-dia solar: quando a sombra cai sobre a linha ' +
        'norte–sul (latitude sem longitude: só a hora solar).'
        : 'Meio-dia solar no relógio: ' + day.noonClock + '. Nessa hora, gire a folha até a ' +
            'sombra cair sobre a linha norte–sul.', 'sheet-text');
    const path = sheetPath(day.latitude, day.sunLatitude, box);
    const cutWords = path.points.length === 0
        ? 'Neste dia a sombra do meio-dia não cabe na folha.'
        : path.cutHeight === null ? 'O caminho inteiro cabe na folha.'
            : 'O caminho da ponta da sombra sai da folha quando o Sol fica abaixo de ' +
                degreesText(path.cutHeight) + ' de altura: ali ele está cortado.';
    text(0, 27, cutWords, 'sheet-text', {'data-part': 'cut'});
    text(0, 33, 'Marque a ponta da sombra a cada meia hora e compare com a linha do dia.',
        'sheet-text');
    parts.push(el('rect', {class: 'sheet-box', x: mm(box.left), y: mm(box.top),
        width: mm(box.width), height: mm(box.height)}));
    // The north–south line through the gnomon.
    parts.push(el('line', {class: 'sheet-meridian', x1: mm(foot.x), y1: mm(box.top),
        x2: mm(foot.x), y2: mm(box.top + box.height)}));
    text(foot.x + 2, box.top + 5, 'N', 'sheet-letter');
    text(foot.x + 2, box.top + box.height - 2, 'S', 'sheet-letter');
    text(foot.x - 2, box.top + box.height - 8, 'alinhe esta linha com a sombra do meio-dia solar',
        'sheet-note', {transform: 'rotate(-90 ' + mm(foot.x - 2) + ' ' +
            mm(box.top + box.height - 8) + ')'});
    // The solstices' and the equinoxes' paths, faint and named.
    for (const [name, sun] of [['junho', day.tilt], ['equinócios', 0], ['dezembro', -day.tilt]]) {
        const reference = sheetPath(day.latitude, sun, box);
        if (reference.points.length > 1) {
            parts.push(el('path', {class: 'sheet-reference', d: pathData(reference.points)}));
            const noon = reference.points[Math.floor(reference.points.length / 2)];
            const at = shadowTip(day.latitude, sun, 0, GNOMON_MM);
            const p = at === null ? noon : onSheet(at, box);
            text(p.x + 2, p.y - 1.5, name, 'sheet-reference-label');
        }
    }
    if (path.points.length > 1) {
        parts.push(el('path', {class: 'sheet-path', d: pathData(path.points),
            'data-part': 'path'}));
    }
    for (const hour of sheetHours(day.latitude, day.sunLatitude, day.clockOf, box)) {
        parts.push(el('circle', {class: 'sheet-hour', cx: mm(hour.x), cy: mm(hour.y), r: '1.2'}));
        const below = hour.hour % 2 === 0 ? -1 : 1;
        const y = hour.y + below * 4 + (below > 0 ? 2.5 : 0);
        text(hour.x, y, hour.solar, 'sheet-hour-label', {'text-anchor': 'middle',
            'data-hour': String(hour.hour)});
        if (hour.clock !== null) {
            text(hour.x, y + below * 3.6, hour.clock, 'sheet-clock-label',
                {'text-anchor': 'middle'});
        }
    }
    // The gnomon's place.
    parts.push(el('circle', {class: 'sheet-gnomon', cx: mm(foot.x), cy: mm(foot.y), r: '2.5'}));
    parts.push(el('circle', {class: 'sheet-gnomon-centre', cx: mm(foot.x), cy: mm(foot.y),
        r: '0.6'}));
    text(foot.x - 4, foot.y + 6, 'lápis aqui', 'sheet-note', {'text-anchor': 'end'});
    // The ruler, 10 cm with its millimetres, to check the print's scale.
    const rulerY = box.top + box.height + 12;
    parts.push(el('line', {class: 'sheet-ruler', 'data-part': 'ruler', x1: '0.00',
        y1: mm(rulerY), x2: mm(RULER_MM), y2: mm(rulerY)}));
    for (let i = 0; i <= RULER_MM; ++i) {
        const long = i % 10 === 0 ? 4 : i % 5 === 0 ? 2.5 : 1.5;
        parts.push(el('line', {class: 'sheet-tick', x1: mm(i), y1: mm(rulerY),
            x2: mm(i), y2: mm(rulerY - long)}));
    }
    text(0, rulerY + 5, 'Régua de 10 cm: se ela não medir 10 cm, imprima em tamanho real ' +
        '(100 %, sem ajustar à página).', 'sheet-text');
    text(0, rulerY + 11, 'Horas: hora solar e, abaixo ou acima, a hora no relógio.',
        'sheet-text');
    return markup(el('svg', {class: 'sundial-svg', xmlns: 'http://www.w3.org/2000/svg',
        viewBox: '0 0 ' + SHEET.width + ' ' + SHEET.height, width: SHEET.width + 'mm',
        height: SHEET.height + 'mm', role: 'img',
        'aria-label': 'Folha do relógio de sol para ' + day.place + ', ' + day.dateText}, parts));
}

