// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace giraceu {

namespace {

// The background: a very dark blue-green.
constexpr GLclampf clearRed = 0.0f, clearGreen = 0.1f, clearBlue = 0.1f, clearAlpha = 0.0f;

}  // namespace

// These calls act on the current OpenGL context, so the window must exist first. The depth test
// lets nearer surfaces hide farther ones in whatever order they are drawn.
void initGraphics() {
    glClearColor(clearRed, clearGreen, clearBlue, clearAlpha);
    glEnable(GL_DEPTH_TEST);
    glShadeModel(GL_SMOOTH);
}

bool recordWindowSize(SimulationState& state, int width, int height) {
    if (height == 0) {
        return false;
    }
    state.windowWidth = width;
    state.windowHeight = height;
    return true;
}

void applyProjection(const SimulationState& state) {
    glMatrixMode(GL_PROJECTION);
    // gluPerspective multiplies the selected matrix, so without the identity each resize would
    // pile a new projection on the last.
    glLoadIdentity();
    // Converted before dividing: as integers 800 / 600 would give 1 instead of 1.333 and stretch
    // the picture.
    const double aspect =
        static_cast<double>(state.windowWidth) / static_cast<double>(state.windowHeight);
    gluPerspective(windowPerspective.fieldOfViewDegrees, aspect, windowPerspective.nearPlane,
                   windowPerspective.farPlane);
    glMatrixMode(GL_MODELVIEW);
    glViewport(0, 0, state.windowWidth, state.windowHeight);
}

}  // namespace giraceu
