// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/material.h"

namespace giraceu {

// Writes colours into OpenGL's front-face material state, which persists until overwritten. The
// ambient colour is set apart from the rest, so applyMaterial keeps whatever the last applyAmbient
// call left there.
void applyMaterial(const Material& material) {
    glMaterialfv(GL_FRONT, GL_SPECULAR, material.specular.data());
    glMaterialf(GL_FRONT, GL_SHININESS, material.shininess);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, material.diffuse.data());
    glMaterialfv(GL_FRONT, GL_EMISSION, material.emission.data());
}

void applyDiffuseAndEmission(const Rgba& diffuse, const Rgba& emission) {
    glMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse.data());
    glMaterialfv(GL_FRONT, GL_EMISSION, emission.data());
}

void applyAmbient(const Rgba& ambient) { glMaterialfv(GL_FRONT, GL_AMBIENT, ambient.data()); }

}  // namespace giraceu
