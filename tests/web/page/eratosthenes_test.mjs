// SPDX-License-Identifier: GPL-3.0-or-later
// Eratóstenes (web/page/eratosthenes.js): the model's shadows give the model's
// Earth, 360 × 111,2 km, on any day and for any pair of places; two classes'
// measurements give their circumference, and what cannot be read or gives
// no difference is refused by the field's name.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {KILOMETRES_PER_DEGREE, NO_SECOND_PLACE, modelReckoning, parseNumber, readMeasurements,
    reckoningReadouts} from '../../../web/page/eratosthenes.js';
import {CITIES, declination} from '../../../web/page/seasons.js';

const TILT = Math.fround(23.7);
const MODEL_EARTH = 360 * KILOMETRES_PER_DEGREE;
const city = (name) => CITIES.find((c) => c.name === name);
const typed = (latitude) => ({name: String(latitude), latitude});
// The Sun's latitude on a day of the orb's turn, as the page reads the state.
const sun = (dayOfTurn) => declination(dayOfTurn, TILT);

test('the model\'s shadows give the model\'s Earth within 0,5 %', () => {
    // [place, other, day of the turn, whether the shadows point opposite ways, arc]
    const cases = [
        // December solstice: Brasília's shadow north, Porto Alegre's south.
        [city('Brasília'), city('Porto Alegre'), 180, true, 14.25],
        // June solstice: both south.
        [city('Brasília'), city('Porto Alegre'), 0, false, 14.25],
        [city('Manaus'), city('Curitiba'), 90, false, 22.33],
        // A latitude where the December Sun stands overhead: no shadow there.
        [city('Salvador'), typed(-TILT), 180, false, TILT - 12.97],
        // A shadow too short to show (0,3 cm) still points away from the Sun.
        [typed(-23.9), city('Porto Alegre'), 180, false, 30.03 - 23.9],
        [typed(-23.5), city('Porto Alegre'), 180, true, 30.03 - 23.5],
        // The equator against a northern city, on the September equinox: the
        // equator's shadow none, the other's south... and on the June
        // solstice, both on the north side of the Sun.
        [city('Macapá'), city('Boa Vista'), 90, false, 2.79],
        [typed(0), city('Boa Vista'), 0, false, 2.82],
        [typed(0), typed(-10), 0, false, 10],
        [typed(60), typed(-60), 90, true, 120],
    ];
    for (const [place, other, day, opposite, arc] of cases) {
        const got = modelReckoning(place, other, sun(day));
        const label = place.name + '/' + other.name + '@' + day;
        assert.equal(got.ok, true, label);
        const r = got.reckoning;
        assert.equal(r.opposite, opposite, label);
        assert.ok(Math.abs(r.arc - arc) < 0.01, label + ': ' + r.arc);
        assert.ok(Math.abs(r.circumference - MODEL_EARTH) / MODEL_EARTH < 0.005, label);
        const readouts = reckoningReadouts(r);
        assert.equal(readouts['eratosthenes-circumference'][0], '40\u00a0032 km', label);
        assert.equal(Number(readouts['eratosthenes-arc'][1]), r.arc, label);
    }
});

test('the model\'s reckoning step by step for Brasília and Porto Alegre in December', () => {
    const got = modelReckoning(city('Brasília'), city('Porto Alegre'), sun(180));
    assert.deepEqual(reckoningReadouts(got.reckoning), {
        'eratosthenes-arc': ['14,25°', String(got.reckoning.arc)],
        'eratosthenes-distance': ['1\u00a0585 km', String(got.reckoning.distance)],
        'eratosthenes-circumference': ['40\u00a0032 km', String(got.reckoning.circumference)],
    });
    const steps = got.reckoning.steps.join(' ');
    for (const text of ['em Brasília, 13,9 cm para o norte', 'em Porto Alegre, 11,1 cm para o sul',
        'arctan(13,9 ÷ 100) = 7,92°', 'os ângulos se somam, 7,92° + 6,33° = 14,25°',
        'de 15,78° S (Brasília) a 30,03° S (Porto Alegre) são 14,25°',
        '14,25° × 111,2 km = 1\u00a0585 km', '360° × 1\u00a0585 km ÷ 14,25° = 40\u00a0032 km']) {
        assert.ok(steps.includes(text), text + ' in ' + steps);
    }
    assert.match(got.meridian, /não estão no mesmo meridiano: a conta usa só a distância norte–sul/);
    assert.match(modelReckoning(city('Brasília'), typed(-40), sun(180)).meridian,
        /A latitude digitada não tem longitude/);
});

test('where the model gives nothing to reckon with, it says why', () => {
    const cases = [
        [city('Brasília'), null, 180, NO_SECOND_PLACE],
        [city('Brasília'), typed(-15.78), 180, 'estão na mesma latitude'],
        [city('Brasília'), typed(-90), 180, 'No polo'],
        // Polar night at noon at 80° N on the December solstice.
        [city('Brasília'), typed(80), 180, 'não fica acima do horizonte'],
    ];
    for (const [place, other, day, note] of cases) {
        const got = modelReckoning(place, other, sun(day));
        assert.equal(got.ok, false, note);
        assert.ok(got.note.includes(note), got.note);
    }
    assert.deepEqual(reckoningReadouts(null)['eratosthenes-arc'], ['—', '']);
});

