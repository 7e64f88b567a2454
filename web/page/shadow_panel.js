// SPDX-License-Identifier: GPL-3.0-or-later
// The shadow through the day, the date control and the sundial sheet, kept
// in step with the frames the program draws. Per frame only the shadow's
// layers move; the moment's readouts change at most twice a second; the
// paths, the clock's readouts and the texts a screen reader reads change
// when the day or the city does.
import * as S from './seasons.js';
import * as Sky from './sky.js';
import * as P from './shadow_path.js';
import * as V from './shadow_view.js';
import * as Clock from './solar_clock.js';
import {dateJumpNote, dayOfTurnOfDate, parseDate, shortDate} from './calendar.js';
import {setAttribute, setHidden, setReadout, setText} from './dom.js';
import {sheetMarkup} from './sundial_sheet.js';

const DAYS_PER_TURN = 360;
const CENTIMETRES_PER_METRE = 100;
const MOMENT_PERIOD_MS = 500;
const PATH_SAMPLES = 96;
const MINUTES_PER_HOUR = 60;
const FREE = 'free';

function part(root, name) {
    return root.querySelector('[data-part="' + name + '"]');
}

function setAttributes(element, attributes) {
    for (const [name, value] of Object.entries(attributes)) {
        setAttribute(element, name, value);
    }
}

function setShown(shape, shown) {
    setAttribute(shape, 'visibility', shown ? 'visible' : 'hidden');
}

function setTransform(element, transform) {
    if (element.style.transform !== transform) {
        element.style.transform = transform;
    }
}

function dayOfTurn(state) {
    return Number(BigInt(state.day) % BigInt(DAYS_PER_TURN));
}

function sunLatitudeOf(state) {
    return S.declination(S.counterTurn(state), state.axialTilt);
}

// The readouts of the tip now: [length text, value], [direction text, value].
export function tipReadouts(tip) {
    if (tip === null) {
        return [['—', ''], ['sem sombra: o Sol está abaixo do horizonte', '']];
    }
    const centimetres = tip.length * CENTIMETRES_PER_METRE;
    if (tip.azimuth === null) {
        return [['sem sombra', String(centimetres)], ['sem sombra', '']];
    }
    return [[Sky.formatCentimetres(centimetres), String(centimetres)],
        ['azimute ' + Sky.formatAzimuth(tip.azimuth) + ' (' + P.pointsToward(tip.azimuth) + ')',
            String(tip.azimuth)]];
}

// The choices this panel keeps: the date last chosen, as {day, month}, or
// null. The page's store of the class's choices holds it once it has one.
export function createDateChoice() {
    let chosen = null;
    return {
        get: () => chosen,
        set: (date) => { chosen = date; },
    };
}

