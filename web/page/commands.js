// SPDX-License-Identifier: GPL-3.0-or-later
// The command buttons under the frame: each shows its key and sends the
// program its byte (the keys and their names are keys.js's), usable exactly
// while the program runs; the marker's button says why it shows nothing
// while the axis is hidden.
import {setAttribute, setHidden} from './dom.js';
import {commandButton} from './keys.js';

// program: the adapter (program.js) that owns the running program.
export function setUpCommands(program) {
    const buttons = Array.from(document.querySelectorAll('#commands button[data-command]'));
    const markerButton = document.querySelector('#commands button[data-command="marker"]');
    const markerHint = document.getElementById('marker-hint');
    for (const button of buttons) {
        const shown = commandButton(button.dataset.command, button.textContent.trim());
        button.textContent = shown.text;
        button.setAttribute('aria-keyshortcuts', shown.shortcut);
        button.dataset.key = String(shown.code);
    }

    function onButton(event) {
        // A press by mouse or touch hands the keyboard back to the model, so
        // that Space or Enter next reach the program, not this button again.
        // A press from the keyboard (detail 0) leaves the focus where it is.
        if (event.detail > 0 && program.running) {
            program.canvas.focus({preventScroll: true});
        }
        program.key(Number(event.currentTarget.dataset.key));
    }

    function setEnabled(enabled) {
        for (const button of buttons) {
            button.disabled = !enabled;
        }
    }

    for (const button of buttons) {
        button.addEventListener('click', onButton);
    }
    program.onRunning(setEnabled);

    return {
        // A frame's state, or null once no program runs.
        show(state) {
            const markerUnseen = state !== null && !state.showAxis;
            setHidden(markerHint, !markerUnseen);
            setAttribute(markerButton, 'aria-describedby', markerUnseen ? markerHint.id : null);
        },
    };
}
