// SPDX-License-Identifier: GPL-3.0-or-later
// The web edition's glyph tables, as the build generates them, against the
// desktop's freeglut drawing each glyph in a real window: every pixel of
// every glyph's cell and around it, its placement and its advance.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "glweb/bitmap_font.h"
#include "tests/support/gl_window.h"

namespace giraceu {
namespace {

using glweb::BitmapFont;

constexpr int firstCode = 1;  // freeglut draws codes 1 to 255
constexpr int lastCode = 255;
constexpr int originX = 40;  // window pixels of the raster position
constexpr int originY = 40;
constexpr int margin = 3;  // pixels around the cell that must stay dark

struct NamedFont {
    const char* name;
    void* glut;
    const BitmapFont* table;
};

// Whether the table lights a pixel of the glyph's cell, with row 0 at the bottom. Pixels outside
// the cell read as dark, which lets the caller ask about the margin too.
bool tableSets(const BitmapFont& font, int code, int x, int row) {
    const int width = font.widths[code];
    if (x < 0 || x >= width || row < 0 || row >= font.height) {
        return false;
    }
    // Rows start on a whole byte and the leftmost pixel is the high bit. A glyph 9 wide takes 2
    // bytes a row, and its pixel x = 8 is bit 0x80 of the second.
    const int rowBytes = (width + 7) / 8;
    const unsigned char byte = font.bits[font.offsets[code] + row * rowBytes + x / 8];
    return (byte & (0x80 >> (x % 8))) != 0;
}

class GlyphTables : public testing::TestWithParam<NamedFont> {
  protected:
    void SetUp() override {
        test::resetWindow();
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // One unit per window pixel, so the integer raster position below names a pixel corner
        // exactly and the advance can be compared without a tolerance.
        glOrtho(0.0, glutGet(GLUT_WINDOW_WIDTH), 0.0, glutGet(GLUT_WINDOW_HEIGHT), -1.0, 1.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glColor3f(1.0f, 1.0f, 1.0f);
    }
    void TearDown() override { test::resetWindow(); }
};

TEST_P(GlyphTables, EveryGlyphDrawsAsFreeglutDrawsIt) {
    const BitmapFont& font = *GetParam().table;
    // A bitmap's lower-left corner is drawn at the raster position less the font's origin; the box
    // read back starts a margin further out.
    const int left = originX - font.xorig - margin;
    const int bottom = originY - font.yorig - margin;
    for (int code = firstCode; code <= lastCode; ++code) {
        SCOPED_TRACE("code " + std::to_string(code));
        const int width = font.widths[code];
        glClear(GL_COLOR_BUFFER_BIT);
        // Drawing a character moves the raster position on by its advance, so it is set again for
        // each glyph. It also latches the current colour, which is why the white is chosen
        // beforehand.
        glRasterPos2i(originX, originY);
        glutBitmapCharacter(GetParam().glut, code);
        glFinish();

        GLfloat raster[4];
        glGetFloatv(GL_CURRENT_RASTER_POSITION, raster);
        EXPECT_EQ(raster[0], static_cast<float>(originX + width)) << "advance";

        const int boxWidth = width + 2 * margin;
        const int boxHeight = font.height + 2 * margin;
        std::vector<unsigned char> red(static_cast<std::size_t>(boxWidth) * boxHeight);
        // The glyph was drawn without a buffer swap, so it is still in the back buffer.
        glReadBuffer(GL_BACK);
        // The default alignment of 4 would pad the rows: a glyph 8 wide gives a box of 14 bytes a
        // row, which GL would write 16 apart, past the end of the vector.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(left, bottom, boxWidth, boxHeight, GL_RED, GL_UNSIGNED_BYTE, red.data());
        int wrong = 0;
        for (int row = 0; row < boxHeight; ++row) {
            for (int x = 0; x < boxWidth; ++x) {
                const bool drawn = red[static_cast<std::size_t>(row) * boxWidth + x] > 127;
                // Shifts box coordinates to cell coordinates: box column 0 is cell column -3,
                // where the table must be dark. Mismatches are counted so that a bad glyph reports
                // one failure, not one per pixel.
                wrong += drawn != tableSets(font, code, x - margin, row - margin) ? 1 : 0;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, GlyphTables,
    testing::Values(NamedFont{"Fixed8x13", GLUT_BITMAP_8_BY_13, &glweb::font8x13},
                    NamedFont{"Fixed9x15", GLUT_BITMAP_9_BY_15, &glweb::font9x15},
                    NamedFont{"TimesRoman24", GLUT_BITMAP_TIMES_ROMAN_24,
                              &glweb::fontTimesRoman24}),
    [](const testing::TestParamInfo<NamedFont>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace giraceu