const GOOD = {stick1: '100', shadow1: '13,9', side1: 'norte', stick2: '150', shadow2: '16.6',
    side2: 'sul', distance: '1585'};

test('two classes\' measurements', () => {
    // [changes to GOOD, second place or null, from the place, arc, circumference]
    const cases = [
        // 7,92° + 6,31°.
        [{}, null, false, 14.228, 40103],
        // A shadow of 0 needs no side: the Sun overhead at the first school.
        [{shadow1: '0', side1: ''}, null, false, 6.315, 90356],
        // Same side: the difference, 26,57° − 6,31°.
        [{side1: 'sul', shadow1: '50'}, null, false, 20.25, 28178],
        [{distance: '1 585,5'}, null, false, 14.228, 40115],
        // The distance from the cities' latitudes: the second school's city.
        [{distance: 'ignored'}, city('Porto Alegre'), true, 14.228, 40093],
    ];
    for (const [changes, second, fromPlace, arc, total] of cases) {
        const got = readMeasurements(Object.assign({}, GOOD, changes), city('Brasília'), second,
            fromPlace);
        assert.equal(got.ok, true, JSON.stringify(changes) + ' ' + got.message);
        assert.ok(Math.abs(got.reckoning.arc - arc) < 0.01, String(got.reckoning.arc));
        assert.ok(Math.abs(got.reckoning.circumference - total) < 5,
            String(got.reckoning.circumference));
    }
    const good = readMeasurements(GOOD, city('Brasília'), null, false);
    assert.equal(good.reckoning.earth,
        '0,3 % acima dos cerca de 40\u00a0000 km da Terra de verdade');
    assert.equal(good.reckoning.steps[0], 'A sombra ao meio-dia solar: na nossa escola, 13,9 cm ' +
        'para o norte (vara de 100 cm); na outra escola, 16,6 cm para o sul (vara de 150 cm).');
});

test('each refusal names its field', () => {
    // [changes to GOOD, second place, from the place, field, words of the note]
    const NEGATIVE = 'o número não pode ser negativo';
    const cases = [
        [{stick1: ''}, null, false, 'stick-1', 'Altura da vara na nossa escola: escreva um número'],
        [{stick1: 'cem'}, null, false, 'stick-1', 'não foi possível ler'],
        [{stick1: '0'}, null, false, 'stick-1', 'maior que zero'],
        [{stick2: '-1'}, null, false, 'stick-2', 'Altura da vara na outra escola: ' + NEGATIVE],
        [{shadow1: '−3'}, null, false, 'shadow-1', 'Sombra na nossa escola: ' + NEGATIVE],
        [{shadow2: '1,2,3'}, null, false, 'shadow-2', 'não foi possível ler'],
        [{side2: ''}, null, false, 'side-2',
            'Para onde aponta a sombra na outra escola: escolha norte ou sul'],
        // Equal angles on one side: no difference, even from other sticks.
        [{shadow1: '8,3', stick1: '75', side1: 'sul'}, null, false, 'shadow-2', 'não há diferença'],
        [{shadow1: '0', shadow2: '0'}, null, false, 'shadow-2', 'não há diferença'],
        [{distance: ''}, null, false, 'distance', 'Distância norte–sul: escreva um número'],
        [{distance: 'mil km'}, null, false, 'distance', 'não foi possível ler'],
        [{distance: '1.585'}, null, false, 'distance', 'ponto separa os milhares'],
        [{distance: '0'}, null, false, 'distance', 'maior que zero'],
        [{}, null, true, 'place', 'Cidade da outra escola: escolha uma cidade'],
        [{}, city('Brasília'), true, 'place', 'latitude diferente'],
    ];
    for (const [changes, second, fromPlace, field, words] of cases) {
        const got = readMeasurements(Object.assign({}, GOOD, changes), city('Brasília'), second,
            fromPlace);
        assert.equal(got.ok, false, JSON.stringify(changes));
        assert.equal(got.field, field, JSON.stringify(changes));
        assert.ok(got.message.includes(words), got.message);
    }
});

test('numbers as a Brazilian types them', () => {
    const cases = [['1,5', 1.5], ['1.5', 1.5], [' 12 ', 12], ['0', 0], ['−0', 0], ['1 585', 1585],
        ['1\u00a0585,5', 1585.5]];
    for (const [text, value] of cases) {
        assert.deepEqual(parseNumber(text), {ok: true, value}, text);
    }
    for (const [text, reason] of [['', 'empty'], ['1,', 'form'], ['1e3', 'form'], ['١', 'form'],
        ['-2', 'negative'], ['12 34', 'form']]) {
        assert.equal(parseNumber(text).reason, reason, text);
    }
    assert.equal(parseNumber('1.585', {distance: true}).reason, 'grouping');
    assert.deepEqual(parseNumber('1.5', {distance: true}), {ok: true, value: 1.5});
});
