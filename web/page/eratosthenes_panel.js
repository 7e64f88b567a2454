// SPDX-License-Identifier: GPL-3.0-or-later
// Eratóstenes on the page: the model's reckoning for the class's city and
// the place compared, written when the day or the places change (never per
// frame), and the form where two schools' measurements give their own. The
// form's second school's city is the place compared in the class's choices
// (choices.js): its list and "Comparar com" are one choice. A refusal names
// its field and changes nothing that was shown.
import {NO_PLACE, TYPED} from './choices.js';
import {readoutWriter, setHidden, setText} from './dom.js';
import {modelDay, readMeasurements, reckoningReadouts} from './eratosthenes.js';
import {fillPlaces, fillSteps} from './eratosthenes_view.js';

const FIELDS = ['stick-1', 'shadow-1', 'side-1', 'stick-2', 'shadow-2', 'side-2', 'distance',
    'place'];
// The texts typed, by the names eratosthenes.js reads them by, and each one's field.
const TYPED_FIELDS = {stick1: 'stick-1', shadow1: 'shadow-1', side1: 'side-1', stick2: 'stick-2',
    shadow2: 'shadow-2', side2: 'side-2', distance: 'distance'};

// choices: the class's (choices.js).
export function setUpEratosthenes(choices) {
    const byId = (id) => document.getElementById('eratosthenes-' + id);
    const places = byId('places');
    const steps = byId('steps');
    const note = byId('note');
    const meridian = byId('meridian');
    const form = byId('form');
    const formNote = byId('form-note');
    const cityName = byId('city');
    const placeSelect = byId('place');
    const distance = byId('distance');
    const result = byId('class');
    const classSteps = byId('class-steps');
    const classMeridian = byId('class-meridian');
    const classEarth = byId('class-earth');
    const fields = Object.fromEntries(FIELDS.map((name) => [name, byId(name)]));
    const show = readoutWriter();

    fillPlaces(placeSelect, placeSelect.querySelector('option[value="' + TYPED + '"]'));

    let shownKey = null;

    function showAll(readouts) {
        for (const [name, [text, value]] of Object.entries(readouts)) {
            show(name, text, value);
        }
    }

    function showNote(element, text) {
        setText(element, text);
        setHidden(element, text === '');
    }

    // The form's list and the city's name follow the choices, whoever
    // changed them; the distance is typed only while no city gives it.
    function showChoices() {
        if (placeSelect.value !== choices.comparedChoice) {
            placeSelect.value = choices.comparedChoice;
        }
        setText(cityName, choices.city.name);
        distance.disabled = choices.comparedChoice !== NO_PLACE;
    }

    placeSelect.addEventListener('change', () => choices.chooseCompared(placeSelect.value));
    choices.onChange(showChoices);
    showChoices();

    function typedTexts() {
        return Object.fromEntries(Object.entries(TYPED_FIELDS).map(
            ([name, field]) => [name, fields[field].value]));
    }

    function reading() {
        return readMeasurements(typedTexts(), choices.city, choices.comparedPlace,
            choices.comparedChoice !== NO_PLACE);
    }

    function showResult(got) {
        const r = got.reckoning;
        fillSteps(classSteps, r.steps);
        showNote(classMeridian, got.meridian);
        showAll(reckoningReadouts(r, 'eratosthenes-class-'));
        setText(classEarth, 'A circunferência que as duas escolas mediram fica ' + r.earth + '.');
        setHidden(result, false);
    }

    const changed = [];
    form.addEventListener('submit', (event) => {
        event.preventDefault();
        const got = reading();
        for (const name of FIELDS) {
            fields[name].removeAttribute('aria-invalid');
        }
        if (!got.ok) {
            fields[got.field].setAttribute('aria-invalid', 'true');
            formNote.textContent = got.message;
            fields[got.field].focus();
            return;
        }
        showResult(got);
        formNote.textContent = 'Circunferência da Terra pelas duas escolas: ' +
            reckoningReadouts(got.reckoning)['eratosthenes-circumference'][0] + ', ' +
            got.reckoning.earth + '.';
    });
    // What is typed is kept as typed, read or not (persistence.js).
    form.addEventListener('input', () => {
        for (const listener of changed) {
            listener();
        }
    });

    return {
        // The texts typed, kept across a reload: their names, the texts, and
        // the texts put back (a side that is not one of the list's left as
        // it is), with the class's result shown again when they read.
        measurements: {
            fields: Object.keys(TYPED_FIELDS),
            texts: typedTexts,
            restore(texts) {
                for (const [name, text] of Object.entries(texts)) {
                    const field = fields[TYPED_FIELDS[name]];
                    if (field.tagName !== 'SELECT' ||
                        Array.from(field.options).some((option) => option.value === text)) {
                        field.value = text;
                    }
                }
                const got = reading();
                if (Object.keys(texts).length > 0 && got.ok) {
                    showResult(got);
                }
            },
            onChange(listener) {
                changed.push(listener);
            },
        },
        // A frame's state, or the last one again after a change of the choices.
        show(state) {
            const r = modelDay(state, choices.city, choices.comparedPlace);
            if (r.key === shownKey) {
                return;
            }
            shownKey = r.key;
            setText(places, r.places);
            fillSteps(steps, r.steps);
            showNote(note, r.note);
            showNote(meridian, r.meridian);
            showAll(r.readouts);
        },
    };
}
