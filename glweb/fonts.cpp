// SPDX-License-Identifier: GPL-3.0-or-later
// glweb's glutBitmapCharacter: glBitmap's rules at the current
// raster position, with the glyphs taken from one texture.
#include <GL/freeglut.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "glweb/bitmap_font.h"
#include "glweb/context.h"
#include "glweb/webgl_backend.h"

namespace glweb {

namespace {

// Code 0 keeps a table entry and an atlas cell although it is never drawn, so a character code
// serves directly as the index of both.
constexpr int glyphCodes = 256;
constexpr int atlasColumns = 16;  // glyph cells per atlas row
constexpr int firstCode = 1;      // freeglut ignores codes outside 1 to 255
constexpr int lastCode = 255;
// Mesa nudges the raster position before taking the floor, so that a
// position a rounding error below a whole pixel still lands on it.
constexpr float placementEpsilon = 0.0001f;

// The smallest box around a glyph's set pixels, in pixels from the bottom
// left of its cell: only it is drawn, which spares the renderer the blanks.
struct Ink {
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
};

// A font's cells form a grid of 16 by 16, each cellWidth wide and font->height high, with code 0
// at the bottom left, starting at row top.
struct AtlasFont {
    const BitmapFont* font;
    int cellWidth;
    int top;  // first atlas row of this font's cells
    std::array<Ink, glyphCodes> ink;
};

struct Atlas {
    AtlasFont fonts[3];
    int width = 0;
    int height = 0;
};

int widest(const BitmapFont& font) {
    return *std::max_element(font.widths, font.widths + glyphCodes);
}

bool isSet(const BitmapFont& font, int code, int x, int row) {
    // Each glyph row is padded to whole bytes, with the leftmost pixel in the high bit. A glyph 9
    // wide takes (9 + 7) / 8 = 2 bytes a row, and its pixel x = 8 is bit 0x80 of the second.
    const int rowBytes = (font.widths[code] + 7) / 8;
    const unsigned char byte = font.bits[font.offsets[code] + row * rowBytes + x / 8];
    return (byte & (0x80 >> (x % 8))) != 0;
}

Ink inkOf(const BitmapFont& font, int code) {
    // The bounds start inside out, so the first set pixel replaces all four; right is still -1
    // only if no pixel was set.
    int left = font.widths[code], right = -1, bottom = font.height, top = -1;
    for (int row = 0; row < font.height; ++row) {
        for (int x = 0; x < font.widths[code]; ++x) {
            if (isSet(font, code, x, row)) {
                left = std::min(left, x);
                right = std::max(right, x);
                bottom = std::min(bottom, row);
                top = std::max(top, row);
            }
        }
    }
    if (right < 0) {
        // A blank glyph such as a space gets a zero width, which glutBitmapCharacter tests before
        // it queues anything.
        return {};
    }
    // Both ends are inclusive, hence the + 1: pixels from 2 to 6 make a width of 5.
    return {left, bottom, right - left + 1, top - bottom + 1};
}

const Atlas& atlas() {
    // Built on the first call and kept until the program ends, so the pointers that fontFor
    // returns into it stay valid.
    static const Atlas layout = [] {
        Atlas a;
        const BitmapFont* fonts[] = {&font8x13, &font9x15, &fontTimesRoman24};
        int top = 0;
        for (int i = 0; i < 3; ++i) {
            // Cells are as wide as the font's widest glyph, so no glyph spills into its
            // neighbour's cell. The order of the fonts here must match the indices in fontFor.
            a.fonts[i] = {fonts[i], widest(*fonts[i]), top, {}};
            for (int code = 0; code < glyphCodes; ++code) {
                a.fonts[i].ink[code] = inkOf(*fonts[i], code);
            }
            // The fonts are stacked upwards, so heights add up while the width is the largest of
            // the three. A font 13 high would take 13 * 16 = 208 rows.
            top += fonts[i]->height * (glyphCodes / atlasColumns);
            a.width = std::max(a.width, a.fonts[i].cellWidth * atlasColumns);
        }
        a.height = top;
        return a;
    }();
    return layout;
}

// Matches the handle by address alone, without reading through it; any other handle gives null,
// and the caller then draws nothing.
const AtlasFont* fontFor(void* handle) {
    const Atlas& a = atlas();
    if (handle == GLUT_BITMAP_8_BY_13) {
        return &a.fonts[0];
    }
    if (handle == GLUT_BITMAP_9_BY_15) {
        return &a.fonts[1];
    }
    if (handle == GLUT_BITMAP_TIMES_ROMAN_24) {
        return &a.fonts[2];
    }
    return nullptr;
}

}  // namespace

void uploadFontAtlas() {
    const Atlas& a = atlas();
    // One byte per pixel, cleared to 0 so that only the set pixels need writing; the cast comes
    // first so that the product is computed as a size_t.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(a.width) * a.height, 0);
    for (const AtlasFont& f : a.fonts) {
        for (int code = 0; code < glyphCodes; ++code) {
            const int width = f.font->widths[code];
            const int left = (code % atlasColumns) * f.cellWidth;
            // Code 65 lies in column 65 % 16 = 1 and cell row 65 / 16 = 4. glutBitmapCharacter
            // repeats this arithmetic, so the two must change together.
            const int bottom = f.top + (code / atlasColumns) * f.font->height;
            for (int row = 0; row < f.font->height; ++row) {
                for (int x = 0; x < width; ++x) {
                    if (isSet(*f.font, code, x, row)) {
                        pixels[static_cast<std::size_t>(bottom + row) * a.width + left + x] = 255;
                    }
                }
            }
        }
    }
    gw_font_atlas(pixels.data(), a.width, a.height);
}

}  // namespace glweb

