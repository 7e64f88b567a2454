// SPDX-License-Identifier: GPL-3.0-or-later
// Full screen: the page (frame and commands) fills the screen, turned to
// landscape where the browser allows. Where the page cannot have the
// screen, it fills the browser's window instead. Either way Esc, or the
// button again, gives the page back; that Esc does not reach the program.
// The decisions are fullscreen_reading.js's; this asks the browser.
import {buttonText, isLeavingEscape} from './fullscreen_reading.js';

export function setUpFullscreen() {
    const pageElement = document.getElementById('page');
    const button = document.getElementById('fullscreen');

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
        button.textContent = buttonText(expanded);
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

    function onButton() {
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

    button.addEventListener('click', onButton);
    document.addEventListener('fullscreenchange', onFullscreenChange);
    document.addEventListener('webkitfullscreenchange', onFullscreenChange);

    return {
        // Esc first gives the page back; only an Esc on the page as it
        // normally stands reaches the program. Returns whether this one
        // was for the page.
        escapeLeavesExpanded(event) {
            if (isExpanded()) {
                leaveExpanded();
                return true;
            }
            return isLeavingEscape(event.timeStamp, leftFullscreenAt);
        },
        // Where no model can run there is nothing to fill the screen with.
        disable() {
            button.disabled = true;
        },
    };
}
