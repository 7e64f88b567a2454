// SPDX-License-Identifier: GPL-3.0-or-later
// What each frame hands the toolkit, recorded at every sphere and cone: the
// modelview matrix, the material, the lights and the mesh. The expected
// transforms are composed here from the model's sequence of turns and
// translations with the model's numbers, and nothing of the program's own.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/draw_recorder.h"
#include "tests/support/expected_transforms.h"
#include "tests/support/gl_window.h"

namespace giraceu {
namespace {

using test::Matrix;
using test::operator*;
using test::Point3;
using test::Recording;
using test::Shape;
using test::ShapeCall;
using test::shift;
using test::turnX;
using test::turnY;
using test::turnZ;

// The model's numbers, in scene units and degrees.
constexpr double tilt = 23.7;
constexpr double orbitRadius = 100.0;
constexpr double moonDistance = 40.0;
constexpr double axisHalf = 30.0;
constexpr double upright = 90.0;
constexpr double markerTurn = -100.0;
constexpr double earthSize = 6.0;
// Matrix entries are sums of float products of a few hundred units at most.
constexpr double matrixTolerance = 2e-3;

Recording recordFrame(const SimulationState& state) {
    return test::record([&] { test::renderFrame(state); });
}

SimulationState model() {
    SimulationState state;
    state.introActive = 0;
    return state;
}

Matrix cameraOf(const SimulationState& s) {
    return turnX(-s.pitch) * turnY(-s.yaw) * turnZ(-s.roll) * shift(-s.eye.x, -s.eye.y, -s.eye.z);
}

// The frame of the orbit: the camera, then the orb's turn when it moves.
Matrix orbitFrame(const SimulationState& s) {
    return cameraOf(s) * turnY(s.orbitMotion != 0 ? s.orbitAngle : 0.0);
}

// The Earth's place on the orb, turned back by the precession when it runs.
Matrix earthPlace(const SimulationState& s) {
    return orbitFrame(s) * shift(orbitRadius, 0, 0) *
           turnY(s.precessionMotion != 0 ? -s.precessionAngle : 0.0);
}

// The tilted, spinning Earth.
Matrix earthBody(const SimulationState& s) {
    return earthPlace(s) * turnZ(tilt) * turnY(s.spinAngle);
}

struct ExpectedShape {
    const char* what;
    Shape shape;
    Matrix modelview;
};

// Every shape of a model frame with all its toggles on, in drawing order.
std::vector<ExpectedShape> expectedModel(const SimulationState& s) {
    const Matrix earth = earthBody(s);
    const Matrix south = earth * turnX(upright);
    const Matrix north = south * turnX(180.0);
    return {
        {"Sun", Shape::solidSphere, cameraOf(s)},
        {"large orb", Shape::wireSphere, orbitFrame(s) * turnX(upright)},
        {"small orb", Shape::wireSphere, earthPlace(s) * turnX(upright)},
        {"Earth", Shape::solidSphere, earth},
        {"south half of the axis", Shape::solidCone, south},
        {"equator", Shape::solidCone, south},
        {"north half of the axis", Shape::solidCone, north},
        {"marker", Shape::solidSphere, north * turnX(markerTurn) * shift(0, 0, earthSize)},
        {"Moon", Shape::solidSphere,
         earthPlace(s) * turnY(s.moonAngle) * shift(0, 0, moonDistance)},
    };
}

std::string describe(const Matrix& m) {
    std::ostringstream out;
    for (int row = 0; row < 4; ++row) {
        out << "\n  ";
        for (int column = 0; column < 4; ++column) {
            out << m[column * 4 + row] << " ";
        }
    }
    return out.str();
}

struct Pose {
    const char* name;
    float spin, moon, orbit, precession;
    int orbitMotion, precessionMotion;
    Vector3 eye;
    double yaw, pitch, roll;
};

void PrintTo(const Pose& pose, std::ostream* os) { *os << pose.name; }

SimulationState posed(const Pose& pose) {
    SimulationState s = model();
    s.spinAngle = pose.spin;
    s.moonAngle = pose.moon;
    s.orbitAngle = pose.orbit;
    s.precessionAngle = pose.precession;
    s.orbitMotion = pose.orbitMotion;
    s.precessionMotion = pose.precessionMotion;
    s.eye = pose.eye;
    s.yaw = pose.yaw;
    s.pitch = pose.pitch;
    s.roll = pose.roll;
    return s;
}

class ModelPose : public testing::TestWithParam<Pose> {
  protected:
    void SetUp() override { test::resetWindow(); }
};

// Every body and guide is drawn under the transform that the model's
// sequence gives it: camera, orb's turn, place on the orb, counter-turn,
// tilt, spin, and the Moon's turn outside the tilt.
TEST_P(ModelPose, EveryShapeStandsWhereTheSequenceOfTurnsPutsIt) {
    const SimulationState state = posed(GetParam());
    const Recording frame = recordFrame(state);
    const std::vector<ExpectedShape> expected = expectedModel(state);
    ASSERT_EQ(frame.shapes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].what);
        EXPECT_EQ(frame.shapes[i].shape, expected[i].shape);
        EXPECT_LT(test::largestDifference(frame.shapes[i].modelview, expected[i].modelview),
                  matrixTolerance)
            << "drawn:" << describe(frame.shapes[i].modelview)
            << "\nexpected:" << describe(expected[i].modelview);
    }

