// SPDX-License-Identifier: GPL-3.0-or-later
// One real freeglut window on the test's virtual X server, shared by every
// test of a binary, and helpers to read back what a frame drew.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "simulation/simulation_state.h"

namespace giraceu::test {

struct Pixel {
    int r = 0, g = 0, b = 0;  // 0 to 255
};

// Restores the window's 800 x 600 projection and the start-up GL state.
void resetWindow();

// A test that starts and ends with a fresh model in the callbacks and the
// start-up window, so that nothing one test leaves reaches the next.
class FreshProgram : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
};

// Composes a frame of the state into the back buffer, without swapping.
void renderFrame(const SimulationState& state);

// A pixel of the back buffer; (0, 0) is the window's top-left corner.
Pixel readPixel(int x, int y);

// Whether each channel of a is within tolerance of b.
bool near(const Pixel& a, const Pixel& b, int tolerance = 12);

// The clear colour, as it lands in the frame buffer.
Pixel backgroundPixel();

// Warnings that freeglut reported since the last call (empty when none).
std::string takeToolkitWarnings();

std::string describe(const Pixel& pixel);

}  // namespace giraceu::test
