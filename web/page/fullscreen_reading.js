// SPDX-License-Identifier: GPL-3.0-or-later
// What full screen decides, apart from the browser: the button's words, and
// whether an Esc was the press that made the browser leave full screen by
// itself. No DOM here; fullscreen.js asks the browser.

// An Esc that reaches the page this soon after the browser itself left full
// screen was that same press.
const ESCAPE_GRACE_MS = 300;

export function buttonText(expanded) {
    return expanded ? 'Sair da tela cheia' : 'Tela cheia';
}

// Times in the events' own milliseconds; leftAt -Infinity before any leaving.
export function isLeavingEscape(escapeAt, leftAt) {
    return escapeAt - leftAt < ESCAPE_GRACE_MS;
}
