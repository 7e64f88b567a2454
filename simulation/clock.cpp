#include "simulation/clock.h"

#include <cmath>
#include <limits>

#include "simulation/navigation.h"

namespace giraceu {

namespace {

// Truncates toward zero into an int32, saturating where the value does not fit.
std::int32_t truncateToInt32(double value) {
    constexpr double lowest = std::numeric_limits<std::int32_t>::min();
    constexpr double highest = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(value)) {
        return 0;
    }
    if (value <= lowest) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (value >= highest) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(value);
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
    state.spinAngle += state.speed;
    // The step is formed and added in double precision, then stored as float.
    state.moonAngle =
        static_cast<float>(static_cast<double>(state.moonAngle) + state.speed / lunarPeriod);
    // The fraction of a degree is dropped on every tick, not carried.
    state.dayDegree = truncateToInt32(static_cast<float>(state.dayDegree) + state.speed);
    if (state.dayDegree > degreesPerDay) {
        state.orbitAngle += dailyOrbitStep;
        state.precessionAngle += dailyOrbitStep;
        state.dayDegree = 0;
    }
    state.tickPending = 1;
    return true;
}

std::int64_t elapsedDays(float spinAngle) {
    const float days = spinAngle / dayLengthDegrees;
    constexpr float limit = 9.0e18f;  // below the int64 range, far above any reachable count
    if (std::isnan(days)) {
        return 0;
    }
    if (days >= limit) {
        return static_cast<std::int64_t>(limit);
    }
    if (days <= -limit) {
        return -static_cast<std::int64_t>(limit);
    }
    return static_cast<std::int64_t>(days);
}

}  // namespace giraceu
