// SPDX-License-Identifier: GPL-3.0-or-later
// The single-key commands, as a pure function of the state: no toolkit calls.
#pragma once

#include "simulation/simulation_state.h"

namespace giraceu {

constexpr unsigned char escapeKey = 27;

// What the toolkit must do after a key has changed the state.
struct KeyEffect {
    bool quit = false;      // end the process with status 0, nothing else
    bool armTimer = false;  // start the clock's chain of ticks again
};

// Performs the key's command, then leaves the introduction page if it is up.
// Every key but Esc is followed by a redisplay, which the caller requests.
KeyEffect handleKey(SimulationState& state, unsigned char key);

}  // namespace giraceu
