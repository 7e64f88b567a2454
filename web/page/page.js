// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the frame: hands the program every key press, pointer
// motion and touch, in the program's own terms (a key's byte, a position in
// frame pixels); scales the canvas, shows what happens when the program ends
// or cannot start, and describes the frame from the state the program
// reports with each frame it draws. The command buttons are commands.js's,
// full screen is fullscreen.js's.
import {announce, setHidden, setText} from './dom.js';
import {KEY_ENTER, controlKeepsKey, controlKind, isShortcut, keyByte} from './keys.js';
import {changesBetween, describeFrame} from './frame_description.js';
import {setUpCommands} from './commands.js';
import {setUpFullscreen} from './fullscreen.js';

const MESSAGES = {
    webgl2: 'Este navegador não consegue desenhar o modelo: o modelo precisa de WebGL 2, que ' +
        'não está disponível aqui. Abra a página num navegador atual (Firefox, Chrome, ' +
        'Edge ou Safari) ou ative a aceleração gráfica nas configurações do navegador.',
    start: 'Não foi possível iniciar o modelo neste navegador. Abra a página num navegador atual ' +
        '(Firefox, Chrome, Edge ou Safari).',
};

// The introduction leads on at any key but Esc; Enter has no other command.
const KEY_LEAD_ON = KEY_ENTER;

function clamp(value, low, high) {
    return Math.min(Math.max(value, low), high);
}

// program: the adapter (program.js) that owns the running program.
export function setUpPage(program) {
    const endedNote = document.getElementById('ended');
    const endedByEscape = document.getElementById('ended-escape');
    const endedByLoss = document.getElementById('ended-lost');
    const restartButton = document.getElementById('restart');
    const unavailableNote = document.getElementById('unavailable');
    const leadOnButton = document.getElementById('lead-on');
    const frameDescription = document.getElementById('frame-description');
    const announcer = document.getElementById('announcer');
    const commands = setUpCommands(program);
    const fullscreen = setUpFullscreen();

    // The finger (or pen) that steers while it touches the canvas.
    let steeringPointer = null;
    // The last state described, so that only changes are announced; null
    // before the running program's first frame.
    let describedState = null;

    function canvas() {
        return program.canvas;
    }

    // A position on the page in frame pixels: the frame keeps its size while
    // the canvas is shown scaled.
    function framePoint(clientX, clientY) {
        const frame = canvas();
        const rect = frame.getBoundingClientRect();
        if (!(rect.width > 0 && rect.height > 0)) {
            return null;
        }
        const x = Math.floor(((clientX - rect.left) * frame.width) / rect.width);
        const y = Math.floor(((clientY - rect.top) * frame.height) / rect.height);
        if (!Number.isFinite(x) || !Number.isFinite(y)) {
            return null;
        }
        return [clamp(x, 0, frame.width - 1), clamp(y, 0, frame.height - 1)];
    }

    function sendPointer(event) {
        const point = framePoint(event.clientX, event.clientY);
        if (point !== null) {
            program.pointer(point[0], point[1]);
        }
    }

    // The frame's centre, where the turning rates are zero (the program halves
    // the size with integer division).
    function sendCentre() {
        const frame = canvas();
        program.pointer(Math.floor(frame.width / 2), Math.floor(frame.height / 2));
    }

    function onKeyDown(event) {
        if (event.defaultPrevented || isShortcut(event)) {
            return;
        }
        if (event.key === 'Escape' && fullscreen.escapeLeavesExpanded(event)) {
            event.preventDefault();
            return;
        }
        if (!program.running) {
            return;
        }
        // A field or a list that has the focus takes every key, a button or a
        // summary Space and Enter; the browser then does with them as always.
        if (controlKeepsKey(controlKind(event.target), event)) {
            return;
        }
        const code = keyByte(event);
        if (code === null) {
            return;
        }
        event.preventDefault();
        program.key(code);
    }

    function onPointerMove(event) {
        if (event.pointerId === steeringPointer) {
            sendPointer(event);
        } else if (steeringPointer === null && event.buttons === 0) {
            sendPointer(event);
        }
    }

    function onPointerDown(event) {
        if (event.pointerType === 'mouse') {
            return;
        }
        event.preventDefault();
        // Cancelled, the touch no longer moves the focus: a tap on the frame
        // gives the keyboard back to the model, as a click does.
        event.currentTarget.focus({preventScroll: true});
        if (steeringPointer !== null) {
            return;
        }
        steeringPointer = event.pointerId;
        try {
            event.currentTarget.setPointerCapture(event.pointerId);
        } catch (error) {
            // The pointer is already gone: no end event will follow.
            steeringPointer = null;
            return;
        }
        sendPointer(event);
    }

    function onPointerEnd(event) {
        if (event.pointerId !== steeringPointer) {
            return;
        }
        steeringPointer = null;
        sendCentre();
    }

    // A pointer that leaves the frame, or a window that loses the focus, would
    // leave the program turning the view from the last edge it saw.
    function onPointerLeave(event) {
        if (steeringPointer === null || event.pointerId === steeringPointer) {
            steeringPointer = null;
            sendCentre();
        }
    }

    function onWindowBlur() {
        steeringPointer = null;
        sendCentre();
    }

    function attachCanvas(target) {
        target.addEventListener('pointermove', onPointerMove);
        target.addEventListener('pointerleave', onPointerLeave);
        target.addEventListener('pointerdown', onPointerDown);
        target.addEventListener('pointerup', onPointerEnd);
        target.addEventListener('pointercancel', onPointerLeave);
        target.addEventListener('lostpointercapture', onPointerEnd);
        target.addEventListener('contextmenu', (event) => event.preventDefault());
    }

    // The page's words about the frame, up to date with the frame drawn; a
    // change of page or of a toggle is announced, never the passing days.
    function describe(state) {
        setHidden(leadOnButton, state.page !== 'intro');
        commands.show(state);
        setText(frameDescription, describeFrame(state));
        if (describedState !== null) {
            announce(announcer, changesBetween(describedState, state));
        }
        describedState = state;
    }

    function stopDescribing() {
        describedState = null;
        leadOnButton.hidden = true;
        commands.show(null);
        frameDescription.textContent = '';
    }

    function onEnded({lost}) {
        stopDescribing();
        steeringPointer = null;
        endedByEscape.hidden = lost;
        endedByLoss.hidden = !lost;
        endedNote.hidden = false;
        restartButton.focus({preventScroll: true});
    }

    function onUnavailable(reason) {
        stopDescribing();
        document.getElementById('unavailable-text').textContent = MESSAGES[reason];
        unavailableNote.hidden = false;
        fullscreen.disable();
        // Hidden from screen readers, so out of the Tab order too.
        const frame = canvas();
        frame.setAttribute('aria-hidden', 'true');
        frame.tabIndex = -1;
    }

    function onFreshCanvas(fresh) {
        attachCanvas(fresh);
        endedNote.hidden = true;
        fresh.focus({preventScroll: true});
    }

    function onLeadOn() {
        canvas().focus({preventScroll: true});
        program.key(KEY_LEAD_ON);
    }

    program.on('ready', () => { describedState = null; });
    program.on('ended', onEnded);
    program.on('unavailable', onUnavailable);
    program.on('canvas', onFreshCanvas);

    document.addEventListener('keydown', onKeyDown);
    restartButton.addEventListener('click', () => program.restart());
    leadOnButton.addEventListener('click', onLeadOn);
    window.addEventListener('blur', onWindowBlur);
    attachCanvas(canvas());
    const frame = canvas();
    document.documentElement.style.setProperty('--aspect', frame.width + ' / ' + frame.height);

    return {show: describe};
}
