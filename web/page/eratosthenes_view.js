// SPDX-License-Identifier: GPL-3.0-or-later
// Eratóstenes on the page, from plain texts: a reckoning's steps as a list,
// and the list of places for the second school's city.
import {CITIES} from './seasons.js';
import {cityOption} from './choices_view.js';

// The list's items, one a step, written again only when a step changed.
export function fillSteps(list, steps) {
    const shown = Array.from(list.children, (item) => item.textContent);
    if (shown.length === steps.length && shown.every((text, i) => text === steps[i])) {
        return;
    }
    list.replaceChildren(...steps.map((text) => {
        const item = document.createElement('li');
        item.textContent = text;
        return item;
    }));
}

// The cities, between the list's own first and last entries (no city, the
// latitude typed), as the class's lists name them.
export function fillPlaces(select, before) {
    for (const city of CITIES) {
        select.insertBefore(cityOption(city), before);
    }
}
