// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/text.h"

#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <cstring>

#include "scene/lighting.h"
#include "tests/screens/screen_frame.h"

namespace giraceu {
namespace {

using test::Box;
using test::Frame;

// A cleared window lit as a frame lights it, with the text material set and
// the modelview matrix at the identity: what every caller of drawText has.
void prepareBlankPage() {
    test::resetWindow();
    // Colour left over would count as ink, and depth left over could hide the text.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    setFrameLighting();
    applyMaterial(textMaterial);
}

// The width of the text in pixels, summed by GLUT from its glyphs. The cast makes a byte such as
// 0xEA read as 234 rather than as a negative char.
int glyphAdvance(void* font, const char* text) {
    return glutBitmapLength(font, reinterpret_cast<const unsigned char*>(text));
}

TEST(DrawText, StartsAtTheEyeSpacePointAndAdvancesByEachGlyph) {
    struct Case {
        float x, y, depth;
        void* font;
        const char* text;
    };
    // The empty string has no advance, so its end must equal its start. One literal is split after
    // \xF5 because the "e" that follows would be read as another hex digit.
    const Case cases[] = {
        {-30.0f, 22.0f, 65.0f, titleFont, "Giraceu"},
        {-37.0f, 21.0f, 80.0f, textFont, "decorrido(s) 0 dias "},
        {0.0f, 0.0f, 65.0f, creditFont, ""},
        {7.5f, -21.5f, 65.0f, titleFont, "<pressione qualquer tecla>"},
        // Bytes above 127 advance too: they are not dropped as negative chars.
        {-27.0f, 13.0f, 65.0f, textFont,
         "helioc\xEAntrico, esta\xE7\xF5"
         "es"},
        {-21.0f, 17.5f, 65.0f, creditFont, "\xE1\xE3\xE7\xE9\xEA\xED\xF3\xF5\xFA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        prepareBlankPage();
        // The eye looks down negative z, so the depth, a distance in front of it, changes sign
        // here.
        const test::WindowPoint start = test::projectEyePoint(c.x, c.y, -c.depth);
        drawText(c.x, c.y, c.depth, c.font, c.text);
        // An invalid raster position has no meaningful coordinates, so the comparisons below
        // depend on this.
        ASSERT_TRUE(test::rasterPositionValid());
        const test::WindowPoint end = test::rasterPosition();
        EXPECT_NEAR(end.x, start.x + glyphAdvance(c.font, c.text), 1e-3);
        EXPECT_NEAR(end.y, start.y, 1e-3);
        EXPECT_NEAR(end.z, start.z, 1e-6);
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(DrawText, EmptyStringOnlyMovesTheRasterPosition) {
    prepareBlankPage();
    drawText(-5.0f, 3.0f, 65.0f, titleFont, "");
    const Frame frame = test::grabFrame();
    EXPECT_EQ(test::countInk(frame, {0, 0, frame.width(), frame.height()}), 0);
    const test::WindowPoint expected = test::projectEyePoint(-5.0, 3.0, -65.0);
    const test::WindowPoint raster = test::rasterPosition();
    EXPECT_NEAR(raster.x, expected.x, 1e-3);
    EXPECT_NEAR(raster.y, expected.y, 1e-3);
}

// An accented letter is drawn with its own glyph: inked, and unlike the bare
// letter, in every font.
TEST(DrawText, AccentedByteDrawsItsOwnGlyph) {
    // The bare letter comes first, then its accented form as a single Latin-1 byte.
    const char* const pairs[][2] = {{"a", "\xE1"}, {"o", "\xF5"}, {"c", "\xE7"}, {"e", "\xEA"}};
    for (void* font : {textFont, creditFont, titleFont}) {
        for (const auto& pair : pairs) {
            SCOPED_TRACE(pair[1]);
            Frame drawn[2];
            for (int i = 0; i < 2; ++i) {
                // Each letter gets its own blank page, so ink of the first cannot pass for the
                // second.
                prepareBlankPage();
                drawText(0.0f, 0.0f, 65.0f, font, pair[i]);
                drawn[i] = test::grabFrame();
            }
            const test::WindowPoint at = test::projectEyePoint(0.0, 0.0, -65.0);
            // Rows grow downwards, so the box reaches 30 pixels above the baseline and 10 below.
            // At the centre of an 800 x 600 window, (400, 300), it spans columns 398 to 430 and
            // rows 270 to 310.
            const Box glyph{static_cast<int>(at.x) - 2, static_cast<int>(at.y) - 30,
                            static_cast<int>(at.x) + 30, static_cast<int>(at.y) + 10};
            // Both must show ink, since a missing glyph would also differ from a drawn one.
            EXPECT_GT(test::countInk(drawn[0], glyph), 0);
            EXPECT_GT(test::countInk(drawn[1], glyph), 0);
            EXPECT_GT(test::countDifferences(drawn[0], drawn[1], glyph), 0);
        }
    }
}

// GL ignores bitmaps while the raster position is invalid, so the whole string is lost, even
// glyphs that would have reached the window.
TEST(DrawText, StringStartingOutsideTheViewIsNotDrawn) {
    const char line[] =
        "uma linha que come\xE7"
        "a fora da janela e entraria nela";
    // The view spans about +-31.5 units across at depth 65 and +-38.8 at 80.
    const float outside[][3] = {{-40.0f, 0.0f, 65.0f}, {0.0f, 30.0f, 80.0f}, {0.0f, 0.0f, 0.5f}};
    // The points lie past the left edge, just above the top (the view reaches about 29.1 units up
    // at depth 80), and too close to the eye.
    for (const auto& point : outside) {
        prepareBlankPage();
        drawText(point[0], point[1], point[2], textFont, line);
        EXPECT_FALSE(test::rasterPositionValid());
        const Frame frame = test::grabFrame();
        EXPECT_EQ(test::countInk(frame, {0, 0, frame.width(), frame.height()}), 0);
    }
}

TEST(DrawText, StringStartingInsideRunsOnToTheEdge) {
    prepareBlankPage();
    drawText(25.0f, 0.0f, 65.0f, textFont, "esta linha passa da borda direita da janela");
    // Validity is settled where the string starts; the glyph advances that carry the position past
    // the edge do not revoke it.
    EXPECT_TRUE(test::rasterPositionValid());
    const Frame frame = test::grabFrame();
    EXPECT_GT(test::countInk(frame, {frame.width() - 8, 0, frame.width(), frame.height()}), 0);
}

}  // namespace
}  // namespace giraceu
