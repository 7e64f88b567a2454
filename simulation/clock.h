// SPDX-License-Identifier: GPL-3.0-or-later
// The model's clock: one fixed step of every motion per tick.
#pragma once

#include <cstdint>

#include "simulation/simulation_state.h"

namespace giraceu {

// Runs one tick of the clock. The tick that was pending has now fired.
// Returns true when the clock goes on, so the caller arms the next tick and
// requests a redisplay; false while the help page is up, which ends the chain.
bool advanceClock(SimulationState& state);

// The whole turns that the Earth has made since the reset: the days that the
// status line counts and that the orb steps by.
std::int64_t elapsedDays(const SimulationState& state);

}  // namespace giraceu
