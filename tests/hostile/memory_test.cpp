// SPDX-License-Identifier: GPL-3.0-or-later
// A hundred thousand real frames of the running model: the resident memory
// after them is what it was after a warm-up.
#include <GL/freeglut.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "app/callbacks.h"
#include "simulation/clock.h"
#include "tests/support/gl_window.h"

namespace giraceu {
namespace {

constexpr int warmUpFrames = 2000;
// The sanitizer build checks every access of the frames; fewer of them
// show the same, and the resident set says more in the plain build.
#ifdef GIRACEU_SANITIZED
constexpr int measuredFrames = 10000;
#else
constexpr int measuredFrames = 100000;
#endif
// Frames between passes of the toolkit's loop, which drain the X events.
constexpr int framesPerLoopPass = 100;
// Room for the allocator's own rounding; a leak of 20 bytes a frame is more.
constexpr long toleratedGrowthBytes = 2L * 1024 * 1024;
// A small window: the same geometry and GL calls every frame, less to fill.
constexpr int frameWidth = 200, frameHeight = 150;  // pixels

long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long total = 0, resident = 0;
    statm >> total >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

void runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        advanceClock(simulation);
        onDisplay();
        if (i % framesPerLoopPass == 0) {
            glutMainLoopEvent();
        }
    }
}

TEST(Memory, ModelFramesDoNotGrowTheResidentSet) {
    test::resetWindow();
    simulation = SimulationState{};
    simulation.introActive = 0;
    glutReshapeWindow(frameWidth, frameHeight);
    while (glutGet(GLUT_WINDOW_WIDTH) != frameWidth || glutGet(GLUT_WINDOW_HEIGHT) != frameHeight) {
        glutMainLoopEvent();
    }
    onReshape(frameWidth, frameHeight);
    // Fast enough that the orb turns many times over the run.
    simulation.speed = 400.0f;
    runFrames(warmUpFrames);
    const long before = residentBytes();
    runFrames(measuredFrames);
    const long after = residentBytes();
    EXPECT_LE(after - before, toleratedGrowthBytes)
        << "resident set grew from " << before << " to " << after << " bytes";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(test::takeToolkitWarnings(), "");
    test::resetWindow();
}

}  // namespace
}  // namespace giraceu
