// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the toolkit made it, and the projection that reshaping sets.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <cmath>

#include "app/callbacks.h"
#include "app/window.h"
#include "tests/app/window_title.h"
#include "tests/support/angles.h"
#include "tests/support/gl_window.h"

namespace giraceu {
namespace {

// Checks the window and the work of onReshape by reading values back from GLUT, the X server and
// OpenGL. The reshape tests call the callback directly, without resizing the real window, then
// take a Projection snapshot and compare it, and the size stored in the global simulation, with
// expected numbers. Calls of onPassiveMotion then show which size the pointer is measured against.
TEST(Window, OpensWithItsTitleSizeAndPosition) {
    test::resetWindow();
    EXPECT_EQ(glutGet(GLUT_WINDOW_WIDTH), 800);
    EXPECT_EQ(glutGet(GLUT_WINDOW_HEIGHT), 600);
    EXPECT_EQ(glutGet(GLUT_WINDOW_X), 100);
    EXPECT_EQ(glutGet(GLUT_WINDOW_Y), 100);
    EXPECT_EQ(glutGet(GLUT_WINDOW_DOUBLEBUFFER), 1);
    EXPECT_GT(glutGet(GLUT_WINDOW_DEPTH_SIZE), 0);
    EXPECT_EQ(glutGet(GLUT_WINDOW_RGBA), 1);

    EXPECT_EQ(test::currentWindowTitle(), "Modelo Copernicano");

    GLfloat clear[4] = {};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_FLOAT_EQ(clear[0], 0.0f);
    EXPECT_FLOAT_EQ(clear[1], 0.1f);
    EXPECT_FLOAT_EQ(clear[2], 0.1f);
    EXPECT_FLOAT_EQ(clear[3], 0.0f);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    GLint shading = 0;
    glGetIntegerv(GL_SHADE_MODEL, &shading);
    EXPECT_EQ(shading, GL_SMOOTH);
}

// OpenGL stores matrices by column, so row r of column c is at index 4 * c + r: the vertical scale
// is at 5 and the depth offset at 14.
struct Projection {
    GLdouble matrix[16] = {};
    GLint viewport[4] = {};
    GLint matrixMode = 0;
};

// Only queries GL, so matrixMode is the mode that the callback left selected.
Projection readProjection() {
    Projection p;
    glGetDoublev(GL_PROJECTION_MATRIX, p.matrix);
    glGetIntegerv(GL_VIEWPORT, p.viewport);
    glGetIntegerv(GL_MATRIX_MODE, &p.matrixMode);
    return p;
}

using Reshape = test::FreshProgram;

TEST_F(Reshape, SetsThePerspectiveAndViewportForTheNewSize) {
    onReshape(1000, 500);
    const Projection p = readProjection();
    // Half of the 40 degree vertical field is 20 degrees, which gives about 2.747.
    const double focal = 1.0 / std::tan(20.0 * test::pi / 180.0);
    EXPECT_NEAR(p.matrix[5], focal, 1e-6);
    EXPECT_NEAR(p.matrix[5] / p.matrix[0], 2.0, 1e-6);  // the aspect
    EXPECT_NEAR(p.matrix[10], -2001.0 / 1999.0, 1e-6);  // near 1, far 2000
    // The depth offset is -2 * far * near / (far - near), here -2 * 2000 * 1 / 1999.
    EXPECT_NEAR(p.matrix[14], -4000.0 / 1999.0, 1e-6);
    EXPECT_EQ(p.matrix[11], -1.0);
    EXPECT_EQ(p.viewport[2], 1000);
    EXPECT_EQ(p.viewport[3], 500);
    // Left in projection mode, later model transforms would change the wrong matrix.
    EXPECT_EQ(p.matrixMode, GL_MODELVIEW);
    EXPECT_EQ(simulation.windowWidth, 1000);
    EXPECT_EQ(simulation.windowHeight, 500);

    // The pointer's centre follows the new size.
    onPassiveMotion(500, 250);
    // (500, 250) is the exact centre of 1000 x 500. Against 800 x 600 it would lie 100 right of
    // the centre and 50 above it.
    EXPECT_EQ(simulation.yawRate, 0.0);
    EXPECT_EQ(simulation.pitchRate, 0.0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Reshape, ZeroHeightChangesNothing) {
    onReshape(1000, 500);
    const Projection before = readProjection();
    // The valid width of 640 must be dropped together with the height.
    onReshape(640, 0);
    const Projection after = readProjection();
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(after.matrix[i], before.matrix[i]) << i;
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(after.viewport[i], before.viewport[i]) << i;
    }
    EXPECT_EQ(simulation.windowWidth, 1000);
    EXPECT_EQ(simulation.windowHeight, 500);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// A width of 0 is taken: the viewport is empty and the pointer steers no more.
TEST_F(Reshape, ZeroWidthIsStoredAndTurnsThePointerOff) {
    onReshape(0, 400);
    const Projection p = readProjection();
    EXPECT_EQ(p.viewport[2], 0);
    EXPECT_EQ(p.viewport[3], 400);
    EXPECT_EQ(simulation.windowWidth, 0);
    EXPECT_EQ(simulation.windowHeight, 400);
    for (int i = 0; i < 16; ++i) {
        // An aspect of 0 / 400 would make the horizontal scale infinite.
        EXPECT_TRUE(std::isfinite(p.matrix[i])) << i;
    }

    // Values other than 0 show that the rates are kept, not cleared.
    simulation.yawRate = 0.25;
    simulation.pitchRate = -0.25;
    onPassiveMotion(10, 10);
    EXPECT_EQ(simulation.yawRate, 0.25);
    EXPECT_EQ(simulation.pitchRate, -0.25);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace giraceu
