// SPDX-License-Identifier: GPL-3.0-or-later
// What glweb asks of the browser: a WebGL 2 context on the page's
// canvas, buffers of shapes drawn with per-vertex colours, glyphs from one
// texture, and the frame loop. Implemented in glweb/webgl.js; every function
// does nothing when no context could be made. Beside it, the data the back
// end is handed, laid out as its shaders read it (glweb/webgl_backend.cpp).
#pragma once

#include <algorithm>
#include <cstring>

#include "glweb/fixed_function.h"

namespace glweb {

constexpr int drawLights = 8;

// One light's terms in the mesh shader; every member a vec4, as std140 lays
// vectors out, with unused components last.
struct DrawLight {
    float ambient[4];  // light's colour times the material's
    float diffuse[4];
    float specular[4];
    float position[4];       // eye space; directions normalised
    float halfVector[4];     // directional lights
    float spotDirection[4];  // normalised
    float spot[4];           // cos cut-off, positional, spotlight
};

// The uniform block "Draw" of glweb/shaders/mesh.vert in std140 layout: the
// bytes of one draw of a shape, sent as they are. Matrices are column-major;
// a mat3's columns take four floats each.
struct DrawUniforms {
    float clip[16];
    float modelview[16];
    float normalMatrix[3][4];
    float scene[4];     // emission plus scene ambient, then the count of lights
    float material[4];  // alpha, shininess, lighting on, local viewer
    DrawLight lights[drawLights];
};

// One draw's block under the pipeline's state now: the matrices, and the
// lighting's terms prepared for the shader.
DrawUniforms drawUniforms(const FixedFunction& pipeline);

// Which bytes of a block differ from the last one sent, in whole vec4s (the
// first to the last that differ); all of it when nothing was sent yet.
struct ChangedSpan {
    int from;
    int bytes;
};

template <typename Block>
ChangedSpan changedSpan(const Block& last, const Block& next, bool lastSent) {
    constexpr int vec4Bytes = 16;
    constexpr int size = static_cast<int>(sizeof(Block));
    static_assert(size % vec4Bytes == 0, "std140 blocks are whole vec4s");
    if (!lastSent) {
        return {0, size};
    }
    const auto* a = reinterpret_cast<const unsigned char*>(&last);
    const auto* b = reinterpret_cast<const unsigned char*>(&next);
    int first = size;
    int end = 0;
    for (int at = 0; at < size; at += vec4Bytes) {
        if (std::memcmp(a + at, b + at, vec4Bytes) != 0) {
            first = std::min(first, at);
            end = at + vec4Bytes;
        }
    }
    return first < end ? ChangedSpan{first, end - first} : ChangedSpan{0, 0};
}

// A glyph's corner, as glweb/shaders/glyph.vert reads it.
struct GlyphVertex {
    float corner[2];       // window pixels from the bottom-left corner
    float atlasCorner[2];  // atlas pixels
    float depth;           // window depth, 0 to 1
    float colour[4];
};

}  // namespace glweb

extern "C" {

// Makes the context on Module.canvas with a drawing buffer of this size and
// builds the two shader programs from their sources, with the glyph inputs
// named before by gw_glyph_attribute. Returns 0 when the browser gives no
// context or a program fails. Either failure is reported to the page; where
// the browser compiles in the background, a program's failure may also come
// to light later, before the first frame, and then nothing is ever drawn.
int gw_open(int width, int height, const char* meshVertex, const char* meshFragment,
            const char* glyphVertex, const char* glyphFragment, int drawUniformsBytes);
// Whether a failed start was reported: then the program never runs.
int gw_failed();
// One input of the glyph shader: its name, float count and byte offset in a
// vertex of stride bytes.
void gw_glyph_attribute(const char* name, int floats, int offset, int stride);
void gw_resize(int width, int height);
void gw_clear(float red, float green, float blue, float alpha, int colour, int depth);
void gw_viewport(int x, int y, int width, int height);
void gw_depth_test(int on);

// A shape: object-space positions and normals (x, y, z per vertex) kept on
// the GPU, and the indices of its vertices in drawing order, drawn as one GL
// primitive mode.
int gw_mesh_create(const float* positions, const float* normals, int vertexCount,
                   const unsigned* indices, int indexCount, int mode);
void gw_mesh_delete(int mesh);
// Draws the shape, lit per vertex in the vertex shader. Of its DrawUniforms,
// only the bytes [changedFrom, changedFrom + changedBytes) differ from the
// last draw's, and only they are sent.
void gw_mesh_draw(int mesh, const glweb::DrawUniforms* uniforms, int changedFrom, int changedBytes);

// One-byte-per-pixel coverage of every glyph, uploaded once.
void gw_font_atlas(const unsigned char* pixels, int width, int height);
// Glyphs as two triangles each.
void gw_glyphs_draw(const glweb::GlyphVertex* vertices, int vertexCount);
// Shows the frame drawn since the last call.
void gw_present();

// Marks that a frame was drawn: once the pass of the loop is over, the page
// hears of it (a "glweb-frame" event on the canvas), so that what it shows
// beside the frame follows each drawn frame.
void gw_frame_drawn();

// Runs glweb_frame on every animation frame until stopped.
void gw_start_loop();
void gw_stop_loop();
}
