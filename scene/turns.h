// SPDX-License-Identifier: GPL-3.0-or-later
// Turns shared by the scene's and the introduction's drawings, in degrees.
#pragma once

#include <GL/gl.h>

namespace giraceu {

constexpr GLfloat quarterTurn = 90.0f;  // degrees
constexpr GLfloat halfTurn = 180.0f;    // degrees
constexpr double fullTurn = 360.0;      // degrees

// The toolkit's spheres have their poles on their own Z axis; this turns that
// axis onto the current frame's vertical, so parallels lie level.
inline void standPolesUpright() { glRotatef(quarterTurn, 1.0f, 0.0f, 0.0f); }

}  // namespace giraceu
