// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/bodies.h"

#include <GL/freeglut.h>

#include "scene/material.h"
#include "scene/turns.h"
#include "simulation/landmarks.h"
#include "simulation/simulation_state.h"

namespace giraceu {

namespace {

// Draws the bodies and their guides as GLUT shapes around the origin of the current modelview
// frame, which the caller has to place first. Each function sets its own material before its
// shapes, because material state carries over from one draw to the next. The two wire orbs restore
// the matrix they found, while drawAxis leaves it turned.
constexpr Material sunMaterial{
    {0.8f, 0.8f, 0.2f, 1.0f}, black, {0.9f, 0.8f, 0.0f, 0.0f}, dullShininess};
constexpr Material earthMaterial{
    {0.1f, 0.6f, 0.8f, 1.0f}, {0.1f, 0.8f, 0.9f, 1.0f}, black, dullShininess};
constexpr Material moonMaterial{
    {0.0f, 0.5f, 0.5f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, black, dullShininess};
constexpr Material southAxisMaterial{
    {0.8f, 0.6f, 0.1f, 1.0f}, {0.9f, 0.8f, 0.1f, 1.0f}, black, dullShininess};
// The north half replaces just these two colours and keeps the rest of southAxisMaterial.
constexpr Rgba northAxisDiffuse{0.1f, 0.8f, 0.2f, 1.0f};
constexpr Rgba northAxisSpecular{0.1f, 0.8f, 0.4f, 1.0f};
constexpr Rgba orbitOrbColour{0.4f, 0.4f, 0.9f, 1.0f};
constexpr Rgba orbitOrbEmission{0.4f, 0.4f, 0.9f, 0.0f};
constexpr Rgba precessionOrbColour{0.4f, 0.9f, 0.4f, 1.0f};
constexpr Rgba precessionOrbEmission{0.4f, 0.9f, 0.4f, 0.0f};

// Mesh resolutions, as slices x stacks.
constexpr int sunSlices = 64, sunStacks = 64;
constexpr int earthSlices = 16, earthStacks = 8;
constexpr int moonSlices = 10, moonStacks = 8;
constexpr int markerSlices = 10, markerStacks = 8;
// Multiplied by the caller's wire detail: a detail of 2 gives 32 slices and 32 stacks.
constexpr int orbitOrbSlicesPerDetail = 16;
constexpr int precessionOrbSlicesPerDetail = 8;
constexpr int axisSlices = 32, axisStacks = 32;

// Guide sizes, in scene units.
constexpr double precessionOrbRadius = 5.0 * earthRadius;
constexpr double axisRadius = 1.0;
constexpr double equatorRadius = 1.02 * earthRadius;  // just beyond the surface
constexpr double markerRadius = moonRadius / 1.5;
constexpr double equatorHeight = 0.0;  // a cone this flat is a disc

}  // namespace

void drawSun() {
    applyMaterial(sunMaterial);
    glutSolidSphere(sunRadius, sunSlices, sunStacks);
}

void drawEarth() {
    applyMaterial(earthMaterial);
    glutSolidSphere(earthRadius, earthSlices, earthStacks);
}

void drawMoon() {
    applyMaterial(moonMaterial);
    glutSolidSphere(moonRadius, moonSlices, moonStacks);
}

void drawOrbitOrb(int wireDetail) {
    applyDiffuseAndEmission(orbitOrbColour, orbitOrbEmission);
    // With glweb a detail of 0 gives no slices and so draws nothing, and one above 128 passes its
    // limit of 4194304 vertices and isn't drawn either.
    const int resolution = orbitOrbSlicesPerDetail * wireDetail;
    glPushMatrix();
    {
        // GLUT spheres have their poles on Z. The turn stays inside the push and pop so that it
        // doesn't reach what the caller draws next.
        standPolesUpright();
        glutWireSphere(earthOrbitRadius, resolution, resolution);
    }
    glPopMatrix();
}

void drawPrecessionOrb(int wireDetail) {
    applyDiffuseAndEmission(precessionOrbColour, precessionOrbEmission);
    const int resolution = precessionOrbSlicesPerDetail * wireDetail;
    glPushMatrix();
    {
        standPolesUpright();
        glutWireSphere(precessionOrbRadius, resolution, resolution);
    }
    glPopMatrix();
}

// Expects the Earth's frame, with its north along +Y. The turns below build on each other and are
// not undone, so a caller that needs its matrix afterwards must push it first.
void drawAxis(bool showMarker) {
    applyMaterial(southAxisMaterial);
    // The cones' own +Z now runs along the Earth frame's -Y, the south.
    glRotatef(quarterTurn, 1.0f, 0.0f, 0.0f);
    glutSolidCone(axisRadius, axisHalfLength, axisSlices, axisStacks);
    // Flat on the equator's plane and 2% wider than the Earth, so just a thin rim shows around the
    // globe.
    glutSolidCone(equatorRadius, equatorHeight, axisSlices, axisStacks);

    glMaterialfv(GL_FRONT, GL_DIFFUSE, northAxisDiffuse.data());
    glMaterialfv(GL_FRONT, GL_SPECULAR, northAxisSpecular.data());
    // Counted from the south-pointing frame, so +Z now points north.
    glRotatef(halfTurn, 1.0f, 0.0f, 0.0f);
    glutSolidCone(axisRadius, axisHalfLength, axisSlices, axisStacks);

    if (showMarker) {
        // Turning before moving carries the marker away from the pole: the move then follows the
        // turned +Z and puts its centre on the surface. It keeps the north half's colours.
        glRotatef(markerLatitudeTurn, 1.0f, 0.0f, 0.0f);
        glTranslatef(0.0f, 0.0f, earthRadius);
        glutSolidSphere(markerRadius, markerSlices, markerStacks);
    }
}

}  // namespace giraceu
