// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/status_line.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/screens/screen_frame.h"

namespace giraceu {
namespace {

using test::Box;
using test::Frame;

constexpr std::int64_t daySpin = 720;  // half degrees of spin per day

SimulationState modelState() {
    SimulationState state;
    state.introActive = 0;
    return state;
}

SimulationState emptyModel() {
    SimulationState state = modelState();
    state.showOrbitOrb = state.showPrecessionOrb = state.showSun = state.showEarth = 0;
    state.showMoon = state.showAxis = 0;
    return state;
}

Frame frameOf(const SimulationState& state) {
    test::renderFrame(state);
    return test::grabFrame();
}

// The runs of rows of the box that hold ink, from the top.
std::vector<Box> inkedBands(const Frame& frame, const Box& box) {
    std::vector<Box> bands;
    for (int y = box.top; y < box.bottom; ++y) {
        const Box row = test::inkBounds(frame, {box.left, y, box.right, y + 1});
        if (row.right <= row.left) {
            continue;
        }
        if (!bands.empty() && bands.back().bottom == y) {
            Box& band = bands.back();
            band.bottom = y + 1;
            band.left = std::min(band.left, row.left);
            band.right = std::max(band.right, row.right);
        } else {
            bands.push_back(row);
        }
    }
    return bands;
}

// From the top: the title, the help reminder, then the day line, which
// stands deeper and so lower, at the same left margin as the reminder.
TEST(StatusLine, TitleThenReminderThenDayLine) {
    test::resetWindow();
    SimulationState state = emptyModel();
    const Frame dayZero = frameOf(state);
    state.spinHalfDegrees = 10000 * daySpin;
    const Frame manyDays = frameOf(state);

    const Box corner{0, 0, 400, 150};
    const std::vector<Box> bands = inkedBands(dayZero, corner);
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_GT(bands[0].bottom - bands[0].top, 15);  // the tall title font
    EXPECT_NEAR(bands[1].left, bands[2].left, 2);
    // Outside the corner the frame is empty.
    EXPECT_EQ(test::countInk(dayZero, {0, 0, dayZero.width(), dayZero.height()}),
              test::countInk(dayZero, corner));

    const Box changed = [&] {
        Box box{corner.right, corner.bottom, corner.left, corner.top};
        for (int y = corner.top; y < corner.bottom; ++y) {
            for (int x = corner.left; x < corner.right; ++x) {
                if (!test::near(dayZero.pixel(x, y), manyDays.pixel(x, y), 0)) {
                    box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                           std::max(box.bottom, y + 1)};
                }
            }
        }
        return box;
    }();
    ASSERT_LT(changed.left, changed.right);
    EXPECT_GE(changed.top, bands[2].top);
    EXPECT_LE(changed.bottom, bands[2].bottom);
}

// The text is depth-tested at its raster position: a body nearer than the
// day line's 80 units hides the part of the line that lies behind it.
TEST(StatusLine, EarthNearTheEyeHidesTheDayCount) {
    test::resetWindow();
    SimulationState state = emptyModel();
    state.showEarth = 1;
    // With the camera unturned this puts the Earth's centre 50 units ahead,
    // on the line of sight to the day count; its image is some 100 pixels
    // across, and the start of the line stays clear of it.
    state.eye = {earthOrbitRadius + 15.75, -13.4, 50.0};

    const test::WindowPoint lineStart = test::projectEyePoint(-37.0, 21.0, -80.0);
    const int digitsLeft = static_cast<int>(lineStart.x) + 13 * 8;  // after "decorrido(s) "
    const int baseline = static_cast<int>(lineStart.y);
    const Box digits{digitsLeft, baseline - 12, digitsLeft + 5 * 8, baseline + 3};
    const Box lineHead{static_cast<int>(lineStart.x), baseline - 12,
                       static_cast<int>(lineStart.x) + 16, baseline + 3};

    // Whole days of spin leave the Earth as it was; only the count changes.
    const Frame dayZero = frameOf(state);
    state.spinHalfDegrees = 10000 * daySpin;
    const Frame manyDays = frameOf(state);
    EXPECT_EQ(test::countInk(dayZero, digits),
              (digits.right - digits.left) * (digits.bottom - digits.top))
        << "the Earth does not cover the count";
    EXPECT_EQ(test::countDifferences(dayZero, manyDays, digits), 0);
    EXPECT_GT(test::countInk(manyDays, lineHead), 0);

    // Without the Earth the count shows there.
    state.showEarth = 0;
    const Frame bare = frameOf(state);
    state.spinHalfDegrees = 0;
    EXPECT_GT(test::countDifferences(bare, frameOf(state), digits), 0);
}

}  // namespace
}  // namespace giraceu
