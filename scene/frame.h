// SPDX-License-Identifier: GPL-3.0-or-later
// The composition of one frame: the introduction page, the help page, or the
// model with its status line.
#pragma once

#include "simulation/simulation_state.h"

namespace giraceu {

// Draws the frame into the back buffer; the caller swaps the buffers.
void drawFrame(const SimulationState& state);

}  // namespace giraceu