// program: the adapter (program.js); chosenCity(): the class's city;
// secondPlace(): the compared place {name, latitude, free} or null.
export function createShadow(lesson, program, chosenCity, secondPlace, choice) {
    const drawing = lesson.querySelector('#ground-drawing');
    drawing.innerHTML = V.groundElements(P.MARKED_HOURS).map(V.markup).join('');
    const arm = lesson.querySelector('#shadow-arm');
    arm.innerHTML = V.markup(V.tipElement());
    const dot = lesson.querySelector('#shadow-tip');
    dot.innerHTML = V.markup(V.tipDotElement());
    const title = lesson.querySelector('#ground-title');
    const description = lesson.querySelector('#ground-description');
    const equinoxNote = lesson.querySelector('#equinox-note');
    const noonSum = lesson.querySelector('#solar-noon-sum');
    const almanacNote = lesson.querySelector('#almanac-note');
    const secondClockNote = lesson.querySelector('#second-clock-note');
    const sheet = lesson.querySelector('#sundial-sheet');
    const form = lesson.querySelector('#date-jump');
    const input = lesson.querySelector('#date-input');
    const note = lesson.querySelector('#date-note');
    const readouts = {};
    for (const element of lesson.querySelectorAll('.shadow [data-readout]')) {
        readouts[element.dataset.readout] = element;
    }

    let dayKey = null;
    let referenceKey = null;
    let lastState = null;
    let momentShownAt = -Infinity;
    let momentTimer = null;

    function show(name, text, value) {
        setReadout(readouts[name], text, value);
    }

    function drawReferences(latitude, tilt) {
        const key = latitude + '|' + tilt;
        if (key === referenceKey) {
            return;
        }
        referenceKey = key;
        for (const [name, sun] of [['june', tilt], ['equinox', 0], ['december', -tilt]]) {
            const path = P.shadowPath(latitude, sun, {lowest: V.LOWEST_SUN, samples: PATH_SAMPLES});
            setAttributes(part(drawing, name), {d: V.groundPathData(path.points, path.whole)});
            const at = V.referenceLabelAttributes(path.points);
            const label = part(drawing, name + '-label');
            setShown(label, at !== null);
            if (at !== null) {
                setAttributes(label, at);
            }
        }
    }

    // The clock's readouts for the city on the model's date.
    function showClock(city, date, sunLatitude) {
        const capital = Clock.capitalClock(city.name);
        const minutes = S.dayLength(city.latitude, sunLatitude);
        if (capital === null) {
            show('solar-noon-clock', '—', '');
            show('sunrise-clock', '—', '');
            show('sunset-clock', '—', '');
            setText(noonSum, '');
            return null;
        }
        const day = Clock.clockDay(capital, date, minutes);
        show('solar-noon-clock', Clock.formatClock(day.noon), Clock.clockValue(day.noon));
        const horizon = Sky.sunriseSunset(city.latitude, sunLatitude);
        for (const [name, at] of [['sunrise-clock', day.rise], ['sunset-clock', day.set]]) {
            if (at === null) {
                show(name, horizon.text, '');
            } else {
                show(name, Clock.formatClock(at), Clock.clockValue(at));
            }
        }
        const longitude = Clock.longitudeMinutes(capital.longitude, capital.utcOffset);
        const equation = -(day.noon - 12 * MINUTES_PER_HOUR - longitude);
        const signed = (value) => (value < 0 ? ' − ' : ' + ') +
            Clock.formatMinutes(Math.abs(value));
        setText(noonSum, 'Em ' + city.name + ' (' + Clock.formatZone(capital.utcOffset) +
            ', longitude ' + S.formatAngle(-capital.longitude).replace('°', '° O') + '): 12 h 00'
            + signed(longitude) + ' da longitude' + signed(-equation) + ' da equação do tempo ('
            + shortDate(date) + ') = ' + Clock.formatClock(day.noon) + '.');
        setText(almanacNote, Clock.ALMANAC_NOTE);
        return {capital, day};
    }

    function showSecondClock(sunLatitude) {
        const place = secondPlace();
        const free = place !== null && place.free;
        setHidden(secondClockNote, !free);
        if (free) {
            const minutes = S.dayLength(place.latitude, sunLatitude);
            const half = minutes / 2;
            const ends = minutes > 0 && minutes < 24 * MINUTES_PER_HOUR
                ? ' O Sol nasce às ' + Clock.formatClock(12 * MINUTES_PER_HOUR - half) +
                    ' e se põe às ' + Clock.formatClock(12 * MINUTES_PER_HOUR + half) +
                    ', hora solar.' : '';
            setText(secondClockNote, 'Na latitude digitada, ' + place.name + ': ' +
                Clock.SOLAR_TIME_ONLY + ends);
        }
    }

    function drawDay(state) {
        const tilt = state.axialTilt;
        const sunLatitude = sunLatitudeOf(state);
        const city = chosenCity();
        const place = secondPlace();
        const key = [state.day, S.counterTurn(state), tilt, city.name,
            place && place.free ? place.latitude : ''].join('|');
        if (key === dayKey) {
            return false;
        }
        dayKey = key;
        drawReferences(city.latitude, tilt);
        const path = P.shadowPath(city.latitude, sunLatitude,
            {lowest: V.LOWEST_SUN, samples: PATH_SAMPLES});
        setAttributes(part(drawing, 'day-path'), {d: V.groundPathData(path.points, path.whole)});
        for (const mark of P.hourMarks(city.latitude, sunLatitude, {lowest: V.LOWEST_SUN})) {
            const at = V.hourAttributes(mark.hour, mark.tip);
            const circle = part(drawing, 'hour-' + mark.hour);
            const label = part(drawing, 'hour-' + mark.hour + '-label');
            setShown(circle, at !== null);
            setShown(label, at !== null);
            if (at !== null) {
                setAttributes(circle, at.mark);
                setAttributes(label, at.label);
            }
        }
        const date = S.dateOfDay(state.day, DAYS_PER_TURN);
        setText(title, 'A sombra de uma vara de 1 m ao longo do dia: ' + city.name + ', ' +
            S.formatDate(date));
        const straight = P.straightPath(sunLatitude);
        setText(description, P.describeShadowDay(city.latitude, sunLatitude) +
            (straight ? ' Hoje é equinócio: o caminho da ponta da sombra é uma linha reta, ' +
                'de oeste para leste.' : ''));
        setHidden(equinoxNote, !straight);
        showClock(city, date, sunLatitude);
        showSecondClock(sunLatitude);
        return true;
    }

    function tipNow(state) {
        const h = Number(state.hourAngle);
        if (!Number.isFinite(h)) {
            return undefined;
        }
        return P.shadowTip(chosenCity().latitude, sunLatitudeOf(state), h);
    }

    function drawTip(tip) {
        const at = tip === undefined ? null : V.tipTransform(tip);
        setHidden(arm, at === null);
        if (at !== null) {
            setTransform(arm, at.arm);
        }
        const moved = tip === undefined ? null : V.tipDotTransform(tip);
        setHidden(dot, moved === null);
        if (moved !== null) {
            setTransform(dot, moved);
        }
    }

    function showMoment(tip) {
        momentShownAt = performance.now();
        const [length, direction] = tipReadouts(tip);
        show('shadow-now-length', ...length);
        show('shadow-now-direction', ...direction);
    }

    function drawMoment(tip, newDay) {
        if (tip === undefined) {
            return;
        }
        const waited = performance.now() - momentShownAt;
        if (newDay || waited >= MOMENT_PERIOD_MS) {
            showMoment(tip);
        } else if (momentTimer === null) {
            momentTimer = setTimeout(() => {
                momentTimer = null;
                const last = lastState === null ? undefined : tipNow(lastState);
                if (last !== undefined) {
                    showMoment(last);
                }
            }, MOMENT_PERIOD_MS - waited);
        }
    }

    function frame(state) {
        if (state === null) {
            return;
        }
        lastState = state;
        const newDay = drawDay(state);
        const tip = tipNow(state);
        drawTip(tip);
        drawMoment(tip, newDay);
    }

    function redraw() {
        dayKey = null;
        if (lastState !== null) {
            frame(lastState);
        }
    }

    // The one jump to a day of the turn: the date, the day before and after.
    function jumpToDayOfTurn(day) {
        program.jumpToDay(((day % DAYS_PER_TURN) + DAYS_PER_TURN) % DAYS_PER_TURN);
    }

    function refuse(message) {
        input.setAttribute('aria-invalid', 'true');
        note.textContent = message;
    }

    function goToDate(event) {
        event.preventDefault();
        if (!program.running) {
            return;
        }
        const parsed = parseDate(input.value);
        if (!parsed.ok) {
            refuse(parsed.message);
            return;
        }
        const found = dayOfTurnOfDate(parsed.day, parsed.month);
        input.removeAttribute('aria-invalid');
        choice.set({day: parsed.day, month: parsed.month});
        jumpToDayOfTurn(found.dayOfTurn);
        const said = dateJumpNote(parsed.day, parsed.month, found);
        note.textContent = said === '' ? 'O modelo foi a ' + shortDate(found.date) + '.' : said;
    }

    function step(by) {
        const current = program.state();
        if (current === null) {
            return;
        }
        jumpToDayOfTurn(dayOfTurn(current) + by);
        input.removeAttribute('aria-invalid');
        const date = S.dateOfDay(dayOfTurn(current) + by + DAYS_PER_TURN, DAYS_PER_TURN);
        choice.set({day: date.day, month: date.month});
        note.textContent = 'O modelo foi a ' + shortDate(date) + '.';
    }

    function printSheet() {
        const state = lastState;
        if (state === null) {
            return;
        }
        const city = chosenCity();
        const sunLatitude = sunLatitudeOf(state);
        const date = S.dateOfDay(state.day, DAYS_PER_TURN);
        const capital = Clock.capitalClock(city.name);
        const noon = capital === null ? null : Clock.solarNoonClock(capital, date);
        sheet.innerHTML = sheetMarkup({
            latitude: city.latitude, sunLatitude, tilt: state.axialTilt, place: city.name,
            dateText: S.formatDate(date).replace('≈ ', ''),
            noonClock: noon === null ? null : Clock.formatClock(noon),
            clockOf: (hour) => noon === null ? null
                : Clock.formatClock(noon + (hour - 12) * MINUTES_PER_HOUR),
        });
        document.documentElement.classList.add('sundial-print');
        window.print();
    }

    form.addEventListener('submit', goToDate);
    // Typed keys stay in the field: the page's own keys are the model's.
    input.addEventListener('keydown', (event) => {
        if (event.key !== 'Escape') {
            event.stopPropagation();
        }
    });
    lesson.querySelector('#day-before').addEventListener('click', () => step(-1));
    lesson.querySelector('#day-after').addEventListener('click', () => step(1));
    lesson.querySelector('#print-sundial').addEventListener('click', printSheet);
    window.addEventListener('afterprint',
        () => document.documentElement.classList.remove('sundial-print'));

    function steps(act) {
        return {
            shadow() {
                program.showModel();
                act.bothMotions();
                act.jumpToNextQuarter();
            },
        };
    }

    return {frame, redraw, steps, jumpToDayOfTurn};
}

