// SPDX-License-Identifier: GPL-3.0-or-later
// Projecting eye-space points and reading the raster position, for the
// tests of the screens (ink in boxes: tests/support/frame.h).
#pragma once

#include "tests/support/frame.h"

namespace giraceu::test {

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
