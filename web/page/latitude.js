// SPDX-License-Identifier: GPL-3.0-or-later
// A latitude typed freely: a decimal number from −90 to 90, with a comma or a
// point, either minus sign (U+2212 or the hyphen-minus), spaces around it.
// Plain string handling, so every engine reads a text the same way.

const MOST_DEGREES = 90;

// A sign, digits, and optionally a comma or point followed by digits; \d is
// the ASCII digits only.
const FORM = /^([-\u2212])?(\d+)(?:[.,](\d+))?$/;

export const MESSAGES = {
    empty: 'Escreva uma latitude: um número de −90 a 90, negativo ao sul do equador ' +
        '(por exemplo, −15,78).',
    form: 'Não foi possível ler essa latitude. Escreva só o número, com vírgula ou ponto, ' +
        'e o sinal de menos ao sul do equador (por exemplo, −15,78).',
    range: 'A latitude vai de −90 (polo Sul) a 90 (polo Norte).',
};

// {ok: true, value} with the latitude in degrees (north positive), or
// {ok: false, reason, message}: reason 'empty', 'form' or 'range'.
export function parseLatitude(text) {
    const trimmed = String(text).trim();
    if (trimmed === '') {
        return refuse('empty');
    }
    const parts = FORM.exec(trimmed);
    if (parts === null) {
        return refuse('form');
    }
    const [, sign, whole, fraction] = parts;
    const size = Number(whole + (fraction === undefined ? '' : '.' + fraction));
    if (size > MOST_DEGREES) {
        return refuse('range');
    }
    // Minus zero is zero.
    const value = sign && size !== 0 ? -size : size;
    return {ok: true, value};
}

function refuse(reason) {
    return {ok: false, reason, message: MESSAGES[reason]};
}

// A latitude as the class types it: a comma, the minus sign.
export function latitudeText(value) {
    return String(value).replace('.', ',').replace('-', '\u2212');
}
