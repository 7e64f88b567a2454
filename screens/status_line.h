// SPDX-License-Identifier: GPL-3.0-or-later
// The line of text over the model: title, elapsed days, and the help key.
#pragma once

#include <cstddef>
#include <cstdint>

#include "simulation/simulation_state.h"

namespace giraceu {

// Bytes of the day line's buffer, the terminating zero included. The longest
// line, for the lowest int64, has 39 characters.
constexpr std::size_t dayLineCapacity = 40;

// Writes "decorrido(s) N dias " into the line, N being the count of days;
// bounded for every int64.
void formatDayLine(std::int64_t days, char (&line)[dayLineCapacity]);

// Draws the status line; expects the modelview matrix at the identity.
void drawStatusLine(const SimulationState& state);

}  // namespace giraceu
