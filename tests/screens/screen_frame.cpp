// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/screens/screen_frame.h"

#include <GL/freeglut.h>
#include <GL/glu.h>

namespace giraceu::test {

WindowPoint projectEyePoint(double x, double y, double z) {
    // The identity stands in for the modelview matrix, so x, y and z count as eye coordinates
    // whatever modelview is current.
    const GLdouble identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    GLdouble projection[16];
    GLint viewport[4];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    WindowPoint point;
    gluProject(x, y, z, identity, projection, viewport, &point.x, &point.y, &point.z);
    // gluProject measures y from the bottom edge: in a viewport 600 high, 450 becomes 150 from the
    // top.
    point.y = viewport[3] - point.y;
    return point;
}

WindowPoint rasterPosition() {
    GLfloat position[4];
    glGetFloatv(GL_CURRENT_RASTER_POSITION, position);
    // GL's raster y is flipped too, so it compares directly with projectEyePoint.
    return {position[0], glutGet(GLUT_WINDOW_HEIGHT) - position[1], position[2]};
}

bool rasterPositionValid() {
    GLboolean valid = GL_FALSE;
    glGetBooleanv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
    return valid == GL_TRUE;
}

}  // namespace giraceu::test
