// SPDX-License-Identifier: GPL-3.0-or-later
// The window: the fixed OpenGL state, and the perspective projection and
// viewport that follow its size (app/window_opening.h opens it).
#pragma once

#include "simulation/landmarks.h"
#include "simulation/simulation_state.h"

namespace giraceu {

constexpr double fieldOfViewDegrees = 40.0;  // vertical
constexpr double nearPlane = 1.0;            // scene units
constexpr double farPlane = 2000.0;          // scene units
// The projection every frame is drawn with; the lesson's names are placed
// through the same one.
constexpr Perspective windowPerspective{fieldOfViewDegrees, nearPlane, farPlane};

// The OpenGL state that never changes after start-up.
void initGraphics();

// Records a new window size. A height of 0 is ignored, since the aspect
// ratio would divide by it; returns whether the size was taken.
bool recordWindowSize(SimulationState& state, int width, int height);

// Sets the projection for the recorded window size and leaves the modelview
// matrix selected.
void applyProjection(const SimulationState& state);

}  // namespace giraceu
