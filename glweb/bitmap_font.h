// SPDX-License-Identifier: GPL-3.0-or-later
// glweb's bitmap fonts, copied at build time from the desktop's
// freeglut (glweb/tools/glyph_tables.cpp).
#pragma once

namespace glweb {

// Laid out as glutBitmapCharacter hands glyphs to glBitmap: every glyph is
// `height` rows tall, bottom row first, each row whole bytes with the
// leftmost pixel in the highest bit; the glyph's width is also its advance,
// and (xorig, yorig) is the origin inside the glyph, the same for all.
struct BitmapFont {
    int height;
    int xorig;
    int yorig;
    const unsigned char* widths;  // 256 entries
    const unsigned int* offsets;  // 256 entries, into bits
    const unsigned char* bits;
};

extern const BitmapFont font8x13;
extern const BitmapFont font9x15;
extern const BitmapFont fontTimesRoman24;

}  // namespace glweb
