// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson's reading of a state (web/page/lesson_reading.js): the panel's
// readouts, what is announced, a row of the table, the answer key's rows and
// the next quarter point's day.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {nextQuarter, otherSolstice, quarterRows, reading, readouts, recordRow, seasonNews}
    from '../../../web/page/lesson_reading.js';

const BRASILIA = {name: 'Brasília', latitude: -15.78};
const SAO_PAULO = {name: 'São Paulo', latitude: -23.55};
const TILT = 23.7;
const DAYS_PER_TURN = 360;

// A state as the program writes it: the counter-turn as drawn, the day
// within the orb's turn and the turn's length are its own.
function state(day, precessionAngle, precessionMotion = 1) {
    return {day: String(day), precessionAngle, precessionMotion, axialTilt: TILT,
        counterTurn: precessionMotion ? precessionAngle : 0,
        dayOfTurn: Number(BigInt(day) % BigInt(DAYS_PER_TURN)), daysPerTurn: DAYS_PER_TURN};
}

test('the readouts, their values, and the notes', () => {
    // [state, city, readout texts, the stopped seasons, the note under the city]
    const cases = [
        [state(0, 0), BRASILIA, {'day': '0', 'date': '≈ 21 de junho', 'declination': '23,7° N',
            'season-south': 'inverno', 'season-north': 'verão', 'quarter': 'solstício de junho',
            'noon-height': '50,5°', 'noon-side': 'ao norte', 'day-length': '11 h 03 min'},
        false, ''],
        [state(450, 90), BRASILIA, {'day': '450', 'date': '≈ 22 de setembro',
            'declination': '0,0° (equador)', 'season-south': 'primavera', 'season-north': 'outono',
            'quarter': 'equinócio de setembro', 'noon-height': '74,2°', 'noon-side': 'ao norte',
            'day-length': '12 h 00 min'}, false, ''],
        // With the third motion off the date still follows the day; the Sun stays at June's.
        [state(180, 180, 0), SAO_PAULO, {'day': '180', 'date': '≈ 21 de dezembro',
            'declination': '23,7° N', 'season-south': 'inverno', 'season-north': 'verão',
            'quarter': '—', 'noon-height': '42,8°', 'noon-side': 'ao norte',
            'day-length': '10 h 32 min'}, true,
        'Aqui o Sol de verdade nunca fica a pino: os trópicos da Terra estão em 23,44° N e ' +
            '23,44° S. No modelo, com o eixo inclinado 23,7°, o Sol fica a pino também aqui.'],
    ];
    for (const [current, city, texts, stopped, note] of cases) {
        const r = reading(current, city);
        const shown = readouts(r);
        assert.deepEqual(Object.fromEntries(Object.entries(shown).map(([k, v]) => [k, v[0]])),
            texts);
        assert.equal(!r.moving, stopped);
        assert.equal(r.cityNote, note);
    }
    const values = readouts(reading(state(180, 180, 0), SAO_PAULO));
    assert.deepEqual([values.date[1], values.quarter[1], values['season-south'][1],
        values['noon-side'][1]], ['12-21', '', 'inverno', 'norte']);
});

test('what is announced from one reading to the next', () => {
    const at = (day, p, motion = 1) => reading(state(day, p, motion), BRASILIA);
    // [before, after, the announcement]
    const cases = [
        [null, at(90, 90), ''],
        [at(89, 89), at(90, 90), 'Equinócio de setembro: começa a primavera no hemisfério Sul ' +
            'e o outono no hemisfério Norte.'],
        [at(90, 90), at(90, 90), ''],
        [at(91, 91), at(92, 92), ''],
        // Reaching the quarter point from within its own season.
        [at(350, 350), at(360, 0), 'Solstício de junho: começa o inverno no hemisfério Sul e o ' +
            'verão no hemisfério Norte.'],
        [at(355, 355), at(356, 355, 0), 'Agora é inverno no hemisfério Sul e verão no ' +
            'hemisfério Norte.'],
    ];
    for (const [before, after, said] of cases) {
        assert.equal(seasonNews(before, after), said);
    }
});

test('a row of the table and the answer key', () => {
    assert.deepEqual(recordRow(reading(state(180, 180), BRASILIA)),
        ['180', '≈ 21 de dezembro', '23,7° S', 'Brasília', '82,1°', 'ao sul', '12 h 57 min',
            'verão']);
    assert.deepEqual(quarterRows(BRASILIA, TILT).map((row) => row.slice(0, 3)), [
        ['Solstício de junho', '≈ 21 de junho', '23,7° N'],
        ['Equinócio de setembro', '≈ 22 de setembro', '0,0° (equador)'],
        ['Solstício de dezembro', '≈ 21 de dezembro', '23,7° S'],
        ['Equinócio de março', '≈ 20 de março', '0,0° (equador)'],
    ]);
});

test('the season in the city: its hemisphere\'s, and none to speak of on the equator', () => {
    const south = ['inverno', 'primavera', 'verão', 'outono'];
    const north = ['verão', 'outono', 'inverno', 'primavera'];
    const equator = Array(4).fill('no equador, quase não muda');
    // [latitude, the seasons at the four quarter points from June on].
    const cases = [[-15.78, south], [2.82, north], [0.03, equator], [-0.04, equator],
        [0.05, north], [-0.05, south]];
    for (const [latitude, seasons] of cases) {
        const city = {name: 'lugar', latitude};
        assert.deepEqual(quarterRows(city, TILT).map((row) => row[6]), seasons, String(latitude));
        assert.deepEqual([0, 90, 180, 270].map((day) => recordRow(reading(state(day, day), city))[7]),
            seasons, String(latitude));
    }
});

test('the next quarter point is always ahead', () => {
    // [day, the next quarter point's day of the turn, the other solstice's]
    for (const [day, next, other] of [['0', 90, 180], ['89', 90, 180], ['90', 180, 180],
        ['179', 180, 180], ['180', 270, 0], ['359', 0, 0], ['360', 90, 180],
        ['18446744073709551615', 90, 180]]) {
        assert.equal(nextQuarter(state(day, 0)), next, day);
        assert.equal(otherSolstice(state(day, 0)), other, day);
    }
});

test('without the counter-turn the Sun stays at the June solstice', () => {
    // The program draws no counter-turn while the third motion is off,
    // whatever the precession's own angle.
    const r = reading(state(180, 180, 0), BRASILIA);
    assert.deepEqual([r.sunText, r.south, r.date], ['23,7° N', 'inverno', '≈ 21 de dezembro']);
});
