#version 300 es
// SPDX-License-Identifier: GPL-3.0-or-later
precision highp float;
uniform highp sampler2D atlas;
in vec2 atlasAt;
flat in vec4 glyphColour;
out vec4 fragment;
void main() {
    if (texelFetch(atlas, ivec2(floor(atlasAt)), 0).r < 0.5) discard;
    fragment = glyphColour;
}
