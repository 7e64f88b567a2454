// SPDX-License-Identifier: GPL-3.0-or-later
// The bodies' names over the canvas, shown by the Nomes button: each name at
// the point where the frame draws its body. The program projects it with the
// frame's camera and perspective, in window pixels; the canvas shows the
// window scaled.
import {setHidden} from './dom.js';

const LABELS = [['sun', 'Sol'], ['earth', 'Terra'], ['moon', 'Lua'], ['north', 'Norte']];

// program: the adapter (program.js) that owns the running program.
export function setUpBodyLabels(program) {
    const namesButton = document.getElementById('names');
    const layer = document.createElement('div');
    layer.className = 'body-labels';
    layer.setAttribute('aria-hidden', 'true');
    const labels = {};
    for (const [name, text] of LABELS) {
        const label = document.createElement('span');
        label.className = 'body-label';
        label.dataset.label = name;
        const caption = document.createElement('span');
        caption.textContent = text;
        label.appendChild(caption);
        labels[name] = label;
        layer.appendChild(label);
    }

    // The layer goes with the canvas, which a restart replaces.
    function ensureLayer() {
        const frame = program.canvas;
        if (layer.parentElement !== frame.parentElement) {
            frame.parentElement.appendChild(layer);
        }
        return frame;
    }

    // state: the frame's, or null while no program runs.
    function place(state) {
        const frame = ensureLayer();
        const on = namesButton.getAttribute('aria-pressed') === 'true';
        setHidden(layer, !on || state === null || !program.running);
        if (layer.hidden) {
            return;
        }
        const points = program.labels();
        const box = frame.getBoundingClientRect();
        const parent = frame.parentElement.getBoundingClientRect();
        const scaleX = box.width / state.windowWidth;
        const scaleY = box.height / state.windowHeight;
        const left = box.left - parent.left - frame.parentElement.clientLeft;
        const top = box.top - parent.top - frame.parentElement.clientTop;
        for (const [name] of LABELS) {
            const label = labels[name];
            const point = points && points[name];
            const shown = Boolean(point && point[2]);
            setHidden(label, !shown);
            if (shown) {
                const x = left + point[0] * scaleX;
                const y = top + point[1] * scaleY;
                const transform = 'translate(' + x.toFixed(1) + 'px, ' + y.toFixed(1) + 'px)';
                if (label.style.transform !== transform) {
                    label.style.transform = transform;
                }
            }
        }
    }

    namesButton.addEventListener('click', () => {
        const on = namesButton.getAttribute('aria-pressed') !== 'true';
        namesButton.setAttribute('aria-pressed', String(on));
        place(program.lastState);
    });

    return {place: place};
}
