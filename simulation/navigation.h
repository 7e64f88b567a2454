// SPDX-License-Identifier: GPL-3.0-or-later
// The free camera: the cached view vector, the walking moves and the turning
// rates that the pointer sets. Angles in degrees, lengths in scene units.
#pragma once

#include "simulation/simulation_state.h"

namespace giraceu {

// Pixels of pointer offset from the window centre for one degree of turn per tick.
constexpr double pixelsPerDegreePerTick = 1000.0;

void refreshViewDirection(SimulationState& state);

// Moves the eye by -d along the view vector (negative d walks forwards).
void moveAlongView(SimulationState& state, double d);

// Moves the eye by d along world X, whatever the camera's heading.
void strafe(SimulationState& state, double d);

// Applies one tick of the turning rates to the camera angles.
void turnCamera(SimulationState& state);

// Turns a pointer position into turning rates; a zero-sized window ignores it.
void steerFromPointer(SimulationState& state, int x, int y);

}  // namespace giraceu
