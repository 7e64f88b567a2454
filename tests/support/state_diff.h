// SPDX-License-Identifier: GPL-3.0-or-later
// Field-by-field comparison of two state records, so that a test can say
// "this changed and nothing else" and a failure names the fields.
#pragma once

#include <string>

#include "simulation/simulation_state.h"

namespace giraceu::test {

// The names of the fields whose values differ, with both values; empty when
// the records are equal. Floats compare exactly.
std::string stateDifferences(const SimulationState& expected, const SimulationState& actual);

}  // namespace giraceu::test
