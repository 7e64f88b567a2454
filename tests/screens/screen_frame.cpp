// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/screens/screen_frame.h"

#include <GL/freeglut.h>
#include <GL/glu.h>

#include <algorithm>

namespace giraceu::test {

Pixel Frame::at(int x, int y) const {
    const unsigned char* p = &rgb[3 * (static_cast<std::size_t>(y) * width + x)];
    return {p[0], p[1], p[2]};
}

bool Frame::inked(int x, int y) const { return !near(at(x, y), backgroundPixel(), 4); }

Frame readFrame() {
    Frame frame;
    frame.width = glutGet(GLUT_WINDOW_WIDTH);
    frame.height = glutGet(GLUT_WINDOW_HEIGHT);
    std::vector<unsigned char> bottomUp(3 * static_cast<std::size_t>(frame.width) * frame.height);
    glFinish();
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, frame.width, frame.height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    const std::size_t row = 3 * static_cast<std::size_t>(frame.width);
    frame.rgb.resize(bottomUp.size());
    for (int y = 0; y < frame.height; ++y) {
        std::copy_n(&bottomUp[(frame.height - 1 - y) * row], row, &frame.rgb[y * row]);
    }
    return frame;
}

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
            count += near(a.at(x, y), b.at(x, y), 0) ? 0 : 1;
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
