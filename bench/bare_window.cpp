// SPDX-License-Identifier: GPL-3.0-or-later
// The least freeglut program that opens the program's window: the same
// display mode, place, size and title, a frame that only clears and swaps,
// and a 1 ms timer that asks for the next frame, as the program's clock does.
// The yardstick for start-up time and memory.
#include <GL/freeglut.h>

#include "app/window_opening.h"
#include "simulation/simulation_state.h"

namespace {

constexpr unsigned int frameDelayMs = 1;

void display() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glutSwapBuffers();
}

void nextFrame(int value) {
    glutTimerFunc(frameDelayMs, nextFrame, value);
    glutPostRedisplay();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace giraceu;
    // The toolkit's warnings as the toolkit itself prints them.
    ToolkitStart start;
    start.warnings = nullptr;
    openWindow(argc, argv, {initialWindowWidth, initialWindowHeight}, programWindowPosition,
               windowTitle, start);
    glEnable(GL_DEPTH_TEST);
    glutDisplayFunc(display);
    nextFrame(0);
    glutMainLoop();
    return 0;
}
