// SPDX-License-Identifier: GPL-3.0-or-later
// Setting the clock to a day, the two set views, and where the bodies fall
// in the window.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "simulation/clock.h"
#include "simulation/landmarks.h"
#include "simulation/navigation.h"
#include "tests/support/state_diff.h"

namespace giraceu {
namespace {

constexpr std::int64_t halfDegreesPerDay = 720;
constexpr Perspective framePerspective{40.0, 1.0, 2000.0};

// The clock run tick by tick at speed 1 from a reset to the start of a day.
SimulationState runTo(std::int64_t day) {
    SimulationState state;
    resetSimulation(state);
    while (state.spinHalfDegrees < day * halfDegreesPerDay) {
        advanceClock(state);
    }
    state.tickPending = 0;
    return state;
}

TEST(StartDay, GivesTheStateThatRunningTheClockThereGives) {
    // Days on every quarter, and past the Moon's and the orb's first turns.
    for (const std::int64_t day : {0, 1, 90, 180, 270, 359, 360, 450, 811}) {
        SimulationState jumped;
        resetSimulation(jumped);
        startDay(jumped, day);
        EXPECT_EQ(test::stateDifferences(runTo(day), jumped), "") << "day " << day;
    }
}

TEST(StartDay, HoldsTheDayWithinTheCount) {
    SimulationState state;
    startDay(state, -5);
    EXPECT_EQ(state.spinHalfDegrees, 0);
    startDay(state, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(elapsedDays(state), lastDay());
    EXPECT_EQ(state.spinHalfDegrees, lastDay() * halfDegreesPerDay);
    EXPECT_LT(state.orbitAngle, 360.0f);
}

TEST(NextDayOfTurn, IsStrictlyLaterAndOnItsPlaceInTheTurn) {
    struct Case {
        std::int64_t today, dayOfTurn, expected;
    };
    for (const Case c : {Case{0, 0, 360}, Case{0, 90, 90}, Case{89, 90, 90}, Case{90, 90, 450},
                         Case{91, 90, 450}, Case{200, 180, 540}, Case{359, 270, 630},
                         Case{721, 0, 1080}, Case{0, 450, 90}, Case{0, -90, 270}}) {
        EXPECT_EQ(nextDayOfTurn(c.today, c.dayOfTurn), c.expected)
            << c.today << " to " << c.dayOfTurn;
    }
}

TEST(AdvanceToDayOfTurn, GoesForwardToTheStartOfThatDayAndNeverBack) {
    SimulationState state;
    resetSimulation(state);
    state.spinHalfDegrees = 100 * halfDegreesPerDay + 17;
    state.speed = 2.5f;
    SimulationState expected = state;
    startDay(expected, 180);
    EXPECT_TRUE(advanceToDayOfTurn(state, 180));
    EXPECT_EQ(test::stateDifferences(expected, state), "");

    startDay(state, lastDay() - 100);
    const SimulationState atTheEnd = state;
    EXPECT_FALSE(advanceToDayOfTurn(state, 0));
    EXPECT_EQ(test::stateDifferences(atTheEnd, state), "");
}

TEST(SetViews, LeaveNavigationAndKeepTheirPose) {
    SimulationState reset;
    resetSimulation(reset);
    SimulationState state = reset;
    state.eye = {10.0, -20.0, 5.0};
    state.yaw = 33.0;
    state.pitch = -12.0;
    state.roll = 4.0;
    state.viewDirStale = 1;
    state.navigationActive = 1;
    state.yawRate = 0.25;
    state.pitchRate = -0.5;
    setSideView(state);
    SimulationState side = reset;
    side.yawRate = 0.25;
    side.pitchRate = -0.5;
    EXPECT_EQ(test::stateDifferences(side, state), "");

    setTopView(state);
    EXPECT_EQ(state.navigationActive, 0);
    EXPECT_EQ(state.eye.y, topViewHeight);
    EXPECT_EQ(state.viewDirStale, 0);
    EXPECT_NEAR(state.viewDir.y, -1.0, 1e-12);
    // Walking on goes from the chosen view: straight down.
    moveAlongView(state, -earthRadius);
    EXPECT_NEAR(state.eye.y, topViewHeight - earthRadius, 1e-9);
    EXPECT_NEAR(state.eye.x, 0.0, 1e-9);
}

double distance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

void expectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_LT(distance(actual, expected), 1e-9)
        << what << " at " << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Landmarks, FollowTheOrbTheCounterTurnAndTheMoon) {
    const double tilt = static_cast<double>(axialTilt) * std::acos(-1.0) / 180.0;
    const double tiltSin = std::sin(tilt);
    const double tiltCos = std::cos(tilt);
    SimulationState state;
    resetSimulation(state);
    Landmarks at = landmarks(state);
    expectNear(at.sun, {0, 0, 0}, "sun");
    expectNear(at.earth, {100, 0, 0}, "earth");
    expectNear(at.moon, {100, 0, 40}, "moon");
    // The north end leans toward the Sun.
    expectNear(at.north, {100 - 30 * tiltSin, 30 * tiltCos, 0}, "north");

    // A quarter turn of the orb carries the Earth to -Z (a positive turn
    // about Y takes +X there); the counter-turn keeps the axis's direction.
    state.orbitAngle = state.precessionAngle = 90.0f;
    state.moonAngle = 90.0f;
    at = landmarks(state);
    expectNear(at.earth, {0, 0, -100}, "earth");
    expectNear(at.north, {-30 * tiltSin, 30 * tiltCos, -100}, "north");
    expectNear(at.moon, {40, 0, -100}, "moon");

    // Without the counter-turn the axis turns with the orb.
    state.precessionMotion = 0;
    at = landmarks(state);
    expectNear(at.north, {0, 30 * tiltCos, -100 + 30 * tiltSin}, "north");
    // Without the orb's turn the Earth stays beside the Sun while the axis turns back.
    state.precessionMotion = 1;
    state.orbitMotion = 0;
    at = landmarks(state);
    expectNear(at.earth, {100, 0, 0}, "earth");
    expectNear(at.north, {100, 30 * tiltCos, -30 * tiltSin}, "north");
}

TEST(ProjectToWindow, MatchesTheFramesPerspective) {
    SimulationState state;
    resetSimulation(state);
    const double focal = 300.0 / std::tan(20.0 * std::acos(-1.0) / 180.0);
    struct Case {
        Vector3 point;
        double x, y;
        bool inView;
    };
    for (const Case c :
         {Case{{0, 0, 0}, 400, 300, true}, Case{{100, 0, 0}, 400 + focal * 100 / 320, 300, true},
          Case{{0, 30, 220}, 400, 300 - focal * 30 / 100, true},
          // Behind the eye, beyond the far plane, off the side.
          Case{{0, 0, 400}, 0, 0, false}, Case{{0, 0, -1700}, 400, 300, false},
          Case{{400, 0, 0}, 400 + focal * 400 / 320, 300, false}}) {
        const WindowPoint p = projectToWindow(state, framePerspective, c.point);
        EXPECT_EQ(p.inView, c.inView) << c.point.x << ", " << c.point.y << ", " << c.point.z;
        if (c.inView || c.point.z < 320) {
            EXPECT_NEAR(p.x, c.x, 1e-9);
            EXPECT_NEAR(p.y, c.y, 1e-9);
        }
    }

    // From above, the far side of the orbit is up and +X is to the right.
    setTopView(state);
    const WindowPoint far = projectToWindow(state, framePerspective, {0, 0, -100});
    const WindowPoint right = projectToWindow(state, framePerspective, {100, 0, 0});
    EXPECT_LT(far.y, 300 - 100);
    EXPECT_NEAR(far.x, 400, 1e-6);
    EXPECT_GT(right.x, 400 + 100);
    EXPECT_NEAR(right.y, 300, 1e-6);

    // The whole Moon's path is in the view from above, whatever the orb's turn.
    for (int degrees = 0; degrees < 360; degrees += 15) {
        const double a = degrees * std::acos(-1.0) / 180.0;
        EXPECT_TRUE(
            projectToWindow(state, framePerspective, {140 * std::cos(a), 0, 140 * std::sin(a)})
                .inView)
            << degrees;
    }
}

}  // namespace
}  // namespace giraceu
