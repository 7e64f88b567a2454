// SPDX-License-Identifier: GPL-3.0-or-later
// The web edition's CPU pipeline (glweb/fixed_function.h) against Mesa itself:
// the same calls go to both, and the matrices, stack depths, raster
// positions and lit raster colours they leave must agree.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glweb/fixed_function.h"
#include "tests/support/gl_window.h"

namespace giraceu {
namespace {

using glweb::FixedFunction;
using glweb::Mat4;

constexpr float windowTolerance = 1.0e-3f;  // pixels
// One step of an 8-bit colour channel.
constexpr float colourTolerance = 1.0f / 255.0f;

// One step of a transform chain: x, y, z are the axis of a turn or the offset of a move. Since
// angle 0 selects the move, a turn by 0 degrees can't be written.
struct Turn {
    float angle;  // degrees; 0 means a move instead
    float x, y, z;
};

// Keeps Mesa's context and the pipeline in step: each helper makes the same call on both sides, so
// a test can drive them together and then compare what they hold. A call made on one side alone
// would make later comparisons meaningless.
class FixedFunctionParity : public testing::Test {
  protected:
    void SetUp() override {
        test::resetWindow();
        Mat4 projection;
        glGetFloatv(GL_PROJECTION_MATRIX, projection.data());
        pipeline.matrixMode(GL_PROJECTION);
        // Copies the projection Mesa holds after the window reset. The product equals that matrix
        // only if the pipeline's projection is still the identity; gtest builds a new fixture, and
        // with it a new pipeline, for each test.
        pipeline.multiply(projection);
        pipeline.matrixMode(GL_MODELVIEW);
        pipeline.viewport(0, 0, initialWindowWidth, initialWindowHeight);
        pipeline.setFramebufferHeight(initialWindowHeight);
    }

    void TearDown() override {
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // GL may hold several error flags and returns one per call, so they are drained until none
        // is left. The stack test overflows and underflows on purpose, and its errors would
        // otherwise show up in a later test.
        while (glGetError() != GL_NO_ERROR) {
        }
    }

    // Each step multiplies the current matrix from the right, so the last one listed acts first on
    // a point.
    void apply(const std::vector<Turn>& turns) {
        for (const Turn& t : turns) {
            if (t.angle != 0.0f) {
                glRotatef(t.angle, t.x, t.y, t.z);
                pipeline.rotate(t.angle, t.x, t.y, t.z);
            } else {
                glTranslatef(t.x, t.y, t.z);
                pipeline.translate(t.x, t.y, t.z);
            }
        }
    }

    void light(GLenum which, GLenum name, std::vector<float> values) {
        // GL reads four floats for colours and positions, so a shorter list is padded with zeros
        // to keep the read within the vector. A position given without its fourth value would thus
        // become a directional light.
        values.resize(4, 0.0f);
        glLightfv(which, name, values.data());
        pipeline.light(which, name, values.data());
    }

    void material(GLenum name, std::vector<float> values) {
        values.resize(4, 0.0f);
        glMaterialfv(GL_FRONT, name, values.data());
        pipeline.material(GL_FRONT, name, values.data());
    }

    void enable(GLenum cap) {
        glEnable(cap);
        pipeline.setEnabled(cap, true);
    }

