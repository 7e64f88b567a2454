// SPDX-License-Identifier: GPL-3.0-or-later
// The class's setup as text: the setup code that the page's link carries
// after its "#" (and that another computer's copy takes in a field), and
// what the page keeps in the browser's storage, the setup, the table of
// records and the measurements typed in Eratóstenes' form. Reading either
// takes each field on its own: a field that does not read, or names a city
// there is not, is left out, and the page keeps its default for it. Nothing
// read is ever run or written as markup. No DOM here.
import {parseLatitude} from './latitude.js';
import {NO_PLACE, TYPED} from './choices.js';

// The setup code's and the stored text's version: a change of their form
// gets a new one, and an older form is then ignored.
export const SETUP_VERSION = 1;
// The page's own key in the browser's storage, with the version: Chromium
// shares one storage among all the pages opened from files.
export const STORAGE_KEY = 'io.github.giraceu.aula.v' + SETUP_VERSION;
// Longer texts are not read at all.
const LONGEST_CODE = 2000;
const LONGEST_STORED = 200000;
// The table of records keeps at most this many rows, each text this long.
export const MOST_ROWS = 500;
const LONGEST_CELL = 200;

// The setup code's names for the fields, in the class's language.
const NAMES = {
    version: 'v', city: 'cidade', compared: 'comparar', latitude: 'latitude',
    dayOfTurn: 'dia', projection: 'projecao', facing: 'olhar',
};
// The ways the horizon's student may face, as the code names them.
const FACING_NAMES = ['norte', 'sul'];
// The compared place (choices.js's NO_PLACE, TYPED or a city's name) as
// the code names it.
const COMPARED_NONE = 'nenhum';
const COMPARED_TYPED = 'latitude';

function isDay(value, daysPerTurn) {
    return Number.isInteger(value) && value >= 0 && value < daysPerTurn;
}

// setup: {city, compared, latitude, dayOfTurn, projection, facing}, any of them
// null or missing to leave it out. Returns the code, without the "#".
export function setupCode(setup) {
    const fields = new URLSearchParams();
    fields.set(NAMES.version, String(SETUP_VERSION));
    if (typeof setup.city === 'string') {
        fields.set(NAMES.city, setup.city);
    }
    if (typeof setup.compared === 'string') {
        fields.set(NAMES.compared, setup.compared === NO_PLACE ? COMPARED_NONE
            : setup.compared === TYPED ? COMPARED_TYPED : setup.compared);
    }
    if (Number.isFinite(setup.latitude)) {
        fields.set(NAMES.latitude, String(setup.latitude));
    }
    if (Number.isInteger(setup.dayOfTurn)) {
        fields.set(NAMES.dayOfTurn, String(setup.dayOfTurn));
    }
    if (typeof setup.projection === 'boolean') {
        fields.set(NAMES.projection, setup.projection ? '1' : '0');
    }
    if (FACING_NAMES.includes(setup.facing)) {
        fields.set(NAMES.facing, setup.facing);
    }
    return fields.toString();
}

// text: a setup code, a link's fragment ("#..."), or a whole link; cities:
// the names of the cities there are. Returns the fields that read.
export function readSetupCode(text, cities, daysPerTurn = 360) {
    const setup = {};
    if (typeof text !== 'string' || text.length > LONGEST_CODE) {
        return setup;
    }
    const hash = text.indexOf('#');
    const fields = new URLSearchParams((hash >= 0 ? text.slice(hash + 1) : text).trim());
    if (fields.get(NAMES.version) !== String(SETUP_VERSION)) {
        return setup;
    }
    const city = fields.get(NAMES.city);
    if (city !== null && cities.includes(city)) {
        setup.city = city;
    }
    const compared = fields.get(NAMES.compared);
    if (compared === COMPARED_NONE) {
        setup.compared = NO_PLACE;
    } else if (compared === COMPARED_TYPED) {
        setup.compared = TYPED;
    } else if (compared !== null && cities.includes(compared)) {
        setup.compared = compared;
    }
    const latitude = fields.get(NAMES.latitude);
    if (latitude !== null) {
        const parsed = parseLatitude(latitude);
        if (parsed.ok) {
            setup.latitude = parsed.value;
        }
    }
    const day = fields.get(NAMES.dayOfTurn);
    if (day !== null && /^\d{1,4}$/.test(day) && isDay(Number(day), daysPerTurn)) {
        setup.dayOfTurn = Number(day);
    }
    const projection = fields.get(NAMES.projection);
    if (projection === '1' || projection === '0') {
        setup.projection = projection === '1';
    }
    const facing = fields.get(NAMES.facing);
    if (FACING_NAMES.includes(facing)) {
        setup.facing = facing;
    }
    return setup;
}

// What the browser's storage keeps: the setup code and the rows of the
// table, each a list of texts.
// measurements: texts typed in a form of the page, by field name
// (Eratóstenes' two schools'), kept as typed; left out when not given.
export function storedText(setup, rows, measurements = null) {
    const kept = {version: SETUP_VERSION, setup: setupCode(setup), records: rows.slice(-MOST_ROWS)};
    if (measurements !== null) {
        kept.measurements = measurements;
    }
    return JSON.stringify(kept);
}

// The measurements a stored text kept for the fields named: each a string
// no longer than a cell of the table, by its field's name; others left out.
export function readStoredMeasurements(text, fields) {
    const read = {};
    let kept = null;
    if (typeof text === 'string' && text.length <= LONGEST_STORED) {
        try {
            kept = JSON.parse(text);
        } catch (error) {
            kept = null;
        }
    }
    if (kept === null || typeof kept !== 'object' || kept.version !== SETUP_VERSION) {
        return read;
    }
    const measurements = kept.measurements;
    if (measurements === null || typeof measurements !== 'object' || Array.isArray(measurements)) {
        return read;
    }
    for (const name of fields) {
        const value = measurements[name];
        if (Object.prototype.hasOwnProperty.call(measurements, name) &&
            typeof value === 'string' && value.length <= LONGEST_CELL) {
            read[name] = value;
        }
    }
    return read;
}

// columns: how many texts a row has. Returns {setup, records}: what reads,
// field by field and row by row.
export function readStored(text, cities, columns, daysPerTurn = 360) {
    const empty = {setup: {}, records: []};
    if (typeof text !== 'string' || text.length > LONGEST_STORED) {
        return empty;
    }
    let kept;
    try {
        kept = JSON.parse(text);
    } catch (error) {
        return empty;
    }
    if (kept === null || typeof kept !== 'object' || kept.version !== SETUP_VERSION) {
        return empty;
    }
    const rows = Array.isArray(kept.records) ? kept.records.slice(-MOST_ROWS) : [];
    return {
        setup: readSetupCode(typeof kept.setup === 'string' ? kept.setup : '', cities, daysPerTurn),
        records: rows.filter((row) => Array.isArray(row) && row.length === columns &&
            row.every((cell) => typeof cell === 'string' && cell.length <= LONGEST_CELL)),
    };
}
