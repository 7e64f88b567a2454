// SPDX-License-Identifier: GPL-3.0-or-later
// The program's keys as the page names them, written once: each command's
// key, how a button shows it and names it for assistive technology, and
// which byte a key press gives the program. No DOM here.

// Each command of the program's help page and the character that types it.
export const COMMAND_KEYS = {
    navigation: ' ', forward: 'w', left: 'a', back: 's', right: 'd',
    faster: '>', slower: '<', stop: '?',
    reset: 'r', help: 'h',
    orbitMotion: 'f', precessionMotion: 'g',
    sun: 'k', earth: 't', axis: 'e', moon: 'l', orbitOrb: 'o', precessionOrb: 'p', marker: 'b',
    moreDetail: '+', lessDetail: '-',
    end: '\x1b',
};

export const KEY_ESC = 27;
export const KEY_ENTER = 13;
export const KEY_SPACE = 32;
export const KEY_BACKSPACE = 8;
// The program's keys are ISO 8859-1 bytes.
const HIGHEST_KEY = 255;
const NAMED_KEYS = {Escape: KEY_ESC, Enter: KEY_ENTER, Backspace: KEY_BACKSPACE};

// How a button writes a key ("Espaço", "Esc", letters in capitals), and the
// key's name in aria-keyshortcuts.
const SHOWN_AS = {' ': 'Espaço', '\x1b': 'Esc'};
const SHORTCUT_NAMES = {' ': 'Space', '\x1b': 'Escape'};

export function keyCode(command) {
    if (!Object.prototype.hasOwnProperty.call(COMMAND_KEYS, command)) {
        throw new Error('no key for the command ' + command);
    }
    return COMMAND_KEYS[command].charCodeAt(0);
}

// A command button's text, its shortcut name and the byte it sends.
export function commandButton(command, name) {
    const key = COMMAND_KEYS[command];
    if (key === undefined) {
        throw new Error('no key for the command ' + command);
    }
    return {
        text: (SHOWN_AS[key] || key.toUpperCase()) + ' — ' + name,
        shortcut: SHORTCUT_NAMES[key] || key.toUpperCase(),
        code: key.charCodeAt(0),
    };
}

// The byte a key press gives the program, or null for keys it never sees
// (arrows, function keys, dead keys, composition). event: a KeyboardEvent
// or anything with its key and isComposing.
export function keyByte(event) {
    if (event.isComposing) {
        return null;
    }
    if (Object.prototype.hasOwnProperty.call(NAMED_KEYS, event.key)) {
        return NAMED_KEYS[event.key];
    }
    const characters = Array.from(event.key);
    if (characters.length !== 1) {
        return null;
    }
    const code = characters[0].codePointAt(0);
    return code >= 1 && code <= HIGHEST_KEY ? code : null;
}

// The page's own controls that keep keys from the program while they have
// the focus: what is typed into takes every key (typing, editing, Enter,
// a list's type-ahead, Esc, composition); what is pressed takes Enter and
// Space, which press or open it. Everything else leaves keys to the program.
export const TYPED = 'typed';
export const PRESSED = 'pressed';
const PRESSED_TAGS = new Set(['BUTTON', 'SUMMARY']);
const TYPED_TAGS = new Set(['SELECT', 'TEXTAREA']);
// Inputs that are pressed rather than typed into.
const PRESSED_INPUTS = new Set(['button', 'submit', 'reset', 'image', 'checkbox', 'radio']);
const PRESSING_KEYS = new Set(['Enter', ' ']);

// Which kind of control an element is: TYPED, PRESSED or null. element: a
// DOM element or anything with its tagName, type, href and isContentEditable.
export function controlKind(element) {
    if (!element || typeof element.tagName !== 'string') {
        return null;
    }
    const tag = element.tagName.toUpperCase();
    if (element.isContentEditable || TYPED_TAGS.has(tag)) {
        return TYPED;
    }
    if (tag === 'INPUT') {
        return PRESSED_INPUTS.has(String(element.type).toLowerCase()) ? PRESSED : TYPED;
    }
    if (PRESSED_TAGS.has(tag) || (tag === 'A' && Boolean(element.href))) {
        return PRESSED;
    }
    return null;
}

// Whether a focused control of that kind keeps the key from the program.
// event: a KeyboardEvent or anything with its key.
export function controlKeepsKey(kind, event) {
    if (kind === TYPED) {
        return true;
    }
    return kind === PRESSED && PRESSING_KEYS.has(event.key);
}

// Ctrl, Alt or Meta make a browser or system shortcut; AltGr (reported as
// Ctrl+Alt on some systems) only chooses a character.
export function isShortcut(event) {
    if (event.getModifierState && event.getModifierState('AltGraph')) {
        return false;
    }
    return Boolean(event.ctrlKey || event.altKey || event.metaKey);
}
