// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/frame.h"

#include <GL/freeglut.h>

#include <algorithm>

#include "app/window.h"

namespace giraceu::test {

namespace {

// Channel differences from the clear colour that still read as background,
// and beyond which a pixel is ink.
constexpr int backgroundTolerance = 3;
// The gap between the two tolerances leaves some pixels neither background nor ink, so inked() is
// not the opposite of isBackground().
constexpr int inkTolerance = 4;

}  // namespace

// Takes y from the top, while OpenGL stores the bottom row first: in a frame 600 high, y 0 is row
// 599. The coordinates are not checked and must lie inside the frame.
Pixel Frame::pixel(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(height_ - 1 - y) * width_ + x) * 3;
    return {rgb_[i], rgb_[i + 1], rgb_[i + 2]};
}

// Undoes the perspective depth: 0 gives nearPlane and 1 gives farPlane. With planes at 1 and 2000,
// a depth of 0.5 is only about 2 units away. The result is measured along the view axis, not along
// the ray.
double Frame::distance(int x, int y) const {
    const double window = depth_[static_cast<std::size_t>(height_ - 1 - y) * width_ + x];
    const double ndc = 2.0 * window - 1.0;
    return 2.0 * farPlane * nearPlane / (farPlane + nearPlane - ndc * (farPlane - nearPlane));
}

bool Frame::isBackground(int x, int y) const {
    return near(pixel(x, y), backgroundPixel(), backgroundTolerance);
}

bool Frame::inked(int x, int y) const {
    return !near(pixel(x, y), backgroundPixel(), inkTolerance);
}

Frame grabFrame() {
    Frame frame;
    frame.width_ = glutGet(GLUT_WINDOW_WIDTH);
    frame.height_ = glutGet(GLUT_WINDOW_HEIGHT);
    const auto count = static_cast<std::size_t>(frame.width_) * frame.height_;
    frame.rgb_.resize(count * 3);
    frame.depth_.resize(count);
    glFinish();
    // Reads the back buffer, so the grab must come after drawing and before the buffers are
    // swapped, which leaves its contents undefined.
    glReadBuffer(GL_BACK);
    // Rows are packed without padding, as pixel() expects. At the default alignment of 4, a width
    // of 801 would take 2404 bytes a row instead of 2403 and overrun the vector.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, frame.width_, frame.height_, GL_RGB, GL_UNSIGNED_BYTE, frame.rgb_.data());
    glReadPixels(0, 0, frame.width_, frame.height_, GL_DEPTH_COMPONENT, GL_FLOAT,
                 frame.depth_.data());
    return frame;
}

// The box's right and bottom edges are exclusive, here and in the two functions below.
int countInk(const Frame& frame, const Box& box) {
    int count = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            count += frame.inked(x, y) ? 1 : 0;
        }
    }
    return count;
}

// Tolerance 0 counts even a one-step change in a channel. The box must fit inside both frames.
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
    // Starts inside out, so the first inked pixel sets all four sides: ink only at (3, 4) gives
    // left 3, top 4, right 4, bottom 5. Without ink the bounds stay inverted, with left at the
    // box's right edge.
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

}  // namespace giraceu::test
