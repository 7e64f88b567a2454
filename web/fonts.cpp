// glutBitmapCharacter for the web edition: glBitmap's rules at the current
// raster position, with the glyphs taken from one texture.
#include <GL/freeglut.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "web/bitmap_font.h"
#include "web/context.h"
#include "web/webgl_backend.h"

namespace giraceu::web {

namespace {

// Must stay a multiple of atlasColumns: 256 / 16 gives the 16 rows of cells reserved for each
// font.
constexpr int glyphCodes = 256;
constexpr int atlasColumns = 16;  // glyph cells per atlas row
constexpr int firstCode = 1;      // freeglut ignores codes outside 1 to 255
constexpr int lastCode = 255;
// Mesa nudges the raster position before taking the floor, so that a
// position a rounding error below a whole pixel still lands on it.
constexpr float placementEpsilon = 0.0001f;

// Every cell of a font is as wide as its widest glyph, so a narrower glyph leaves blank columns at
// the right of its cell.
struct AtlasFont {
    const BitmapFont* font;
    int cellWidth;
    int top;  // first atlas row of this font's cells
};

struct Atlas {
    AtlasFont fonts[3];
    int width = 0;
    int height = 0;
};

int widest(const BitmapFont& font) {
    return *std::max_element(font.widths, font.widths + glyphCodes);
}

// Built on the first call and kept for the whole run, so pointers into it stay good. The fonts are
// stacked: one 13 pixels high fills 13 * 16 = 208 rows, and the next starts at row 208.
const Atlas& atlas() {
    static const Atlas layout = [] {
        Atlas a;
        const BitmapFont* fonts[] = {&font8x13, &font9x15, &fontTimesRoman24};
        int top = 0;
        for (int i = 0; i < 3; ++i) {
            a.fonts[i] = {fonts[i], widest(*fonts[i]), top};
            top += fonts[i]->height * (glyphCodes / atlasColumns);
            a.width = std::max(a.width, a.fonts[i].cellWidth * atlasColumns);
        }
        a.height = top;
        return a;
    }();
    return layout;
}

// The indices must follow the order of the fonts array in atlas(). Any other handle gives null,
// which the caller must check.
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
    std::vector<unsigned char> pixels(static_cast<std::size_t>(a.width) * a.height, 0);
    for (const AtlasFont& f : a.fonts) {
        for (int code = 0; code < glyphCodes; ++code) {
            const int width = f.font->widths[code];
            // Each bitmap row starts on a fresh byte: a glyph 9 pixels wide takes 2 bytes a row.
            const int rowBytes = (width + 7) / 8;
            // Code 65 goes in column 1, cell row 4. glutBitmapCharacter repeats this arithmetic to
            // find the glyph, so change both together.
            const int left = (code % atlasColumns) * f.cellWidth;
            const int bottom = f.top + (code / atlasColumns) * f.font->height;
            const unsigned char* bits = f.font->bits + f.font->offsets[code];
            for (int row = 0; row < f.font->height; ++row) {
                for (int x = 0; x < width; ++x) {
                    const unsigned char byte = bits[row * rowBytes + x / 8];
                    // The highest bit is the leftmost pixel: x = 10 tests 0x20 in the row's second
                    // byte.
                    if ((byte & (0x80 >> (x % 8))) != 0) {
                        pixels[static_cast<std::size_t>(bottom + row) * a.width + left + x] = 255;
                    }
                }
            }
        }
    }
    gw_font_atlas(pixels.data(), a.width, a.height);
}

}  // namespace giraceu::web

using namespace giraceu::web;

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
    // The origin is subtracted before the floor. With an origin of 0, 9.99995 becomes 10.00005 and
    // lands on pixel 10, not 9.
    const float x =
        std::floor(raster.window[0] + placementEpsilon - static_cast<float>(f->font->xorig));
    const float y =
        std::floor(raster.window[1] + placementEpsilon - static_cast<float>(f->font->yorig));
    const float height = static_cast<float>(f->font->height);
    // A glyph partly inside the frame still counts; one that only touches an edge from outside
    // does not.
    const bool onFrame = x < static_cast<float>(c.frameWidth) && x + width > 0.0f &&
                         y < static_cast<float>(c.frameHeight) && y + height > 0.0f;
    if (width > 0 && onFrame) {
        // Depth and colour come from the raster position. The order of the values is what addGlyph
        // receives, so keep it.
        const float glyph[11] = {
            x,
            y,
            static_cast<float>(width),
            height,
            static_cast<float>((character % atlasColumns) * f->cellWidth),
            static_cast<float>(f->top + (character / atlasColumns) * f->font->height),
            raster.window[2],
            raster.colour[0],
            raster.colour[1],
            raster.colour[2],
            raster.colour[3]};
        c.addGlyph(glyph);
    }
    // Advances even when nothing was added, so text that starts left of the frame enters it in the
    // right place. The unrounded position is moved, so its fraction carries over to the next
    // character.
    raster.window[0] += static_cast<float>(width);
}
