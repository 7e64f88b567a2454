// SPDX-License-Identifier: GPL-3.0-or-later
// Lights, materials and meshes of every frame, against the model's tables:
// the lights read back with glGetLightfv after a frame, each shape's
// material and mesh as the toolkit received them.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/draw_recorder.h"
#include "tests/support/expected_transforms.h"
#include "tests/support/gl_window.h"

namespace giraceu {
namespace {

using test::Colour;
using test::Matrix;
using test::operator*;
using test::MaterialState;
using test::Point3;
using test::Recording;
using test::Shape;
using test::ShapeCall;

constexpr Colour black{0, 0, 0, 1};
constexpr Colour white{1, 1, 1, 1};
constexpr float dull = 100.0f;

SimulationState model() {
    SimulationState state;
    state.introActive = 0;
    return state;
}

Recording recordFrame(const SimulationState& state) {
    return test::record([&] { test::renderFrame(state); });
}

std::string describe(const Colour& c) {
    return "(" + std::to_string(c[0]) + ", " + std::to_string(c[1]) + ", " + std::to_string(c[2]) +
           ", " + std::to_string(c[3]) + ")";
}

// The values are the nearest floats of short decimals: they compare exactly.
void expectColour(const Colour& actual, const Colour& expected, const std::string& what) {
    EXPECT_EQ(actual, expected) << what << ": " << describe(actual) << " instead of "
                                << describe(expected);
}

void expectMaterial(const MaterialState& actual, const MaterialState& expected) {
    expectColour(actual.ambient, expected.ambient, "ambient");
    expectColour(actual.diffuse, expected.diffuse, "diffuse");
    expectColour(actual.specular, expected.specular, "specular");
    expectColour(actual.emission, expected.emission, "emission");
    EXPECT_EQ(actual.shininess, expected.shininess) << "shininess";
}

struct ExpectedBody {
    const char* what;
    Shape shape;
    double radius;
    double height;
    int slices;  // at a wire detail of 1; the orbs' grow with it
    int stacks;
    bool growsWithDetail;
    MaterialState material;
};

const MaterialState sun{black, {0.8f, 0.8f, 0.2f, 1}, black, {0.9f, 0.8f, 0, 0}, dull};
const MaterialState largeOrb{black, {0.4f, 0.4f, 0.9f, 1}, black, {0.4f, 0.4f, 0.9f, 0}, dull};
const MaterialState smallOrb{black, {0.4f, 0.9f, 0.4f, 1}, black, {0.4f, 0.9f, 0.4f, 0}, dull};
const MaterialState earth{black, {0.1f, 0.6f, 0.8f, 1}, {0.1f, 0.8f, 0.9f, 1}, black, dull};
const MaterialState gold{black, {0.8f, 0.6f, 0.1f, 1}, {0.9f, 0.8f, 0.1f, 1}, black, dull};
const MaterialState green{black, {0.1f, 0.8f, 0.2f, 1}, {0.1f, 0.8f, 0.4f, 1}, black, dull};
const MaterialState moon{black, {0, 0.5f, 0.5f, 1}, white, black, dull};
const MaterialState globe{black, {0.4f, 0.4f, 0.9f, 1}, black, {0.4f, 0.4f, 0.9f, 0}, dull};

// The shapes of a model frame with every toggle on, in drawing order. The
// orbs set no specular or shininess of their own; they show what the Sun
// leaves.
const ExpectedBody modelBodies[] = {
    {"Sun", Shape::solidSphere, 4.0, 0.0, 64, 64, false, sun},
    {"large orb", Shape::wireSphere, 100.0, 0.0, 16, 16, true, largeOrb},
    {"small orb", Shape::wireSphere, 30.0, 0.0, 8, 8, true, smallOrb},
    {"Earth", Shape::solidSphere, 6.0, 0.0, 16, 8, false, earth},
    {"south half of the axis", Shape::solidCone, 1.0, 30.0, 32, 32, false, gold},
    {"equator", Shape::solidCone, 6.12, 0.0, 32, 32, false, gold},
    {"north half of the axis", Shape::solidCone, 1.0, 30.0, 32, 32, false, green},
    {"marker", Shape::solidSphere, 0.8, 0.0, 10, 8, false, green},
    {"Moon", Shape::solidSphere, 1.2, 0.0, 10, 8, false, moon},
};

// Each globe of the introduction: a wire sphere and a cone on each pole.
const ExpectedBody globeParts[] = {
    {"globe", Shape::wireSphere, 5.0, 0.0, 8, 8, false, globe},
    {"first pole", Shape::solidCone, 1.0, 2.0, 32, 32, false, globe},
    {"second pole", Shape::solidCone, 1.0, 2.0, 32, 32, false, globe},
};

void expectShape(const ShapeCall& call, const ExpectedBody& body, int detail) {
    SCOPED_TRACE(body.what);
    const int scale = body.growsWithDetail ? detail : 1;
    EXPECT_EQ(call.shape, body.shape) << test::describe(call.shape);
    EXPECT_NEAR(call.radius, body.radius, 1e-6);
    EXPECT_NEAR(call.height, body.height, 1e-6);
    EXPECT_EQ(call.slices, body.slices * scale);
    EXPECT_EQ(call.stacks, body.stacks * scale);
    expectMaterial(call.material, body.material);
}

class Drawn : public testing::Test {
  protected:
    void SetUp() override { test::resetWindow(); }
};

TEST_F(Drawn, ModelShapesHaveTheirMeshAndMaterialAtEveryDetail) {
    for (const int detail : {1, 3, 7}) {
        SCOPED_TRACE("wire detail " + std::to_string(detail));
        SimulationState state = model();
        state.wireDetail = detail;
        state.spinAngle = 77.0f;
        recordFrame(state);
        const Recording frame = recordFrame(state);
        ASSERT_EQ(frame.shapes.size(), std::size(modelBodies));
        for (std::size_t i = 0; i < frame.shapes.size(); ++i) {
            expectShape(frame.shapes[i], modelBodies[i], detail);
            // The model is lit by the Sun's spotlight alone, besides the
            // global ambient: light 0 is the introduction's.
            EXPECT_TRUE(frame.shapes[i].lights.lighting) << modelBodies[i].what;
            EXPECT_FALSE(frame.shapes[i].lights.light0) << modelBodies[i].what;
            EXPECT_TRUE(frame.shapes[i].lights.light1) << modelBodies[i].what;
        }
    }
}

TEST_F(Drawn, IntroductionGlobesHaveTheirMeshAndMaterial) {
    SimulationState intro;
    intro.spinAngle = 33.0f;
    const Recording frame = recordFrame(intro);
    ASSERT_EQ(frame.shapes.size(), 2 * std::size(globeParts));
    for (std::size_t i = 0; i < frame.shapes.size(); ++i) {
        expectShape(frame.shapes[i], globeParts[i % std::size(globeParts)], 1);
        EXPECT_TRUE(frame.shapes[i].lights.lighting);
        EXPECT_TRUE(frame.shapes[i].lights.light0);
    }
}

TEST_F(Drawn, HelpAndStatusLineDrawNoShapes) {
    SimulationState help = model();
    help.helpActive = 1;
    EXPECT_TRUE(recordFrame(help).shapes.empty());
    SimulationState empty = model();
    empty.showSun = empty.showOrbitOrb = empty.showPrecessionOrb = empty.showEarth = 0;
    empty.showAxis = empty.showMoon = 0;
    EXPECT_TRUE(recordFrame(empty).shapes.empty());
}

// Each toggle removes its own shapes from the frame and no others.
TEST_F(Drawn, EachToggleDropsItsOwnShapes) {
    const struct {
        int SimulationState::*flag;
        std::vector<const char*> dropped;
    } toggles[] = {
        {&SimulationState::showSun, {"Sun"}},
        {&SimulationState::showOrbitOrb, {"large orb"}},
        {&SimulationState::showPrecessionOrb, {"small orb"}},
        {&SimulationState::showEarth, {"Earth"}},
        {&SimulationState::showAxis,
         {"south half of the axis", "equator", "north half of the axis", "marker"}},
        {&SimulationState::showMarker, {"marker"}},
        {&SimulationState::showMoon, {"Moon"}},
    };
    for (const auto& toggle : toggles) {
        SimulationState state = model();
        state.*toggle.flag = 0;
        const Recording frame = recordFrame(state);
        std::vector<const ExpectedBody*> kept;
        for (const ExpectedBody& body : modelBodies) {
            bool dropped = false;
            for (const char* name : toggle.dropped) {
                dropped = dropped || std::string(name) == body.what;
            }
            if (!dropped) {
                kept.push_back(&body);
            }
        }
        SCOPED_TRACE(std::string("without ") + toggle.dropped.front());
        ASSERT_EQ(frame.shapes.size(), kept.size());
        for (std::size_t i = 0; i < kept.size(); ++i) {
            EXPECT_EQ(frame.shapes[i].shape, kept[i]->shape) << kept[i]->what;
            EXPECT_NEAR(frame.shapes[i].radius, kept[i]->radius, 1e-6) << kept[i]->what;
            EXPECT_NEAR(frame.shapes[i].height, kept[i]->height, 1e-6) << kept[i]->what;
        }
    }
}

Colour lightValue(GLenum light, GLenum parameter) {
    Colour value{0, 0, 0, 0};
    glGetLightfv(light, parameter, value.data());
    return value;
}

struct LightParameter {
    const char* what;
    GLenum light;
    GLenum parameter;
    int count;
    Colour expected;
};

// After a frame of any page the two lights and the light model hold the
// model's values; what the model leaves unset keeps OpenGL's default. The
// spotlight stands 1 unit from the Sun's centre along the orbit frame's +X
// and points the same way, so in eye space it follows the camera and the
// orb's turn.
TEST_F(Drawn, LightsHoldTheirValuesAfterEveryFrame) {
    SimulationState state = model();
    state.orbitAngle = state.precessionAngle = 30.0f;
    state.eye = {10.0, 5.0, 300.0};
    state.yaw = 20.0;
    state.pitch = -12.0;
    const Matrix orbitFrame = test::turnX(12.0) * test::turnY(-20.0) * test::turnZ(0.0) *
                              test::shift(-10.0, -5.0, -300.0) * test::turnY(30.0);
    const Point3 spot = test::place(orbitFrame, {1, 0, 0});
    const Point3 aim = test::direct(orbitFrame, {1, 0, 0});
    const LightParameter parameters[] = {
        {"light 0 ambient", GL_LIGHT0, GL_AMBIENT, 4, {0.2f, 0.2f, 0.2f, 1}},
        {"light 0 diffuse", GL_LIGHT0, GL_DIFFUSE, 4, white},
        {"light 0 specular", GL_LIGHT0, GL_SPECULAR, 4, white},
        {"light 0 position", GL_LIGHT0, GL_POSITION, 4, {0, 0, 0, 0}},
        {"light 0 spot cut-off", GL_LIGHT0, GL_SPOT_CUTOFF, 1, {180, 0, 0, 0}},
        {"light 1 ambient", GL_LIGHT1, GL_AMBIENT, 4, black},
        {"light 1 diffuse", GL_LIGHT1, GL_DIFFUSE, 4, white},
        {"light 1 specular", GL_LIGHT1, GL_SPECULAR, 4, white},
        {"light 1 position",
         GL_LIGHT1,
         GL_POSITION,
         4,
         {static_cast<float>(spot.x), static_cast<float>(spot.y), static_cast<float>(spot.z), 1}},
        {"light 1 spot direction",
         GL_LIGHT1,
         GL_SPOT_DIRECTION,
         3,
         {static_cast<float>(aim.x), static_cast<float>(aim.y), static_cast<float>(aim.z), 0}},
        {"light 1 spot cut-off", GL_LIGHT1, GL_SPOT_CUTOFF, 1, {45, 0, 0, 0}},
        {"light 1 spot exponent", GL_LIGHT1, GL_SPOT_EXPONENT, 1, {0, 0, 0, 0}},
        {"light 1 constant attenuation", GL_LIGHT1, GL_CONSTANT_ATTENUATION, 1, {1, 0, 0, 0}},
        {"light 1 linear attenuation", GL_LIGHT1, GL_LINEAR_ATTENUATION, 1, {0, 0, 0, 0}},
        {"light 1 quadratic attenuation", GL_LIGHT1, GL_QUADRATIC_ATTENUATION, 1, {0, 0, 0, 0}},
    };
    SimulationState intro;
    SimulationState help = model();
    help.helpActive = 1;
    const struct {
        const char* page;
        SimulationState state;
    } pages[] = {{"model", state}, {"introduction", intro}, {"help", help}};
    test::renderFrame(state);  // places the spotlight as the model does
    for (const auto& page : pages) {
        SCOPED_TRACE(page.page);
        test::renderFrame(page.state);
        for (const LightParameter& p : parameters) {
            const Colour value = lightValue(p.light, p.parameter);
            for (int i = 0; i < p.count; ++i) {
                EXPECT_NEAR(value[i], p.expected[i], 1e-4) << p.what << " [" << i << "]";
            }
        }
        Colour ambient{};
        glGetFloatv(GL_LIGHT_MODEL_AMBIENT, ambient.data());
        expectColour(ambient, white, "global ambient");
        GLint localViewer = -1, twoSide = -1;
        glGetIntegerv(GL_LIGHT_MODEL_LOCAL_VIEWER, &localViewer);
        glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &twoSide);
        EXPECT_EQ(localViewer, 0);
        EXPECT_EQ(twoSide, 0);
        EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
        EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
        EXPECT_TRUE(glIsEnabled(GL_LIGHT1));
    }
}

// The spotlight is placed after the Sun and the large orb: they are lit by
// where the previous frame of the model put it, the rest by this frame's.
TEST_F(Drawn, SunAndLargeOrbSeeThePreviousFramesSpotlight) {
    // The previous frame looked from elsewhere, so its spotlight stands
    // elsewhere in eye space than any placement of this frame.
    SimulationState before = model();
    before.yaw = 15.0;
    test::renderFrame(before);
    const Colour previous = lightValue(GL_LIGHT1, GL_POSITION);
    SimulationState after = model();
    after.orbitAngle = after.precessionAngle = 90.0f;
    const Recording frame = recordFrame(after);
    const Colour current = lightValue(GL_LIGHT1, GL_POSITION);
    ASSERT_EQ(frame.shapes.size(), std::size(modelBodies));
    // A quarter turn of the orb carries the spotlight from +X to -Z.
    EXPECT_NEAR(current[0], 0.0f, 1e-4);
    EXPECT_NEAR(current[2], -321.0f, 1e-3);
    for (std::size_t i = 0; i < frame.shapes.size(); ++i) {
        const Colour expected = i < 2 ? previous : current;
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(frame.shapes[i].lights.light1Position[k], expected[k], 1e-4)
                << modelBodies[i].what << " [" << k << "]";
        }
    }
}

}  // namespace
}  // namespace giraceu
