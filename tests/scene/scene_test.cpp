// SPDX-License-Identifier: GPL-3.0-or-later
// Frames of the model composed in a real window and read back.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "tests/scene/frame_probe.h"
#include "tests/support/angles.h"

namespace giraceu {
namespace {

using test::Frame;
using test::project;
using test::ScreenPoint;

constexpr double tiltRadians = 23.7 * test::pi / 180.0;

// The status line stands in the top-left corner of the model's frames.
bool inStatusLine(int x, int y) { return x < 400 && y < 100; }

class Scene : public testing::Test {
  protected:
    void SetUp() override { test::resetWindow(); }
};

TEST_F(Scene, ResetPoseShowsSunEarthAndMoonInPlace) {
    const SimulationState state = test::modelState();
    const Frame frame = test::renderSettled(state);

    for (const auto& [x, y] : {std::pair{5, 595}, {795, 595}, {795, 5}, {420, 590}}) {
        EXPECT_TRUE(frame.isBackground(x, y))
            << x << "," << y << " " << test::describe(frame.pixel(x, y));
    }

    // The Sun at the centre, lit by its own glow; the orb's wires cross the
    // exact centre, so probe beside them.
    for (const auto& [dx, dy] : {std::pair{4, 4}, {-4, 4}, {4, -4}, {-4, -4}}) {
        const test::Pixel p = frame.pixel(400 + dx, 300 + dy);
        EXPECT_TRUE(test::near(p, {230, 204, 0}, 10))
            << dx << "," << dy << " " << test::describe(p);
    }
    const double sunPixels = sunRadius * test::pixelsPerUnit(320.0);
    EXPECT_GT(test::shareAtDistance(frame, 400, 300, 0.7 * sunPixels, 316.0, 320.0), 0.8);
    EXPECT_TRUE(frame.isBackground(400 + static_cast<int>(sunPixels) + 4, 300 + 4));

    // The Earth 100 units to the right, its near side 6 units in front of it.
    const ScreenPoint earth = project(state, {earthOrbitRadius, 0, 0});
    const double earthPixels = earthRadius * test::pixelsPerUnit(earth.distance);
    EXPECT_GT(test::shareAtDistance(frame, earth.x, earth.y, 0.7 * earthPixels, 313.5, 320.0), 0.8);

    // The Moon 40 units nearer the viewer than the Earth.
    const ScreenPoint moon = project(state, {earthOrbitRadius, 0, moonOrbitRadius});
    const double moonPixels = moonRadius * test::pixelsPerUnit(moon.distance);
    EXPECT_GT(test::shareAtDistance(frame, moon.x, moon.y, 0.7 * moonPixels, 278.5, 280.0), 0.8);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

struct Box {
    double left, top, right, bottom;
    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// The screen box of a sphere of the scene, with a margin of pixels.
Box boxAround(const SimulationState& state, const Vector3& centre, double radius,
              double margin = 3.0) {
    const ScreenPoint p = project(state, centre);
    const double r = radius * test::pixelsPerUnit(p.distance - radius) + margin;
    return {p.x - r, p.y - r, p.x + r, p.y + r};
}

struct ToggleCase {
    const char* name;
    int SimulationState::*flag;
    int minimumPixels;  // how many pixels at least the body covers
};

void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.name; }

class SceneToggle : public testing::TestWithParam<ToggleCase> {
  protected:
    void SetUp() override { test::resetWindow(); }
};

// Turning a toggle off removes its body and nothing else: every pixel that
// changes lies where that body is drawn. (With the Sun hidden, the orbs keep
// the black specular that the status line leaves at the end of each frame.)
TEST_P(SceneToggle, RemovesItsBodyAndNothingElse) {
    SimulationState state = test::modelState();
    state.spinAngle = 180.0f;  // turns the surface marker towards the viewer
    const Frame all = test::renderSettled(state);
    state.*GetParam().flag = 0;
    const Frame without = test::renderSettled(state);

    const Vector3 earth{earthOrbitRadius, 0, 0};
    const std::string name = GetParam().name;
    Box box{0, 0, 799, 599};
    if (name == "showSun") {
        box = boxAround(state, {0, 0, 0}, sunRadius);
    } else if (name == "showEarth" || name == "showMarker") {
        box = boxAround(state, earth, earthRadius);
    } else if (name == "showMoon") {
        box = boxAround(state, {earthOrbitRadius, 0, moonOrbitRadius}, moonRadius);
    } else if (name == "showAxis") {
        box = boxAround(state, earth, 5.0 * earthRadius);
    } else if (name == "showPrecessionOrb") {
        box = boxAround(state, earth, 5.0 * earthRadius);
    } else if (name == "showOrbitOrb") {
        box = boxAround(state, {0, 0, 0}, earthOrbitRadius);
    }

    int changed = 0;
    int outside = 0;
    for (int y = 0; y < all.height(); ++y) {
        for (int x = 0; x < all.width(); ++x) {
            if (!test::near(all.pixel(x, y), without.pixel(x, y), 0)) {
                ++changed;
                if (!box.contains(x, y)) {
                    ++outside;
                }
            }
        }
    }
    EXPECT_GE(changed, GetParam().minimumPixels);
    EXPECT_EQ(outside, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Toggles, SceneToggle,
    testing::Values(ToggleCase{"showSun", &SimulationState::showSun, 250},
                    ToggleCase{"showEarth", &SimulationState::showEarth, 500},
                    ToggleCase{"showMoon", &SimulationState::showMoon, 25},
                    ToggleCase{"showAxis", &SimulationState::showAxis, 100},
                    ToggleCase{"showMarker", &SimulationState::showMarker, 3},
                    ToggleCase{"showPrecessionOrb", &SimulationState::showPrecessionOrb, 1000},
                    ToggleCase{"showOrbitOrb", &SimulationState::showOrbitOrb, 5000}));

TEST_F(Scene, WithEveryShowToggleOffOnlyTheBackgroundRemains) {
    SimulationState state = test::modelState();
    for (int SimulationState::*flag :
         {&SimulationState::showSun, &SimulationState::showEarth, &SimulationState::showMoon,
          &SimulationState::showAxis, &SimulationState::showMarker,
          &SimulationState::showPrecessionOrb, &SimulationState::showOrbitOrb}) {
        state.*flag = 0;
    }
    const Frame frame = test::renderSettled(state);
    int drawn = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (!inStatusLine(x, y) && !frame.isBackground(x, y)) {
                ++drawn;
            }
        }
    }
    EXPECT_EQ(drawn, 0);
}

TEST_F(Scene, MarkerNeedsTheAxis) {
    SimulationState state = test::modelState();
    state.spinAngle = 180.0f;
    state.showAxis = 0;
    const Frame with = test::renderSettled(state);
    state.showMarker = 0;
    const Frame without = test::renderSettled(state);
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            ASSERT_TRUE(test::near(with.pixel(x, y), without.pixel(x, y), 0)) << x << "," << y;
        }
    }
}

