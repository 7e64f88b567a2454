// SPDX-License-Identifier: GPL-3.0-or-later
// Projector mode ("Modo de projeção"): the page set for the back of a
// classroom, the lesson's readouts and labels larger and the touch keys
// hidden; the keyboard works as ever. Its styles are the .projection rules.

// onChange(on) follows every change, from the button or from set().
export function setUpProjection(onChange = () => {}) {
    const page = document.getElementById('page');
    const button = document.getElementById('projection');

    function set(on) {
        on = Boolean(on);
        if (page.classList.contains('projection') === on) {
            return;
        }
        page.classList.toggle('projection', on);
        button.setAttribute('aria-pressed', String(on));
        onChange(on);
    }

    button.addEventListener('click', () => set(!page.classList.contains('projection')));
    return {
        get: () => page.classList.contains('projection'),
        set: set,
    };
}
