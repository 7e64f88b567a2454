// SPDX-License-Identifier: GPL-3.0-or-later
// The page's keys (web/page/keys.js): the byte a key press gives the program,
// which presses are the browser's shortcuts, and how each command's button
// shows and sends its key.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {COMMAND_KEYS, PRESSED, TYPED, commandButton, controlKeepsKey, controlKind, isShortcut,
    keyByte, keyCode} from '../../../web/page/keys.js';

test('the byte of a key press', () => {
    // [the event's key, composing, the byte or null]
    const cases = [
        ['k', false, 107], ['K', false, 75], ['>', false, 62], [' ', false, 32],
        ['Escape', false, 27], ['Enter', false, 13], ['Backspace', false, 8],
        ['é', false, 233], ['ÿ', false, 255],
        // Beyond ISO 8859-1, named keys that type nothing, dead keys, composition.
        ['€', false, null], ['ArrowLeft', false, null], ['F5', false, null], ['Dead', false, null],
        ['Tab', false, null], ['k', true, null], ['😀', false, null],
    ];
    for (const [key, isComposing, byte] of cases) {
        assert.equal(keyByte({key, isComposing}), byte, key);
    }
});

test('shortcuts are Ctrl, Alt and Meta, but not AltGr', () => {
    const altGr = (name) => name === 'AltGraph';
    const none = () => false;
    // [ctrl, alt, meta, the modifier state, a shortcut]
    const cases = [
        [false, false, false, none, false], [true, false, false, none, true],
        [false, true, false, none, true], [false, false, true, none, true],
        [true, true, false, altGr, false], [true, true, false, none, true],
    ];
    for (const [ctrlKey, altKey, metaKey, getModifierState, shortcut] of cases) {
        assert.equal(isShortcut({ctrlKey, altKey, metaKey, getModifierState}), shortcut,
            JSON.stringify([ctrlKey, altKey, metaKey, getModifierState === altGr]));
    }
    assert.equal(isShortcut({ctrlKey: true}), true, 'an event with no modifier state');
});

test('each button shows its key, names it and sends its byte', () => {
    assert.deepEqual(commandButton('sun', 'Sol'), {text: 'K — Sol', shortcut: 'K', code: 107});
    assert.deepEqual(commandButton('navigation', 'Modo de navegação'),
        {text: 'Espaço — Modo de navegação', shortcut: 'Space', code: 32});
    assert.deepEqual(commandButton('end', 'Encerrar o programa'),
        {text: 'Esc — Encerrar o programa', shortcut: 'Escape', code: 27});
    assert.deepEqual(commandButton('faster', 'Mais rápido'),
        {text: '> — Mais rápido', shortcut: '>', code: 62});
    assert.equal(keyCode('precessionMotion'), 'g'.charCodeAt(0));
    assert.throws(() => commandButton('fly', 'Voar'));
    assert.throws(() => keyCode('toString'));
});

test('no two commands share a key, and each key is one byte the program takes', () => {
    const keys = Object.values(COMMAND_KEYS);
    assert.equal(new Set(keys).size, keys.length);
    for (const key of keys) {
        assert.equal(keyByte({key: key === '\x1b' ? 'Escape' : key}), key.charCodeAt(0), key);
    }
});

test('which controls keep which keys from the program', () => {
    // [the focused element, its kind]
    const elements = [
        [{tagName: 'INPUT', type: 'text'}, TYPED], [{tagName: 'INPUT', type: 'number'}, TYPED],
        [{tagName: 'input', type: 'search'}, TYPED], [{tagName: 'SELECT'}, TYPED],
        [{tagName: 'TEXTAREA'}, TYPED], [{tagName: 'DIV', isContentEditable: true}, TYPED],
        [{tagName: 'INPUT', type: 'submit'}, PRESSED],
        [{tagName: 'INPUT', type: 'checkbox'}, PRESSED],
        [{tagName: 'BUTTON', type: 'submit'}, PRESSED], [{tagName: 'SUMMARY'}, PRESSED],
        [{tagName: 'A', href: 'file:///x.html#notes'}, PRESSED],
        // A link with no address, the frame, the page itself, nothing.
        [{tagName: 'A', href: ''}, null], [{tagName: 'CANVAS'}, null], [{tagName: 'BODY'}, null],
        [{tagName: 'DIV', isContentEditable: false}, null], [null, null], [{}, null],
    ];
    for (const [element, kind] of elements) {
        assert.equal(controlKind(element), kind, JSON.stringify(element));
    }
    // [the event's key, kept by a field or a list, kept by a button or a summary]
    const keys = [
        ['p', true, false], [' ', true, true], ['Enter', true, true], ['Escape', true, false],
        ['Backspace', true, false], ['ArrowLeft', true, false], ['Unidentified', true, false],
        ['Process', true, false],
    ];
    for (const [key, typed, pressed] of keys) {
        assert.equal(controlKeepsKey(TYPED, {key}), typed, key);
        assert.equal(controlKeepsKey(PRESSED, {key}), pressed, key);
        assert.equal(controlKeepsKey(null, {key}), false, key);
    }
});
