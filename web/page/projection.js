// SPDX-License-Identifier: GPL-3.0-or-later
// Projector mode ("Modo de projeção"): the page set for the back of a
// classroom, the lesson's readouts and labels larger and the touch keys
// hidden; the keyboard works as ever. Its styles are the .projection rules.

export function setUpProjection() {
    const page = document.getElementById('page');
    const button = document.getElementById('projection');
    const listeners = [];

    function set(on) {
        on = Boolean(on);
        if (page.classList.contains('projection') === on) {
            return;
        }
        page.classList.toggle('projection', on);
        button.setAttribute('aria-pressed', String(on));
        for (const listener of listeners) {
            listener();
        }
    }

    button.addEventListener('click', () => set(!page.classList.contains('projection')));
    return {
        get: () => page.classList.contains('projection'),
        set: set,
        // listener(): after every change, from the button or from set().
        onChange(listener) {
            listeners.push(listener);
        },
    };
}
