// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/scene/frame_probe.h"

#include <GL/freeglut.h>

#include <cmath>

namespace giraceu::test {

Frame renderSettled(const SimulationState& state) {
    renderFrame(state);
    renderFrame(state);
    return grabFrame();
}

double shareAtDistance(const Frame& frame, double x, double y, double radius, double nearest,
                       double farthest) {
    int inRange = 0;
    int total = 0;
    // Rounding up keeps the scanned square from cutting off the edge of a disc with a fractional
    // radius.
    const int reach = static_cast<int>(std::ceil(radius));
    for (int py = static_cast<int>(y) - reach; py <= static_cast<int>(y) + reach; ++py) {
        for (int px = static_cast<int>(x) - reach; px <= static_cast<int>(x) + reach; ++px) {
            // Distance is taken from pixel centres: around (10, 10) with radius 1, only columns
            // and rows 9 and 10 count, four pixels in all. Pixels off the frame don't enter the
            // total.
            if (!frame.inside(px, py) || std::hypot(px + 0.5 - x, py + 0.5 - y) > radius) {
                continue;
            }
            ++total;
            const double d = frame.distance(px, py);
            if (d >= nearest && d <= farthest) {
                ++inRange;
            }
        }
    }
    // A disc wholly off the frame also gives 0, the same as no pixel in range.
    return total == 0 ? 0.0 : static_cast<double>(inRange) / total;
}

SimulationState modelState() {
    SimulationState state;
    // A default state opens on the introduction.
    state.introActive = 0;
    return state;
}

}  // namespace giraceu::test
