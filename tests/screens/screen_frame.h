// SPDX-License-Identifier: GPL-3.0-or-later
// Counting ink in boxes of a frame and projecting eye-space points, for the
// tests of the screens.
#pragma once

#include "tests/support/frame.h"

namespace giraceu::test {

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

// Where an eye-space point lands in the window under the current projection:
// x and y in pixels from the top-left corner, z the window depth.
struct WindowPoint {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

WindowPoint projectEyePoint(double x, double y, double z);

// The current raster position in the same terms, and whether it is valid.
WindowPoint rasterPosition();
bool rasterPositionValid();

}  // namespace giraceu::test
