// SPDX-License-Identifier: GPL-3.0-or-later
// glweb's one rendering context: the fixed-function state,
// the frame's size and the glyphs waiting to be drawn.
#pragma once

#include <vector>

#include "glweb/fixed_function.h"
#include "glweb/webgl_backend.h"

namespace glweb {

class Context {
  public:
    FixedFunction pipeline;
    Vec4 clearColour{0.0f, 0.0f, 0.0f, 0.0f};
    int frameWidth = 0;   // drawing-buffer pixels
    int frameHeight = 0;  // drawing-buffer pixels

    // Glyphs are gathered and drawn together; anything else that draws, and
    // the end of a frame, draws them first so that the order stays GL's. A
    // glyph is window x, y, width, height (whole pixels from the bottom-left
    // corner), atlas x, y, window depth, red, green, blue, alpha.
    void addGlyph(const float (&glyph)[11]);
    void flushGlyphs();

  private:
    std::vector<GlyphVertex> glyphs_;
};

Context& context();

// Makes the glyph texture once the WebGL context exists.
void uploadFontAtlas();

}  // namespace glweb
