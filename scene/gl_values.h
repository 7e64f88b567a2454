// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions of the model's numbers into the 32-bit floats that OpenGL takes.
#pragma once

#include <GL/gl.h>

namespace giraceu {

// An angle in degrees for glRotatef. Reduced modulo 360 first: the turn is the
// same, and a large angle keeps its precision and stays inside float range.
GLfloat glAngle(double degrees);

// A length for glTranslatef, saturated at the float range.
GLfloat glLength(double units);

}  // namespace giraceu
