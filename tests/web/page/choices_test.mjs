// SPDX-License-Identifier: GPL-3.0-or-later
// The class's choices (web/page/choices.js): what each choice accepts, what
// it refuses, and that a change raises its one event and nothing else does.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {NO_PLACE, TYPED, createChoices} from '../../../web/page/choices.js';

// The choices after each step, with the events each step raised.
function run(steps) {
    const choices = createChoices();
    let events = 0;
    choices.onChange(() => {
        events += 1;
    });
    return steps.map(([method, value]) => {
        events = 0;
        const answer = choices[method](value);
        return {answer: answer, events: events, city: choices.city.name,
            compared: choices.comparedChoice, place: choices.comparedPlace,
            refused: choices.typedRefused};
    });
}

test('each choice is checked and a change raises one event', () => {
    // [step, what it answers, events, city, the list's choice, the place compared]
    const cases = [
        [['chooseCity', 'Manaus'], true, 1, 'Manaus', NO_PLACE, null],
        [['chooseCity', 'Manaus'], true, 0, 'Manaus', NO_PLACE, null],
        [['chooseCity', 'Atlântida'], false, 0, 'Manaus', NO_PLACE, null],
        [['chooseCompared', 'Porto Alegre'], true, 1, 'Manaus', 'Porto Alegre',
            {name: 'Porto Alegre', latitude: -30.03}],
        [['chooseCompared', 'Lisboa'], false, 0, 'Manaus', 'Porto Alegre',
            {name: 'Porto Alegre', latitude: -30.03}],
        // The typed latitude chosen before any was typed: no place yet.
        [['chooseCompared', TYPED], true, 1, 'Manaus', TYPED, null],
        // The first refusal is news: the readouts then say whose they are.
        [['typeLatitude', '91'], {ok: false, reason: 'range'}, 1, 'Manaus', TYPED, null],
        [['typeLatitude', 'abc'], {ok: false, reason: 'form'}, 0, 'Manaus', TYPED, null],
        [['typeLatitude', ''], {ok: false, reason: 'empty'}, 0, 'Manaus', TYPED, null],
        [['typeLatitude', '−15,5'], {ok: true, value: -15.5}, 1, 'Manaus', TYPED,
            {name: '15,5° S', latitude: -15.5}],
        [['typeLatitude', '-15.5'], {ok: true, value: -15.5}, 0, 'Manaus', TYPED,
            {name: '15,5° S', latitude: -15.5}],
        [['chooseCompared', NO_PLACE], true, 1, 'Manaus', NO_PLACE, null],
        // A latitude typed while no place is compared makes it the place.
        [['typeLatitude', '10'], {ok: true, value: 10}, 1, 'Manaus', TYPED,
            {name: '10,0° N', latitude: 10}],
        [['chooseCompared', 'Natal'], true, 1, 'Manaus', 'Natal', {name: 'Natal', latitude: -5.79}],
        // The latitude typed before is kept for the list's entry.
        [['chooseCompared', TYPED], true, 1, 'Manaus', TYPED, {name: '10,0° N', latitude: 10}],
    ];
    const after = run(cases.map((c) => c[0]));
    cases.forEach(([[method, value], answer, events, city, compared, place], i) => {
        const got = after[i];
        const shownAnswer = typeof answer === 'object'
            ? Object.fromEntries(Object.keys(answer).map((k) => [k, got.answer[k]])) : got.answer;
        assert.deepEqual([shownAnswer, got.events, got.city, got.compared, got.place],
            [answer, events, city, compared, place], `${i}: ${method}(${value})`);
    });
});

test('the class starts with its city and no place compared', () => {
    assert.equal(createChoices().city.name, 'Brasília');
    assert.equal(createChoices('Recife').city.name, 'Recife');
    // A name that is no city falls back to the first.
    assert.equal(createChoices('Lisboa').city.name, 'Aracaju');
    assert.equal(createChoices().comparedPlace, null);
});

test('a refused latitude is told until one reads, and the last one read stays', () => {
    const choices = createChoices();
    choices.typeLatitude('−20');
    const told = [];
    for (const text of ['x', '95', '12,5']) {
        choices.typeLatitude(text);
        told.push([choices.typedRefused, choices.comparedPlace.latitude]);
    }
    assert.deepEqual(told, [[true, -20], [true, -20], [false, 12.5]]);
});

test('the date chosen: a typed one that exists, or one reached by a day\'s step', () => {
    const choices = createChoices();
    let events = 0;
    choices.onChange(() => {
        events += 1;
    });
    assert.equal(choices.date, null);
    // [typed, whether it is a date, the date kept after it, events]
    const cases = [
        ['11/02', true, {day: 11, month: 2}, 1], ['11/2', true, {day: 11, month: 2}, 0],
        ['31/02', false, {day: 11, month: 2}, 0], ['abc', false, {day: 11, month: 2}, 0],
        ['29/02', true, {day: 29, month: 2}, 1],
    ];
    for (const [typed, ok, kept, raised] of cases) {
        events = 0;
        assert.equal(choices.typeDate(typed).ok, ok, typed);
        assert.deepEqual(choices.date, kept, typed);
        assert.equal(events, raised, typed);
    }
    choices.chooseDate({day: 1, month: 3});
    assert.deepEqual(choices.date, {day: 1, month: 3});
    assert.equal(choices.city.name, 'Brasília');
});

test('the way the horizon faces: the hemisphere\'s, turned, and a new city\'s own', () => {
    const choices = createChoices('Brasília');
    let events = 0;
    choices.onChange(() => {
        events += 1;
    });
    // [step, value, answer, events, facing, facing chosen]
    const cases = [
        [null, null, null, 0, 'norte', null],
        ['chooseFacing', 'leste', false, 0, 'norte', null],
        ['chooseFacing', 'norte', true, 0, 'norte', null],
        ['chooseFacing', 'sul', true, 1, 'sul', 'sul'],
        ['chooseFacing', 'sul', true, 0, 'sul', 'sul'],
        // The same city again keeps the way turned; another brings its own.
        ['chooseCity', 'Brasília', true, 0, 'sul', 'sul'],
        ['chooseCity', 'Porto Alegre', true, 1, 'norte', null],
        // Boa Vista and Macapá, north of the equator, face south.
        ['chooseCity', 'Boa Vista', true, 1, 'sul', null],
        ['chooseFacing', 'norte', true, 1, 'norte', 'norte'],
        ['chooseCity', 'Macapá', true, 1, 'sul', null],
        ['chooseFacing', 'sul', true, 0, 'sul', null],
    ];
    for (const [method, value, answer, count, facing, chosen] of cases) {
        events = 0;
        const got = method === null ? null : choices[method](value);
        assert.deepEqual([got, events, choices.facing, choices.facingChosen],
            [answer, count, facing, chosen], `${method}(${value})`);
    }
});
