// SPDX-License-Identifier: GPL-3.0-or-later
// What the web edition asks of the browser: a WebGL 2 context on the page's
// canvas, buffers of shapes drawn with per-vertex colours, glyphs from one
// texture, and the frame loop. Implemented in web/webgl.js; every function
// does nothing when no context could be made.
#pragma once

// The uniforms of one draw of a shape, all floats, in the order web/webgl.js
// reads them: the matrices (column-major), the material's terms, and per
// light the products of its colours with the material's.
struct ShaderLighting {
    static constexpr int lights = 8;
    float clip[16];
    float modelview[16];
    float normalMatrix[9];
    float sceneColour[3];
    float material[4];  // alpha, shininess, lighting on, local viewer
    float lightCount;
    float ambient[lights * 3];
    float diffuse[lights * 3];
    float specular[lights * 3];
    float position[lights * 3];       // eye space; directions normalised
    float halfVector[lights * 3];     // directional lights
    float spotDirection[lights * 3];  // normalised
    float spot[lights * 4];           // cos cut-off, exponent, positional, spot
    float attenuation[lights * 4];    // attenuated, constant, linear, quadratic
};
static_assert(sizeof(ShaderLighting) == 257 * sizeof(float), "web/webgl.js reads 257 floats");

extern "C" {

// Makes the context on Module.canvas with a drawing buffer of this size;
// returns 0 when the browser gives none.
int gw_open(int width, int height);
void gw_resize(int width, int height);
void gw_clear(float red, float green, float blue, float alpha, int colour, int depth);
void gw_viewport(int x, int y, int width, int height);
void gw_depth_test(int on);

// A shape: object-space positions and normals (x, y, z per vertex) kept on
// the GPU, drawn in order as one GL primitive mode.
int gw_mesh_create(const float* positions, const float* normals, int vertexCount, int mode);
void gw_mesh_delete(int mesh);
// Draws the shape, lit per vertex in the vertex shader
// with the terms of a ShaderLighting block.
void gw_mesh_draw(int mesh, const float* lighting);

// One-byte-per-pixel coverage of every glyph, uploaded once.
void gw_font_atlas(const unsigned char* pixels, int width, int height);
// Glyphs as two triangles each, 6 corners of 9 floats: window x, y, atlas
// x, y, depth, red, green, blue, alpha.
void gw_glyphs_draw(const float* corners, int glyphCount);

// Marks that a frame was drawn: once the pass of the loop is over, the page
// hears of it (a "giraceu-frame" event on the canvas), so that what it shows
// beside the frame follows the model.
void gw_frame_drawn();

// Runs giraceu_frame on every animation frame until stopped.
void gw_start_loop();
void gw_stop_loop();
}
