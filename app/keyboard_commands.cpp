// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/keyboard_commands.h"

#include "simulation/navigation.h"

namespace giraceu {

namespace {

using Command = void (*)(SimulationState&, KeyEffect&);

// A row of the table that handleKey searches. Either character runs the command, which changes the
// state and reports through KeyEffect what the caller must ask of the toolkit. A key without a
// twin is entered twice, as Esc and the space bar are.
struct KeyBinding {
    unsigned char key;
    unsigned char alternative;  // the shifted or unshifted twin of the key
    Command command;
};

// Any non-zero flag counts as on and becomes 0, so the result is 0 or 1 whatever the flag held.
void toggle(int& flag) { flag = flag != 0 ? 0 : 1; }

void quit(SimulationState&, KeyEffect& effect) { effect.quit = true; }

void toggleNavigation(SimulationState& s, KeyEffect&) { toggle(s.navigationActive); }

// A negative distance goes forwards. A step along the view is one earthRadius, a sideways step
// half of that.
void walkForwards(SimulationState& s, KeyEffect&) { moveAlongView(s, -earthRadius); }
void walkBackwards(SimulationState& s, KeyEffect&) { moveAlongView(s, earthRadius); }
void stepLeft(SimulationState& s, KeyEffect&) { strafe(s, -earthRadius / 2.0); }
void stepRight(SimulationState& s, KeyEffect&) { strafe(s, earthRadius / 2.0); }

void speedUp(SimulationState& s, KeyEffect&) { s.speed += speedStep; }

void slowDown(SimulationState& s, KeyEffect&) {
    s.speed -= speedStep;
    // With less than one speedStep left the subtraction goes below zero; holding it at 0 keeps
    // this key from running the motions backwards.
    if (s.speed < 0.0f) {
        s.speed = 0.0f;
    }
}

void stop(SimulationState& s, KeyEffect&) { s.speed = 0.0f; }

void finerWire(SimulationState& s, KeyEffect&) {
    if (s.wireDetail < maxWireDetail) {
        s.wireDetail += 1;
    }
}

void coarserWire(SimulationState& s, KeyEffect&) {
    // Tests the value after the step, so minWireDetail itself can be reached and a further press
    // does nothing.
    if (s.wireDetail - 1 >= minWireDetail) {
        s.wireDetail -= 1;
    }
}

void reset(SimulationState& s, KeyEffect&) { resetSimulation(s); }

// Opening help only sets the flag. Closing it asks for a tick when none is pending, and otherwise
// relies on the one already armed.
void toggleHelp(SimulationState& s, KeyEffect& effect) {
    if (s.helpActive != 0) {
        s.helpActive = 0;
        // The tick that help would have stopped may not have run yet; a
        // second chain would double the pace.
        if (s.tickPending == 0) {
            // Set here and not left to the caller, so that closing, opening and closing help again
            // before the tick runs arms one timer: the second closing finds the tick pending.
            s.tickPending = 1;
            effect.armTimer = true;
        }
    } else {
        s.helpActive = 1;
    }
}

void toggleOrbitMotion(SimulationState& s, KeyEffect&) { toggle(s.orbitMotion); }
void togglePrecessionMotion(SimulationState& s, KeyEffect&) { toggle(s.precessionMotion); }
void toggleSun(SimulationState& s, KeyEffect&) { toggle(s.showSun); }
void toggleEarth(SimulationState& s, KeyEffect&) { toggle(s.showEarth); }
void toggleAxis(SimulationState& s, KeyEffect&) { toggle(s.showAxis); }
void toggleMoon(SimulationState& s, KeyEffect&) { toggle(s.showMoon); }
void toggleOrbitOrb(SimulationState& s, KeyEffect&) { toggle(s.showOrbitOrb); }
void togglePrecessionOrb(SimulationState& s, KeyEffect&) { toggle(s.showPrecessionOrb); }
void toggleMarker(SimulationState& s, KeyEffect&) { toggle(s.showMarker); }

// The search stops at the first match, so a character should stand in one row only. Both
// characters of a pair are listed because GLUT delivers the character with Shift already applied.
constexpr KeyBinding keyBindings[] = {
    {escapeKey, escapeKey, quit}, {' ', ' ', toggleNavigation},  {'W', 'w', walkForwards},
    {'S', 's', walkBackwards},    {'A', 'a', stepLeft},          {'D', 'd', stepRight},
    {'.', '>', speedUp},          {',', '<', slowDown},          {'/', '?', stop},
    {'+', '=', finerWire},        {'-', '_', coarserWire},       {'R', 'r', reset},
    {'H', 'h', toggleHelp},       {'F', 'f', toggleOrbitMotion}, {'G', 'g', togglePrecessionMotion},
    {'K', 'k', toggleSun},        {'T', 't', toggleEarth},       {'E', 'e', toggleAxis},
    {'L', 'l', toggleMoon},       {'O', 'o', toggleOrbitOrb},    {'P', 'p', togglePrecessionOrb},
    {'B', 'b', toggleMarker},
};

}  // namespace

KeyEffect handleKey(SimulationState& state, unsigned char key) {
    KeyEffect effect;
    for (const KeyBinding& binding : keyBindings) {
        if (key == binding.key || key == binding.alternative) {
            binding.command(state, effect);
            break;
        }
    }
    // Quitting returns before the introduction is left, so Esc changes nothing in the state.
    if (effect.quit) {
        return effect;
    }
    // Reached by keys without a binding too: on the introduction page any key but Esc leads to
    // help.
    if (state.introActive != 0) {
        state.introActive = 0;
        resetSimulation(state);
        // Set after both the command and the reset, so help is up even if the key was H, which has
        // just toggled the same flag.
        state.helpActive = 1;
    }
    return effect;
}

}  // namespace giraceu
