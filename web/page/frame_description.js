// SPDX-License-Identifier: GPL-3.0-or-later
// What the page says about the frame for a screen reader, from the program's
// own state: the frame's description (the page shown and, in the model, the
// day and what is off) and the announcement of a change between two states
// (of the page or of a toggle, never the passing days). No DOM here.

const PAGE_DESCRIPTIONS = {
    intro: 'Página de introdução, com um texto sobre o modelo.',
    help: 'Página de ajuda, com a lista de comandos.',
    model: 'Simulação',
};
const PAGE_ANNOUNCEMENTS = {
    intro: 'Página de introdução.',
    help: 'Página de ajuda.',
    model: 'Simulação.',
};
// Each toggle: its field, its name when listed as off, and what is said
// when it is switched on and off.
const TOGGLES = [
    ['showSun', 'Sol', 'Sol mostrado.', 'Sol escondido.'],
    ['showEarth', 'Terra', 'Terra mostrada.', 'Terra escondida.'],
    ['showMoon', 'Lua', 'Lua mostrada.', 'Lua escondida.'],
    ['showAxis', 'eixo e equador', 'Eixo e equador mostrados.', 'Eixo e equador escondidos.'],
    ['showMarker', 'marca do Brasil', 'Marca do Brasil ligada.', 'Marca do Brasil desligada.'],
    ['showOrbitOrb', 'orbe da translação', 'Orbe da translação mostrado.',
        'Orbe da translação escondido.'],
    ['showPrecessionOrb', 'orbe da precessão', 'Orbe da precessão mostrado.',
        'Orbe da precessão escondido.'],
    ['orbitMotion', 'translação da Terra', 'Translação da Terra ligada.',
        'Translação da Terra desligada.'],
    ['precessionMotion', 'precessão do eixo', 'Precessão do eixo ligada.',
        'Precessão do eixo desligada.'],
    ['navigationActive', null, 'Modo de navegação ligado.', 'Modo de navegação desligado.'],
];

export function describeFrame(state) {
    if (state.page !== 'model') {
        return PAGE_DESCRIPTIONS[state.page] || '';
    }
    const off = TOGGLES.filter((t) => t[1] !== null && !state[t[0]]).map((t) => t[1]);
    const day = PAGE_DESCRIPTIONS.model + ', dia ' + state.day + '.';
    return off.length === 0 ? day + ' Todos os corpos e movimentos estão ligados.'
        : day + ' Desligados: ' + off.join(', ') + '.';
}

// What is announced going from one state to the next: '' for no change.
export function changesBetween(before, after) {
    const said = [];
    if (before.page !== after.page) {
        said.push(PAGE_ANNOUNCEMENTS[after.page] || '');
    }
    for (const [field, , on, off] of TOGGLES) {
        if (Boolean(before[field]) !== Boolean(after[field])) {
            said.push(after[field] ? on : off);
        }
    }
    return said.join(' ');
}