using namespace glweb;

extern "C" void glutBitmapCharacter(void* font, int character) {
    const AtlasFont* f = fontFor(font);
    if (f == nullptr || character < firstCode || character > lastCode) {
        return;
    }
    auto& c = context();
    RasterPosition& raster = c.pipeline.raster();
    // An invalid raster position draws nothing and stays where it is.
    if (!raster.valid) {
        return;
    }
    const int width = f->font->widths[character];
    // The origin is subtracted before the floor, so the glyph lands on whole pixels: with an
    // origin of 0, 9.99995 becomes 10.00005 and then 10, not 9.
    const float x =
        std::floor(raster.window[0] + placementEpsilon - static_cast<float>(f->font->xorig));
    const float y =
        std::floor(raster.window[1] + placementEpsilon - static_cast<float>(f->font->yorig));
    const Ink& ink = f->ink[character];
    const float left = x + static_cast<float>(ink.left);
    const float bottom = y + static_cast<float>(ink.bottom);
    // Keeps a glyph if any of its ink overlaps the frame. Ink 5 wide at left = -5 ends at 0 and is
    // dropped; at -4 it still shows one column.
    const bool onFrame = left < static_cast<float>(c.frameWidth) && left + ink.width > 0.0f &&
                         bottom < static_cast<float>(c.frameHeight) && bottom + ink.height > 0.0f;
    if (ink.width > 0 && onFrame) {
        const int cellLeft = (character % atlasColumns) * f->cellWidth;
        const int cellBottom = f->top + (character / atlasColumns) * f->font->height;
        // Context::addGlyph reads these by index, so their order is fixed. The glyph is only
        // queued here, and is drawn when flushGlyphs next runs, at the latest on the buffer swap.
        const float glyph[11] = {left,
                                 bottom,
                                 static_cast<float>(ink.width),
                                 static_cast<float>(ink.height),
                                 static_cast<float>(cellLeft + ink.left),
                                 static_cast<float>(cellBottom + ink.bottom),
                                 raster.window[2],
                                 raster.colour[0],
                                 raster.colour[1],
                                 raster.colour[2],
                                 raster.colour[3]};
        c.addGlyph(glyph);
    }
    // The advance is the glyph's full width, not its ink's, and happens for blank and off-frame
    // glyphs too, so text that starts left of the frame still enters it at the right place. The
    // unrounded position is advanced, which keeps its fraction for the next character.
    raster.window[0] += static_cast<float>(width);
}
