// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/gl_window.h"

#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "app/callbacks.h"
#include "app/window.h"
#include "app/window_opening.h"
#include "scene/frame.h"

namespace giraceu::test {

namespace {

std::string toolkitWarnings;

// A message longer than 511 characters is cut to fit the buffer; the newline keeps successive
// warnings apart in the shared string.
void recordWarning(const char* format, va_list args) {
    char line[512];
    std::vsnprintf(line, sizeof line, format, args);
    toolkitWarnings += line;
    toolkitWarnings += '\n';
}

void displayNothing() {}

}  // namespace

void resetWindow() {
    SimulationState fresh;
    glutReshapeWindow(fresh.windowWidth, fresh.windowHeight);
    // The reshape is only a request that passes of the loop carry out, so the GL state is set
    // after them.
    for (int i = 0; i < 20; ++i) {
        glutMainLoopEvent();
    }
    initGraphics();
    applyProjection(fresh);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void FreshProgram::SetUp() {
    resetWindow();
    simulation = SimulationState{};
}

void FreshProgram::TearDown() {
    simulation = SimulationState{};
    resetWindow();
}

void renderFrame(const SimulationState& state) {
    drawFrame(state);
    glFinish();
}

Pixel readPixel(int x, int y) {
    unsigned char rgb[3] = {0, 0, 0};
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // OpenGL counts rows from the bottom: in a window 600 high, y = 0 reads row 599.
    glReadPixels(x, glutGet(GLUT_WINDOW_HEIGHT) - 1 - y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    return {rgb[0], rgb[1], rgb[2]};
}

// The tolerance is inclusive and holds per channel: at 12, channels of 26 and 38 match, 26 and 39
// do not.
bool near(const Pixel& a, const Pixel& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

Pixel backgroundPixel() { return {0, 26, 26}; }

std::string takeToolkitWarnings() {
    std::string warnings;
    // The swap hands over the text and leaves the record empty, so no warning is returned twice.
    warnings.swap(toolkitWarnings);
    return warnings;
}

std::string describe(const Pixel& pixel) {
    return "(" + std::to_string(pixel.r) + ", " + std::to_string(pixel.g) + ", " +
           std::to_string(pixel.b) + ")";
}

}  // namespace giraceu::test

int main(int argc, char** argv) {
    using namespace giraceu;
    // Takes GoogleTest's own flags out of argv before the toolkit gets to parse it.
    testing::InitGoogleTest(&argc, argv);
    ToolkitStart start;
    start.warnings = test::recordWarning;
    openWindow(argc, argv, {initialWindowWidth, initialWindowHeight}, programWindowPosition,
               windowTitle, start);
    // With an empty display callback, passes of the loop cannot draw over a frame that a test
    // composed with renderFrame.
    glutDisplayFunc(test::displayNothing);
    // freeglut returns from glutMainLoopEvent instead of exiting when the
    // window closes, so a test that runs the real loop can end it.
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
    test::resetWindow();
    return RUN_ALL_TESTS();
}
