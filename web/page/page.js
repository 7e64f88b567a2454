// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the web edition: starts the program on the canvas and hands
// it every key press, button press, pointer motion and touch, in the program's
// own terms (a key's byte, a position in frame pixels). The program draws; the
// page only scales the canvas, shows what happens when it ends, and describes
// what the program's own state says is shown.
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
        'Este navegador não consegue desenhar o modelo: o modelo precisa de WebGL 2, que ' +
        'não está disponível aqui. Abra a página num navegador atual (Firefox, Chrome, ' +
        'Edge ou Safari) ou ative a aceleração gráfica nas configurações do navegador.';
    const MESSAGE_NO_START =
        'Não foi possível iniciar o modelo neste navegador. Abra a página num navegador atual ' +
        '(Firefox, Chrome, Edge ou Safari).';

    const endedNote = document.getElementById('ended');
    const endedByEscape = document.getElementById('ended-escape');
    const endedByLoss = document.getElementById('ended-lost');
    const restartButton = document.getElementById('restart');
    const unavailableNote = document.getElementById('unavailable');
    const commandButtons = Array.from(document.querySelectorAll('#commands button[data-key]'));
    const pageElement = document.getElementById('page');
    const leadOnButton = document.getElementById('lead-on');
    const fullscreenButton = document.getElementById('fullscreen');
    const markerButton = document.querySelector('#commands button[data-key="98"]');
    const markerHint = document.getElementById('marker-hint');
    const frameDescription = document.getElementById('frame-description');
    const announcer = document.getElementById('announcer');

    // The introduction leads on at any key but Esc; Enter has no other command.
    const KEY_LEAD_ON = KEY_ENTER;
    // How often the day in the frame's description is brought up to date.
    const DESCRIPTION_PERIOD_MS = 1000;
    // An Esc that reaches the page this soon after the browser itself left full
    // screen was that same press.
    const ESCAPE_GRACE_MS = 300;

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
        callProgram('glwebKey', code);
        describeState();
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
            callProgram('glwebPointer', point[0], point[1]);
        }
    }

    // The frame's centre, where the turning rates are zero (the program halves
    // the size with integer division).
    function sendCentre() {
        callProgram('glwebPointer', Math.floor(canvas.width / 2),
                    Math.floor(canvas.height / 2));
    }

    function onKeyDown(event) {
        if (event.defaultPrevented || isShortcut(event)) {
            return;
        }
        if (event.key === 'Escape' && escapeLeavesExpanded(event)) {
            event.preventDefault();
            return;
        }
        if (program === null) {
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
        target.addEventListener('webglcontextlost', onContextLost);
        target.addEventListener('glweb-start-failure', onStartFailure);
    }

    function setCommandsEnabled(enabled) {
        for (const button of commandButtons) {
            button.disabled = !enabled;
        }
    }

    function showUnavailable(message) {
        document.getElementById('unavailable-text').textContent = message;
        unavailableNote.hidden = false;
        fullscreenButton.disabled = true;
        // Hidden from screen readers, so out of the Tab order too.
        canvas.setAttribute('aria-hidden', 'true');
        canvas.tabIndex = -1;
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
        // The canvas's own attempt, never a new one on a canvas that got none.
        const gl = typeof glwebContext === 'function' ? glwebContext(old) : null;
        const lose = gl && gl.getExtension('WEBGL_lose_context');
        if (lose) {
            lose.loseContext();
        }
    }

    function onProgramExit() {
        program = null;
        stopDescribing();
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
                startDescribing();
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

    // What the page says about the frame, from the program's own state.

    const PAGE_DESCRIPTIONS = {
        intro: 'Página de introdução, com um texto sobre o modelo.',
        help: 'Página de ajuda, com a lista de comandos.',
        model: 'Simulação',
    };
    const PAGE_ANNOUNCEMENTS = {
        intro: 'Página de introdução.',
        help: 'Página de ajuda.',
        model: 'Simulação.',
    };
    // Each toggle: its field, its name when listed as off, and what is said
    // when it is switched on and off.
    const TOGGLES = [
        ['showSun', 'Sol', 'Sol mostrado.', 'Sol escondido.'],
        ['showEarth', 'Terra', 'Terra mostrada.', 'Terra escondida.'],
        ['showMoon', 'Lua', 'Lua mostrada.', 'Lua escondida.'],
        ['showAxis', 'eixos', 'Eixos mostrados.', 'Eixos escondidos.'],
        ['showMarker', 'marca do Brasil', 'Marca do Brasil ligada.', 'Marca do Brasil desligada.'],
        ['showOrbitOrb', 'orbe da translação', 'Orbe da translação mostrado.',
         'Orbe da translação escondido.'],
        ['showPrecessionOrb', 'orbe da precessão', 'Orbe da precessão mostrado.',
         'Orbe da precessão escondido.'],
        ['orbitMotion', 'translação da Terra', 'Translação da Terra ligada.',
         'Translação da Terra desligada.'],
        ['precessionMotion', 'precessão do eixo', 'Precessão do eixo ligada.',
         'Precessão do eixo desligada.'],
        ['navigationActive', null, 'Modo navegação ligado.', 'Modo navegação desligado.'],
    ];

    // The last state described, so that only changes are announced; null
    // before the program's first state.
    let describedState = null;
    let descriptionTimer = null;

    function readState() {
        if (program === null || typeof program.giraceuState !== 'function') {
            return null;
        }
        try {
            return program.giraceuState();
        } catch (error) {
            return null;
        }
    }

    function describeFrame(state) {
        if (state.page !== 'model') {
            return PAGE_DESCRIPTIONS[state.page] || '';
        }
        const off = TOGGLES.filter((t) => t[1] !== null && !state[t[0]]).map((t) => t[1]);
        const day = PAGE_DESCRIPTIONS.model + ', dia ' + state.day + '.';
        return off.length === 0 ? day + ' Todos os corpos e movimentos estão ligados.'
                                : day + ' Desligados: ' + off.join(', ') + '.';
    }

    function changesBetween(before, after) {
        const said = [];
        if (before.page !== after.page) {
            said.push(PAGE_ANNOUNCEMENTS[after.page] || '');
        }
        for (const [field, , on, off] of TOGGLES) {
            if (Boolean(before[field]) !== Boolean(after[field])) {
                said.push(after[field] ? on : off);
            }
        }
        return said.join(' ');
    }

    // Brings the page's words about the frame up to date; announces a change
    // of page or of a toggle, never the passing days.
    function describeState() {
        const state = readState();
        if (state === null) {
            return;
        }
        leadOnButton.hidden = state.page !== 'intro';
        const markerUnseen = !state.showAxis;
        markerHint.hidden = !markerUnseen;
        if (markerUnseen) {
            markerButton.setAttribute('aria-describedby', markerHint.id);
        } else {
            markerButton.removeAttribute('aria-describedby');
        }
        const description = describeFrame(state);
        if (frameDescription.textContent !== description) {
            frameDescription.textContent = description;
        }
        if (describedState !== null) {
            const change = changesBetween(describedState, state);
            if (change !== '') {
                announcer.textContent = change;
            }
        }
        describedState = state;
    }

    function startDescribing() {
        describedState = null;
        describeState();
        if (descriptionTimer === null) {
            descriptionTimer = setInterval(describeState, DESCRIPTION_PERIOD_MS);
        }
    }

    function stopDescribing() {
        if (descriptionTimer !== null) {
            clearInterval(descriptionTimer);
            descriptionTimer = null;
        }
        describedState = null;
        leadOnButton.hidden = true;
        markerHint.hidden = true;
        markerButton.removeAttribute('aria-describedby');
        frameDescription.textContent = '';
    }

    function onLeadOn() {
        canvas.focus({preventScroll: true});
        pressKey(KEY_LEAD_ON);
    }

    // Full screen: the page (frame and commands) fills the screen, turned to
    // landscape where the browser allows. Where the page cannot have the
    // screen, it fills the browser's window instead. Either way Esc, or the
    // button again, gives the page back; that Esc does not reach the program.

    // Whether the page fills the window without the Fullscreen API.
    let fillingWindow = false;
    // When the browser last left full screen by itself, in event time.
    let leftFullscreenAt = -Infinity;

    function fullscreenElement() {
        return document.fullscreenElement || document.webkitFullscreenElement || null;
    }

    function canGoFullscreen() {
        const enabled = document.fullscreenEnabled || document.webkitFullscreenEnabled;
        return Boolean(enabled) && (typeof pageElement.requestFullscreen === 'function' ||
                                    typeof pageElement.webkitRequestFullscreen === 'function');
    }

    function isExpanded() {
        return fillingWindow || fullscreenElement() === pageElement;
    }

    function showExpanded(expanded) {
        pageElement.classList.toggle('expanded', expanded);
        document.documentElement.classList.toggle('expanded-page', expanded);
        fullscreenButton.textContent = expanded ? 'Sair da tela cheia' : 'Tela cheia';
    }

    function lockLandscape() {
        const orientation = screen.orientation;
        if (orientation && typeof orientation.lock === 'function') {
            // Most browsers refuse outside a phone or tablet; the page then
            // keeps the screen as it is.
            orientation.lock('landscape').catch(() => {});
        }
    }

    function fillWindow() {
        fillingWindow = true;
        showExpanded(true);
    }

    // A browser that refuses the screen (in a frame, by a setting) still
    // leaves the window to fill.
    function enterExpanded() {
        if (!canGoFullscreen()) {
            fillWindow();
            return;
        }
        const request = pageElement.requestFullscreen ? pageElement.requestFullscreen()
                                                      : pageElement.webkitRequestFullscreen();
        if (request && typeof request.then === 'function') {
            request.then(lockLandscape, fillWindow);
        }
    }

    function leaveExpanded() {
        if (fillingWindow) {
            fillingWindow = false;
            showExpanded(false);
            return;
        }
        if (fullscreenElement() === null) {
            return;
        }
        const exit = document.exitFullscreen ? document.exitFullscreen()
                                             : document.webkitExitFullscreen();
        if (exit && typeof exit.catch === 'function') {
            exit.catch(() => {});
        }
    }

    function onFullscreenButton() {
        if (isExpanded()) {
            leaveExpanded();
        } else {
            enterExpanded();
        }
    }

    function onFullscreenChange(event) {
        const expanded = fullscreenElement() === pageElement;
        if (!expanded && pageElement.classList.contains('expanded')) {
            leftFullscreenAt = event.timeStamp;
        }
        showExpanded(expanded);
    }

    // Esc first gives the page back; only an Esc on the page as it normally
    // stands reaches the program.
    function escapeLeavesExpanded(event) {
        if (isExpanded()) {
            leaveExpanded();
            return true;
        }
        return event.timeStamp - leftFullscreenAt < ESCAPE_GRACE_MS;
    }

    document.addEventListener('keydown', onKeyDown);
    for (const button of commandButtons) {
        button.addEventListener('click', onCommandButton);
    }
    restartButton.addEventListener('click', restart);
    leadOnButton.addEventListener('click', onLeadOn);
    fullscreenButton.addEventListener('click', onFullscreenButton);
    document.addEventListener('fullscreenchange', onFullscreenChange);
    document.addEventListener('webkitfullscreenchange', onFullscreenChange);
    window.addEventListener('blur', onWindowBlur);
    // A click has bubbled up once every control acted on the program: what it
    // changed is described at once, whichever control it was.
    document.addEventListener('click', describeState);
    attachCanvas(canvas);

    if (typeof WebAssembly !== 'object' || typeof createGiraceu !== 'function') {
        showUnavailable(MESSAGE_NO_START);
    } else {
        start();
    }
})();
