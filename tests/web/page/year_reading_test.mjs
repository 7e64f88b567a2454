// SPDX-License-Identifier: GPL-3.0-or-later
// The year's charts as numbers (web/page/year_reading.js, year_view.js):
// each place's values through the model's year, the days marked, the table's
// rows, the still year with the third motion off, the keys that choose a
// day, and where the drawing puts a day.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {createChoices} from '../../../web/page/choices.js';
import {readouts, reading} from '../../../web/page/lesson_reading.js';
import {skyDay} from '../../../web/page/sky_reading.js';
import {dayNow, dayReadouts, dayWords, quarterDays, steppedDay, tableHeadings, tableRow,
    valueReadouts, yearReading} from '../../../web/page/year_reading.js';
import {CHART, CHARTS, dayAtShare, dayX, lineData, nowTransform, pickAttributes}
    from '../../../web/page/year_view.js';

const DAYS = 360;

// The program's state on a day of the orb's turn, as it exports it (the
// counter-turn is the orb's turn, a degree a day, while the third motion is on).
function stateOn(day, moving = true) {
    return {day: String(day), dayOfTurn: day % DAYS, daysPerTurn: DAYS, axialTilt: 23.7,
        precessionMotion: moving ? 1 : 0, counterTurn: moving ? day % DAYS : 0, hourAngle: 0};
}

// The choices with the city and, when given, a latitude typed to compare.
function choicesFor(city, typed = null) {
    const choices = createChoices(city);
    if (typed !== null) {
        choices.typeLatitude(String(typed));
    }
    return choices;
}

function texts(values) {
    const r = valueReadouts(values);
    return [r.height[0], r.length[0], r.energy[0]];
}

test('each place\'s noon height, day length and sunlight through the year', () => {
    // [latitude typed, day, moving, noon height, day length, day's sunlight]
    const cases = [
        // On the equator the day lasts 12 h all year; the Sun overhead at the equinoxes.
        [0, 0, true, '66,3°', '12 h 00 min', '92 %'],
        [0, 90, true, '90,0°', '12 h 00 min', '100 %'],
        [0, 180, true, '66,3°', '12 h 00 min', '92 %'],
        // The model's tropic of Capricorn: the Sun overhead on the December solstice only.
        [-23.7, 180, true, '90,0°', '13 h 29 min', '111 %'],
        [-23.7, 0, true, '42,6°', '10 h 31 min', '60 %'],
        // The North Pole: polar day at the June solstice, polar night at December's.
        [90, 0, true, '23,7°', '24 h 00 min: o Sol não se põe', '126 %'],
        [90, 180, true, '−23,7°', '0 h 00 min: o Sol não nasce', '0 %'],
        [90, 90, true, '0,0°', '12 h 00 min', '0 %'],
        [-90, 180, true, '23,7°', '24 h 00 min: o Sol não se põe', '126 %'],
        // With the third motion off every day is the June solstice.
        [-30.03, 180, false, '36,3°', '10 h 02 min', '50 %'],
        [90, 180, false, '23,7°', '24 h 00 min: o Sol não se põe', '126 %'],
    ];
    for (const [latitude, day, moving, height, length, energy] of cases) {
        const r = yearReading(stateOn(day, moving), choicesFor('Porto Alegre', latitude));
        assert.equal(r.places[1].latitude, latitude);
        assert.deepEqual(texts(r.places[1].series[day]), [height, length, energy],
            latitude + ' on day ' + day);
    }
});

