// SPDX-License-Identifier: GPL-3.0-or-later
// The least freeglut program that opens the program's window: the same
// display mode, place, size and title, a frame that only clears and swaps,
// and a 1 ms timer that asks for the next frame, as the program's clock does.
// The yardstick for start-up time and memory.
#include <GL/freeglut.h>

namespace {

constexpr int windowX = 100, windowY = 100;           // pixels
constexpr int windowWidth = 800, windowHeight = 600;  // pixels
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
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowPosition(windowX, windowY);
    glutInitWindowSize(windowWidth, windowHeight);
    glutCreateWindow("Modelo Copernicano");
    glEnable(GL_DEPTH_TEST);
    glutDisplayFunc(display);
    nextFrame(0);
    glutMainLoop();
    return 0;
}
