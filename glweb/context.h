// SPDX-License-Identifier: GPL-3.0-or-later
// glweb's one rendering context, and all the library's state: the
// fixed-function pipeline, the frame's size and the glyphs waiting to be
// drawn, GLUT's window and timers, the shapes kept on the GPU and the draw
// uniforms the GPU holds.
#pragma once

#include <cstdint>
#include <vector>

#include "glweb/fixed_function.h"
#include "glweb/webgl_backend.h"

namespace glweb {

// GLUT's one window: the program's callbacks, its size, the pointer, and the
// work a pass of the loop owes it.
struct Window {
    void (*display)() = nullptr;
    void (*reshape)(int, int) = nullptr;
    void (*keyboard)(unsigned char, int, int) = nullptr;
    void (*passiveMotion)(int, int) = nullptr;
    int width = 300;   // freeglut's default window size, in pixels
    int height = 300;  // pixels
    int pointerX = 0;
    int pointerY = 0;
    bool redisplay = false;
    bool reshapePending = false;
    bool stopped = false;
};

struct Timer {
    double due;  // milliseconds on the page's clock
    void (*callback)(int);
    int value;
};

enum class ShapeKind { solidSphere, wireSphere, solidCone };

// What a shape is made from.
struct ShapeKey {
    ShapeKind kind;
    float first;   // radius or base, in object units
    float second;  // the cone's height
    int slices;
    int stacks;

    bool operator==(const ShapeKey& other) const {
        return kind == other.kind && first == other.first && second == other.second &&
               slices == other.slices && stacks == other.stacks;
    }
};

// A shape kept on the GPU, and when it was last drawn.
struct CachedShape {
    ShapeKey key;
    int mesh = 0;
    std::uint64_t lastUse = 0;
};

class Context {
  public:
    FixedFunction pipeline;
    Vec4 clearColour{0.0f, 0.0f, 0.0f, 0.0f};
    int frameWidth = 0;   // drawing-buffer pixels
    int frameHeight = 0;  // drawing-buffer pixels

    Window window;
    // Kept in firing order: by due time, and first armed first among equals.
    std::vector<Timer> timers;
    // The timers one pass of the loop fires.
    std::vector<Timer> dueTimers;

    std::vector<CachedShape> shapes;
    std::uint64_t shapeUses = 0;
    // The block the GPU holds, so that a draw sends only the span of vec4s
    // that changed: most of a frame's draws share their material and lights.
    DrawUniforms sentUniforms{};
    bool uniformsSent = false;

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
