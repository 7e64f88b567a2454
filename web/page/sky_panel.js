// SPDX-License-Identifier: GPL-3.0-or-later
// The city's sky, the noon stick and the second place, kept in step with the
// frames the program draws: the drawing and the readouts from the program's
// state through the astronomy's pure functions. Per frame only the Sun's
// place and the moment's readouts change; the paths, the texts a screen
// reader reads and the day's readouts change when the day, the city or the
// second place does.
import * as S from './seasons.js';
import * as V from './sky_view.js';
import * as Sky from './sky.js';
import * as Light from './sunlight.js';
import {setAttribute, setHidden, setReadout, setText} from './dom.js';
import {parseLatitude} from './latitude.js';
import {quarterSkyRows, shadowlessDays} from './sky_key.js';

const DAYS_PER_TURN = 360;
const JUNE_SOLSTICE = 0;
const DECEMBER_SOLSTICE = 180;
const CENTIMETRES_PER_METRE = 100;
// The day's path, sampled this many times from rising to setting.
const PATH_SAMPLES = 96;
const FREE = 'free';
// The moment's readouts change at most this often, in milliseconds of the
// page's time: text drawn again at every frame would cost the model its
// pace, and nobody reads a number that changes sixty times a second.
const MOMENT_PERIOD_MS = 500;
// The second place that the heat step takes when none is chosen, and the one
// it takes when the class's city is that one.
const HEAT_PLACES = ['Porto Alegre', 'Manaus'];

const SHADOW_SIDES = {norte: 'para o norte', sul: 'para o sul'};

function find(root, selector) {
    return root.querySelector(selector);
}

function part(root, name) {
    return root.querySelector('[data-part="' + name + '"]');
}

function setAttributes(element, attributes) {
    for (const [name, value] of Object.entries(attributes)) {
        setAttribute(element, name, value);
    }
}

// SVG has no hidden property: its own visibility attribute hides a shape.
function setShown(shape, shown) {
    setAttribute(shape, 'visibility', shown ? 'visible' : 'hidden');
}

// The day of the orb's turn that the model's day count stands for.
function dayOfTurn(state) {
    return Number(BigInt(state.day) % BigInt(DAYS_PER_TURN));
}

// The Sun's hour angle at the marker's meridian, from the program's export.
function hourAngle(state) {
    return Number(state.hourAngle);
}

// Everything about one place's day that the page shows.
function placeDay(latitude, sun) {
    const side = S.noonSide(latitude, sun);
    return {
        latitude: latitude,
        height: S.noonHeight(latitude, sun),
        side: side,
        minutes: S.dayLength(latitude, sun),
        light: Light.noonLight(latitude, sun),
        energy: Light.dayEnergy(latitude, sun),
        path: Sky.dayPath(latitude, sun, PATH_SAMPLES),
        horizon: Sky.sunriseSunset(latitude, sun),
    };
}

function lengthText(day) {
    const text = S.formatDuration(day.minutes);
    return day.horizon.kind === 'day' ? text : text + ': ' + day.horizon.text;
}

function heightText(day) {
    return day.height < 0 ? Sky.NEVER_RISES : S.formatAngle(day.height);
}

// A sentence as a clause after a colon.
function lowerFirst(text) {
    return text.charAt(0).toLowerCase() + text.slice(1);
}

