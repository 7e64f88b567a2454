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

// Days in one turn of the orb, which steps once a day.
constexpr std::int64_t daysPerOrbitTurn = degreesPerTurn / dailyOrbitStep;

// Today's place in the orb's turn, in [0, daysPerOrbitTurn): the days since
// the turn last passed its start, whatever motions are switched off.
std::int64_t dayOfOrbitTurn(const SimulationState& state);

// The last day whose start the clock's count can hold.
std::int64_t lastDay();

// Sets the clock to the start of the given day, held within [0, lastDay()],
// with every angle as running the clock to that moment gives it.
void startDay(SimulationState& state, std::int64_t day);

// The first day after today whose place in the orb's turn (days modulo one
// turn) is dayOfTurn; dayOfTurn is taken modulo the turn.
std::int64_t nextDayOfTurn(std::int64_t today, std::int64_t dayOfTurn);

// Moves the clock forward to the start of the next day at dayOfTurn. The
// count never goes back: beyond the last day the clock stays where it is.
// Returns whether the clock moved.
bool advanceToDayOfTurn(SimulationState& state, std::int64_t dayOfTurn);

}  // namespace giraceu
