// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/navigation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "app/keyboard_commands.h"
#include "tests/support/angles.h"

namespace giraceu {
namespace {

// Loose enough for the rounding of a few sines and cosines: std::cos of 90 degrees comes out near
// 6e-17, not 0.
constexpr double tolerance = 1e-12;

// Compares the whole eye position, so a key that also drifts along another axis fails too.
void expectEye(const SimulationState& state, double x, double y, double z) {
    EXPECT_NEAR(state.eye.x, x, tolerance);
    EXPECT_NEAR(state.eye.y, y, tolerance);
    EXPECT_NEAR(state.eye.z, z, tolerance);
}

// The steps build on one another: 'w' takes z from 320 to 314 and 's' must undo it exactly, then
// 'd' and 'a' do the same with 3 units on x. Reordering the keys changes the expected positions.
TEST(Navigation, WalkingKeysFromTheResetPose) {
    SimulationState state;
    state.introActive = 0;
    handleKey(state, 'w');
    expectEye(state, 0.0, 0.0, 314.0);
    handleKey(state, 's');
    expectEye(state, 0.0, 0.0, 320.0);
    handleKey(state, 'd');
    expectEye(state, 3.0, 0.0, 320.0);
    handleKey(state, 'a');
    expectEye(state, 0.0, 0.0, 320.0);
}

// A turn marks the cached view vector stale; the next move refreshes it.
TEST(Navigation, WalkFollowsTheViewButStrafeStaysOnWorldX) {
    SimulationState state;
    state.yaw = 90.0;
    state.viewDirStale = 1;
    // The strafe adds 3 to world x although yaw 90 has turned the view to -X. It must still
    // refresh the cached vector, which the next two checks look at.
    strafe(state, 3.0);
    expectEye(state, 3.0, 0.0, 320.0);
    EXPECT_EQ(state.viewDirStale, 0);
    EXPECT_NEAR(state.viewDir.x, -1.0, tolerance);

    // A negative distance goes forwards, since the move subtracts along the view: 3 - (-1)(-6) =
    // -3.
    moveAlongView(state, -6.0);  // forwards, now along world -X
    expectEye(state, -3.0, 0.0, 320.0);

    state.pitch = 90.0;
    state.viewDirStale = 1;
    moveAlongView(state, -6.0);  // straight up
    expectEye(state, -3.0, 6.0, 320.0);
    // Looking straight up, the strafe still changes x alone, from -3 to -6.
    strafe(state, -3.0);
    expectEye(state, -6.0, 6.0, 320.0);
}

struct Pose {
    double yaw;
    double pitch;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Pose;
// failures then name the angles instead of dumping bytes.
void PrintTo(const Pose& p, std::ostream* os) { *os << "yaw " << p.yaw << ", pitch " << p.pitch; }

class ViewDirectionClosedForm : public testing::TestWithParam<Pose> {};

// Checks the refreshed vector against its formula in yaw and pitch. Yaw 30 with pitch 45 gives
// about (-0.354, 0.707, -0.612). The length is checked as well, because moves scale by this vector
// and a length other than 1 would change the step.
TEST_P(ViewDirectionClosedForm, MatchesIt) {
    SimulationState state;
    state.yaw = GetParam().yaw;
    state.pitch = GetParam().pitch;
    state.viewDirStale = 1;
    refreshViewDirection(state);
    const double yaw = state.yaw * test::pi / 180.0;
    const double pitch = state.pitch * test::pi / 180.0;
    EXPECT_NEAR(state.viewDir.x, -std::sin(yaw) * std::cos(pitch), tolerance);
    EXPECT_NEAR(state.viewDir.y, std::sin(pitch), tolerance);
    EXPECT_NEAR(state.viewDir.z, -std::cos(yaw) * std::cos(pitch), tolerance);
    EXPECT_NEAR(std::hypot(state.viewDir.x, state.viewDir.y, state.viewDir.z), 1.0, tolerance);
    EXPECT_EQ(state.viewDirStale, 0);
}

// The last two poses leave the usual ranges. Pitch 120 has a negative cosine, so the horizontal
// part points backwards, and yaw 750 must act as yaw 30.
INSTANTIATE_TEST_SUITE_P(Poses, ViewDirectionClosedForm,
                         testing::Values(Pose{0, 0}, Pose{90, 0}, Pose{-90, 0}, Pose{180, 0},
                                         Pose{0, 90}, Pose{0, -90}, Pose{30, 45}, Pose{-135, -30},
                                         Pose{10, 120}, Pose{750, -200}));

// These vectors are written by hand, so a sign error shared by the code and the closed form above
// would still show here.
TEST(ViewDirection, KnownDirections) {
    struct Case {
        Pose pose;
        Vector3 expected;
    };
    // Pitch 180 tips the view over the top to +Z, the same direction as yaw 180.
    const Case cases[] = {
        {{0, 0}, {0, 0, -1}},  {{90, 0}, {-1, 0, 0}}, {{-90, 0}, {1, 0, 0}},
        {{180, 0}, {0, 0, 1}}, {{0, 90}, {0, 1, 0}},  {{0, 180}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SimulationState state;
        state.yaw = c.pose.yaw;
        state.pitch = c.pose.pitch;
        refreshViewDirection(state);
        EXPECT_NEAR(state.viewDir.x, c.expected.x, tolerance) << c.pose.yaw << "/" << c.pose.pitch;
        EXPECT_NEAR(state.viewDir.y, c.expected.y, tolerance) << c.pose.yaw << "/" << c.pose.pitch;
        EXPECT_NEAR(state.viewDir.z, c.expected.z, tolerance) << c.pose.yaw << "/" << c.pose.pitch;
    }
}

// The rates are the expected results; 7 in both marks a call that must leave them alone.
struct PointerCase {
    int width, height;  // window size in pixels
    int x, y;           // pointer position
    double yawRate, pitchRate;
};

void PrintTo(const PointerCase& c, std::ostream* os) {
    *os << c.width << "x" << c.height << " at (" << c.x << ", " << c.y << ")";
}

class PointerSteering : public testing::TestWithParam<PointerCase> {};

// Each rate is the centre minus the pointer, divided by 1000. In an 800 by 600 window the pointer
// at (0, 0) gives 400 / 1000 = 0.4 and 300 / 1000 = 0.3.
TEST_P(PointerSteering, OffsetFromTheCentreSetsTheRates) {
    const PointerCase c = GetParam();
    SimulationState state;
    state.windowWidth = c.width;
    state.windowHeight = c.height;
    // Starting from 7 tells a rate set to zero at the centre from one that was never written.
    state.yawRate = 7.0;
    state.pitchRate = 7.0;
    steerFromPointer(state, c.x, c.y);
    EXPECT_DOUBLE_EQ(state.yawRate, c.yawRate);
    EXPECT_DOUBLE_EQ(state.pitchRate, c.pitchRate);
    // Steering sets only the rates; the angles must not move within the call.
    EXPECT_EQ(state.yaw, 0.0);
    EXPECT_EQ(state.pitch, 0.0);
}

// The extremes of int make a subtraction done in int overflow: 300 - intMin does not fit, so the
// offset has to be taken in double.
constexpr int intMax = std::numeric_limits<int>::max();
constexpr int intMin = std::numeric_limits<int>::min();

// The centre is an integer half, so 801 gives 400 and a pointer at 401 is already one pixel off, a
// rate of -0.001. A zero in either dimension leaves both rates alone, even the one whose dimension
// is valid.
INSTANTIATE_TEST_SUITE_P(
    Pointers, PointerSteering,
    testing::Values(PointerCase{800, 600, 400, 300, 0.0, 0.0},
                    PointerCase{800, 600, 1400, 300, -1.0, 0.0},  // right: yaw decreases
                    PointerCase{800, 600, 400, 1300, 0.0, -1.0},  // below: pitch decreases
                    PointerCase{800, 600, 0, 0, 0.4, 0.3},
                    PointerCase{801, 601, 400, 300, 0.0, 0.0},  // centre column truncates
                    PointerCase{801, 601, 401, 301, -0.001, -0.001},
                    PointerCase{1, 1, 0, 0, 0.0, 0.0},
                    PointerCase{0, 400, 123, 45, 7.0, 7.0},  // zero width: ignored
                    PointerCase{640, 0, 123, 45, 7.0, 7.0},
                    PointerCase{800, 600, intMax, intMin, -(intMax - 400.0) / 1000.0,
                                (300.0 - intMin) / 1000.0},
                    PointerCase{intMax, intMax, intMin, intMax,
                                (intMax / 2 - static_cast<double>(intMin)) / 1000.0,
                                -(intMax - intMax / 2) / 1000.0}));

}  // namespace
}  // namespace giraceu
