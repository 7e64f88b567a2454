// SPDX-License-Identifier: GPL-3.0-or-later
// Giraceu: an interactive model of the Copernican account of the Earth's
// motions. The Earth spins on its tilted axis, an orb carries it around the
// Sun, and a counter-turn keeps its axis parallel to itself; the Moon circles
// it. Keys toggle bodies and motions and fly the camera; H lists them.
#include <GL/freeglut.h>

#include <cstdarg>

#include "app/callbacks.h"
#include "app/window.h"

namespace {

// The program writes nothing to the console; the toolkit's warnings neither.
void ignoreWarning(const char*, va_list) {}

}  // namespace

int main(int argc, char** argv) {
    using namespace giraceu;
    glutInitWarningFunc(ignoreWarning);
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowPosition(windowX, windowY);
    glutInitWindowSize(simulation.windowWidth, simulation.windowHeight);
    glutCreateWindow(windowTitle);
    initGraphics();

    glutDisplayFunc(onDisplay);
    glutReshapeFunc(onReshape);
    glutKeyboardFunc(onKeyboard);
    glutPassiveMotionFunc(onPassiveMotion);
    startClock();

    glutMainLoop();
    return 0;
}
