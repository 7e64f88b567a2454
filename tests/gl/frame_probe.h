// SPDX-License-Identifier: GPL-3.0-or-later
// Where the reset camera's projection puts a point of the scene, and settled
// frames of the model.
#pragma once

#include <vector>

#include "simulation/simulation_state.h"
#include "tests/support/frame.h"

namespace giraceu::test {

// A point of the scene as the camera of a state sees it in an 800 x 600
// window: pixel coordinates from the top-left corner and the distance in front
// of the eye, in scene units. Computed here from the pose alone.
struct ScreenPoint {
    double x = 0.0;
    double y = 0.0;
    double distance = 0.0;
};

ScreenPoint project(const SimulationState& state, const Vector3& point);

// Pixels per scene unit at a distance in front of the eye.
double pixelsPerUnit(double distance);

// Composes the state's frame twice and grabs the second: bodies drawn before
// the spotlight is placed are lit by where the previous frame put it.
Frame renderSettled(const SimulationState& state);

// The share of the pixels within radius of (x, y) whose distance lies in
// [nearest, farthest].
double shareAtDistance(const Frame& frame, double x, double y, double radius, double nearest,
                       double farthest);

// The scene with its mode flags clear and every toggle on, as after a reset.
SimulationState modelState();

}  // namespace giraceu::test
