// SPDX-License-Identifier: GPL-3.0-or-later
// The class's choices, kept once for the whole page: the city, the place
// compared with it (another city or a latitude typed freely), and the way
// the horizon's student faces. Every change
// is checked here and raises one change event; the panels read the choices
// from here, never from each other's lists. What later lessons choose (a
// date, two schools' measurements) belongs here too, beside these. No DOM
// here: the lists are choices_view.js's.
import {CITIES, DEFAULT_CITY, formatLatitude} from './seasons.js';
import {parseLatitude} from './latitude.js';
import {parseDate} from './calendar.js';
import {FACINGS, facingFor} from './horizon.js';

// The compared place's list: no place, a city by its name, or the latitude typed.
export const NO_PLACE = '';
export const TYPED = 'free';

function cityNamed(name) {
    return CITIES.find((city) => city.name === name) || null;
}

// cityName: the class's city at the start, one of CITIES.
export function createChoices(cityName = DEFAULT_CITY) {
    const listeners = [];
    const chosen = {
        city: cityNamed(cityName) || CITIES[0],
        // NO_PLACE, TYPED or a city's name.
        compared: NO_PLACE,
        // The last valid latitude typed, or null; whether the latest one
        // typed was refused, so that the readouts say whose they are.
        typed: null,
        refused: false,
        // The date last chosen to go to, {day, month}, or null.
        date: null,
        // The way the horizon's student faces, 'norte' or 'sul', or null for
        // the city's hemisphere's (horizon.js); a new city brings its own.
        facing: null,
    };

    function change(update) {
        const before = Object.assign({}, chosen);
        Object.assign(chosen, update);
        if (Object.keys(chosen).some((name) => chosen[name] !== before[name])) {
            for (const listener of listeners) {
                listener();
            }
        }
    }

    function chooseDate({day, month}) {
        if (chosen.date === null || chosen.date.day !== day || chosen.date.month !== month) {
            change({date: {day, month}});
        }
    }

    return {
        // listener(): after every change, once.
        onChange(listener) {
            listeners.push(listener);
        },
        // {name, latitude}, one of CITIES.
        get city() {
            return chosen.city;
        },
        // What the compared place's list shows: NO_PLACE, TYPED or a city's name.
        get comparedChoice() {
            return chosen.compared;
        },
        // The place compared: {name, latitude}, or null for none (also while
        // the typed latitude is chosen and none was typed yet).
        get comparedPlace() {
            if (chosen.compared === TYPED) {
                return chosen.typed === null ? null
                    : {name: formatLatitude(chosen.typed), latitude: chosen.typed};
            }
            return cityNamed(chosen.compared);
        },
        // The last latitude typed that read, in degrees, or null.
        get typedLatitude() {
            return chosen.typed;
        },
        // Whether the latest latitude typed was refused (the last valid one,
        // if any, stays the place compared).
        get typedRefused() {
            return chosen.refused;
        },
        // Returns whether the name is one of the cities; another changes nothing.
        chooseCity(name) {
            const city = cityNamed(name);
            if (city !== null && city !== chosen.city) {
                change({city: city, facing: null});
            }
            return city !== null;
        },
        // choice: NO_PLACE, TYPED or a city's name; returns whether it is one.
        chooseCompared(choice) {
            const known = choice === NO_PLACE || choice === TYPED || cityNamed(choice) !== null;
            if (known) {
                change({compared: choice});
            }
            return known;
        },
        // The way the horizon's student faces: 'norte' or 'sul'.
        get facing() {
            return chosen.facing === null ? facingFor(chosen.city.latitude) : chosen.facing;
        },
        // The way chosen when it is not the hemisphere's, or null.
        get facingChosen() {
            return chosen.facing;
        },
        // 'norte' or 'sul'; returns whether it is one.
        chooseFacing(facing) {
            const known = Object.hasOwn(FACINGS, facing);
            if (known) {
                change({facing: facing === facingFor(chosen.city.latitude) ? null : facing});
            }
            return known;
        },
        // The date last chosen to go to: {day, month}, or null.
        get date() {
            return chosen.date;
        },
        // A date typed "dd/mm": when it is one, it is the date chosen.
        // Returns calendar.js's answer ({ok, day, month} or {ok, message}).
        typeDate(text) {
            const parsed = parseDate(text);
            if (parsed.ok) {
                chooseDate(parsed);
            }
            return parsed;
        },
        // A date {day, month} reached otherwise (the day before or after).
        chooseDate: chooseDate,
        // A latitude typed: when it reads, it is the place compared. Returns
        // latitude.js's answer ({ok, value} or {ok, reason, message}).
        typeLatitude(text) {
            const parsed = parseLatitude(text);
            change(parsed.ok ? {compared: TYPED, typed: parsed.value, refused: false}
                : {refused: true});
            return parsed;
        },
    };
}
