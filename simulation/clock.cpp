// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/clock.h"

#include <cmath>
#include <limits>

#include "simulation/navigation.h"

namespace giraceu {

namespace {

static_assert(speedStep * halfDegreesPerDegree == 1.0f, "the speed moves in half degrees");

constexpr std::int64_t mostHalfDegrees = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t halfDegreesPerDay = degreesPerDay * halfDegreesPerDegree;
// The introduction's globes turn by half the spin, so the spin comes back to
// the same pose of every body only after two turns.
constexpr std::int64_t spinPeriod = 2 * degreesPerTurn * halfDegreesPerDegree;  // half degrees
// The Moon turns one degree while the Earth turns lunarPeriod degrees.
constexpr std::int64_t halfDegreesPerMoonDegree = 59;
static_assert(halfDegreesPerMoonDegree == lunarPeriod * halfDegreesPerDegree,
              "the lunar period is a whole number of half degrees");
constexpr std::int64_t moonPeriod = degreesPerTurn * halfDegreesPerMoonDegree;  // half degrees
static_assert(daysPerOrbitTurn * dailyOrbitStep == degreesPerTurn,
              "the orb comes back to its start on a whole day");

// The speed in whole half degrees, rounded to the nearest; NaN and negative
// speeds give none, and speeds beyond the count's range saturate.
std::int64_t halfDegreesPerTick(float speed) {
    const double halves = std::round(static_cast<double>(speed) * halfDegreesPerDegree);
    if (!(halves > 0.0)) {
        return 0;
    }
    // The int64 limit as a double is 2^63, the first value that does not fit.
    if (halves >= static_cast<double>(mostHalfDegrees)) {
        return mostHalfDegrees;
    }
    return static_cast<std::int64_t>(halves);
}

// Adds a step of zero or more, stopping at the int64 limit.
std::int64_t addSaturating(std::int64_t count, std::int64_t step) {
    return count > mostHalfDegrees - step ? mostHalfDegrees : count + step;
}

// The remainder in [0, period), for a count of either sign.
std::int64_t wrap(std::int64_t count, std::int64_t period) {
    const std::int64_t remainder = count % period;
    return remainder < 0 ? remainder + period : remainder;
}

// Every angle from the exact count. Each is reduced in integers first, so
// the float holds a small value and keeps every step.
void deriveAngles(SimulationState& state) {
    const std::int64_t spin = state.spinHalfDegrees;
    state.spinAngle =
        static_cast<float>(wrap(spin, spinPeriod)) / static_cast<float>(halfDegreesPerDegree);
    state.moonAngle = static_cast<float>(static_cast<double>(wrap(spin, moonPeriod)) /
                                         static_cast<double>(halfDegreesPerMoonDegree));
    state.orbitAngle = static_cast<float>(dayOfOrbitTurn(state) * dailyOrbitStep);
    state.precessionAngle = state.orbitAngle;
}

}  // namespace

bool advanceClock(SimulationState& state) {
    state.tickPending = 0;
    if (state.helpActive != 0) {
        return false;
    }
    if (state.navigationActive == 1) {
        turnCamera(state);
    }
    state.spinHalfDegrees = addSaturating(state.spinHalfDegrees, halfDegreesPerTick(state.speed));
    deriveAngles(state);
    state.tickPending = 1;
    return true;
}

std::int64_t elapsedDays(const SimulationState& state) {
    return state.spinHalfDegrees / halfDegreesPerDay;
}

std::int64_t dayOfOrbitTurn(const SimulationState& state) {
    return wrap(elapsedDays(state), daysPerOrbitTurn);
}

std::int64_t lastDay() { return mostHalfDegrees / halfDegreesPerDay; }

void startDay(SimulationState& state, std::int64_t day) {
    const std::int64_t held = day < 0 ? 0 : (day > lastDay() ? lastDay() : day);
    state.spinHalfDegrees = held * halfDegreesPerDay;
    deriveAngles(state);
}

std::int64_t nextDayOfTurn(std::int64_t today, std::int64_t dayOfTurn) {
    const std::int64_t ahead =
        wrap(wrap(dayOfTurn, daysPerOrbitTurn) - wrap(today, daysPerOrbitTurn), daysPerOrbitTurn);
    return today + (ahead == 0 ? daysPerOrbitTurn : ahead);
}

bool advanceToDayOfTurn(SimulationState& state, std::int64_t dayOfTurn) {
    const std::int64_t today = elapsedDays(state);
    if (today > lastDay() - daysPerOrbitTurn) {
        return false;
    }
    startDay(state, nextDayOfTurn(today, dayOfTurn));
    return true;
}

}  // namespace giraceu
