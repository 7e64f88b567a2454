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

// A rectangle of pixels, top-left origin, right and bottom exclusive.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

int countInk(const Frame& frame, const Box& box);
// Pixels inside the box that differ between two frames.
int countDifferences(const Frame& a, const Frame& b, const Box& box);
// The smallest box holding every inked pixel of the box; empty when none.
Box inkBounds(const Frame& frame, const Box& box);

}  // namespace giraceu::test
