#version 300 es
// SPDX-License-Identifier: GPL-3.0-or-later
// A mesh shader with a type error: the program built with it cannot start.
layout(location = 0) in vec3 position;
void main() {
    gl_Position = position;
}