    // The program's lights and the status line's material, with the
    // spotlight 50 units ahead of the eye, shining away from it.
    void programLighting() {
        material(GL_AMBIENT, {0.0f, 0.0f, 0.0f, 1.0f});
        light(GL_LIGHT0, GL_AMBIENT, {0.2f, 0.2f, 0.2f, 1.0f});
        light(GL_LIGHT0, GL_POSITION, {0.0f, 0.0f, 0.0f, 0.0f});
        light(GL_LIGHT1, GL_DIFFUSE, {1.0f, 1.0f, 1.0f, 1.0f});
        light(GL_LIGHT1, GL_SPECULAR, {1.0f, 1.0f, 1.0f, 1.0f});
        const float ambient[] = {1.0f, 1.0f, 1.0f, 1.0f};
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
        pipeline.lightModel(GL_LIGHT_MODEL_AMBIENT, ambient);
        enable(GL_LIGHTING);
        enable(GL_LIGHT0);
        // GL transforms a light's position and spot direction by the modelview matrix current at
        // the call, so both must be set between the push and the pop. Later matrix changes don't
        // move the light.
        glPushMatrix();
        pipeline.pushMatrix();
        // From an identity matrix, the quarter turn carries +x to -z: the position (1, 0, 0) lands
        // at z = -51 - 1 = -52 in eye space, and the direction becomes (0, 0, -1).
        apply({{0.0f, 0.0f, 0.0f, -51.0f}, {90.0f, 0.0f, 1.0f, 0.0f}});
        light(GL_LIGHT1, GL_POSITION, {1.0f, 0.0f, 0.0f, 1.0f});
        light(GL_LIGHT1, GL_SPOT_DIRECTION, {1.0f, 0.0f, 0.0f});
        glLightf(GL_LIGHT1, GL_SPOT_CUTOFF, 45.0f);
        const float cutoff[] = {45.0f, 0.0f, 0.0f, 0.0f};
        pipeline.light(GL_LIGHT1, GL_SPOT_CUTOFF, cutoff);
        enable(GL_LIGHT1);
        glPopMatrix();
        pipeline.popMatrix();
        material(GL_SPECULAR, {0.0f, 0.0f, 0.0f, 1.0f});
        glMaterialf(GL_FRONT, GL_SHININESS, 100.0f);
        const float shininess[] = {100.0f, 0.0f, 0.0f, 0.0f};
        pipeline.material(GL_FRONT, GL_SHININESS, shininess);
        material(GL_DIFFUSE, {0.4f, 0.4f, 0.9f, 1.0f});
        // With ambient and specular reflection black, this emission is the floor of the lit
        // colour, and diffuse light adds to it. The lit alpha comes from the diffuse colour, so
        // the 0 here doesn't make the text transparent.
        material(GL_EMISSION, {0.4f, 0.4f, 0.9f, 0.0f});
    }

