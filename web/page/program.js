// SPDX-License-Identifier: GPL-3.0-or-later
// The one owner of the running program on the page: starts it on the canvas,
// starts it again on a fresh canvas once it ended, ends it when the browser
// takes its WebGL context away, and tells of a start that cannot be. Every
// call into the program goes through here, guarded, and the program's state
// is read once per frame it draws, and kept once, here, also after the
// program ended. The rest of the page subscribes:
//   ready           the program runs and takes input
//   frame (state)   it drew a frame; state is its exported state, as parsed
//   ended ({lost})  it ended (Esc), or lost its context (lost: true)
//   unavailable (reason)  it cannot run here: 'webgl2' (no WebGL 2) or 'start'
//   canvas (canvas) a fresh canvas took the old one's place, before a restart

// The platform's names (the GL-on-WebGL layer under the program), only here.
const PLATFORM = {
    // The canvas's one attempt at a context, made early by the page.
    context: () => (typeof glwebContext === 'function' ? glwebContext : null),
    frameEvent: 'glweb-frame',
    failureEvent: 'glweb-start-failure',
    key: 'glwebKey',
    pointer: 'glwebPointer',
};

const KEY_ESC = 27;

function isExitSignal(error) {
    return error !== null && typeof error === 'object' && error.name === 'ExitStatus';
}

export function createProgram(firstCanvas) {
    const listeners = {ready: [], frame: [], ended: [], unavailable: [], canvas: []};
    let canvas = firstCanvas;
    // The running module; null before it is ready and after it ended.
    let program = null;
    let ended = false;
    // Whether the browser took the context away (then the program is ended, as by Esc).
    let contextLost = false;
    // Whether the program could not start on this canvas.
    let startFailed = false;
    // The state as last read (kept once the program ended: what the page
    // last showed), and whether a call into the program since may have
    // changed it.
    let lastState = null;
    let stale = true;

    function emit(name, detail) {
        for (const listener of listeners[name]) {
            listener(detail);
        }
    }

    // Calls into the program. Should its exit on Esc unwind through here as
    // an ExitStatus, that is the normal end, not an error.
    function call(name, ...args) {
        if (program === null) {
            return undefined;
        }
        stale = true;
        try {
            return program[name](...args);
        } catch (error) {
            if (!isExitSignal(error)) {
                throw error;
            }
            return undefined;
        }
    }

    function read(name) {
        if (program === null || typeof program[name] !== 'function') {
            return null;
        }
        try {
            return program[name]();
        } catch (error) {
            return null;
        }
    }

    function readState() {
        lastState = read('giraceuState');
        stale = false;
        return lastState;
    }

    function onFrame(event) {
        if (event.target !== canvas || program === null) {
            return;
        }
        const state = readState();
        if (state !== null) {
            emit('frame', state);
        }
    }

    function unavailable(reason) {
        startFailed = true;
        program = null;
        emit('unavailable', reason);
    }

    // The program's one attempt at a context decides: without one ('webgl2')
    // the browser lacks WebGL 2; with one whose shaders do not build
    // ('program') the model cannot start. Either way it never runs.
    function onStartFailure(event) {
        if (event.target === canvas) {
            unavailable(event.detail === 'webgl2' ? 'webgl2' : 'start');
        }
    }

    // With its context gone the program can draw nothing more: it is ended
    // (at once, or as soon as it is ready) and the page offers a new start.
    // The contexts of earlier canvases, given back on a restart, are no loss.
    function onContextLost(event) {
        if (event.target !== canvas || ended) {
            return;
        }
        contextLost = true;
        call(PLATFORM.key, KEY_ESC);
    }

    function onExit() {
        program = null;
        ended = true;
        emit('ended', {lost: contextLost});
    }

    function attach(target) {
        target.addEventListener(PLATFORM.frameEvent, onFrame);
        target.addEventListener(PLATFORM.failureEvent, onStartFailure);
        target.addEventListener('webglcontextlost', onContextLost);
    }

    // Gives back the ended program's WebGL context at once rather than when
    // the canvas is collected: browsers keep only a few contexts alive.
    function releaseContext(old) {
        const attempt = PLATFORM.context();
        // The canvas's own attempt, never a new one on a canvas that got none.
        const gl = attempt ? attempt(old) : null;
        const lose = gl && gl.getExtension('WEBGL_lose_context');
        if (lose) {
            lose.loseContext();
        }
    }

    function start() {
        if (typeof WebAssembly !== 'object' || typeof createGiraceu !== 'function') {
            unavailable('start');
            return;
        }
        let starting;
        try {
            starting = createGiraceu({canvas: canvas, onExit: onExit});
        } catch (error) {
            unavailable('start');
            return;
        }
        starting.then(
            (module) => {
                if (startFailed) {
                    return;
                }
                program = module;
                stale = true;
                // The running module, for the tests and the benchmarks.
                window.giraceuModule = module;
                if (contextLost) {
                    call(PLATFORM.key, KEY_ESC);
                    return;
                }
                emit('ready');
            },
            () => unavailable('start'));
    }

    // Only an ended program starts again: a second press while the first
    // restart is on its way would start a second program beside it.
    function restart() {
        if (!ended) {
            return;
        }
        const fresh = canvas.cloneNode(false);
        attach(fresh);
        releaseContext(canvas);
        canvas.replaceWith(fresh);
        canvas = fresh;
        ended = false;
        contextLost = false;
        lastState = null;
        emit('canvas', fresh);
        start();
    }

    attach(canvas);

    return {
        on(name, listener) {
            listeners[name].push(listener);
        },
        // listener(running): false at once, then true when the program is
        // ready and false when it ends or cannot start.
        onRunning(listener) {
            listeners.ready.push(() => listener(true));
            listeners.ended.push(() => listener(false));
            listeners.unavailable.push(() => listener(false));
            listener(false);
        },
        start: start,
        restart: restart,
        get canvas() {
            return canvas;
        },
        get running() {
            return program !== null;
        },
        // The state now: the last one read, unless a call into the program
        // since may have changed it; null while no program runs.
        state() {
            if (program === null) {
                return null;
            }
            return stale ? readState() : lastState;
        },
        // The state last read, also once the program ended; null before the
        // first and from a restart on, until the new program's first frame.
        get lastState() {
            return lastState;
        },
        key(code) {
            call(PLATFORM.key, code);
        },
        pointer(x, y) {
            call(PLATFORM.pointer, x, y);
        },
        jumpToDay(dayOfTurn) {
            call('_giraceu_jump_to_day', dayOfTurn);
        },
        setView(view) {
            call('_giraceu_set_view', view);
        },
        showModel() {
            call('_giraceu_show_model');
        },
        // Where the frame draws the bodies, or null.
        labels() {
            return read('giraceuLabels');
        },
    };
}
