// SPDX-License-Identifier: GPL-3.0-or-later
// A latitude typed freely (web/page/latitude.js): what is read and what is refused.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {parseLatitude, MESSAGES} from '../../../web/page/latitude.js';

test('latitudes that are read', () => {
    const cases = [['−15,78', -15.78], ['-15.78', -15.78], ['15,78', 15.78], ['  -15,78\t', -15.78],
        ['0', 0], ['−0', 0], ['-0,0', 0], ['90', 90], ['-90', -90], ['90,000', 90],
        ['−89,99', -89.99], ['007', 7], ['23.44', 23.44], ['\u00a023,7 ', 23.7]];
    for (const [text, value] of cases) {
        const read = parseLatitude(text);
        assert.deepEqual(read, {ok: true, value}, JSON.stringify(text));
        assert.ok(!Object.is(read.value, -0), JSON.stringify(text));
    }
});

test('texts that are refused, with the reason in Portuguese', () => {
    const cases = [['', 'empty'], ['   ', 'empty'], ['90,01', 'range'], ['-90.5', 'range'],
        ['−91', 'range'], ['1000', 'range'], ['1e3', 'form'], ['15,7,8', 'form'],
        ['15.7.8', 'form'], ['NaN', 'form'], ['Infinity', 'form'], ['-Infinity', 'form'],
        ['+', 'form'], ['-', 'form'], ['−', 'form'], ['+15', 'form'], ['15,', 'form'],
        [',5', 'form'], ['.5', 'form'], ['- 15', 'form'], ['--15', 'form'], ['15 S', 'form'],
        ['0x1A', 'form'], ['١٥', 'form'], ['１５', 'form'], ['15°', 'form'], ['1 5', 'form'],
        ['–15', 'form']];
    for (const [text, reason] of cases) {
        assert.deepEqual(parseLatitude(text), {ok: false, reason, message: MESSAGES[reason]},
            JSON.stringify(text));
    }
});
