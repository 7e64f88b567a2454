// SPDX-License-Identifier: GPL-3.0-or-later
// The viewing transform of the free camera.
#pragma once

#include "simulation/simulation_state.h"

namespace giraceu {

// Multiplies the viewing transform of the camera pose onto the modelview matrix.
void applyCamera(const SimulationState& state);

}  // namespace giraceu