    FixedFunction pipeline;
};

TEST_F(FixedFunctionParity, TurnsAndMovesComposeTheModelviewMatrixAsMesaDoes) {
    const std::vector<std::vector<Turn>> cases = {
        // The model's chain: camera, orbit, the Earth's place, the counter-turn, tilt and spin.
        {{55.0f, 1.0f, 0.0f, 0.0f},
         {-10.0f, 0.0f, 1.0f, 0.0f},
         {0.0f, -40.0f, -330.0f, -190.0f},
         {180.0f, 0.0f, 1.0f, 0.0f},
         {0.0f, 100.0f, 0.0f, 0.0f},
         {-180.0f, 0.0f, 1.0f, 0.0f},
         {23.7f, 0.0f, 0.0f, 1.0f},
         {77.0f, 0.0f, 1.0f, 0.0f}},
        // The axis and the marker.
        {{90.0f, 1.0f, 0.0f, 0.0f},
         {180.0f, 1.0f, 0.0f, 0.0f},
         {-100.0f, 1.0f, 0.0f, 0.0f},
         {0.0f, 0.0f, 0.0f, 6.0f}},
        // Negative axes and an axis off the coordinate ones.
        {{137.0f, 0.0f, 0.0f, -1.0f}, {-68.5f, 0.0f, -1.0f, 0.0f}, {33.0f, 1.0f, 2.0f, 3.0f}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        glLoadIdentity();
        pipeline.loadIdentity();
        apply(cases[i]);
        Mat4 mesa;
        glGetFloatv(GL_MODELVIEW_MATRIX, mesa.data());
        for (int e = 0; e < 16; ++e) {
            // Compared without a tolerance, so the pipeline must round as Mesa does at each step;
            // a formula that is merely equal on paper can fail here.
            EXPECT_EQ(pipeline.modelview()[e], mesa[e]) << "case " << i << ", element " << e;
        }
    }
}

TEST_F(FixedFunctionParity, StacksStopAtMesasDepthsAndKeepTheirLastMatrix) {
    for (GLenum mode : {GL_MODELVIEW, GL_PROJECTION}) {
        glMatrixMode(mode);
        pipeline.matrixMode(mode);
        // 40 pushes are meant to run past the stack's limit, where GL ignores the push and records
        // an error. The expected depth is read from Mesa, so no limit is written down here.
        for (int i = 0; i < 40; ++i) {
            glPushMatrix();
            pipeline.pushMatrix();
        }
        GLint depth = 0;
        glGetIntegerv(mode == GL_MODELVIEW ? GL_MODELVIEW_STACK_DEPTH : GL_PROJECTION_STACK_DEPTH,
                      &depth);
        EXPECT_EQ(mode == GL_MODELVIEW ? pipeline.modelviewDepth() : pipeline.projectionDepth(),
                  depth);
        // More pops than pushes, so the bottom is reached whatever the limit was. GL ignores a pop
        // of the last matrix, and the depth counts the current matrix, hence 1 and not 0.
        for (int i = 0; i < 45; ++i) {
            glPopMatrix();
            pipeline.popMatrix();
        }
        glGetIntegerv(mode == GL_MODELVIEW ? GL_MODELVIEW_STACK_DEPTH : GL_PROJECTION_STACK_DEPTH,
                      &depth);
        EXPECT_EQ(depth, 1);
        EXPECT_EQ(mode == GL_MODELVIEW ? pipeline.modelviewDepth() : pipeline.projectionDepth(), 1);
    }
    glMatrixMode(GL_MODELVIEW);
}

struct RasterCase {
    const char* what;
    float x, y, z;  // eye space
};

TEST_F(FixedFunctionParity, RasterPositionsTheirValidityAndLitColourMatchMesa) {
    programLighting();
    // With the light at z = -52 and a 45 degree cutoff, the last point is 13 units ahead of it and
    // 3.6 off its axis, about 16 degrees, so it is lit. The title is 37 off the axis at the same
    // depth, about 71 degrees, and stays outside the cone.
    const RasterCase cases[] = {
        {"the status line's title", -30.0f, 22.0f, -65.0f},
        {"the day line", -37.0f, 21.0f, -80.0f},
        {"the help page's bottom row", -15.0f, -17.0f, -65.0f},
        {"a point at the window's edge", -23.6f, 0.0f, -65.0f},
        {"a point left of the view", -40.0f, 0.0f, -65.0f},
        {"a point above the view", 0.0f, 30.0f, -65.0f},
        {"a point nearer than the near plane", 0.0f, 0.0f, -0.5f},
        {"a point beyond the far plane", 0.0f, 0.0f, -2500.0f},
        {"a point behind the eye", 0.0f, 0.0f, 10.0f},
        {"a point in the spotlight's cone", 3.0f, 2.0f, -65.0f},
    };
    for (const RasterCase& c : cases) {
        SCOPED_TRACE(c.what);
        glRasterPos3f(c.x, c.y, c.z);
        pipeline.rasterPos(c.x, c.y, c.z);
        GLboolean valid = GL_FALSE;
        glGetBooleanv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
        ASSERT_EQ(pipeline.raster().valid, valid == GL_TRUE);
        // GL leaves the raster position and colour undefined when the position is clipped, so
        // agreeing on the validity is all such a case can check.
        if (valid != GL_TRUE) {
            continue;
        }
        float window[4], colour[4];
        glGetFloatv(GL_CURRENT_RASTER_POSITION, window);
        glGetFloatv(GL_CURRENT_RASTER_COLOR, colour);
        // Window x, y and depth; the fourth value is the clip-space w and isn't compared.
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(pipeline.raster().window[i], window[i], windowTolerance) << "axis " << i;
        }
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(pipeline.raster().colour[i], colour[i], colourTolerance) << "channel " << i;
        }
    }
}

}  // namespace
}  // namespace giraceu
