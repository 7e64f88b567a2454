// SPDX-License-Identifier: GPL-3.0-or-later
// The year at a glance: for each day of the orb's turn, the noon height of
// the Sun, the day's length and the day's sunlight at the class's city and
// at the place compared with it, as the model gives them (with the third
// motion off the Sun stands over the same latitude every day); the days
// marked on the charts (the quarter points, the days without a noon shadow,
// the model's day now), the rows of the charts' table and the words a screen
// reader reads. The astronomy is seasons.js's, sunlight.js's, sky.js's and
// shadow_days.js's; no DOM here.
import * as S from './seasons.js';
import * as Light from './sunlight.js';
import {DEGREES_PER_TURN} from './angles.js';
import {NEVER_RISES, NEVER_SETS} from './sky.js';
import {TYPED} from './choices.js';
import {dateOfDay, formatDate, shortDate} from './calendar.js';
import {zenithDays} from './shadow_days.js';

// The table has a row every this many days of the turn, and the marked days.
export const TABLE_STEP = 10;
const MINUTES_PER_DAY = 24 * 60;

// The Sun's latitude on a day of the orb's turn (0 at the June solstice):
// the counter-turn goes round once in the turn while the third motion is on
// (moving), and stays at 0 while it is off.
export function sunLatitudeOnDay(day, tilt, moving, daysPerTurn) {
    return S.declination(moving ? (day * DEGREES_PER_TURN) / daysPerTurn : 0, tilt);
}

// One place's day with the Sun over sunLatitude: the noon height (degrees),
// the day's length (minutes) and the day's sunlight (a fraction of the
// equator's on an equinox).
export function dayValues(latitude, sunLatitude) {
    return {
        height: S.noonHeight(latitude, sunLatitude),
        minutes: S.dayLength(latitude, sunLatitude),
        energy: Light.dayEnergy(latitude, sunLatitude),
    };
}

// A place's year: daysPerTurn + 1 days, the last the first again, so that
// the charts close the turn.
export function yearSeries(latitude, tilt, moving, daysPerTurn) {
    const days = [];
    for (let day = 0; day <= daysPerTurn; ++day) {
        days.push(Object.assign({day},
            dayValues(latitude, sunLatitudeOnDay(day, tilt, moving, daysPerTurn))));
    }
    return days;
}

// The days of the turn of the quarter points, from the June solstice on.
export function quarterDays(daysPerTurn) {
    return S.QUARTER_TURNS.map((turn) => Math.round((turn * daysPerTurn) / DEGREES_PER_TURN));
}

function placeYear(place, tilt, moving, daysPerTurn, dashed) {
    const zenith = zenithDays(place.latitude, tilt, moving, daysPerTurn);
    return {name: place.name, latitude: place.latitude, dashed,
        series: yearSeries(place.latitude, tilt, moving, daysPerTurn),
        zenith: {days: zenith.days, runs: zenith.runs, text: zenith.text}};
}

// "11 h 03 min", and in polar day and night what the sky says of it.
export function lengthText(minutes) {
    const text = S.formatDuration(minutes);
    if (minutes <= 0) {
        return text + ': ' + NEVER_RISES;
    }
    return minutes >= MINUTES_PER_DAY ? text + ': ' + NEVER_SETS : text;
}

// A place's values on a day, as the readouts show them: [text, value].
export function valueReadouts(values) {
    return {
        height: [S.formatAngle(values.height), String(values.height)],
        length: [lengthText(values.minutes), String(values.minutes)],
        energy: [Light.formatPercent(values.energy), String(values.energy * 100)],
    };
}

// The marks of a day: the quarter point's name, "sem sombra em X", or none.
function dayMarks(reading, day) {
    const marks = [];
    const quarter = reading.quarters.indexOf(day);
    if (reading.moving && quarter >= 0) {
        marks.push(S.quarterPoint(S.QUARTER_TURNS[quarter]));
    }
    for (const place of reading.places) {
        if (place.zenith.days.includes(day)) {
            marks.push('sem sombra ao meio-dia em ' + place.name);
        }
    }
    return marks;
}

