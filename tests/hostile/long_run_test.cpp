// SPDX-License-Identifier: GPL-3.0-or-later
// The pure clock run for a billion ticks, far longer than any lesson, at the
// first speed and at a speed of thousands of degrees a tick: to the last
// tick every motion keeps its exact step and the day count stays exact.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "simulation/clock.h"

namespace giraceu {
namespace {

constexpr std::int64_t ticks = 1000000000;
constexpr std::int64_t checkedTicks = 100000;  // the last ones, each checked in full

// a - b brought into [-period / 2, period / 2).
long double turnDifference(long double a, long double b, long double period) {
    const long double d = std::fmod(a - b, period);
    if (d >= period / 2) {
        return d - period;
    }
    return d < -period / 2 ? d + period : d;
}

class ClockLongRun : public testing::TestWithParam<float> {};

TEST_P(ClockLongRun, LastStepsAreAsExactAsTheFirst) {
    const float speed = GetParam();
    const auto halvesPerTick = static_cast<std::int64_t>(speed * 2.0f);
    SimulationState state;
    state.introActive = 0;
    state.speed = speed;
    for (std::int64_t t = 1; t <= ticks - checkedTicks; ++t) {
        advanceClock(state);
    }
    ASSERT_EQ(state.spinHalfDegrees, halvesPerTick * (ticks - checkedTicks));

    for (std::int64_t t = ticks - checkedTicks + 1; t <= ticks; ++t) {
        const SimulationState before = state;
        ASSERT_TRUE(advanceClock(state));
        const std::string at = "tick " + std::to_string(t);
        const std::int64_t halves = halvesPerTick * t;
        const long double spin = static_cast<long double>(halves) / 2;  // degrees, exact
        const std::int64_t days = halves / 720;
        ASSERT_EQ(state.spinHalfDegrees, halves) << at;
        ASSERT_EQ(elapsedDays(state), days) << at;
        ASSERT_EQ(state.spinAngle, std::fmod(spin, 720.0L)) << at;
        ASSERT_EQ(state.orbitAngle, static_cast<float>(days % 360)) << at;
        ASSERT_EQ(state.precessionAngle, state.orbitAngle) << at;
        ASSERT_LT(std::fabs(turnDifference(state.moonAngle, spin / 29.5L, 360)), 1e-4L) << at;
        // The steps themselves: the Earth by the speed, the Moon by
        // speed / 29.5, the orb by the turns this tick completed.
        ASSERT_EQ(turnDifference(state.spinAngle, before.spinAngle + speed, 720), 0) << at;
        ASSERT_LT(std::fabs(turnDifference(state.moonAngle, before.moonAngle + speed / 29.5L, 360)),
                  1e-4L)
            << at;
        ASSERT_EQ(
            turnDifference(state.orbitAngle,
                           before.orbitAngle + static_cast<float>(days - elapsedDays(before)), 360),
            0)
            << at;
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, ClockLongRun, testing::Values(1.0f, 5000.0f),
                         [](const testing::TestParamInfo<float>& info) {
                             return "Speed" + std::to_string(static_cast<int>(info.param));
                         });

}  // namespace
}  // namespace giraceu
