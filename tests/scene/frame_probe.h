// SPDX-License-Identifier: GPL-3.0-or-later
// Settled frames of the model, and the depths they show (the projection's
// oracle is tests/support/projection.h).
#pragma once

#include <vector>

#include "simulation/simulation_state.h"
#include "tests/support/frame.h"
#include "tests/support/projection.h"

namespace giraceu::test {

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
