// SPDX-License-Identifier: GPL-3.0-or-later
// What the page says about the frame (web/page/frame_description.js): the
// description of each page and of the model with things switched off, and
// what is announced between two states.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {changesBetween, describeFrame} from '../../../web/page/frame_description.js';

const ALL_ON = {
    page: 'model', day: '12', showSun: 1, showEarth: 1, showMoon: 1, showAxis: 1, showMarker: 1,
    showOrbitOrb: 1, showPrecessionOrb: 1, orbitMotion: 1, precessionMotion: 1,
    navigationActive: 0,
};

test('the description of each page', () => {
    // [changes to the state, the description]
    const cases = [
        [{page: 'intro'}, 'Página de introdução, com um texto sobre o modelo.'],
        [{page: 'help'}, 'Página de ajuda, com a lista de comandos.'],
        [{}, 'Simulação, dia 12. Todos os corpos e movimentos estão ligados.'],
        // Navigation mode is no body or motion, so it is never listed.
        [{navigationActive: 1}, 'Simulação, dia 12. Todos os corpos e movimentos estão ligados.'],
        [{showSun: 0, showAxis: 0, precessionMotion: 0},
            'Simulação, dia 12. Desligados: Sol, eixo e equador, precessão do eixo.'],
        [{day: '18446744073709551615', showMarker: 0, showOrbitOrb: 0},
            'Simulação, dia 18446744073709551615. Desligados: marca do Brasil, ' +
            'orbe da translação.'],
    ];
    for (const [changes, description] of cases) {
        assert.equal(describeFrame({...ALL_ON, ...changes}), description, JSON.stringify(changes));
    }
});

test('what is announced between two states', () => {
    // [the state before, the state after, the announcement]
    const cases = [
        [ALL_ON, {...ALL_ON, day: '13'}, ''],
        [{...ALL_ON, page: 'help'}, ALL_ON, 'Simulação.'],
        [ALL_ON, {...ALL_ON, page: 'help'}, 'Página de ajuda.'],
        [ALL_ON, {...ALL_ON, showSun: 0}, 'Sol escondido.'],
        [ALL_ON, {...ALL_ON, navigationActive: 1}, 'Modo de navegação ligado.'],
        // A reset brings everything back at once, and says all of it in order.
        [{...ALL_ON, showSun: 0, orbitMotion: 0, navigationActive: 1}, ALL_ON,
            'Sol mostrado. Translação da Terra ligada. Modo de navegação desligado.'],
    ];
    for (const [before, after, said] of cases) {
        assert.equal(changesBetween(before, after), said);
    }
});