bool isGreen(const test::Pixel& p) { return p.g > p.r + 30 && p.g > p.b + 30; }
bool isGold(const test::Pixel& p) { return p.r > p.b + 30 && p.g > p.b + 10; }

// Whether any pixel within two of (x, y) passes the test.
template <typename Test>
bool anyNear(const Frame& frame, const ScreenPoint& p, Test test) {
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const int x = static_cast<int>(p.x) + dx;
            const int y = static_cast<int>(p.y) + dy;
            if (frame.inside(x, y) && test(frame.pixel(x, y))) {
                return true;
            }
        }
    }
    return false;
}

// At the start the north end (green) of the tilted axis leans toward the
// Sun, the south end (gold) away from it.
TEST_F(Scene, AxisNorthEndLeansTowardTheSunAtTheStart) {
    SimulationState state = test::modelState();
    state.showOrbitOrb = 0;
    state.showPrecessionOrb = 0;
    const Frame frame = test::renderSettled(state);

    const double lean = std::sin(tiltRadians);
    const double rise = std::cos(tiltRadians);
    for (double s = 10.0; s <= 26.0; s += 4.0) {
        const double x = earthOrbitRadius;
        const ScreenPoint north = project(state, {x - s * lean, s * rise, 0});
        const ScreenPoint mirrored = project(state, {x + s * lean, s * rise, 0});
        const ScreenPoint south = project(state, {x + s * lean, -s * rise, 0});
        EXPECT_TRUE(anyNear(frame, north, isGreen)) << "north at " << s;
        EXPECT_TRUE(frame.isBackground(static_cast<int>(mirrored.x), static_cast<int>(mirrored.y)))
            << "mirrored at " << s;
        EXPECT_TRUE(anyNear(frame, south, isGold)) << "south at " << s;
    }
}

