// The line of text over the model: title, elapsed days, and the help key.
#pragma once

#include <cstddef>

#include "simulation/simulation_state.h"

namespace giraceu {

// Draws the status line; expects the modelview matrix at the identity.
void drawStatusLine(const SimulationState& state);

}  // namespace giraceu
