// The model's clock: one fixed step of every motion per tick.
#pragma once

#include "simulation/simulation_state.h"

namespace giraceu {

// Runs one tick of the clock. The tick that was pending has now fired.
// Returns true when the clock goes on, so the caller arms the next tick and
// requests a redisplay; false while the help page is up, which ends the chain.
bool advanceClock(SimulationState& state);

// The number of whole days that the Earth has turned: spinAngle / 360,
// truncated, for any spinAngle, infinity and NaN included.
std::int64_t elapsedDays(float spinAngle);

}  // namespace giraceu
