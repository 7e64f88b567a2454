// SPDX-License-Identifier: GPL-3.0-or-later
// The way into the model (web/page/next_step.js): the next step's button and
// the header's words for each page, before the model has shown and after.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {nextStep} from '../../../web/page/next_step.js';

test('the next step follows the page until the model has shown', () => {
    // [page, model shown, button, byte sent]
    const cases = [
        ['intro', false, 'Continuar', 13],
        ['help', false, 'H — Ver o modelo', 'h'.charCodeAt(0)],
        ['model', false, null, null],
        ['help', true, null, null],
        ['model', true, null, null],
    ];
    for (const [page, shown, button, code] of cases) {
        const step = nextStep(page, shown);
        assert.equal(step.button, button, page + ' ' + shown);
        assert.equal(step.code, code, page + ' ' + shown);
        // The words name the button there is to touch, and the key.
        if (button !== null) {
            assert.ok(step.words.includes('“' + button + '”'), step.words);
        }
    }
});

test("the words after the model has shown name the panel's help button", () => {
    for (const page of ['help', 'model']) {
        const words = nextStep(page, true).words;
        assert.ok(words.includes('“H — Ajuda”'), words);
        assert.match(words, /pressione H\b/i);
    }
    assert.notEqual(nextStep('help', true).words, nextStep('model', true).words);
});
