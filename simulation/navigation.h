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

// Height of the eye above the Sun in the view from above, in scene units:
// the Moon's path reaches 140 units from the Sun, which a vertical field of
// 40 degrees takes in from 385 units up; the rest is a margin.
constexpr double topViewHeight = 450.0;

// The view of the start: from the side of the orbit, looking at the Sun.
// Leaves navigation mode, so that the view stays; the turning rates are kept.
void setSideView(SimulationState& state);

// Straight down the orbit's axis from above the Sun, the Earth's start to
// the right as in the side view. Leaves navigation mode.
void setTopView(SimulationState& state);

}  // namespace giraceu