// The days of the turn the charts mark: the quarter points (while the
// seasons move) and the first and last day of each run of days without a
// noon shadow, at every place shown; in order, once each.
function markedDays(reading) {
    const days = new Set(reading.moving ? reading.quarters : []);
    for (const place of reading.places) {
        if (place.zenith.days.length < reading.daysPerTurn) {
            for (const [first, last] of place.zenith.runs) {
                days.add(first);
                days.add(last);
            }
        }
    }
    return Array.from(days).sort((a, b) => a - b);
}

// The table's days: every TABLE_STEP days and the marked ones.
function tableDays(reading) {
    const days = new Set(reading.marked);
    for (let day = 0; day < reading.daysPerTurn; day += TABLE_STEP) {
        days.add(day);
    }
    return Array.from(days).sort((a, b) => a - b);
}

function placeWords(place, values) {
    const r = valueReadouts(values);
    return place.name + (place.dashed ? ' (tracejado)' : '') + ': Sol ao meio-dia a ' +
        r.height[0] + ' de altura, dia de ' + r.length[0] + ', luz do Sol no dia inteiro ' +
        r.energy[0];
}

// What the charts say of one day, for the live region: "≈ 7 de agosto (dia
// 47 do ano do modelo). Brasília: ...; Manaus (tracejado): ...."
export function dayWords(reading, day) {
    const date = dateOfDay(day, reading.daysPerTurn);
    const places = reading.places.map((place) => placeWords(place, place.series[day]));
    const marks = dayMarks(reading, day);
    return formatDate(date) + ' (dia ' + day + ' do ano do modelo' +
        (marks.length > 0 ? ', ' + marks.join(', ') : '') + '). ' + places.join('; ') + '.';
}

// The readouts of the day chosen on the charts (null: none yet): by name,
// [text, value].
export function dayReadouts(reading, day) {
    const out = {'year-day': day === null ? ['—', '']
        : [formatDate(dateOfDay(day, reading.daysPerTurn)) + ' (dia ' + day + ')', String(day)]};
    const [city, compared] = reading.places;
    for (const [prefix, place] of [['year-', city], ['year-second-', compared]]) {
        const r = place === undefined || day === null ? null : valueReadouts(place.series[day]);
        out[prefix + 'noon-height'] = r === null ? ['—', ''] : r.height;
        out[prefix + 'day-length'] = r === null ? ['—', ''] : r.length;
        out[prefix + 'day-energy'] = r === null ? ['—', ''] : r.energy;
    }
    return out;
}

// The table's headings, and a row of it: the date, the day of the turn, each
// place's three values, what the day is marked for.
export function tableHeadings(reading) {
    const headings = ['Data', 'Dia do ano do modelo'];
    for (const place of reading.places) {
        headings.push('Altura do Sol ao meio-dia em ' + place.name,
            'Duração do dia em ' + place.name,
            'Luz do Sol no dia inteiro em ' + place.name);
    }
    headings.push('Marca');
    return headings;
}

export function tableRow(reading, day) {
    const row = [shortDate(dateOfDay(day, reading.daysPerTurn)), String(day)];
    for (const place of reading.places) {
        const r = valueReadouts(place.series[day]);
        row.push(r.height[0], r.length[0], r.energy[0]);
    }
    row.push(dayMarks(reading, day).join('; ') || '—');
    return row;
}

