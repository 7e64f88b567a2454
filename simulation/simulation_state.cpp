// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/simulation_state.h"

namespace giraceu {

// Fills a default record with the fields that outlive a reset and then overwrites the whole state,
// so a new field is reset unless it is copied here.
void resetSimulation(SimulationState& state) {
    SimulationState fresh;
    fresh.introActive = state.introActive;
    fresh.tickPending = state.tickPending;
    fresh.yawRate = state.yawRate;
    fresh.pitchRate = state.pitchRate;
    fresh.windowWidth = state.windowWidth;
    fresh.windowHeight = state.windowHeight;
    state = fresh;
}

}  // namespace giraceu
