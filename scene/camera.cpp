// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/camera.h"

#include <GL/gl.h>

#include "scene/gl_values.h"

namespace giraceu {

// Applies the inverse of the camera's pose: points are shifted by the negated eye, then turned
// back by roll, yaw and pitch.
void applyCamera(const SimulationState& state) {
    glRotatef(-glAngle(state.pitch), 1.0f, 0.0f, 0.0f);
    glRotatef(-glAngle(state.yaw), 0.0f, 1.0f, 0.0f);
    glRotatef(-glAngle(state.roll), 0.0f, 0.0f, 1.0f);
    glTranslatef(-glLength(state.eye.x), -glLength(state.eye.y), -glLength(state.eye.z));
}

}  // namespace giraceu
