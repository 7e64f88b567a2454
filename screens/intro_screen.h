// SPDX-License-Identifier: GPL-3.0-or-later
// The introduction page: the title between two spinning globes, and a page of
// text about the Copernican model and its three motions.
#pragma once

#include "simulation/simulation_state.h"

namespace giraceu {

// Draws the introduction page; expects the modelview matrix at the identity.
void drawIntroScreen(const SimulationState& state);

// The two small globes on either side of the title, spinning in opposite senses.
void drawIntroGlobes(const SimulationState& state);

}  // namespace giraceu
