#version 300 es
// SPDX-License-Identifier: GPL-3.0-or-later
// A glyph's corner, placed in window pixels; its inputs are bound by name to
// GlyphVertex (glweb/webgl_backend.h).
in vec2 corner;
in vec2 atlasCorner;
in float depth;
in vec4 colour;
uniform vec2 frameSize;
out vec2 atlasAt;
flat out vec4 glyphColour;
void main() {
    gl_Position = vec4(corner / frameSize * 2.0 - 1.0, depth * 2.0 - 1.0, 1.0);
    atlasAt = atlasCorner;
    glyphColour = colour;
}