// The panel on the page, following the program once follow() is called.
export function setUpShadow(program) {
    const lesson = document.getElementById('lesson');
    const citySelect = document.getElementById('city');
    const secondSelect = document.getElementById('second-city');
    const choice = createDateChoice();
    const chosenCity = () =>
        S.CITIES.find((city) => city.name === citySelect.value) || S.CITIES[0];
    // The compared place as the sky shows it: a capital, or the latitude typed.
    const secondPlace = () => {
        if (secondSelect.value !== FREE) {
            return null;
        }
        const shown = lesson.querySelector('[data-readout="second-place"]');
        const latitude = Number(shown && shown.dataset.value);
        return shown && shown.dataset.value !== '' && Number.isFinite(latitude)
            ? {name: S.formatLatitude(latitude), latitude, free: true} : null;
    };
    const shadow = createShadow(lesson, program, chosenCity, secondPlace, choice);
    citySelect.addEventListener('change', shadow.redraw);
    secondSelect.addEventListener('change', shadow.redraw);
    document.getElementById('free-latitude').addEventListener('submit',
        () => setTimeout(shadow.redraw, 0));
    return {
        steps: (act) => shadow.steps(act),
        chosenDate: choice.get,
        follow: () => program.on('frame', shadow.frame),
    };
}