export function createSky(lesson, chosenCity) {
    const plan = find(lesson, '#sky-plan');
    const drawing = find(lesson, '#sky-drawing');
    const stickDrawing = find(lesson, '#stick-drawing');
    drawing.innerHTML = V.skyElements().map(V.markup).join('');
    stickDrawing.innerHTML = V.stickElements().map(V.markup).join('');
    const title = find(lesson, '#sky-title');
    const description = find(lesson, '#sky-description');
    const stickDescription = find(lesson, '#stick-description');
    const sun = find(lesson, '#sky-sun');
    sun.innerHTML = V.markup(V.sunElement());
    const secondSelect = find(lesson, '#second-city');
    const freeForm = find(lesson, '#free-latitude');
    const freeInput = find(lesson, '#free-latitude-input');
    const freeNote = find(lesson, '#free-latitude-note');
    const secondReadouts = find(lesson, '#second-readouts');
    const tropicNote = find(lesson, '#second-tropic-note');
    const keyCities = [find(lesson, '#sky-quarter-city'), find(lesson, '#sky-zenith-city')];
    const keyRows = find(lesson, '#sky-quarter-rows');
    const keyZenithDays = find(lesson, '#sky-zenith-days');
    const readouts = {};
    for (const element of lesson.querySelectorAll('[data-readout]')) {
        readouts[element.dataset.readout] = element;
    }

    // The last valid latitude typed, or null.
    let freeLatitude = null;
    // What the day's drawing and readouts were last made for.
    let dayKey = null;
    let referenceKey = null;
    let answerKeyFor = null;
    let night = null;
    let lastState = null;
    // When the moment's readouts were last written, and the one written later.
    let momentShownAt = -Infinity;
    let momentTimer = null;

    const freeOption = secondSelect.querySelector('option[value="' + FREE + '"]');
    for (const city of S.CITIES) {
        const option = document.createElement('option');
        option.value = city.name;
        option.textContent = city.name + ' (' + S.formatLatitude(city.latitude) + ')';
        secondSelect.insertBefore(option, freeOption);
    }

    function show(name, text, value) {
        setReadout(readouts[name], text, value);
    }

    // The second place: {name, latitude} or null.
    function secondPlace() {
        const chosen = secondSelect.value;
        if (chosen === FREE) {
            return freeLatitude === null ? null
                : {name: S.formatLatitude(freeLatitude), latitude: freeLatitude};
        }
        return S.CITIES.find((city) => city.name === chosen) || null;
    }

    function drawReferences(latitude, tilt) {
        const key = latitude + '|' + tilt;
        if (key === referenceKey) {
            return;
        }
        referenceKey = key;
        for (const [name, sunLatitude] of [['june', tilt], ['equinox', 0], ['december', -tilt]]) {
            const samples = Sky.dayPath(latitude, sunLatitude, PATH_SAMPLES);
            setAttributes(part(drawing, name), {d: V.pathData(samples)});
            const label = part(drawing, name + '-label');
            const at = V.labelAttributes(samples);
            setShown(label, at !== null);
            if (at !== null) {
                setAttributes(label, at);
            }
        }
    }

    function drawEnds(day) {
        for (const end of ['rise', 'set']) {
            const azimuth = day.horizon.kind === 'day' ? day.horizon[end].azimuth : null;
            const at = azimuth === null ? null : V.pointAttributes(0, azimuth);
            setShown(part(drawing, end), at !== null);
            if (at !== null) {
                setAttributes(part(drawing, end), at);
            }
        }
    }

    function showHorizon(name, day, end) {
        if (day.horizon.kind === 'day') {
            const azimuth = day.horizon[end].azimuth;
            show(name, day.horizon[end].direction, azimuth === null ? '' : String(azimuth));
        } else {
            show(name, day.horizon.text, '');
        }
    }

    function shadowOf(latitude, sunLatitude) {
        const shadow = Sky.noonShadow(latitude, sunLatitude);
        return Object.assign({metres: shadow.length === null ? NaN
            : shadow.length / CENTIMETRES_PER_METRE}, shadow);
    }

    function drawStick(city, sunLatitude, counterTurn, tilt) {
        const shadow = shadowOf(city.latitude, sunLatitude);
        // The other solstice: December's from June to the September equinox
        // and from the March equinox on, June's between.
        const p = ((counterTurn % 360) + 360) % 360;
        const otherIsJune = p > 90 && p <= 270;
        const other = shadowOf(city.latitude, otherIsJune ? tilt : -tilt);
        const end = V.shadowEnd(shadow.metres, shadow.side);
        const none = shadow.length === 0;
        setAttributes(part(stickDrawing, 'shadow'), {x2: end.x2});
        setAttributes(part(stickDrawing, 'ray'), {x2: end.x2});
        setAttributes(part(stickDrawing, 'faint-shadow'),
            {x2: V.shadowEnd(other.metres, other.side).x2});
        setText(stickDescription, 'Ao meio-dia, em ' + city.name + ', a vara de 1 m '
            + (none ? 'não tem sombra' : 'tem sombra de ' + shadow.text)
            + (end.cut ? ' (desenhada só até a borda)' : '') + '; no solstício de '
            + (otherIsJune ? 'junho' : 'dezembro') + ', ' + other.text + '.');
        if (shadow.length === null) {
            show('shadow-length', '—', '');
            show('shadow-side', shadow.text, '');
        } else {
            show('shadow-length', Sky.formatCentimetres(shadow.length), String(shadow.length));
            show('shadow-side', none ? shadow.text : SHADOW_SIDES[shadow.side] || shadow.text,
                none ? 'sem sombra' : shadow.side);
        }
    }

    // The answer key's numbers of the sky and the sunlight at the quarter
    // points: once per city and tilt.
    function showAnswerKey(city, tilt) {
        const key = city.name + '|' + tilt;
        if (key === answerKeyFor) {
            return;
        }
        answerKeyFor = key;
        for (const element of keyCities) {
            setText(element, city.name);
        }
        setText(keyZenithDays, shadowlessDays(city.latitude, tilt));
        keyRows.replaceChildren(...quarterSkyRows(city.latitude, tilt).map((cells) => {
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

    function showZenithDays(city, tilt) {
        const days = Sky.zenithDays(city.latitude, tilt);
        show('zenith-days', days.text, days.value);
    }

    function showSecond(place, day, tilt) {
        setHidden(secondReadouts, place === null);
        const note = place === null ? '' : S.overheadOnlyInModelNote(place.latitude, tilt);
        setText(tropicNote, note);
        setHidden(tropicNote, note === '');
        if (place === null) {
            for (const name of ['second-place', 'second-noon-height', 'second-noon-side',
                'second-day-length', 'second-noon-light', 'second-day-energy']) {
                show(name, '—', '');
            }
            return;
        }
        show('second-place', place.name === S.formatLatitude(place.latitude) ? place.name
            : place.name + ' (' + S.formatLatitude(place.latitude) + ')', String(place.latitude));
        show('second-noon-height', heightText(day), String(day.height));
        show('second-noon-side', day.height < 0 ? Sky.NEVER_RISES : S.formatNoonSide(day.side),
            day.side);
        show('second-day-length', lengthText(day), String(day.minutes));
        show('second-noon-light', Light.formatPercent(day.light), String(day.light * 100));
        show('second-day-energy', Light.formatPercent(day.energy), String(day.energy * 100));
    }

    // The day's drawing, readouts and texts, once per day, city or place.
    function drawDay(state) {
        const counterTurn = S.counterTurn(state);
        const tilt = state.axialTilt;
        const sunLatitude = S.declination(counterTurn, tilt);
        const city = chosenCity();
        const second = secondPlace();
        const key = [state.day, counterTurn, tilt, city.name, second && second.latitude].join('|');
        if (key === dayKey) {
            return false;
        }
        dayKey = key;
        drawReferences(city.latitude, tilt);
        const day = placeDay(city.latitude, sunLatitude);
        show('noon-light', Light.formatPercent(day.light), String(day.light * 100));
        show('day-energy', Light.formatPercent(day.energy), String(day.energy * 100));
        setAttributes(part(drawing, 'day-path'), {d: V.pathData(day.path)});
        drawEnds(day);
        showHorizon('sunrise-direction', day, 'rise');
        showHorizon('sunset-direction', day, 'set');
        drawStick(city, sunLatitude, counterTurn, tilt);
        showZenithDays(city, tilt);
        showAnswerKey(city, tilt);

        const secondDay = second === null ? null : placeDay(second.latitude, sunLatitude);
        setAttributes(part(drawing, 'second-path'), {d: secondDay ? V.pathData(secondDay.path) : ''});
        showSecond(second, secondDay, tilt);

        const date = S.formatDate(S.dateOfDay(state.day, DAYS_PER_TURN));
        setText(title, 'O céu da cidade: ' + city.name + ', ' + date);
        let words = Sky.describeDay(city.latitude, sunLatitude);
        if (second !== null) {
            words += ' Tracejado, o caminho do Sol em ' + second.name + ': '
                + lowerFirst(Sky.describeDay(second.latitude, sunLatitude));
        }
        setText(description, words);
        return true;
    }

    // The Sun now, every frame: only its layer's transform changes.
    function drawSun(state, now) {
        const at = now === null ? null : V.sunTransform(now.altitude, now.azimuth);
        setHidden(sun, at === null);
        if (at !== null) {
            if (sun.style.transform !== at.transform) {
                sun.style.transform = at.transform;
            }
        }
        const dark = now !== null && now.altitude < 0;
        if (dark !== night) {
            night = dark;
            plan.classList.toggle('night', dark);
        }
    }

    function showMoment(state, now) {
        momentShownAt = performance.now();
        const h = hourAngle(state);
        show('hour', Sky.formatHour(h), Sky.hourValue(h));
        show('sun-altitude', S.formatAngle(now.altitude), String(now.altitude));
        show('sun-direction', now.azimuth === null ? now.direction
            : 'azimute ' + Sky.formatAzimuth(now.azimuth) + ' (' + now.direction + ')',
            now.azimuth === null ? '' : String(now.azimuth));
    }

    function sunNow(state) {
        const h = hourAngle(state);
        if (!Number.isFinite(h)) {
            return null;
        }
        const sunLatitude = S.declination(S.counterTurn(state), state.axialTilt);
        return Sky.sunPosition(chosenCity().latitude, sunLatitude, h);
    }

    // The moment's readouts: at once when the day or the place changed, else
    // at most every MOMENT_PERIOD_MS, the last frame's always shown in the end.
    function drawMoment(state, now, newDay) {
        if (now === null) {
            return;
        }
        const waited = performance.now() - momentShownAt;
        if (newDay || waited >= MOMENT_PERIOD_MS) {
            showMoment(state, now);
        } else if (momentTimer === null) {
            momentTimer = setTimeout(() => {
                momentTimer = null;
                const last = lastState === null ? null : sunNow(lastState);
                if (last !== null) {
                    showMoment(lastState, last);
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
        const now = sunNow(state);
        drawSun(state, now);
        drawMoment(state, now, newDay);
    }

    function redraw() {
        dayKey = null;
        if (lastState !== null) {
            frame(lastState);
        }
    }

    function chooseFree(event) {
        event.preventDefault();
        const parsed = parseLatitude(freeInput.value);
        if (!parsed.ok) {
            freeInput.setAttribute('aria-invalid', 'true');
            freeNote.textContent = parsed.message;
            return;
        }
        freeInput.removeAttribute('aria-invalid');
        freeNote.textContent = '';
        freeLatitude = parsed.value;
        secondSelect.value = FREE;
        redraw();
    }

    freeForm.addEventListener('submit', chooseFree);
    secondSelect.addEventListener('change', () => {
        if (secondSelect.value === FREE && freeLatitude === null) {
            freeInput.focus();
        }
        redraw();
    });

    // The Roteiro's two steps: program is the adapter (program.js), act the
    // lesson's own actions on it.
    function steps(program, act) {
        return {
            sky() {
                program.showModel();
                act.bothMotions();
                act.jumpToNextQuarter();
            },
            heat() {
                program.showModel();
                act.bothMotions();
                const current = program.state();
                if (current === null) {
                    return;
                }
                const day = dayOfTurn(current);
                program.jumpToDay(day < DECEMBER_SOLSTICE ? DECEMBER_SOLSTICE : JUNE_SOLSTICE);
                if (secondPlace() === null) {
                    const city = chosenCity();
                    secondSelect.value = HEAT_PLACES[city.name === HEAT_PLACES[0] ? 1 : 0];
                    redraw();
                }
            },
        };
    }

    // The record table's column for the second place.
    const recordColumn = {
        title: 'Lugar comparado',
        cell() {
            const place = secondPlace();
            return place === null ? '—' : place.name;
        },
    };

    return {frame: frame, redraw: redraw, steps: steps, recordColumn: recordColumn};
}

// The sky on the page, following the program (program.js's adapter) once
// follow() is called; gives the lesson its two steps and the record table's
// column.
export function setUpSky(program) {
    const lesson = document.getElementById('lesson');
    const citySelect = document.getElementById('city');
    const sky = createSky(lesson, () =>
        S.CITIES.find((city) => city.name === citySelect.value) || S.CITIES[0]);
    citySelect.addEventListener('change', sky.redraw);
    const table = document.getElementById('record-table');
    const heading = document.createElement('th');
    heading.scope = 'col';
    heading.textContent = sky.recordColumn.title;
    table.tHead.rows[0].appendChild(heading);
    for (const row of table.querySelectorAll('tbody.worksheet-only tr')) {
        row.appendChild(document.createElement('td'));
    }
    return {
        steps: (act) => sky.steps(program, act),
        recordColumns: [sky.recordColumn],
        // Follows the frames: called after the lesson subscribed, so that in
        // each frame the sky's writes come after the lesson's reads of the
        // layout (the names' places) and never force it.
        follow: () => program.on('frame', sky.frame),
    };
}
