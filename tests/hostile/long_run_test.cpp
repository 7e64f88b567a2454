// The clock run for 2^25 ticks at a time: what 32-bit float angles imply.
// The spin is exact while the sum is representable, then saturates or loses
// precision, but no count ever runs backwards and no conversion overflows.
#include <gtest/gtest.h>

#include <cmath>

#include "simulation/clock.h"

namespace giraceu {
namespace {

constexpr std::int64_t ticks = std::int64_t{1} << 25;

struct LongRun {
    float speed;
    // Below this every sum speed x t is a float: 2^24 scaled by the power of
    // two in the speed (1.5 = 3 x 2^-1, 1000 = 125 x 2^3).
    double exactBelow;
    // The orb's angle after all the ticks: one step per 361 ticks while the
    // day counter moves 1 a tick; one a tick until 1 is lost at 2^24.
    float finalOrbitAngle;
    // At speed 1 the spin stops for good at 2^24, where adding 1 is lost.
    bool spinSaturates;
};

constexpr float dailyStepsAtOnePerTick = static_cast<float>((ticks + 1) / (degreesPerDay + 1));
constexpr float floatIntegerLimit = 16777216.0f;  // 2^24: adding 1 no longer counts

class ClockLongRun : public testing::TestWithParam<LongRun> {};

TEST_P(ClockLongRun, AnglesAreExactWhileRepresentableAndNeverRunBackwards) {
    const LongRun run = GetParam();
    SimulationState state;
    state.introActive = 0;
    state.speed = run.speed;
    std::int64_t days = 0;
    float spin = 0.0f, moon = 0.0f, orbit = 0.0f;
    for (std::int64_t t = 1; t <= ticks; ++t) {
        ASSERT_TRUE(advanceClock(state));
        const double exact = static_cast<double>(run.speed) * static_cast<double>(t);
        if (exact < run.exactBelow) {
            ASSERT_EQ(state.spinAngle, exact) << "tick " << t;
        }
        const std::int64_t nowDays = elapsedDays(state.spinAngle);
        if (state.spinAngle < spin || nowDays < days || state.moonAngle < moon ||
            state.orbitAngle < orbit) {
            FAIL() << "a count ran backwards at tick " << t;
        }
        if (state.orbitAngle != state.precessionAngle || state.dayDegree < 0 ||
            state.dayDegree > degreesPerDay) {
            FAIL() << "the daily step broke at tick " << t;
        }
        spin = state.spinAngle;
        moon = state.moonAngle;
        orbit = state.orbitAngle;
        days = nowDays;
    }
    EXPECT_TRUE(std::isfinite(state.spinAngle));
    EXPECT_TRUE(std::isfinite(state.moonAngle));
    EXPECT_EQ(state.orbitAngle, run.finalOrbitAngle);
    if (run.spinSaturates) {
        EXPECT_EQ(state.spinAngle, floatIntegerLimit);
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, ClockLongRun,
                         testing::Values(LongRun{1.0f, 16777216.0, dailyStepsAtOnePerTick, true},
                                         LongRun{1.5f, 8388608.0, dailyStepsAtOnePerTick, false},
                                         LongRun{1000.0f, 134217728.0, floatIntegerLimit, false}),
                         [](const testing::TestParamInfo<LongRun>& info) {
                             return "Speed" +
                                    std::to_string(static_cast<int>(info.param.speed * 10)) +
                                    "Tenths";
                         });

}  // namespace
}  // namespace giraceu
