// SPDX-License-Identifier: GPL-3.0-or-later
// A composed frame read back whole: the colours and depths of the back buffer.
#pragma once

#include <vector>

#include "tests/support/gl_window.h"

namespace giraceu::test {

class Frame {
  public:
    int width() const { return width_; }
    int height() const { return height_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // (0, 0) is the top-left corner.
    Pixel pixel(int x, int y) const;
    // The distance in front of the eye of what the pixel shows, in scene
    // units; the far plane where nothing was drawn.
    double distance(int x, int y) const;
    // Within rounding of the clear colour, or clearly apart from it.
    bool isBackground(int x, int y) const;
    bool inked(int x, int y) const;

  private:
    friend Frame grabFrame();
    int width_ = 0;
    int height_ = 0;
    std::vector<unsigned char> rgb_;  // rows from the bottom, as OpenGL reads them
    std::vector<float> depth_;
};

// The back buffer as the last frame left it.
Frame grabFrame();

}  // namespace giraceu::test
