// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/state_diff.h"

namespace giraceu {
namespace {

// The ticks, counted from a reset, on which the orb took its daily step.
std::vector<int> dailySteps(SimulationState& state, int ticks) {
    std::vector<int> steps;
    for (int tick = 1; tick <= ticks; ++tick) {
        const float before = state.orbitAngle;
        EXPECT_TRUE(advanceClock(state));
        if (state.orbitAngle != before) {
            steps.push_back(tick);
        }
    }
    return steps;
}

TEST(StateRecord, StartsAtItsInitialValues) {
    const SimulationState s;
    EXPECT_EQ(s.spinAngle, 0.0f);
    EXPECT_EQ(s.moonAngle, 0.0f);
    EXPECT_EQ(s.orbitAngle, 0.0f);
    EXPECT_EQ(s.precessionAngle, 0.0f);
    EXPECT_EQ(s.spinHalfDegrees, 0);
    EXPECT_EQ(s.speed, 1.0f);
    for (const int flag : {s.showOrbitOrb, s.showPrecessionOrb, s.showSun, s.showEarth, s.showMoon,
                           s.showAxis, s.showMarker, s.orbitMotion, s.precessionMotion}) {
        EXPECT_EQ(flag, 1);
    }
    EXPECT_EQ(s.wireDetail, 1);
    EXPECT_EQ(s.introActive, 1);
    EXPECT_EQ(s.helpActive, 0);
    EXPECT_EQ(s.navigationActive, 0);
    EXPECT_EQ(s.eye.x, 0.0);
    EXPECT_EQ(s.eye.y, 0.0);
    EXPECT_EQ(s.eye.z, 320.0);
    EXPECT_EQ(s.viewDir.z, -1.0);
    EXPECT_EQ(s.viewDirStale, 0);
    EXPECT_EQ(s.yaw, 0.0);
    EXPECT_EQ(s.pitch, 0.0);
    EXPECT_EQ(s.roll, 0.0);
    EXPECT_EQ(s.yawRate, 0.0);
    EXPECT_EQ(s.pitchRate, 0.0);
    EXPECT_EQ(s.windowWidth, 800);
    EXPECT_EQ(s.windowHeight, 600);
}

// Reset leaves the introduction flag, the pointer's rates, the window size
// and the timer that is armed alone; all else returns to its initial value.
TEST(StateRecord, ResetRestoresAllButWhatItKeeps) {
    SimulationState state;
    state.spinAngle = 5.0f;
    state.moonAngle = 6.0f;
    state.orbitAngle = 7.0f;
    state.precessionAngle = 8.0f;
    state.spinHalfDegrees = 123456789;
    state.speed = 3.5f;
    state.showMoon = 0;
    state.wireDetail = 9;
    state.introActive = 0;
    state.helpActive = 1;
    state.navigationActive = 1;
    state.tickPending = 1;
    state.eye = {1.0, 2.0, 3.0};
    state.viewDir = {1.0, 0.0, 0.0};
    state.viewDirStale = 1;
    state.yaw = 10.0;
    state.pitch = 20.0;
    state.roll = 30.0;
    state.yawRate = 0.5;
    state.pitchRate = -0.5;
    state.windowWidth = 0;
    state.windowHeight = 300;
    resetSimulation(state);

    SimulationState expected;
    expected.introActive = 0;
    expected.tickPending = 1;
    expected.yawRate = 0.5;
    expected.pitchRate = -0.5;
    expected.windowWidth = 0;
    expected.windowHeight = 300;
    EXPECT_EQ(test::stateDifferences(expected, state), "");
}

constexpr std::int64_t mostHalfDegrees = std::numeric_limits<std::int64_t>::max();

// a - b brought into [-period / 2, period / 2): how far apart two angles are
// on a circle of that period.
double turnDifference(double a, double b, double period) {
    const double d = std::fmod(a - b, period);
    if (d >= period / 2.0) {
        return d - period;
    }
    return d < -period / 2.0 ? d + period : d;
}

// Every angle lies within the turn it is reduced to, and the two daily
// turns go in step.
void expectAnglesInRange(const SimulationState& s) {
    EXPECT_TRUE(s.spinAngle >= 0.0f && s.spinAngle < 720.0f) << s.spinAngle;
    EXPECT_TRUE(s.moonAngle >= 0.0f && s.moonAngle < 360.0f) << s.moonAngle;
    EXPECT_TRUE(s.orbitAngle >= 0.0f && s.orbitAngle < 360.0f) << s.orbitAngle;
    EXPECT_EQ(s.precessionAngle, s.orbitAngle);
}

TEST(Clock, FirstDailyStepAfter360TicksThenEvery360) {
    SimulationState state;
    state.spinAngle = 1234.0f;
    state.spinHalfDegrees = 400;
    state.orbitAngle = state.precessionAngle = 12.0f;
    resetSimulation(state);

    const std::vector<int> steps = dailySteps(state, 4 * 360 + 359);
    EXPECT_EQ(steps, (std::vector<int>{360, 720, 1080, 1440}));
    EXPECT_EQ(state.orbitAngle, 4.0f);
    EXPECT_EQ(state.precessionAngle, 4.0f);
    EXPECT_EQ(elapsedDays(state), 4);
}

// A count far on, where every angle is back at its start: the Moon's, the
// orb's and the doubled spin's periods all divide it. Even there each motion
// keeps its exact step.
constexpr std::int64_t commonPeriod = 1440 * 59 * 180;  // half degrees: 720 x 360 x 59
constexpr std::int64_t farCount = (mostHalfDegrees - 1000000000) / commonPeriod * commonPeriod;
static_assert(farCount % (720 * 360) == 0 && farCount % (360 * 59) == 0 && farCount % 1440 == 0);

class ClockSpeed : public testing::TestWithParam<std::tuple<float, std::int64_t>> {};

// At every tick each motion is where the whole spin since the reset puts
// it: the orb one degree per completed turn of the Earth, however many turns
// one tick completes, and the Moon one turn per 29.5.
TEST_P(ClockSpeed, EveryMotionFollowsTheWholeSpin) {
    const auto [speed, startCount] = GetParam();
    SimulationState state;
    state.speed = speed;
    state.spinHalfDegrees = startCount;
    const std::int64_t startDays = startCount / 720;
    constexpr int ticks = 3000;
    for (int t = 1; t <= ticks; ++t) {
        ASSERT_TRUE(advanceClock(state));
        const double spin = static_cast<double>(speed) * t;  // degrees since the start; exact
        const auto days = static_cast<std::int64_t>(std::floor(spin / 360.0));
        const std::string at = "tick " + std::to_string(t);
        ASSERT_EQ(state.spinHalfDegrees - startCount, static_cast<std::int64_t>(2.0 * spin)) << at;
        ASSERT_EQ(state.spinAngle, std::fmod(spin, 720.0)) << at;
        ASSERT_EQ(elapsedDays(state), startDays + days) << at;
        ASSERT_EQ(state.orbitAngle, static_cast<float>(days % 360)) << at;
        ASSERT_EQ(state.precessionAngle, state.orbitAngle) << at;
        ASSERT_NEAR(turnDifference(state.moonAngle, spin / 29.5, 360.0), 0.0, 1e-4) << at;
        ASSERT_TRUE(state.moonAngle >= 0.0f && state.moonAngle < 360.0f) << at;
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, ClockSpeed,
                         testing::Combine(testing::Values(0.0f, 0.5f, 1.0f, 1.5f, 2.5f, 359.5f,
                                                          360.0f, 360.5f, 720.0f, 5000.0f),
                                          testing::Values(std::int64_t{0}, farCount)),
                         [](const testing::TestParamInfo<ClockSpeed::ParamType>& info) {
                             const float speed = std::get<0>(info.param);
                             return "Speed" + std::to_string(static_cast<int>(speed * 10)) +
                                    "Tenths" + (std::get<1>(info.param) == 0 ? "" : "FarOn");
                         });

// 360 counted days take the orb once round, whatever the speed.
TEST(Clock, AYearIs360DaysAtEverySpeed) {
    for (const float speed : {0.5f, 1.0f, 1.5f, 2.5f, 7.5f}) {
        SCOPED_TRACE(speed);
        SimulationState state;
        state.speed = speed;
        const int yearTicks = static_cast<int>(360.0f * 360.0f / speed);
        const std::vector<int> steps = dailySteps(state, yearTicks);
        ASSERT_EQ(steps.size(), 360u);
        EXPECT_EQ(steps.back(), yearTicks);
        EXPECT_EQ(state.orbitAngle, 0.0f);
        EXPECT_EQ(elapsedDays(state), 360);
    }
}

TEST(Clock, SpeedZeroFreezesTheModelButTheCameraStillTurns) {
    SimulationState state;
    state.speed = 1.5f;
    for (int tick = 0; tick < 1000; ++tick) {
        advanceClock(state);
    }
    state.speed = 0.0f;
    state.navigationActive = 1;
    state.yawRate = 0.5;
    const SimulationState before = state;
    for (int tick = 0; tick < 1000; ++tick) {
        EXPECT_TRUE(advanceClock(state));
    }
    EXPECT_EQ(state.spinHalfDegrees, before.spinHalfDegrees);
    EXPECT_EQ(state.spinAngle, before.spinAngle);
    EXPECT_EQ(state.moonAngle, before.moonAngle);
    EXPECT_EQ(state.orbitAngle, before.orbitAngle);
    EXPECT_EQ(state.precessionAngle, before.precessionAngle);
    EXPECT_DOUBLE_EQ(state.yaw, before.yaw + 500.0);
}

TEST(Clock, HelpFreezesEveryFieldAndEndsTheChain) {
    SimulationState state;
    state.introActive = 0;
    state.speed = 2.5f;
    state.navigationActive = 1;
    state.yawRate = 0.3;
    state.pitchRate = -0.2;
    for (int tick = 0; tick < 500; ++tick) {
        advanceClock(state);
    }
    state.helpActive = 1;
    SimulationState frozen = state;

    EXPECT_FALSE(advanceClock(state));
    frozen.tickPending = 0;  // the tick that was pending has run
    EXPECT_EQ(test::stateDifferences(frozen, state), "");

    // Leaving help goes on from the frozen values.
    state.helpActive = 0;
    EXPECT_TRUE(advanceClock(state));
    EXPECT_EQ(state.spinHalfDegrees, frozen.spinHalfDegrees + 5);
    EXPECT_DOUBLE_EQ(state.yaw, frozen.yaw + 0.3);
}

struct NavigationCase {
    int navigationActive;
    bool turns;
};

void PrintTo(const NavigationCase& c, std::ostream* os) {
    *os << "navigationActive " << c.navigationActive;
}

class ClockNavigation : public testing::TestWithParam<NavigationCase> {};

TEST_P(ClockNavigation, RatesApplyOnlyInNavigationModeOne) {
    SimulationState state;
    state.navigationActive = GetParam().navigationActive;
    state.yawRate = 0.25;
    state.pitchRate = -0.5;
    advanceClock(state);
    advanceClock(state);
    if (GetParam().turns) {
        EXPECT_DOUBLE_EQ(state.yaw, 0.5);
        EXPECT_DOUBLE_EQ(state.pitch, -1.0);
        EXPECT_EQ(state.viewDirStale, 1);
    } else {
        EXPECT_EQ(state.yaw, 0.0);
        EXPECT_EQ(state.pitch, 0.0);
        EXPECT_EQ(state.viewDirStale, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Flags, ClockNavigation,
                         testing::Values(NavigationCase{0, false}, NavigationCase{1, true},
                                         NavigationCase{2, false}, NavigationCase{-1, false}));

struct HostileSpeed {
    float speed;
    std::int64_t counts[3];  // the count after each of three ticks from a reset
};

void PrintTo(const HostileSpeed& c, std::ostream* os) { *os << "speed " << c.speed; }

class ClockHostileSpeed : public testing::TestWithParam<HostileSpeed> {};

// A speed the keys never make still gives a whole number of half degrees a
// tick: none for NaN and below zero, the nearest for stray fractions, and a
// count that stops at its limit rather than overflowing.
TEST_P(ClockHostileSpeed, CountStaysWholeAndInRange) {
    const HostileSpeed c = GetParam();
    SimulationState state;
    state.speed = c.speed;
    for (const std::int64_t count : c.counts) {
        ASSERT_TRUE(advanceClock(state));
        EXPECT_EQ(state.spinHalfDegrees, count);
        EXPECT_EQ(elapsedDays(state), count / 720);
        expectAnglesInRange(state);
    }
}

constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float largest = std::numeric_limits<float>::max();
constexpr float twoTo61 = 2305843009213693952.0f;  // 2^62 half degrees: fits, twice does not
constexpr float twoTo62 = 4611686018427387904.0f;  // 2^63 half degrees: just past the limit
constexpr std::int64_t twoTo62Halves = std::int64_t{1} << 62;

INSTANTIATE_TEST_SUITE_P(
    Speeds, ClockHostileSpeed,
    testing::Values(HostileSpeed{nan, {0, 0, 0}}, HostileSpeed{-0.5f, {0, 0, 0}},
                    HostileSpeed{-infinity, {0, 0, 0}}, HostileSpeed{-largest, {0, 0, 0}},
                    HostileSpeed{0.2f, {0, 0, 0}}, HostileSpeed{0.3f, {1, 2, 3}},
                    HostileSpeed{1.26f, {3, 6, 9}},
                    HostileSpeed{twoTo61, {twoTo62Halves, mostHalfDegrees, mostHalfDegrees}},
                    HostileSpeed{twoTo62, {mostHalfDegrees, mostHalfDegrees, mostHalfDegrees}},
                    HostileSpeed{largest, {mostHalfDegrees, mostHalfDegrees, mostHalfDegrees}},
                    HostileSpeed{infinity, {mostHalfDegrees, mostHalfDegrees, mostHalfDegrees}}));

// The ends of the count, which only a fuzzed state reaches: the top holds
// still, the bottom still counts, and every angle stays within its turn.
TEST(Clock, CountEndsNeitherOverflowNorLeaveTheTurns) {
    SimulationState top;
    top.spinHalfDegrees = mostHalfDegrees - 1;
    top.speed = 1.0f;
    ASSERT_TRUE(advanceClock(top));
    EXPECT_EQ(top.spinHalfDegrees, mostHalfDegrees);
    EXPECT_EQ(elapsedDays(top), 12810238940076077);
    EXPECT_EQ(top.spinAngle, 543.5f);  // (2^63 - 1) mod 1440, halved
    EXPECT_EQ(top.orbitAngle, 317.0f);
    expectAnglesInRange(top);
    top.speed = 5000.0f;
    const SimulationState held = top;
    ASSERT_TRUE(advanceClock(top));
    EXPECT_EQ(test::stateDifferences(held, top), "");

    SimulationState bottom;
    bottom.spinHalfDegrees = std::numeric_limits<std::int64_t>::min();
    bottom.speed = largest;
    for (const std::int64_t count : {std::int64_t{-1}, mostHalfDegrees - 1, mostHalfDegrees}) {
        ASSERT_TRUE(advanceClock(bottom));
        EXPECT_EQ(bottom.spinHalfDegrees, count);
        expectAnglesInRange(bottom);
    }
}

TEST(Clock, ElapsedDaysCountsCompletedTurns) {
    const struct {
        std::int64_t spinHalfDegrees;
        std::int64_t days;
    } cases[] = {{0, 0},    {719, 0},  {720, 1},
                 {1438, 1}, {1440, 2}, {mostHalfDegrees, 12810238940076077}};
    for (const auto& c : cases) {
        SimulationState state;
        state.spinHalfDegrees = c.spinHalfDegrees;
        EXPECT_EQ(elapsedDays(state), c.days) << c.spinHalfDegrees;
    }
}

TEST(Clock, DayOfOrbitTurnIsTodaysPlaceInTheTurnAndTheOrbsDegree) {
    const struct {
        std::int64_t day;
        std::int64_t dayOfTurn;
    } cases[] = {{0, 0}, {1, 1}, {359, 359}, {360, 0}, {450, 90}, {lastDay(), lastDay() % 360}};
    for (const auto& c : cases) {
        SimulationState state;
        startDay(state, c.day);
        EXPECT_EQ(dayOfOrbitTurn(state), c.dayOfTurn) << c.day;
        EXPECT_EQ(state.orbitAngle, static_cast<float>(c.dayOfTurn)) << c.day;
        // The orb turns a degree a day, whatever its motion shows.
        state.orbitMotion = 0;
        EXPECT_EQ(dayOfOrbitTurn(state), c.dayOfTurn) << c.day;
    }
    EXPECT_EQ(daysPerOrbitTurn, 360);
}

}  // namespace
}  // namespace giraceu