// With the third motion off, the year stands still: what the charts show
// then, in words; '' while the seasons move.
export function stillWords(reading) {
    if (reading.moving) {
        return '';
    }
    const sun = S.formatSunLatitude(sunLatitudeOnDay(0, reading.tilt, false, reading.daysPerTurn));
    const places = reading.places.map((place) => {
        const r = valueReadouts(place.series[0]);
        return 'em ' + place.name + ', o Sol do meio-dia fica a ' + r.height[0] +
            ' de altura, o dia dura ' + r.length[0] + ' e a luz do Sol no dia inteiro é ' +
            r.energy[0];
    });
    return 'Com a precessão desligada (G), o ano do modelo para no solstício de junho: o Sol ' +
        'fica a pino em ' + sun + ' todos os dias, e as linhas dos gráficos ficam retas. O ano ' +
        'todo, ' + places.join('; ') + '.';
}

function describe(reading) {
    const [city, compared] = reading.places;
    const range = (place, name, format) => {
        const values = place.series.slice(0, -1).map((d) => d[name]);
        return format(Math.min(...values)) + ' a ' + format(Math.max(...values));
    };
    const placeRange = (place) => place.name + ': altura do Sol ao meio-dia de ' +
        range(place, 'height', S.formatAngle) + ', dia de ' +
        range(place, 'minutes', S.formatDuration) + ', luz do Sol no dia inteiro de ' +
        range(place, 'energy', Light.formatPercent) + ', dias sem sombra: ' + place.zenith.text;
    const words = reading.moving ? 'Ao longo do ano do modelo, a partir do solstício de junho. ' +
        placeRange(city) + '.' + (compared ? ' Tracejado, ' + placeRange(compared) + '.' : '')
        : stillWords(reading);
    return words + ' Os valores estão na tabela dos gráficos.';
}

// What names the charts' reading (yearReading's): an equal key needs no
// reading, nor drawing, again.
export function yearKey(state, choices) {
    const compared = choices.comparedPlace;
    return [S.modelTilt(state), Boolean(state.precessionMotion), state.daysPerTurn,
        choices.city.name, compared && compared.name, compared && compared.latitude,
        choices.comparedChoice === TYPED].join('|');
}

// What the charts show for the state and the class's choices (choices.js):
// the same all year long, until the city, the place compared, the tilt or
// the third motion change (key).
export function yearReading(state, choices) {
    const tilt = S.modelTilt(state);
    const moving = Boolean(state.precessionMotion);
    const daysPerTurn = state.daysPerTurn;
    const compared = choices.comparedPlace;
    const places = [placeYear(choices.city, tilt, moving, daysPerTurn, false)];
    if (compared !== null) {
        places.push(placeYear(compared, tilt, moving, daysPerTurn, true));
    }
    const reading = {
        key: yearKey(state, choices),
        tilt, moving, daysPerTurn, places,
        quarters: quarterDays(daysPerTurn),
    };
    reading.marked = markedDays(reading);
    reading.tableDays = tableDays(reading);
    reading.still = stillWords(reading);
    reading.title = 'O ano do modelo em ' + choices.city.name +
        (compared === null ? '' : ' e em ' + compared.name);
    reading.description = describe(reading);
    return reading;
}

// The model's day now on the charts: the day of the orb's turn.
export function dayNow(state) {
    const n = state.daysPerTurn;
    return ((Number(state.dayOfTurn) % n) + n) % n;
}

// The day a step of the keyboard takes the chosen day to, round the turn:
// arrows one day, Page Up/Down ten, Home and End the first and last day.
// null for any other key.
export function steppedDay(day, key, daysPerTurn) {
    const steps = {ArrowRight: 1, ArrowUp: 1, ArrowLeft: -1, ArrowDown: -1,
        PageUp: TABLE_STEP, PageDown: -TABLE_STEP};
    if (key === 'Home') {
        return 0;
    }
    if (key === 'End') {
        return daysPerTurn - 1;
    }
    if (!Object.prototype.hasOwnProperty.call(steps, key)) {
        return null;
    }
    return (((day + steps[key]) % daysPerTurn) + daysPerTurn) % daysPerTurn;
}

// The year's step of the Roteiro, as the lesson runs its own (lesson_steps.js).
export const YEAR_STEPS = {
    'year-glance': {motions: 'both', compare: ['Porto Alegre', 'Manaus']},
};
