// SPDX-License-Identifier: GPL-3.0-or-later
// Front-face material properties. Every colour on screen comes from one of
// these under lighting, text included.
#pragma once

#include <GL/gl.h>

#include <array>

namespace giraceu {

using Rgba = std::array<GLfloat, 4>;  // red, green, blue, alpha

struct Material {
    Rgba diffuse;
    Rgba specular;
    Rgba emission;
    GLfloat shininess;
};

constexpr Rgba black{0.0f, 0.0f, 0.0f, 1.0f};
constexpr GLfloat dullShininess = 100.0f;  // the specular exponent of every material

// Sets all four properties of the material.
void applyMaterial(const Material& material);

// Sets only the diffuse and emission colours; the wire guides keep the
// specular and shininess that the previous drawer left.
void applyDiffuseAndEmission(const Rgba& diffuse, const Rgba& emission);

void applyAmbient(const Rgba& ambient);

}  // namespace giraceu
