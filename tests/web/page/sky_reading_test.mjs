// SPDX-License-Identifier: GPL-3.0-or-later
// The sky's reading of a state (web/page/sky_reading.js): the day's readouts
// and texts for the city and the place compared, the Sun now, and the
// column it offers the table of records.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {COMPARED_COLUMN, dayKey, momentReadouts, skyDay, sunNow}
    from '../../../web/page/sky_reading.js';
import {createChoices} from '../../../web/page/choices.js';

// The class's choices: a city, and a city or a latitude typed to compare, or none.
function chosen(city, compared = null, typed = null) {
    const choices = createChoices(city);
    if (compared !== null) {
        choices.chooseCompared(compared);
    }
    if (typed !== null) {
        choices.typeLatitude(typed);
    }
    return choices;
}

// A state as the program writes it, on a day of the orb's turn.
// moving: the third motion, without which the program draws no counter-turn.
function state(dayOfTurn, {moving = true, hourAngle = 0} = {}) {
    return {day: String(dayOfTurn + 360), dayOfTurn: dayOfTurn, daysPerTurn: 360,
        precessionAngle: dayOfTurn, precessionMotion: moving ? 1 : 0,
        counterTurn: moving ? dayOfTurn : 0, axialTilt: Math.fround(23.7), hourAngle: hourAngle};
}

function texts(readouts) {
    return Object.fromEntries(Object.entries(readouts).map(([name, [text]]) => [name, text]));
}

test('the day for the city and the place compared', () => {
    // [state, choices, some readouts' texts, the title]
    const cases = [
        [state(0), chosen('Brasília'), {'sunrise-direction': '24,7° ao norte do leste',
            'shadow-length': '82 cm', 'shadow-side': 'para o sul', 'noon-light': '77 %',
            'second-place': '—', 'zenith-days': 'de ≈ 2 a 5 de novembro e de ≈ 4 a 7 de fevereiro'},
        'O céu da cidade: Brasília, ≈ 21 de junho'],
        [state(180), chosen('Brasília', 'Manaus'), {'sunrise-direction': '24,7° ao sul do leste',
            'shadow-side': 'para o norte', 'second-place': 'Manaus (3,1° S)',
            'second-noon-light': '94 %', 'second-day-energy': '95 %'},
        'O céu da cidade: Brasília, ≈ 21 de dezembro'],
        // The third motion off: the program draws no counter-turn, the Sun stays at June's.
        [state(180, {moving: false}), chosen('Porto Alegre', null, '-15,78'),
            {'sunrise-direction': '27,7° ao norte do leste', 'zenith-days': 'nunca',
                'second-place': '15,8° S', 'second-noon-light': '77 %'},
            'O céu da cidade: Porto Alegre, ≈ 21 de dezembro'],
    ];
    for (const [current, choices, expected, title] of cases) {
        const r = skyDay(current, choices);
        const city = choices.city;
        const compared = choices.comparedPlace;
        const shown = texts(r.readouts);
        for (const [name, text] of Object.entries(expected)) {
            assert.equal(shown[name], text, `${city.name}, day ${current.dayOfTurn}: ${name}`);
        }
        assert.equal(r.title, title);
        assert.equal(r.compared.shown, compared !== null);
        assert.equal(r.comparedPath === null, compared === null);
        assert.equal(r.description.includes(' Tracejado, o caminho do Sol em '), compared !== null);
    }
    // The key changes with the place compared, not with the moment.
    const brasilia = chosen('Brasília');
    assert.notEqual(dayKey(state(0), brasilia), dayKey(state(0), chosen('Brasília', 'Manaus')));
    assert.equal(dayKey(state(0), brasilia), dayKey(state(0, {hourAngle: 45}), brasilia));
    assert.notEqual(dayKey(state(0), brasilia), dayKey(state(0), chosen('Brasília', null, 'x')));
    assert.equal(skyDay(state(0), brasilia).stick.words(true),
        'Ao meio-dia, em Brasília, a vara de 1 m tem sombra de 82 cm, para o sul (desenhada só '
        + 'até a borda); no solstício de dezembro, 14 cm, para o norte.');
});

test('the Sun now and the column of the place compared', () => {
    const evening = state(180, {hourAngle: 90});
    const brasilia = chosen('Brasília').city;
    assert.deepEqual(texts(momentReadouts(evening, sunNow(evening, brasilia))),
        {'hour': '18 h 00', 'sun-altitude': '6,3°',
            'sun-direction': 'azimute 247,1° (22,9° ao sul do oeste)'});
    assert.equal(sunNow(state(0, {hourAngle: NaN}), brasilia), null);
    const choices = createChoices();
    assert.equal(COMPARED_COLUMN.cell(choices), '—');
    choices.chooseCompared('Natal');
    assert.equal(COMPARED_COLUMN.cell(choices), 'Natal');
});
