// SPDX-License-Identifier: GPL-3.0-or-later
// The way into the model, beside the frame: what the header says and the
// button that takes the next step, for the page the frame shows, until the
// model has shown once. No DOM here.

import {KEY_ENTER, commandButton} from './keys.js';

const HELP_BUTTON = commandButton('help', 'Ajuda').text;

const STEPS = {
    intro: {
        button: 'Continuar',
        // The introduction leads on at any key but Esc; Enter has no other command.
        code: KEY_ENTER,
        words: 'O modelo começa numa página de introdução: pressione qualquer tecla, ou toque em ' +
            '“Continuar”, para ver a lista de comandos.',
    },
    help: {
        button: 'H — Ver o modelo',
        code: commandButton('help', '').code,
        words: 'Esta é a lista de comandos: pressione H, ou toque em “H — Ver o modelo”, para ' +
            'passar à simulação.',
    },
};

const SEEN = 'Pressione H, ou toque em “' + HELP_BUTTON + '”, para ver a lista de comandos; ' +
    'cada tecla tem também o seu botão.';

// page: the program's page ("intro", "help", "model"); modelShown: whether
// the model has shown since the program started. button: the next step's
// label, or null for none; code: the byte it sends.
export function nextStep(page, modelShown) {
    const step = STEPS[page];
    if (step === undefined || modelShown) {
        return {button: null, code: null, words: page === 'help' && modelShown
            ? 'Esta é a lista de comandos: pressione H, ou toque em “' + HELP_BUTTON +
              '”, para voltar à simulação.'
            : SEEN};
    }
    return step;
}
