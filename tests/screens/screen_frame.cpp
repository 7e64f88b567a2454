// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/screens/screen_frame.h"

#include <GL/freeglut.h>
#include <GL/glu.h>

#include <algorithm>

namespace giraceu::test {

int countInk(const Frame& frame, const Box& box) {
    int count = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            count += frame.inked(x, y) ? 1 : 0;
        }
    }
    return count;
}

int countDifferences(const Frame& a, const Frame& b, const Box& box) {
    int count = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            count += near(a.pixel(x, y), b.pixel(x, y), 0) ? 0 : 1;
        }
    }
    return count;
}

Box inkBounds(const Frame& frame, const Box& box) {
    Box bounds{box.right, box.bottom, box.left, box.top};
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            if (frame.inked(x, y)) {
                bounds.left = std::min(bounds.left, x);
                bounds.top = std::min(bounds.top, y);
                bounds.right = std::max(bounds.right, x + 1);
                bounds.bottom = std::max(bounds.bottom, y + 1);
            }
        }
    }
    return bounds;
}

WindowPoint projectEyePoint(double x, double y, double z) {
    const GLdouble identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    GLdouble projection[16];
    GLint viewport[4];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    WindowPoint point;
    gluProject(x, y, z, identity, projection, viewport, &point.x, &point.y, &point.z);
    point.y = viewport[3] - point.y;
    return point;
}

WindowPoint rasterPosition() {
    GLfloat position[4];
    glGetFloatv(GL_CURRENT_RASTER_POSITION, position);
    return {position[0], glutGet(GLUT_WINDOW_HEIGHT) - position[1], position[2]};
}

bool rasterPositionValid() {
    GLboolean valid = GL_FALSE;
    glGetBooleanv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
    return valid == GL_TRUE;
}

}  // namespace giraceu::test
