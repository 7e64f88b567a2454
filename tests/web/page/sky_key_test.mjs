// SPDX-License-Identifier: GPL-3.0-or-later
// The answer key's numbers of the sky and the sunlight at the quarter points
// (web/page/sky_key.js).
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {quarterSkyRows, shadowlessDays} from '../../../web/page/sky_key.js';
import {CITIES} from '../../../web/page/seasons.js';

const TILT = 23.7; // the model's tilt; the page reads it from the program
const DAYS_PER_TURN = 360; // the orb's turn, in days; likewise the program's

function latitudeOf(name) {
    return CITIES.find((city) => city.name === name).latitude;
}

test('each quarter point\'s sunrise, noon shadow and light, in the order of the year', () => {
    // [place, rows from the June solstice on: sunrise, shadow, noon light, the day's light].
    const cases = [
        ['Brasília', [
            ['Solstício de junho', '24,7° ao norte do leste', '82 cm, para o sul', '77 %', '72 %'],
            ['Equinócio de setembro', 'no leste', '28 cm, para o sul', '96 %', '96 %'],
            ['Solstício de dezembro', '24,7° ao sul do leste', '14 cm, para o norte', '99 %',
                '106 %'],
            ['Equinócio de março', 'no leste', '28 cm, para o sul', '96 %', '96 %']]],
        // South of the tropic the shadow points south all year.
        ['Porto Alegre', [
            ['Solstício de junho', '27,7° ao norte do leste', '136 cm, para o sul', '59 %', '50 %'],
            ['Equinócio de setembro', 'no leste', '58 cm, para o sul', '87 %', '87 %'],
            ['Solstício de dezembro', '27,7° ao sul do leste', '11 cm, para o sul', '99 %',
                '113 %'],
            ['Equinócio de março', 'no leste', '58 cm, para o sul', '87 %', '87 %']]],
        // North of the equator the June shadow points south, December's north.
        ['Boa Vista', [
            ['Solstício de junho', '23,7° ao norte do leste', '38 cm, para o sul', '93 %', '95 %'],
            ['Equinócio de setembro', 'no leste', '5 cm, para o norte', '100 %', '100 %'],
            ['Solstício de dezembro', '23,7° ao sul do leste', '50 cm, para o norte', '89 %',
                '88 %'],
            ['Equinócio de março', 'no leste', '5 cm, para o norte', '100 %', '100 %']]],
    ];
    for (const [place, rows] of cases) {
        assert.deepEqual(quarterSkyRows(latitudeOf(place), TILT), rows, place);
    }
});

test('the days without a noon shadow', () => {
    const cases = [
        // The days around each passage, as the no-shadow rule counts them.
        ['Brasília', 'de ≈ 2 a 5 de novembro e de ≈ 4 a 7 de fevereiro'],
        ['Macapá', 'de ≈ 21 a 23 de setembro e de ≈ 19 a 21 de março'],
        ['Porto Alegre', 'nunca'],
    ];
    for (const [place, said] of cases) {
        assert.equal(shadowlessDays(latitudeOf(place), TILT, DAYS_PER_TURN), said, place);
    }
});

test('at a pole, the words the sky uses where the Sun neither rises nor sets', () => {
    const rows = quarterSkyRows(-90, TILT);
    assert.deepEqual(rows.map((row) => row[1]), ['o Sol não nasce',
        'no polo, o horizonte não tem direções', 'o Sol não se põe',
        'no polo, o horizonte não tem direções']);
    assert.deepEqual(rows[0].slice(2), ['o Sol não nasce', '0 %', '0 %']);
});
