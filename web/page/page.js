// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the web edition: starts the program on the canvas and hands
// it every key press, button press, pointer motion and touch, in the program's
// own terms (a key's byte, a position in frame pixels). The program draws; the
// page only scales the canvas and shows what happens when it ends.
(function () {
    'use strict';

    const KEY_ESC = 27;
    const KEY_ENTER = 13;
    const KEY_SPACE = 32;
    const KEY_BACKSPACE = 8;
    // The program's keys are ISO 8859-1 bytes.
    const HIGHEST_KEY = 255;
    const NAMED_KEYS = {Escape: KEY_ESC, Enter: KEY_ENTER, Backspace: KEY_BACKSPACE};

    const MESSAGE_NO_WEBGL2 =
        'Este navegador não consegue desenhar o modelo: ele precisa de WebGL 2, que não está ' +
        'disponível aqui. Abra a página num navegador atual (Firefox, Chrome, Edge ou Safari) ' +
        'ou ative a aceleração gráfica nas configurações do navegador.';
    const MESSAGE_NO_START =
        'Não foi possível iniciar o modelo neste navegador. Abra a página num navegador atual ' +
        '(Firefox, Chrome, Edge ou Safari).';

    const endedNote = document.getElementById('ended');
    const endedByEscape = document.getElementById('ended-escape');
    const endedByLoss = document.getElementById('ended-lost');
    const restartButton = document.getElementById('restart');
    const unavailableNote = document.getElementById('unavailable');
    const commandButtons = Array.from(document.querySelectorAll('#commands button[data-key]'));

    let canvas = document.getElementById('frame');
    // The running program's module; null before it is ready and after it ended.
    let program = null;
    // The finger (or pen) that steers while it touches the canvas.
    let steeringPointer = null;
    // Whether the running program has ended, and whether the browser took its
    // WebGL context away (then the program is ended, as by Esc).
    let ended = false;
    let contextLost = false;
    // Whether the program could not start on this canvas (see onStartFailure).
    let startFailed = false;

    // The byte a key press gives the program, or null for keys it never sees
    // (arrows, function keys, dead keys, composition).
    function keyByte(event) {
        if (event.isComposing) {
            return null;
        }
        if (Object.prototype.hasOwnProperty.call(NAMED_KEYS, event.key)) {
            return NAMED_KEYS[event.key];
        }
        const characters = Array.from(event.key);
        if (characters.length !== 1) {
            return null;
        }
        const code = characters[0].codePointAt(0);
        return code >= 1 && code <= HIGHEST_KEY ? code : null;
    }

    // Ctrl, Alt or Meta make a browser or system shortcut; AltGr (reported as
    // Ctrl+Alt on some systems) only chooses a character.
    function isShortcut(event) {
        if (event.getModifierState && event.getModifierState('AltGraph')) {
            return false;
        }
        return event.ctrlKey || event.altKey || event.metaKey;
    }

    function isExitSignal(error) {
        return error !== null && typeof error === 'object' && error.name === 'ExitStatus';
    }

    // Calls into the program. Should its exit on Esc unwind through here as an
    // ExitStatus, that is the normal end, not an error.
    function callProgram(name, ...args) {
        if (program === null) {
            return;
        }
        try {
            program[name](...args);
        } catch (error) {
            if (!isExitSignal(error)) {
                throw error;
            }
        }
    }

    function pressKey(code) {
        callProgram('_giraceu_key', code);
    }

    function clamp(value, low, high) {
        return Math.min(Math.max(value, low), high);
    }

    // A position on the page in frame pixels: the frame keeps its size while
    // the canvas is shown scaled.
    function framePoint(clientX, clientY) {
        const rect = canvas.getBoundingClientRect();
        if (!(rect.width > 0 && rect.height > 0)) {
            return null;
        }
        const x = Math.floor(((clientX - rect.left) * canvas.width) / rect.width);
        const y = Math.floor(((clientY - rect.top) * canvas.height) / rect.height);
        if (!Number.isFinite(x) || !Number.isFinite(y)) {
            return null;
        }
        return [clamp(x, 0, canvas.width - 1), clamp(y, 0, canvas.height - 1)];
    }

    function sendPointer(event) {
        const point = framePoint(event.clientX, event.clientY);
        if (point !== null) {
            callProgram('_giraceu_pointer', point[0], point[1]);
        }
    }

    // The frame's centre, where the turning rates are zero (the program halves
    // the size with integer division).
    function sendCentre() {
        callProgram('_giraceu_pointer', Math.floor(canvas.width / 2),
                    Math.floor(canvas.height / 2));
    }

    function onKeyDown(event) {
        if (program === null || event.defaultPrevented || isShortcut(event)) {
            return;
        }
        const code = keyByte(event);
        if (code === null) {
            return;
        }
        // Space and Enter on a focused button press that button.
        const onButton = event.target instanceof Element && event.target.closest('button');
        if (onButton && (code === KEY_SPACE || code === KEY_ENTER)) {
            return;
        }
        event.preventDefault();
        pressKey(code);
    }

    function onCommandButton(event) {
        const code = Number(event.currentTarget.dataset.key);
        // A press by mouse or touch hands the keyboard back to the model, so
        // that Space or Enter next reach the program, not this button again.
        // A press from the keyboard (detail 0) leaves the focus where it is.
        if (event.detail > 0 && program !== null) {
            canvas.focus({preventScroll: true});
        }
        pressKey(code);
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
        if (steeringPointer !== null) {
            return;
        }
        steeringPointer = event.pointerId;
        try {
            canvas.setPointerCapture(event.pointerId);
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

    function attachCanvas(target) {
        target.addEventListener('pointermove', onPointerMove);
        target.addEventListener('pointerdown', onPointerDown);
        target.addEventListener('pointerup', onPointerEnd);
        target.addEventListener('pointercancel', onPointerEnd);
        target.addEventListener('lostpointercapture', onPointerEnd);
        target.addEventListener('contextmenu', (event) => event.preventDefault());
        target.addEventListener('webglcontextlost', onContextLost);
        target.addEventListener('giraceu-start-failure', onStartFailure);
    }

    function setCommandsEnabled(enabled) {
        for (const button of commandButtons) {
            button.disabled = !enabled;
        }
    }

    function showUnavailable(message) {
        document.getElementById('unavailable-text').textContent = message;
        unavailableNote.hidden = false;
        canvas.setAttribute('aria-hidden', 'true');
        setCommandsEnabled(false);
    }

    // The program's one attempt at a WebGL 2 context decides: without one
    // ('webgl2') the browser lacks WebGL 2; with one whose shaders do not
    // build ('program') the model cannot start. Either way it never runs.
    function onStartFailure(event) {
        if (event.target !== canvas) {
            return;
        }
        startFailed = true;
        program = null;
        showUnavailable(event.detail === 'webgl2' ? MESSAGE_NO_WEBGL2 : MESSAGE_NO_START);
    }

    // Gives back the ended program's WebGL context at once rather than when
    // the canvas is collected: browsers keep only a few contexts alive.
    function releaseContext(old) {
        const gl = old.getContext('webgl2');
        const lose = gl && gl.getExtension('WEBGL_lose_context');
        if (lose) {
            lose.loseContext();
        }
    }

    function onProgramExit() {
        program = null;
        ended = true;
        steeringPointer = null;
        setCommandsEnabled(false);
        endedByEscape.hidden = contextLost;
        endedByLoss.hidden = !contextLost;
        endedNote.hidden = false;
        restartButton.focus({preventScroll: true});
    }

    // With its context gone the program can draw nothing more: it is ended
    // (at once, or as soon as it is ready) and the page offers a new start.
    // The contexts of earlier canvases, given back on a restart, are no loss.
    function onContextLost(event) {
        if (event.target !== canvas || ended) {
            return;
        }
        contextLost = true;
        pressKey(KEY_ESC);
    }

    function start() {
        setCommandsEnabled(false);
        const aspect = canvas.width + ' / ' + canvas.height;
        document.documentElement.style.setProperty('--aspect', aspect);
        let starting;
        try {
            starting = createGiraceu({canvas: canvas, onExit: onProgramExit});
        } catch (error) {
            showUnavailable(MESSAGE_NO_START);
            return;
        }
        starting.then(
            (module) => {
                if (startFailed) {
                    return;
                }
                program = module;
                if (contextLost) {
                    pressKey(KEY_ESC);
                    return;
                }
                setCommandsEnabled(true);
            },
            () => showUnavailable(MESSAGE_NO_START));
    }

    // Only an ended program starts again: a second press while the first
    // restart is on its way would start a second program beside it.
    function restart() {
        if (!ended) {
            return;
        }
        const fresh = canvas.cloneNode(false);
        attachCanvas(fresh);
        releaseContext(canvas);
        canvas.replaceWith(fresh);
        canvas = fresh;
        endedNote.hidden = true;
        ended = false;
        contextLost = false;
        canvas.focus({preventScroll: true});
        start();
    }

    document.addEventListener('keydown', onKeyDown);
    for (const button of commandButtons) {
        button.addEventListener('click', onCommandButton);
    }
    restartButton.addEventListener('click', restart);
    attachCanvas(canvas);

    if (typeof WebAssembly !== 'object' || typeof createGiraceu !== 'function') {
        showUnavailable(MESSAGE_NO_START);
    } else {
        start();
    }
})();
