// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' own oracle of the window's projection (a vertical field of 40
// degrees): where the camera of a state puts a point of the scene, and how
// many pixels a scene unit spans at a distance. Computed from the pose alone,
// with none of the program's code.
#pragma once

#include "simulation/simulation_state.h"

namespace giraceu::test {

constexpr double oracleFieldOfViewDegrees = 40.0;  // vertical
constexpr int oracleWindowWidth = 800;             // pixels
constexpr int oracleWindowHeight = 600;            // pixels

// A point of the scene in an 800 x 600 window: pixel coordinates from the
// top-left corner and the distance in front of the eye, in scene units.
struct ScreenPoint {
    double x = 0.0;
    double y = 0.0;
    double distance = 0.0;
};

ScreenPoint project(const SimulationState& state, const Vector3& point);

// Pixels per scene unit at a distance in front of the eye, in a window of
// that height.
double pixelsPerUnit(double distance, int windowHeight = oracleWindowHeight);

}  // namespace giraceu::test