struct MotionCase {
    int orbitMotion;
    int precessionMotion;
};

void PrintTo(const MotionCase& c, std::ostream* os) {
    *os << "orbitMotion " << c.orbitMotion << ", precessionMotion " << c.precessionMotion;
}

Vector3 turnAboutY(const Vector3& v, double degrees) {
    const double a = degrees * test::pi / 180.0;
    return {v.x * std::cos(a) + v.z * std::sin(a), v.y, -v.x * std::sin(a) + v.z * std::cos(a)};
}

class SceneMotion : public testing::TestWithParam<MotionCase> {
  protected:
    void SetUp() override { test::resetWindow(); }
};

// Seen from above, 60 days on: the orb carries the Earth, the counter-turn
// turns its axis back. The halves of the axis are told apart by depth: the
// north one rises toward the eye.
TEST_P(SceneMotion, OrbAndCounterTurnPlaceTheEarthAndItsAxis) {
    const MotionCase c = GetParam();
    constexpr double days = 60.0;
    SimulationState state = test::modelState();
    state.orbitAngle = static_cast<float>(days);
    state.precessionAngle = static_cast<float>(days);
    state.orbitMotion = c.orbitMotion;
    state.precessionMotion = c.precessionMotion;
    state.showSun = 0;
    state.showMoon = 0;
    state.showOrbitOrb = 0;
    state.showPrecessionOrb = 0;
    state.eye = {75.0, 200.0, -43.3};
    state.pitch = -90.0;
    const Frame frame = test::renderSettled(state);

    const double orbitTurn = c.orbitMotion != 0 ? days : 0.0;
    const double axisTurn = orbitTurn - (c.precessionMotion != 0 ? days : 0.0);
    const Vector3 earth = turnAboutY({earthOrbitRadius, 0, 0}, orbitTurn);
    const Vector3 other = turnAboutY({earthOrbitRadius, 0, 0}, days - orbitTurn);
    const Vector3 north = turnAboutY({-std::sin(tiltRadians), std::cos(tiltRadians), 0}, axisTurn);

    const ScreenPoint top = project(state, {earth.x, earth.y + earthRadius, earth.z});
    EXPECT_NEAR(frame.distance(static_cast<int>(top.x), static_cast<int>(top.y)), top.distance,
                1.0);
    const ScreenPoint elsewhere = project(state, other);
    EXPECT_TRUE(frame.isBackground(static_cast<int>(elsewhere.x), static_cast<int>(elsewhere.y)));

    for (double s = 12.0; s <= 24.0; s += 6.0) {
        const Vector3 point{earth.x + s * north.x, earth.y + s * north.y, earth.z + s * north.z};
        const ScreenPoint p = project(state, point);
        double nearest = 1e9;
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const int x = static_cast<int>(p.x) + dx;
                const int y = static_cast<int>(p.y) + dy;
                nearest = std::min(nearest, std::abs(frame.distance(x, y) - p.distance));
            }
        }
        EXPECT_LT(nearest, 1.0) << "north half at " << s;
    }
}

INSTANTIATE_TEST_SUITE_P(Motions, SceneMotion,
                         testing::Values(MotionCase{1, 1}, MotionCase{1, 0}, MotionCase{0, 1},
                                         MotionCase{0, 0}));

}  // namespace
}  // namespace giraceu
