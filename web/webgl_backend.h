// What the web edition asks of the browser: a WebGL 2 context on the page's
// canvas, buffers of shapes drawn with per-vertex colours, glyphs from one
// texture, and the frame loop. Implemented in web/webgl.js; every function
// does nothing when no context could be made.
#pragma once

extern "C" {

// Makes the context on Module.canvas with a drawing buffer of this size;
// returns 0 when the browser gives none.
int gw_open(int width, int height);
void gw_resize(int width, int height);
void gw_clear(float red, float green, float blue, float alpha, int colour, int depth);
void gw_viewport(int x, int y, int width, int height);
void gw_depth_test(int on);

// A shape: object-space positions (x, y, z per vertex) kept on the GPU, and
// up to three index lists (each a GL primitive mode; 0xFFFFFFFF restarts).
int gw_mesh_create(const float* positions, int vertexCount);
void gw_mesh_indices(int mesh, int slot, int mode, const unsigned* indices, int count);
void gw_mesh_delete(int mesh);
// Draws every index list of the shape with these colours (RGBA per vertex)
// under this column-major clip matrix.
void gw_mesh_draw(int mesh, const float* colours, int vertexCount, const float* clipMatrix);

// One-byte-per-pixel coverage of every glyph, uploaded once.
void gw_font_atlas(const unsigned char* pixels, int width, int height);
// Glyphs, 11 floats each: window x, y, width, height (whole pixels from the
// bottom-left corner), atlas x, y, window depth, red, green, blue, alpha.
void gw_glyphs_draw(const float* glyphs, int count);

// Runs giraceu_frame on every animation frame until stopped.
void gw_start_loop();
void gw_stop_loop();
}
