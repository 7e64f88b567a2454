// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/help_screen.h"

#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include "scene/lighting.h"
#include "screens/text.h"
#include "tests/screens/help_lines.h"
#include "tests/screens/screen_frame.h"

namespace giraceu {
namespace {

using test::Box;
using test::Frame;

// The credit lines stand below the table, from this row of pixels down.
constexpr int creditsTop = 540;

// Checks the help page by comparing pixels. One test draws the shared table independently and
// expects the same picture above the credits, then checks where the credits stand; the other
// expects one unchanged picture under different model states. Both start from the state built
// here, with the introduction off and help on, and reset the window before their first frame.
SimulationState helpState() {
    SimulationState state;
    state.introActive = 0;
    state.helpActive = 1;
    return state;
}

Frame frameOf(const SimulationState& state) {
    test::renderFrame(state);
    return test::grabFrame();
}

// The table drawn straight from its rows and columns, lit as a frame lights
// the page.
Frame referenceTable() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    setFrameLighting();
    glLoadIdentity();
    // Light and material must be set before glRasterPos, which fixes the colour of the bitmaps
    // that follow.
    applyMaterial(textMaterial);
    for (const test::HelpLine& line : test::helpLines) {
        // With the identity matrix loaded these are eye coordinates. Row 26, column 10 gives x =
        // -30 + 15 = -15 and y = 22 - 39 = -17.
        glRasterPos3f(-30.0f + 1.5f * line.column, 22.0f - 1.5f * line.row, -65.0f);
        for (const char* byte = line.text; *byte != '\0'; ++byte) {
            // Each call also moves the raster position on by the glyph's width, so a line needs
            // only one starting position.
            glutBitmapCharacter(line.font, static_cast<unsigned char>(*byte));
        }
    }
    glDisable(GL_LIGHT0);
    return test::grabFrame();
}

TEST(HelpScreen, EveryLineAtItsRowAndColumnInItsFont) {
    test::resetWindow();
    const Frame page = frameOf(helpState());
    const Frame reference = referenceTable();
    const Box table{0, 0, page.width(), creditsTop};
    // Two blank pictures would also match, so the reference must hold some ink.
    EXPECT_GT(test::countInk(reference, table), 0);
    EXPECT_EQ(test::countDifferences(page, reference, table), 0);

    // Two credit lines at the foot, at the left margin of column 0.
    const Box credits = test::inkBounds(page, {0, creditsTop, page.width(), page.height()});
    // Only x is used from this point.
    const test::WindowPoint margin = test::projectEyePoint(-30.0, -20.5, -65.0);
    EXPECT_NEAR(credits.left, margin.x, 2.0);
    EXPECT_LT(credits.right, page.width() - 8);
    EXPECT_LT(credits.bottom, page.height());
}

TEST(HelpScreen, SameWhateverTheModelState) {
    test::resetWindow();
    const Frame page = frameOf(helpState());
    SimulationState toggledOff = helpState();
    toggledOff.showOrbitOrb = toggledOff.showPrecessionOrb = toggledOff.showSun = 0;
    toggledOff.showEarth = toggledOff.showMoon = toggledOff.showAxis = 0;
    toggledOff.showMarker = toggledOff.orbitMotion = toggledOff.precessionMotion = 0;
    SimulationState moving = helpState();
    moving.spinAngle = 123456.0f;
    moving.moonAngle = 4184.0f;
    moving.orbitAngle = moving.precessionAngle = 342.0f;
    moving.speed = 7.5f;
    moving.wireDetail = 9;
    moving.navigationActive = 1;
    // A moved and turned camera must not shift the page, whose text is placed relative to the eye.
    SimulationState flown = helpState();
    flown.eye = {-250.0, 80.0, 12.0};
    flown.yaw = 135.0;
    flown.pitch = -60.0;
    flown.roll = 30.0;
    // The window is not reset between these frames, so each also follows the GL state left by the
    // one before.
    for (const SimulationState& state : {toggledOff, moving, flown}) {
        EXPECT_EQ(test::countDifferences(page, frameOf(state), {0, 0, page.width(), page.height()}),
                  0);
    }
}

}  // namespace
}  // namespace giraceu