test('the charts\' values are the panels\' readouts on the same day', () => {
    for (const [city, compared] of [['Brasília', 'Manaus'], ['Porto Alegre', 'Boa Vista'],
        ['Macapá', 'Curitiba']]) {
        const choices = createChoices(city);
        choices.chooseCompared(compared);
        for (const day of [0, 47, 90, 133, 180, 226, 270, 359]) {
            const state = stateOn(day);
            const r = yearReading(state, choices);
            const year = dayReadouts(r, day);
            const lesson = readouts(reading(state, choices.city));
            const sky = skyDay(state, choices).readouts;
            const at = city + ' ' + day;
            assert.equal(year['year-noon-height'][1], lesson['noon-height'][1], at);
            assert.equal(year['year-day-length'][1], lesson['day-length'][1], at);
            assert.equal(year['year-day-energy'][1], sky['day-energy'][1], at);
            assert.equal(year['year-second-noon-height'][1], sky['second-noon-height'][1], at);
            assert.equal(year['year-second-day-length'][0], sky['second-day-length'][0], at);
            assert.equal(year['year-second-day-energy'][1], sky['second-day-energy'][1], at);
        }
    }
});

test('the days marked: the quarter points and the days without a noon shadow', () => {
    // [city, typed latitude, moving, marked days]
    const cases = [
        ['Porto Alegre', null, true, [0, 90, 180, 270]],
        // Brasília's runs: 2 to 5 November and 4 to 7 February.
        ['Brasília', null, true, [0, 90, 131, 134, 180, 226, 229, 270]],
        // The tropic: one run across the December solstice.
        ['Porto Alegre', -23.7, true, [0, 90, 168, 180, 192, 270]],
        // The year stands still: no quarter point, no day without a shadow.
        ['Brasília', null, false, []],
        // Under the Sun of the June solstice every day: nothing to mark.
        ['Porto Alegre', 23.7, false, []],
    ];
    for (const [city, typed, moving, marked] of cases) {
        const r = yearReading(stateOn(0, moving), choicesFor(city, typed));
        assert.deepEqual(r.marked, marked, city + ' ' + typed + ' ' + moving);
        // The table: every ten days and the marked ones, in order, once each.
        const tens = Array.from({length: DAYS / 10}, (_, i) => i * 10);
        assert.deepEqual(r.tableDays, [...new Set([...tens, ...marked])].sort((a, b) => a - b));
    }
    const tropic = yearReading(stateOn(0), choicesFor('Porto Alegre', -23.7));
    assert.deepEqual(tropic.places[1].zenith.runs, [[168, 192]]);
    assert.deepEqual(tropic.places[0].zenith.runs, []);
});

test('the table\'s headings and rows, and what the live region says of a day', () => {
    const choices = createChoices('Porto Alegre');
    choices.chooseCompared('Manaus');
    const r = yearReading(stateOn(0), choices);
    assert.deepEqual(tableHeadings(r), ['Data', 'Dia do ano do modelo',
        'Altura do Sol ao meio-dia em Porto Alegre', 'Duração do dia em Porto Alegre',
        'Luz do Sol no dia inteiro em Porto Alegre', 'Altura do Sol ao meio-dia em Manaus',
        'Duração do dia em Manaus', 'Luz do Sol no dia inteiro em Manaus', 'Marca']);
    assert.deepEqual(tableRow(r, 180), ['21/12', '180', '83,7°', '13 h 58 min', '113 %',
        '69,4°', '12 h 11 min', '95 %', 'solstício de dezembro']);
    assert.deepEqual(tableRow(r, 10), ['01/07', '10', '36,7°', '10 h 05 min', '51 %', '63,6°',
        '11 h 49 min', '88 %', '—']);
    assert.equal(dayWords(r, 0), '≈ 21 de junho (dia 0 do ano do modelo, solstício de junho). ' +
        'Porto Alegre: Sol ao meio-dia a 36,3° de altura, dia de 10 h 02 min, luz do Sol no dia ' +
        'inteiro 50 %; Manaus (tracejado): Sol ao meio-dia a 63,2° de altura, ' +
        'dia de 11 h 49 min, luz do Sol no dia inteiro 88 %.');
    assert.match(dayWords(r, 262), /sem sombra ao meio-dia em Manaus/);
    assert.equal(dayReadouts(r, 90)['year-day'][0], '≈ 22 de setembro (dia 90)');
    // Without a place compared its readouts are empty.
    const alone = yearReading(stateOn(0), createChoices('Porto Alegre'));
    assert.deepEqual(dayReadouts(alone, 90)['year-second-noon-height'], ['—', '']);
    // Before a day is chosen, none is shown.
    assert.ok(Object.values(dayReadouts(r, null)).every((v) => v.join() === '—,'));
    assert.equal(tableHeadings(alone).length, 6);
});

