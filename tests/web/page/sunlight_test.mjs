// SPDX-License-Identifier: GPL-3.0-or-later
// The sunlight on level ground at noon and over the day (web/page/sunlight.js).
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {noonLight, dayEnergy, formatPercent, percentValue} from '../../../web/page/sunlight.js';
import {CITIES, declination} from '../../../web/page/seasons.js';

const TILT = 23.7; // the model's tilt; the page reads it from the program
const JUNE = 0;
const SEPTEMBER = 90;
const DECEMBER = 180;

function latitudeOf(name) {
    return CITIES.find((city) => city.name === name).latitude;
}

test('noon light and the day\'s sunlight through the year', () => {
    // [place, latitude, P, noon light, day energy].
    const cases = [
        ['Brasília', null, JUNE, '77 %', '72 %'],
        ['Brasília', null, SEPTEMBER, '96 %', '96 %'],
        ['Brasília', null, DECEMBER, '99 %', '106 %'],
        ['Porto Alegre', null, JUNE, '59 %', '50 %'],
        ['Porto Alegre', null, DECEMBER, '99 %', '113 %'],
        ['Manaus', null, JUNE, '89 %', '88 %'],
        ['Manaus', null, DECEMBER, '94 %', '95 %'],
        ['Boa Vista', null, JUNE, '93 %', '95 %'],
        ['Boa Vista', null, DECEMBER, '89 %', '88 %'],
        ['equador', 0, SEPTEMBER, '100 %', '100 %'],
        ['equador', 0, JUNE, '92 %', '92 %'],
        // Polar day: light all day from a low Sun; polar night: none.
        ['norte polar', 70, JUNE, '69 %', '119 %'],
        ['norte polar', 70, DECEMBER, '0 %', '0 %'],
        ['polo Norte', 90, JUNE, '40 %', '126 %'],
        ['polo Norte', 90, SEPTEMBER, '0 %', '0 %'],
        ['polo Sul', -90, JUNE, '0 %', '0 %'],
        ['polo Sul', -90, DECEMBER, '40 %', '126 %'],
    ];
    for (const [place, given, turn, light, energy] of cases) {
        const latitude = given === null ? latitudeOf(place) : given;
        const sun = declination(turn, TILT);
        assert.deepEqual([formatPercent(noonLight(latitude, sun)),
            formatPercent(dayEnergy(latitude, sun))], [light, energy], `${place}, P = ${turn}`);
    }
});

test('December\'s sunlight in Porto Alegre is 2,3 times June\'s, in Manaus hardly changes', () => {
    const ratio = (place) => dayEnergy(latitudeOf(place), declination(DECEMBER, TILT)) /
        dayEnergy(latitudeOf(place), declination(JUNE, TILT));
    assert.equal(ratio('Porto Alegre').toFixed(1), '2.3');
    assert.equal(ratio('Manaus').toFixed(1), '1.1');
});

test('the percentage is whole, halves up, never a negative zero', () => {
    assert.deepEqual([0.775, 0.7749, 0, -0, -1e-17, 1.2551].map(percentValue),
        [78, 77, 0, 0, 0, 126]);
    assert.ok(Object.is(percentValue(-1e-17), 0));
    assert.equal(formatPercent(-1e-17), '0 %');
});
