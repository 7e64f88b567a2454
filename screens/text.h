// SPDX-License-Identifier: GPL-3.0-or-later
// Bitmap text at eye-space positions, and what every screen writes with.
#pragma once

#include <GL/freeglut.h>

#include "scene/material.h"

namespace giraceu {

// The toolkit's bitmap fonts. Each holds glyphs for ISO 8859-1.
inline void* const textFont = GLUT_BITMAP_8_BY_13;
inline void* const titleFont = GLUT_BITMAP_TIMES_ROMAN_24;
inline void* const creditFont = GLUT_BITMAP_9_BY_15;

// Text has no colour of its own: lighting colours it from this material at
// its raster position.
constexpr Rgba textBlue{0.4f, 0.4f, 0.9f, 1.0f};
constexpr Rgba textBlueEmission{0.4f, 0.4f, 0.9f, 0.0f};
constexpr Material textMaterial{textBlue, black, textBlueEmission, dullShininess};

// The pages are laid out on a grid of rows and columns in eye space, at the
// depth where most text stands.
constexpr float pageDepth = 65.0f;  // scene units in front of the eye
constexpr float pageTop = 22.0f;    // eye-space y of row 0
constexpr float pageLeft = -30.0f;  // eye-space x of column 0
constexpr float gridStep = 1.5f;    // scene units per row and per column

constexpr float rowY(int row) { return pageTop - gridStep * static_cast<float>(row); }
constexpr float columnX(int column) { return pageLeft + gridStep * static_cast<float>(column); }

// Writes an ISO 8859-1 string, ended by a zero byte, from the eye-space point
// (x, y, -depth) onwards; expects the modelview matrix at the identity. A
// string whose starting point falls outside the view draws nothing.
void drawText(float x, float y, float depth, void* font, const char* text);

}  // namespace giraceu
