// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/frame.h"

#include <GL/freeglut.h>

#include "app/window.h"

namespace giraceu::test {

namespace {

// Channel differences from the clear colour that still read as background,
// and beyond which a pixel is ink.
constexpr int backgroundTolerance = 3;
constexpr int inkTolerance = 4;

}  // namespace

Pixel Frame::pixel(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(height_ - 1 - y) * width_ + x) * 3;
    return {rgb_[i], rgb_[i + 1], rgb_[i + 2]};
}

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
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, frame.width_, frame.height_, GL_RGB, GL_UNSIGNED_BYTE, frame.rgb_.data());
    glReadPixels(0, 0, frame.width_, frame.height_, GL_DEPTH_COMPONENT, GL_FLOAT,
                 frame.depth_.data());
    return frame;
}

}  // namespace giraceu::test