    // The same, said as a student sees it: where the bodies' centres stand,
    // where the axis points and where the marker sits, in eye space.
    const Point3 origin{};
    const Matrix earth = earthBody(state);
    const Point3 earthCentre = test::place(earth, origin);
    EXPECT_LT(test::distance(test::place(frame.shapes[3].modelview, origin), earthCentre), 1e-3);
    // The axis's north end is the Earth frame's +Y, the north cone's +Z.
    const Point3 northward = test::direct(earth, {0, 1, 0});
    EXPECT_LT(test::distance(test::direct(frame.shapes[6].modelview, {0, 0, 1}), northward), 1e-4);
    EXPECT_LT(test::distance(test::direct(frame.shapes[4].modelview, {0, 0, 1}),
                             {-northward.x, -northward.y, -northward.z}),
              1e-4);
    EXPECT_LT(test::distance(test::place(frame.shapes[7].modelview, origin),
                             test::place(expected[7].modelview, origin)),
              1e-3);
    EXPECT_LT(test::distance(test::place(frame.shapes[8].modelview, origin),
                             test::place(expected[8].modelview, origin)),
              1e-3);
    EXPECT_NEAR(test::distance(test::place(frame.shapes[8].modelview, origin), earthCentre),
                moonDistance, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Poses, ModelPose,
    testing::Values(Pose{"both motions", 30, 50, 40, 40, 1, 1, {0, 0, 320}, 0, 0, 0},
                    Pose{
                        "orb and counter-turn apart", 200, 300, 60, 20, 1, 1, {0, 0, 320}, 0, 0, 0},
                    Pose{"precession off", 123.5f, 17, 75, 75, 1, 0, {0, 0, 320}, 0, 0, 0},
                    Pose{"orbit motion off", 359, 200, 90, 90, 0, 1, {0, 0, 320}, 0, 0, 0},
                    Pose{"both motions off", 45, 345, 10, 10, 0, 0, {0, 0, 320}, 0, 0, 0},
                    Pose{"camera flown", 700, 120, 200, 200, 1, 1, {30, -20, 250}, 25, -15, 0},
                    Pose{"camera rolled", 90, 400, 300, 300, 1, 1, {-40, 60, 200}, -110, 35, 10}));

// The sense of every turn, worked out by hand for the reset camera at
// (0, 0, 320): a scene point (x, y, z) stands at (x, y, z - 320) in eye space.
TEST(Senses, EachTurnGoesTheWayTheModelTurns) {
    test::resetWindow();
    const Point3 origin{};
    const double t = tilt * test::pi / 180.0;
    const auto eyeOf = [](double x, double y, double z) { return Point3{x, y, z - 320.0}; };
    const auto shapesOf = [](const SimulationState& s) { return recordFrame(s).shapes; };

    // The orb turns anticlockwise seen from above: a quarter turn carries the
    // Earth from +X to -Z, away from the viewer.
    SimulationState s = model();
    s.orbitAngle = s.precessionAngle = 90.0f;
    EXPECT_LT(test::distance(test::place(shapesOf(s)[3].modelview, origin), eyeOf(0, 0, -100)),
              1e-3);

    // The counter-turn alone turns the axis clockwise seen from above: its
    // north end, leaning toward the Sun (-X) at the start, leans away from
    // the viewer (-Z) a quarter turn later.
    s = model();
    s.orbitMotion = 0;
    s.precessionAngle = 90.0f;
    std::vector<ShapeCall> shapes = shapesOf(s);
    EXPECT_LT(test::distance(test::place(shapes[3].modelview, origin), eyeOf(100, 0, 0)), 1e-3);
    EXPECT_LT(test::distance(test::direct(shapes[6].modelview, {0, 0, 1}),
                             {0, std::cos(t), -std::sin(t)}),
              1e-4);

    // The Moon, in front of the Earth at the start, circles anticlockwise
    // seen from above: a quarter turn puts it beyond the Earth, away from
    // the Sun.
    s = model();
    s.moonAngle = 90.0f;
    EXPECT_LT(test::distance(test::place(shapesOf(s)[8].modelview, origin), eyeOf(140, 0, 0)),
              1e-3);

    // The Earth spins anticlockwise seen from its north end: the marker, on
    // the far side at the start, faces the Sun a quarter turn later. It sits
    // 10 degrees south, 6 units from the centre.
    const double south = 10.0 * test::pi / 180.0;
    const double across = -6.0 * std::cos(south), down = -6.0 * std::sin(south);
    const auto tilted = [t](double x, double y, double z) {
        return Point3{100.0 + x * std::cos(t) - y * std::sin(t), x * std::sin(t) + y * std::cos(t),
                      z - 320.0};
    };
    s = model();
    EXPECT_LT(
        test::distance(test::place(shapesOf(s)[7].modelview, origin), tilted(0, down, across)),
        1e-3);
    s.spinAngle = 90.0f;
    EXPECT_LT(
        test::distance(test::place(shapesOf(s)[7].modelview, origin), tilted(across, down, 0)),
        1e-3);

    // A camera turned left (positive yaw) sees the Sun to the right of the
    // centre; one tilted up (positive pitch) sees it below.
    const double side = 320.0 * std::sin(10.0 * test::pi / 180.0);
    const double ahead = -320.0 * std::cos(10.0 * test::pi / 180.0);
    s = model();
    s.yaw = 10.0;
    EXPECT_LT(test::distance(test::place(shapesOf(s)[0].modelview, origin), {side, 0, ahead}),
              1e-3);
    s = model();
    s.pitch = 10.0;
    EXPECT_LT(test::distance(test::place(shapesOf(s)[0].modelview, origin), {0, -side, ahead}),
              1e-3);
}

// The introduction's globes: seen through the camera and stood upright, each
// is placed beside the title, its axis wheels by half the spin one way, is
// tilted 23.7 degrees, and the globe spins the other way; the left globe
// mirrors the right one's turns. A cone marks each pole.
TEST(IntroGlobes, StandTiltedAndTurnAsTheirSequenceSays) {
    test::resetWindow();
    for (const float spin : {0.0f, 37.0f, 250.0f}) {
        SCOPED_TRACE("spin " + std::to_string(spin));
        SimulationState intro;
        intro.spinAngle = spin;
        const Recording frame = recordFrame(intro);
        ASSERT_EQ(frame.shapes.size(), 6u);
        const Matrix view = cameraOf(intro) * turnX(upright);
        const struct {
            const char* side;
            double x;
            double sense;
        } globes[] = {{"right", 50.0, 1.0}, {"left", -45.0, -1.0}};
        for (int g = 0; g < 2; ++g) {
            SCOPED_TRACE(globes[g].side);
            const double s = globes[g].sense * spin;
            const Matrix globe =
                view * shift(globes[g].x, 0, -110) * turnZ(-s / 2.0) * turnY(tilt) * turnZ(s);
            const Matrix firstPole = globe * shift(0, 0, 5);
            const Matrix secondPole = firstPole * shift(0, 0, -10) * turnX(180.0);
            const Matrix expected[] = {globe, firstPole, secondPole};
            for (int part = 0; part < 3; ++part) {
                const Matrix& drawn =
                    frame.shapes[static_cast<std::size_t>(3 * g + part)].modelview;
                EXPECT_LT(test::largestDifference(drawn, expected[part]), matrixTolerance)
                    << "part " << part << "\ndrawn:" << describe(drawn)
                    << "\nexpected:" << describe(expected[part]);
            }
        }
        // From the reset camera the globes' centres stand at (50, 110, 0) and
        // (-45, 110, 0) in the scene.
        EXPECT_LT(test::distance(test::place(frame.shapes[0].modelview, {}), {50, 110, -320}),
                  1e-3);
        EXPECT_LT(test::distance(test::place(frame.shapes[3].modelview, {}), {-45, 110, -320}),
                  1e-3);
    }
}

}  // namespace
}  // namespace giraceu
