// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the frame: hands the program every key press, button
// press, pointer motion and touch, in the program's own terms (a key's byte,
// a position in frame pixels); scales the canvas, offers full screen, shows
// what happens when the program ends or cannot start, and describes the
// frame from the state the program reports with each frame it draws.
import {setAttribute, setHidden, setText} from './dom.js';
import {KEY_ENTER, commandButton, controlKeepsKey, controlKind, isShortcut, keyByte}
    from './keys.js';
import {changesBetween, describeFrame} from './frame_description.js';

const MESSAGES = {
    webgl2: 'Este navegador não consegue desenhar o modelo: o modelo precisa de WebGL 2, que ' +
        'não está disponível aqui. Abra a página num navegador atual (Firefox, Chrome, ' +
        'Edge ou Safari) ou ative a aceleração gráfica nas configurações do navegador.',
    start: 'Não foi possível iniciar o modelo neste navegador. Abra a página num navegador atual ' +
        '(Firefox, Chrome, Edge ou Safari).',
};

// The introduction leads on at any key but Esc; Enter has no other command.
const KEY_LEAD_ON = KEY_ENTER;
// An Esc that reaches the page this soon after the browser itself left full
// screen was that same press.
const ESCAPE_GRACE_MS = 300;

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
    const commandButtons = Array.from(document.querySelectorAll('#commands button[data-command]'));
    const pageElement = document.getElementById('page');
    const leadOnButton = document.getElementById('lead-on');
    const fullscreenButton = document.getElementById('fullscreen');
    const markerButton = document.querySelector('#commands button[data-command="marker"]');
    const markerHint = document.getElementById('marker-hint');
    const frameDescription = document.getElementById('frame-description');
    const announcer = document.getElementById('announcer');

    // The finger (or pen) that steers while it touches the canvas.
    let steeringPointer = null;
    // The last state described, so that only changes are announced; null
    // before the running program's first frame.
    let describedState = null;

    // Each button shows its key and sends its byte; the keys are keys.js's.
    for (const button of commandButtons) {
        const shown = commandButton(button.dataset.command, button.textContent.trim());
        button.textContent = shown.text;
        button.setAttribute('aria-keyshortcuts', shown.shortcut);
        button.dataset.key = String(shown.code);
    }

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
        if (event.key === 'Escape' && escapeLeavesExpanded(event)) {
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

    function onCommandButton(event) {
        // A press by mouse or touch hands the keyboard back to the model, so
        // that Space or Enter next reach the program, not this button again.
        // A press from the keyboard (detail 0) leaves the focus where it is.
        if (event.detail > 0 && program.running) {
            canvas().focus({preventScroll: true});
        }
        program.key(Number(event.currentTarget.dataset.key));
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

    function setCommandsEnabled(enabled) {
        for (const button of commandButtons) {
            button.disabled = !enabled;
        }
    }

    // The page's words about the frame, up to date with the frame drawn; a
    // change of page or of a toggle is announced, never the passing days.
    function describe(state) {
        setHidden(leadOnButton, state.page !== 'intro');
        const markerUnseen = !state.showAxis;
        setHidden(markerHint, !markerUnseen);
        setAttribute(markerButton, 'aria-describedby', markerUnseen ? markerHint.id : null);
        setText(frameDescription, describeFrame(state));
        if (describedState !== null) {
            const change = changesBetween(describedState, state);
            if (change !== '') {
                announcer.textContent = change;
            }
        }
        describedState = state;
    }

    function stopDescribing() {
        describedState = null;
        leadOnButton.hidden = true;
        markerHint.hidden = true;
        markerButton.removeAttribute('aria-describedby');
        frameDescription.textContent = '';
    }

    function onReady() {
        describedState = null;
        setCommandsEnabled(true);
    }

    function onEnded({lost}) {
        stopDescribing();
        steeringPointer = null;
        setCommandsEnabled(false);
        endedByEscape.hidden = lost;
        endedByLoss.hidden = !lost;
        endedNote.hidden = false;
        restartButton.focus({preventScroll: true});
    }

    function onUnavailable(reason) {
        stopDescribing();
        document.getElementById('unavailable-text').textContent = MESSAGES[reason];
        unavailableNote.hidden = false;
        fullscreenButton.disabled = true;
        // Hidden from screen readers, so out of the Tab order too.
        const frame = canvas();
        frame.setAttribute('aria-hidden', 'true');
        frame.tabIndex = -1;
        setCommandsEnabled(false);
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

    program.on('ready', onReady);
    program.on('frame', describe);
    program.on('ended', onEnded);
    program.on('unavailable', onUnavailable);
    program.on('canvas', onFreshCanvas);

    document.addEventListener('keydown', onKeyDown);
    for (const button of commandButtons) {
        button.addEventListener('click', onCommandButton);
    }
    restartButton.addEventListener('click', () => program.restart());
    leadOnButton.addEventListener('click', onLeadOn);
    fullscreenButton.addEventListener('click', onFullscreenButton);
    document.addEventListener('fullscreenchange', onFullscreenChange);
    document.addEventListener('webkitfullscreenchange', onFullscreenChange);
    window.addEventListener('blur', onWindowBlur);
    attachCanvas(canvas());
    setCommandsEnabled(false);
    const frame = canvas();
    document.documentElement.style.setProperty('--aspect', frame.width + ' / ' + frame.height);
}
