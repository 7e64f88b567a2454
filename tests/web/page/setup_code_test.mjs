// SPDX-License-Identifier: GPL-3.0-or-later
// The class's setup as text (web/page/setup_code.js): a setup read back as it
// was written, hostile codes and stored texts read field by field, the rest
// left to the defaults.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {MOST_ROWS, STORAGE_KEY, readSetupCode, readStored, readStoredMeasurements, setupCode,
    storedText}
    from '../../../web/page/setup_code.js';
import {NO_PLACE, TYPED} from '../../../web/page/choices.js';

const CITIES = ['Brasília', 'Porto Alegre', 'Manaus', 'Boa Vista'];
const COLUMNS = 3;

test('a setup reads back as it was written, from a code, a fragment or a link', () => {
    const setups = [
        {city: 'Porto Alegre', compared: 'Manaus', dayOfTurn: 180, projection: true},
        {city: 'Brasília', compared: TYPED, latitude: -33.5, dayOfTurn: 0, projection: false},
        {city: 'Boa Vista', compared: NO_PLACE, latitude: 90},
        {city: 'Manaus', facing: 'sul'}, {facing: 'norte'},
        {},
    ];
    for (const setup of setups) {
        const code = setupCode(setup);
        for (const text of [code, '#' + code, 'file:///home/prof/giraceu.html#' + code]) {
            assert.deepEqual(readSetupCode(text, CITIES), setup, text);
        }
    }
    // The key is the page's own, with the version.
    assert.match(STORAGE_KEY, /^io\.github\.giraceu\.aula\.v\d+$/);
});

test('each field that does not read is left out, the others kept', () => {
    const good = 'v=1&cidade=Manaus&dia=90';
    // [the code, what reads]
    const cases = [
        [good + '&cidade=Atlântida', {city: 'Manaus', dayOfTurn: 90}],
        ['v=1&cidade=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E&dia=90', {dayOfTurn: 90}],
        ['v=1&cidade=<script>alert(1)</script>&projecao=1', {projection: true}],
        ['v=1&cidade=Manaus&dia=360', {city: 'Manaus'}],
        ['v=1&dia=-1', {}], ['v=1&dia=1e2', {}], ['v=1&dia=12.5', {}], ['v=1&dia=0x10', {}],
        ['v=1&dia=' + '9'.repeat(400), {}],
        ['v=1&latitude=91', {}], ['v=1&latitude=NaN', {}], ['v=1&latitude=-15,78', {latitude: -15.78}],
        ['v=1&comparar=Manaus&latitude=Infinity', {compared: 'Manaus'}],
        ['v=1&comparar=constructor&projecao=true', {}],
        ['v=1&__proto__=x&cidade=Manaus', {city: 'Manaus'}],
        ['v=1&cidade=%E0%A4%A&dia=7', {dayOfTurn: 7}],
        ['v=1&olhar=sul', {facing: 'sul'}], ['v=1&olhar=leste', {}], ['v=1&olhar=Sul', {}],
        ['v=1&olhar=', {}],
        // The first of two values counts.
        ['v=1&dia=5&dia=400', {dayOfTurn: 5}],
        // Another version, or none, is ignored whole.
        ['v=2&cidade=Manaus', {}], ['cidade=Manaus', {}], ['', {}], ['#', {}],
        ['javascript:alert(1)', {}],
        [good + '&x=' + 'a'.repeat(3000), {}],
    ];
    for (const [code, expected] of cases) {
        const read = readSetupCode(code, CITIES);
        assert.deepEqual(read, expected, code.slice(0, 80));
        assert.equal(Object.getPrototypeOf(read), Object.prototype);
    }
    for (const hostile of [null, undefined, 42, {}, ['v=1']]) {
        assert.deepEqual(readSetupCode(hostile, CITIES), {});
    }
});

test('the stored text: the setup and the rows that read, row by row', () => {
    const rows = [['1', '≈ 21 de junho', 'Brasília'], ['90', '≈ 22 de setembro', '<b>x</b>']];
    const text = storedText({city: 'Manaus', projection: true}, rows);
    assert.deepEqual(readStored(text, CITIES, COLUMNS),
        {setup: {city: 'Manaus', projection: true}, records: rows});
    // [the text, what reads]
    const kept = (records, setup = 'v=1&cidade=Manaus') =>
        JSON.stringify({version: 1, setup: setup, records: records});
    const cases = [
        ['{', {setup: {}, records: []}],
        ['null', {setup: {}, records: []}],
        ['[]', {setup: {}, records: []}],
        [JSON.stringify({version: 2, setup: 'v=1&cidade=Manaus'}), {setup: {}, records: []}],
        [kept([['a', 'b', 'c'], ['a', 'b'], ['a', 'b', 3], 'abc', null, ['a', 'b', {}],
            ['a', 'b', 'c'.repeat(1000)], ['x', 'y', 'z']]),
        {setup: {city: 'Manaus'}, records: [['a', 'b', 'c'], ['x', 'y', 'z']]}],
        [kept('rows', 42), {setup: {}, records: []}],
        [kept(undefined, 'v=1&cidade=Atlântida&dia=3'), {setup: {dayOfTurn: 3}, records: []}],
    ];
    for (const [stored, expected] of cases) {
        assert.deepEqual(readStored(stored, CITIES, COLUMNS), expected, stored.slice(0, 80));
    }
    assert.deepEqual(readStored(null, CITIES, COLUMNS), {setup: {}, records: []});
    // The newest rows, up to the most kept.
    const many = Array.from({length: MOST_ROWS + 5}, (_, i) => [String(i), 'b', 'c']);
    const read = readStored(storedText({}, many), CITIES, COLUMNS).records;
    assert.equal(read.length, MOST_ROWS);
    assert.deepEqual(read[0], ['5', 'b', 'c']);
});

test('the measurements typed in a form, kept as typed, field by field', () => {
    const fields = ['stick1', 'shadow1', 'side1'];
    const typed = {stick1: '100', shadow1: '13,9 cm?', side1: 'norte'};
    const text = storedText({city: 'Manaus'}, [], typed);
    assert.deepEqual(readStoredMeasurements(text, fields), typed);
    assert.deepEqual(readStored(text, CITIES, COLUMNS), {setup: {city: 'Manaus'}, records: []});
    const kept = (measurements, version = 1) =>
        JSON.stringify({version, setup: '', records: [], measurements});
    // [the text, what reads]
    const cases = [
        [kept({stick1: '1', shadow1: 2, side1: null, other: 'x'}), {stick1: '1'}],
        [kept({stick1: 'x'.repeat(1000), side1: 'sul'}), {side1: 'sul'}],
        [kept(['100']), {}],
        [kept('100'), {}],
        [kept({stick1: '1'}, 2), {}],
        [JSON.stringify({version: 1, measurements: Object.create(null)}), {}],
        ['{', {}],
        [null, {}],
        [storedText({}, []), {}],
    ];
    for (const [stored, expected] of cases) {
        const read = readStoredMeasurements(stored, fields);
        assert.deepEqual(read, expected, String(stored).slice(0, 80));
        assert.equal(Object.getPrototypeOf(read), Object.prototype);
    }
    // A name the object inherits is not a measurement kept.
    assert.deepEqual(readStoredMeasurements(kept({}), ['toString', 'constructor']), {});
});
