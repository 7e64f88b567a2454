/*
 * Drives advanceClock tick by tick on local state records and checks what each run leaves in the
 * angles, the day counter and the camera. The first tests pin the initial values and what
 * resetSimulation keeps, since the later tick counts start from that state. Parameterized suites
 * then vary the speed and the navigation flag, and the remaining tests cover help mode, the limits
 * of float precision and the conversion of spin to days. No window is needed, as the clock is
 * called directly.
 */
#include "simulation/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "tests/unit/state_diff.h"

namespace giraceu {
namespace {

// The ticks, counted from a reset, on which the orb took its daily step.
std::vector<int> dailySteps(SimulationState& state, int ticks) {
    std::vector<int> steps;
    for (int tick = 1; tick <= ticks; ++tick) {
        // A daily step is recognised by a change in the orbit angle, so a tick is listed once
        // however far the orb moved; callers check the total angle separately.
        const float before = state.orbitAngle;
        // A true result means that the chain of ticks goes on; it turns false in help mode, which
        // callers of this helper leave off.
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
    EXPECT_EQ(s.dayDegree, 1);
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
    // Values unlike the initial ones, so that a field the reset overlooks shows up in the
    // comparison.
    SimulationState state;
    state.spinAngle = 5.0f;
    state.dayDegree = 7;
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

    // Starts from a fresh record and sets just the kept fields, so that the comparison also
    // catches a reset that restores too much.
    SimulationState expected;
    expected.introActive = 0;
    expected.tickPending = 1;
    expected.yawRate = 0.5;
    expected.pitchRate = -0.5;
    expected.windowWidth = 0;
    expected.windowHeight = 300;
    EXPECT_EQ(test::stateDifferences(expected, state), "");
}

TEST(Clock, FirstDailyStepAfter360TicksThenEvery361) {
    SimulationState state;
    // Leftovers that the reset must clear: a day counter still at 200 would bring the first step
    // at tick 161 instead of 360.
    state.spinAngle = 1234.0f;
    state.dayDegree = 200;
    resetSimulation(state);

    // 360 + 3 * 361 = 1443 ticks end exactly on the fourth step, which is why the day counter is
    // expected to be back at 0.
    const std::vector<int> steps = dailySteps(state, 360 + 3 * 361);
    EXPECT_EQ(steps, (std::vector<int>{360, 721, 1082, 1443}));
    EXPECT_EQ(state.orbitAngle, 4.0f);
    EXPECT_EQ(state.precessionAngle, 4.0f);
    EXPECT_EQ(state.dayDegree, 0);
}

// The expected ticks follow from a whole-number counter that starts at 1, grows by the speed
// without its fraction, and steps back to 0 once above 360. At speed 2 it reaches 361 after 180
// ticks; from 0 it stands at 360 after 180 and needs a 181st.
struct SpeedCase {
    float speed;
    int firstStep;  // tick of the first daily step after a reset; 0 for never
    int period;     // ticks between later daily steps
};

// Lets googletest name the failing case by its speed instead of dumping the struct's bytes.
void PrintTo(const SpeedCase& c, std::ostream* os) { *os << "speed " << c.speed; }

class ClockSpeed : public testing::TestWithParam<SpeedCase> {};

TEST_P(ClockSpeed, DailyStepsComeAtTheirPace) {
    const SpeedCase c = GetParam();
    SimulationState state;
    state.speed = c.speed;
    constexpr int ticks = 2000;
    const std::vector<int> steps = dailySteps(state, ticks);

    std::vector<int> expected;
    // The test on firstStep also ends the loop for speeds that never step, whose period of 0 would
    // otherwise repeat it forever.
    for (int tick = c.firstStep; c.firstStep > 0 && tick <= ticks; tick += c.period) {
        expected.push_back(tick);
    }
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(state.precessionAngle, state.orbitAngle);
    // The spin takes the full speed every tick, whatever the day counter drops.
    EXPECT_EQ(state.spinAngle, c.speed * ticks);
    // The Moon turns once in 29.5 turns of the spin. Its step is not exact in a float and the
    // error adds up, hence a relative tolerance: about 0.007 on 67.8 degrees at speed 1.
    const double moon = c.speed * ticks / 29.5;
    EXPECT_NEAR(state.moonAngle, moon, moon * 1e-4);
}

// 0.5, 1.5 and 2.5 show that the day counter ignores the fraction; 360 and 361 stand on either
// side of a step on every tick.
INSTANTIATE_TEST_SUITE_P(Speeds, ClockSpeed,
                         testing::Values(SpeedCase{0.0f, 0, 0}, SpeedCase{0.5f, 0, 0},
                                         SpeedCase{1.0f, 360, 361}, SpeedCase{1.5f, 360, 361},
                                         SpeedCase{2.0f, 180, 181}, SpeedCase{2.5f, 180, 181},
                                         SpeedCase{3.0f, 120, 121}, SpeedCase{360.0f, 1, 2},
                                         SpeedCase{361.0f, 1, 1}));

TEST(Clock, SpeedZeroFreezesTheModelButTheCameraStillTurns) {
    SimulationState state;
    state.speed = 0.0f;
    state.navigationActive = 1;
    state.yawRate = 0.5;
    SimulationState before = state;
    for (int tick = 0; tick < 1000; ++tick) {
        EXPECT_TRUE(advanceClock(state));
    }
    EXPECT_EQ(state.spinAngle, before.spinAngle);
    EXPECT_EQ(state.moonAngle, before.moonAngle);
    EXPECT_EQ(state.orbitAngle, before.orbitAngle);
    EXPECT_EQ(state.precessionAngle, before.precessionAngle);
    EXPECT_EQ(state.dayDegree, before.dayDegree);
    // 1000 ticks of 0.5 degrees: the yaw is not wrapped at 360.
    EXPECT_DOUBLE_EQ(state.yaw, 500.0);
}

TEST(Clock, SpinIsExactlyWholeTurnsUntilFloatPrecisionStopsIt) {
    SimulationState state;
    constexpr float limit = 16777216.0f;  // 2^24: at speed 1 the spin stops growing here
    std::int64_t turns = 0;
    while (state.spinAngle < limit) {
        // 2^24 is not a multiple of 360, so the last turn breaks off after 136 ticks and the
        // whole-turn checks below are skipped for it.
        for (int tick = 0; tick < 360 && state.spinAngle < limit; ++tick) {
            advanceClock(state);
        }
        ++turns;
        if (state.spinAngle < limit) {
            // An assertion that ends the test, since one lost degree would otherwise fail again on
            // each of the thousands of turns that follow.
            ASSERT_EQ(state.spinAngle, 360.0f * static_cast<float>(turns)) << turns;
            ASSERT_EQ(elapsedDays(state.spinAngle), turns);
        }
    }
    // 2^24 + 1 has no float of its own and rounds back to 2^24, so one more tick must change
    // nothing.
    advanceClock(state);
    EXPECT_EQ(state.spinAngle, limit);
}

TEST(Clock, MoonStopsWhereItsStepIsLostToRounding) {
    SimulationState state;
    // Floats just below 2^20 lie 0.0625 apart, so the step of 1 / 29.5, about 0.034, is over half
    // a gap and rounds up. From 2^20 on the gap is 0.125 and the same step rounds away.
    state.moonAngle = 1048576.0f - 0.0625f;  // just below 2^20
    advanceClock(state);
    EXPECT_EQ(state.moonAngle, 1048576.0f);
    advanceClock(state);
    EXPECT_EQ(state.moonAngle, 1048576.0f);
}

TEST(Clock, HelpFreezesEveryFieldAndEndsTheChain) {
    SimulationState state;
    state.introActive = 0;
    state.speed = 2.5f;
    state.navigationActive = 1;
    state.yawRate = 0.3;
    state.pitchRate = -0.2;
    // Moves the angles and the camera off their initial values, so that a tick that reset them
    // would not pass for a frozen one.
    for (int tick = 0; tick < 500; ++tick) {
        advanceClock(state);
    }
    state.helpActive = 1;
    // Copied after help is switched on, so the flag itself does not count as a difference.
    SimulationState frozen = state;

    EXPECT_FALSE(advanceClock(state));
    frozen.tickPending = 0;  // the tick that was pending has run
    EXPECT_EQ(test::stateDifferences(frozen, state), "");

    // Leaving help goes on from the frozen values.
    state.helpActive = 0;
    EXPECT_TRUE(advanceClock(state));
    // One tick's worth of spin: the time spent in help is not caught up.
    EXPECT_EQ(state.spinAngle, frozen.spinAngle + 2.5f);
    EXPECT_DOUBLE_EQ(state.yaw, frozen.yaw + 0.3);
}

// 2 and -1 are cases of their own because a plain test for non-zero would wrongly turn the camera
// for them.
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
        // Two ticks at 0.25 and -0.5 degrees; a turn must also mark the view direction as stale.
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

class ClockHugeSpeed : public testing::TestWithParam<float> {};

// The day counter is an int32; a speed of any size must neither overflow it
// nor take more than one daily step per tick.
TEST_P(ClockHugeSpeed, DayCounterStaysInRange) {
    SimulationState state;
    state.speed = GetParam();
    for (int tick = 1; tick <= 3; ++tick) {
        EXPECT_TRUE(advanceClock(state));
        // Each of these speeds passes a whole day in one tick, so the counter is back at 0 and the
        // orb has moved one degree per tick.
        EXPECT_EQ(state.dayDegree, 0);
        EXPECT_EQ(state.orbitAngle, static_cast<float>(tick));
    }
}

// 2147483520 is the largest float below 2^31 and still fits an int32; 2^31 is the first that does
// not.
INSTANTIATE_TEST_SUITE_P(Speeds, ClockHugeSpeed,
                         testing::Values(2147483520.0f, 2147483648.0f, 1.0e30f,
                                         std::numeric_limits<float>::max(),
                                         std::numeric_limits<float>::infinity()));

TEST(Clock, ElapsedDaysTruncatesAndSaturates) {
    EXPECT_EQ(elapsedDays(0.0f), 0);
    // 719 / 360 is just under 2 and truncates to 1; 16777216 / 360 is about 46603.4.
    EXPECT_EQ(elapsedDays(719.0f), 1);
    EXPECT_EQ(elapsedDays(720.0f), 2);
    EXPECT_EQ(elapsedDays(16777216.0f), 46603);
    // The bound's value is left open: it must be positive and the same for infinity. Converting
    // such floats or NaN straight to an integer is undefined in C++, so these results need
    // explicit handling.
    const std::int64_t most = elapsedDays(std::numeric_limits<float>::max());
    EXPECT_GT(most, 0);
    EXPECT_EQ(elapsedDays(std::numeric_limits<float>::infinity()), most);
    EXPECT_EQ(elapsedDays(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace giraceu
