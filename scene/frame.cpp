// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/frame.h"

#include <GL/gl.h>

#include "scene/bodies.h"
#include "scene/camera.h"
#include "scene/gl_values.h"
#include "scene/lighting.h"
#include "screens/help_screen.h"
#include "screens/intro_screen.h"
#include "screens/status_line.h"

namespace giraceu {

namespace {

void drawModel(const SimulationState& state) {
    applyCamera(state);
    if (state.showSun != 0) {
        drawSun();
    }
    if (state.orbitMotion != 0) {
        glRotatef(glAngle(state.orbitAngle), 0.0f, 1.0f, 0.0f);
    }
    if (state.showOrbitOrb != 0) {
        drawOrbitOrb(state.wireDetail);
    }
    placeSunSpotlight();

    glTranslatef(earthOrbitRadius, 0.0f, 0.0f);
    // The third motion: turning back what the orb turned keeps the axis
    // parallel to itself all year.
    if (state.precessionMotion != 0) {
        glRotatef(-glAngle(state.precessionAngle), 0.0f, 1.0f, 0.0f);
    }
    if (state.showPrecessionOrb != 0) {
        drawPrecessionOrb(state.wireDetail);
    }
    glPushMatrix();
    {
        // The north end (+Y) leans toward -X, toward the Sun at the start.
        glRotatef(axialTilt, 0.0f, 0.0f, 1.0f);
        glRotatef(glAngle(state.spinAngle), 0.0f, 1.0f, 0.0f);
        if (state.showEarth != 0) {
            drawEarth();
        }
        if (state.showAxis != 0) {
            drawAxis(state.showMarker != 0);
        }
    }
    glPopMatrix();

    // The Moon's orbit lies outside the tilt.
    glRotatef(glAngle(state.moonAngle), 0.0f, 1.0f, 0.0f);
    glTranslatef(0.0f, 0.0f, moonOrbitRadius);
    if (state.showMoon != 0) {
        drawMoon();
    }
}

}  // namespace

void drawFrame(const SimulationState& state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    setFrameLighting();

    // The modelview matrix is selected already: the projection selects it
    // back after each change of its own.
    glLoadIdentity();
    glPushMatrix();
    {
        if (state.introActive != 0) {
            drawIntroScreen(state);
        } else if (state.helpActive != 0) {
            drawHelpScreen();
        } else {
            drawModel(state);
        }
    }
    glPopMatrix();
    if (state.introActive == 0 && state.helpActive == 0) {
        // Text positions are in eye space: the matrix is back at the identity.
        drawStatusLine(state);
    }

    // Only the introduction's globes use light 0.
    glDisable(GL_LIGHT0);
}

}  // namespace giraceu
