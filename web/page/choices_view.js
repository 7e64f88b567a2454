// SPDX-License-Identifier: GPL-3.0-or-later
// The lists and the field through which the class makes its choices
// (choices.js): both lists filled once with the cities, each pick handed to
// the choices, and the lists kept showing what the choices hold, whoever
// changed them. A typed latitude that does not read is marked and explained.
import {CITIES, formatLatitude} from './seasons.js';
import {TYPED} from './choices.js';
import {latitudeText, parseLatitude} from './latitude.js';

export function cityOption(city) {
    const option = document.createElement('option');
    option.value = city.name;
    option.textContent = city.name + ' (' + formatLatitude(city.latitude) + ')';
    return option;
}

export function setUpChoiceLists(choices) {
    const citySelect = document.getElementById('city');
    const comparedSelect = document.getElementById('second-city');
    const typedForm = document.getElementById('free-latitude');
    const typedInput = document.getElementById('free-latitude-input');
    const typedNote = document.getElementById('free-latitude-note');

    // The compared place's list keeps its own first and last entries (no
    // place, the typed latitude) around the cities.
    const typedOption = comparedSelect.querySelector('option[value="' + TYPED + '"]');
    for (const city of CITIES) {
        citySelect.appendChild(cityOption(city));
        comparedSelect.insertBefore(cityOption(city), typedOption);
    }

    function showChoices() {
        if (citySelect.value !== choices.city.name) {
            citySelect.value = choices.city.name;
        }
        if (comparedSelect.value !== choices.comparedChoice) {
            comparedSelect.value = choices.comparedChoice;
        }
        // A latitude put back from a kept setup or a setup code shows in the
        // field; while the class types there, or after a refusal, the field
        // keeps what was typed.
        const typed = choices.typedLatitude;
        const shown = parseLatitude(typedInput.value);
        if (typed !== null && document.activeElement !== typedInput && !choices.typedRefused &&
            !(shown.ok && shown.value === typed)) {
            typedInput.value = latitudeText(typed);
        }
    }

    citySelect.addEventListener('change', () => choices.chooseCity(citySelect.value));
    comparedSelect.addEventListener('change', () => {
        choices.chooseCompared(comparedSelect.value);
        if (comparedSelect.value === TYPED && choices.comparedPlace === null) {
            typedInput.focus();
        }
    });
    typedForm.addEventListener('submit', (event) => {
        event.preventDefault();
        const parsed = choices.typeLatitude(typedInput.value);
        if (parsed.ok) {
            typedInput.removeAttribute('aria-invalid');
            typedNote.textContent = '';
        } else {
            typedInput.setAttribute('aria-invalid', 'true');
            typedNote.textContent = parsed.message;
        }
    });
    choices.onChange(showChoices);
    showChoices();
}