test('with the third motion off the lines are flat, and the words say so', () => {
    const choices = createChoices('Brasília');
    choices.chooseCompared('Manaus');
    const r = yearReading(stateOn(200, false), choices);
    for (const place of r.places) {
        const first = texts(place.series[0]);
        assert.ok(place.series.every((d) => texts(d).join() === first.join()), place.name);
        for (const chart of CHARTS) {
            const ys = lineData(chart, place.series, chart.range(r), DAYS).match(/ -?[\d.]+/g);
            assert.equal(new Set(ys).size, 1, chart.name + ' is flat');
        }
    }
    assert.equal(r.still, 'Com a precessão desligada (G), o ano do modelo para no solstício ' +
        'de junho: o Sol fica a pino em 23,7° N todos os dias, e as linhas dos gráficos ficam ' +
        'retas. O ano todo, em Brasília, o Sol do meio-dia fica a 50,5° de altura, o dia dura ' +
        '11 h 03 min e a luz do Sol no dia inteiro é 72 %; em Manaus, o Sol do meio-dia fica a ' +
        '63,2° de altura, o dia dura 11 h 49 min e a luz do Sol no dia inteiro é 88 %.');
    assert.ok(r.description.startsWith(r.still));
    assert.equal(yearReading(stateOn(200), choices).still, '');
});

test('the keys that move the day chosen, round the year', () => {
    // [from, key, to]
    const cases = [
        [0, 'ArrowRight', 1], [0, 'ArrowLeft', 359], [359, 'ArrowRight', 0], [5, 'ArrowUp', 6],
        [5, 'ArrowDown', 4], [355, 'PageUp', 5], [3, 'PageDown', 353], [200, 'Home', 0],
        [20, 'End', 359], [20, 'a', null], [20, 'Enter', null], [20, ' ', null],
    ];
    for (const [from, key, to] of cases) {
        assert.equal(steppedDay(from, key, DAYS), to, from + ' ' + key);
    }
});

test('where the charts put a day, and the day at a point of them', () => {
    assert.deepEqual(quarterDays(DAYS), [0, 90, 180, 270]);
    assert.equal(dayX(0, DAYS), CHART.left);
    assert.equal(dayX(DAYS, DAYS), CHART.right);
    for (const day of [0, 1, 89, 180, 358, 359]) {
        assert.equal(dayAtShare(dayX(day, DAYS) / CHART.width, DAYS), day);
        assert.equal(dayAtShare((dayX(day, DAYS) + 0.3) / CHART.width, DAYS), day);
    }
    // Left of the plot the first day; at its right end the turn's start again.
    assert.equal(dayAtShare(0, DAYS), 0);
    assert.equal(dayAtShare(1, DAYS), 0);
    assert.equal(nowTransform(0, DAYS), 'translateX(0%)');
    assert.equal(nowTransform(180, DAYS), 'translateX(44.167%)');
    assert.equal(dayNow({dayOfTurn: 725, daysPerTurn: DAYS}), 5);
    // The chosen day's dots stand on the lines.
    const choices = createChoices('Porto Alegre');
    choices.chooseCompared('Manaus');
    const r = yearReading(stateOn(0), choices);
    for (const chart of CHARTS) {
        const at = pickAttributes(chart, r, 90);
        r.places.forEach((place, i) => {
            const point = lineData(chart, place.series, chart.range(r), DAYS).split(/[ML]/)[91];
            assert.equal(at.dots[i].cx + ' ' + at.dots[i].cy, point, chart.name);
        });
    }
});
