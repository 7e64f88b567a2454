#version 300 es
// SPDX-License-Identifier: GPL-3.0-or-later
precision highp float;
in vec4 shade;
out vec4 fragment;
void main() { fragment = shade; }
