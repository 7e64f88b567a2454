// SPDX-License-Identifier: GPL-3.0-or-later
// Writes to the page only what changed. The page follows every frame the
// program draws, and the engines restyle (WebKit also repaints) an element
// whose attribute or text is set, even to the value it had.

export function setHidden(element, hidden) {
    if (element.hidden !== hidden) {
        element.hidden = hidden;
    }
}

export function setText(element, text) {
    if (element.textContent !== text) {
        element.textContent = text;
    }
}

// Says the text in a live region, even the same text again; '' says nothing.
export function announce(region, text) {
    if (text !== '') {
        region.textContent = text;
    }
}

// A readout: its text, and its value for machines in data-value.
export function setReadout(element, text, value) {
    setText(element, text);
    setAttribute(element, 'data-value', String(value));
}

// A writer of the readouts by name (their data-readout), each looked up
// once, the first time it is written.
export function readoutWriter(root = document) {
    const elements = new Map();
    return (name, text, value) => {
        if (!elements.has(name)) {
            elements.set(name, root.querySelector('[data-readout="' + name + '"]'));
        }
        setReadout(elements.get(name), text, value);
    };
}

// A table's body filled with rows of texts, each row's first cell its heading.
export function fillRows(body, rows) {
    body.replaceChildren(...rows.map((cells) => {
        const row = document.createElement('tr');
        cells.forEach((text, i) => {
            const cell = document.createElement(i === 0 ? 'th' : 'td');
            if (i === 0) {
                cell.scope = 'row';
            }
            cell.textContent = text;
            row.appendChild(cell);
        });
        return row;
    }));
}

// value: the attribute's text, or null for none.
export function setAttribute(element, name, value) {
    if (value === null) {
        if (element.hasAttribute(name)) {
            element.removeAttribute(name);
        }
    } else if (element.getAttribute(name) !== value) {
        element.setAttribute(name, value);
    }
}

// A part of a drawing, by its data-part name.
export function part(root, name) {
    return root.querySelector('[data-part="' + name + '"]');
}

export function setAttributes(element, attributes) {
    for (const [name, value] of Object.entries(attributes)) {
        setAttribute(element, name, value);
    }
}

// SVG has no hidden property: its own visibility attribute hides a shape.
export function setShown(shape, shown) {
    setAttribute(shape, 'visibility', shown ? 'visible' : 'hidden');
}

// The moment's readouts change at most this often, in milliseconds.
const MOMENT_PERIOD_MS = 500;

// Readouts of the moment shown at most every MOMENT_PERIOD_MS of the page's time:
// text drawn again at every frame would cost the model its pace, and nobody
// reads a number that changes sixty times a second. The returned function
// shows a moment at once when asked (a new day, a new place), else waits,
// and a wait ends with the moment latest() then gives (null: none).
export function momentWriter(show, latest) {
    let shownAt = -Infinity;
    let timer = null;
    function showNow(moment) {
        shownAt = performance.now();
        show(moment);
    }
    return (moment, atOnce) => {
        const waited = performance.now() - shownAt;
        if (atOnce || waited >= MOMENT_PERIOD_MS) {
            showNow(moment);
        } else if (timer === null) {
            timer = setTimeout(() => {
                timer = null;
                const last = latest();
                if (last !== null) {
                    showNow(last);
                }
            }, MOMENT_PERIOD_MS - waited);
        }
    };
}
