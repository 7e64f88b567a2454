// SPDX-License-Identifier: GPL-3.0-or-later
// Which of the page's panels follow the frames: only those in view.
//
// The page hears of every frame the program draws, and an engine restyles,
// paints again and (WebKitGTK, in software) composites again whatever is
// written, even where nobody sees it. So a panel that follows the frames
// does so through a gate on its element: the gate is shut while the element
// is scrolled out of the viewport, hidden or not laid out at all, and then
// nothing of the panel that moves with the frames is written. Its texts
// alone (the day's, and the moment's at most twice a second) may stay
// current out of view: a screen reader reads them wherever the page is
// scrolled, and a text that grew only as it came into view would move what
// follows it, under a pointer on its way to a button below. As the element comes into view the gate
// opens and the panel catches up at once with the program's last frame; it
// also opens for a print, so that the paper shows the last frame too.
//
// Every panel beside the frame takes the same gate, in main.js:
//     const sky = setUpSky(choices, () => program.lastState);
//     const skyInView = shownInView(document.getElementById('sky'), sky,
//                                   () => program.lastState);
//     program.on('frame', (state) => skyInView.show(state));
// A change that a person makes (a choice) may still go to the panel itself:
// it comes once, not with every frame.

// How far beyond the viewport a panel counts as in view already: it is
// brought up to date just before it shows, never a frame after.
const NEAR = '32px 0px';

const gates = new Set();
let printing = false;

function openGate(gate, open) {
    const wasOpen = gate.open;
    gate.open = open;
    if (open && !wasOpen) {
        gate.catchUp();
    }
}

function setPrinting(on) {
    printing = on;
    for (const gate of gates) {
        openGate(gate, gate.inView || printing);
    }
}

if (typeof window !== 'undefined') {
    window.addEventListener('beforeprint', () => setPrinting(true));
    window.addEventListener('afterprint', () => setPrinting(false));
}

// A gate on elements (one, or a list: the panel's parts, wherever they
// stand): gate.open says whether what follows the frames may be written,
// while any of them is in view; catchUp() is called each time it opens.
// Open until the browser first says otherwise, and always where it cannot
// say.
export function viewGate(elements, catchUp) {
    const gate = {open: true, inView: true, catchUp};
    gates.add(gate);
    if (typeof IntersectionObserver === 'function') {
        const seen = new Map();
        const observer = new IntersectionObserver((entries) => {
            for (const entry of entries) {
                seen.set(entry.target, entry.isIntersecting);
            }
            gate.inView = Array.from(seen.values()).some((inView) => inView);
            openGate(gate, gate.inView || printing);
        }, {rootMargin: NEAR});
        for (const element of [].concat(elements)) {
            observer.observe(element);
        }
    }
    return gate;
}

// panel: {show(state)}, and optionally showOutOfView(state), what of it
// stays current out of view (its texts; never what moves with every frame);
// lastState(): the program's last state, or null. Returns the panel as the
// frames should see it: its show(state) writes only while one of elements
// is in view (else only showOutOfView), and the panel is shown the last
// state as soon as one comes into view.
export function shownInView(elements, panel, lastState) {
    const gate = viewGate(elements, () => {
        const state = lastState();
        if (state !== null) {
            panel.show(state);
        }
    });
    return {
        show(state) {
            if (gate.open) {
                panel.show(state);
            } else if (panel.showOutOfView) {
                panel.showOutOfView(state);
            }
        },
    };
}
