// SPDX-License-Identifier: GPL-3.0-or-later
// Giraceu: an interactive model of the Copernican account of the Earth's
// motions. The Earth spins on its tilted axis, an orb carries it around the
// Sun, and a counter-turn keeps its axis parallel to itself; the Moon circles
// it. Keys toggle bodies and motions and fly the camera; H lists them.
#include <GL/freeglut.h>

#include "app/callbacks.h"
#include "app/window.h"
#include "app/window_opening.h"

int main(int argc, char** argv) {
    using namespace giraceu;
    openWindow(argc, argv, {simulation.windowWidth, simulation.windowHeight}, programWindowPosition,
               windowTitle);
    initGraphics();

    glutDisplayFunc(onDisplay);
    glutReshapeFunc(onReshape);
    glutKeyboardFunc(onKeyboard);
    glutPassiveMotionFunc(onPassiveMotion);
    startClock();

    glutMainLoop();
    return 0;
}
