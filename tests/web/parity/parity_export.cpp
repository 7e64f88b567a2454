// SPDX-License-Identifier: GPL-3.0-or-later
// Test-only entry points of the web build's parity variant: put the running
// program into a listed state and draw it, as the desktop renderer does, and
// read the clock.
#include <emscripten.h>

#include "app/callbacks.h"
#include "tests/web/parity/parity_states.h"

extern "C" void glweb_input_reshape(int width, int height);

namespace {

constexpr int framesPerState = 2;  // the second sees where the first put the spotlight

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int giraceu_parity_state_count() {
    return static_cast<int>(giraceu::parity::parityStates().size());
}

// Draws state `index`; the frame stays in the drawing buffer until the
// calling script returns, so it can read the pixels at once.
EMSCRIPTEN_KEEPALIVE void giraceu_parity_show(int index) {
    using namespace giraceu;
    const auto states = parity::parityStates();
    if (index < 0 || index >= static_cast<int>(states.size())) {
        return;
    }
    const SimulationState& state = states[index].state;
    if (simulation.windowWidth != state.windowWidth ||
        simulation.windowHeight != state.windowHeight) {
        glweb_input_reshape(state.windowWidth, state.windowHeight);
    }
    simulation = state;
    for (int frame = 0; frame < framesPerState; ++frame) {
        onDisplay();
    }
}

// The Earth's turn, which grows by the speed on every tick of the clock.
EMSCRIPTEN_KEEPALIVE float giraceu_parity_spin_angle() { return giraceu::simulation.spinAngle; }

}  // extern "C"
