// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/lighting.h"

#include <GL/gl.h>

#include "scene/material.h"

namespace giraceu {

namespace {

constexpr Rgba ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
// A direction of zero length: light 0 then adds only its ambient term.
constexpr GLfloat ambientLightPosition[] = {0.0f, 0.0f, 0.0f, 0.0f};
constexpr Rgba white{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Rgba globalAmbient{1.0f, 1.0f, 1.0f, 1.0f};

// Inside the Sun's sphere, 1 unit from its centre, shining towards the Earth.
constexpr GLfloat spotlightPosition[] = {1.0f, 0.0f, 0.0f, 1.0f};
constexpr GLfloat spotlightDirection[] = {1.0f, 0.0f, 0.0f};
constexpr GLfloat spotlightCutoff = 45.0f;  // degrees

}  // namespace

void setFrameLighting() {
    // Bodies reflect no ambient light; only the introduction's text changes this.
    applyAmbient(black);
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambientLight.data());
    glLightfv(GL_LIGHT0, GL_POSITION, ambientLightPosition);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, white.data());
    glLightfv(GL_LIGHT1, GL_SPECULAR, white.data());
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, globalAmbient.data());
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, GL_FALSE);
    glEnable(GL_LIGHTING);
}

void placeSunSpotlight() {
    glLightfv(GL_LIGHT1, GL_POSITION, spotlightPosition);
    glLightfv(GL_LIGHT1, GL_SPOT_DIRECTION, spotlightDirection);
    glLightf(GL_LIGHT1, GL_SPOT_CUTOFF, spotlightCutoff);
    glEnable(GL_LIGHT1);
}

}  // namespace giraceu
