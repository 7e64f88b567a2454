// SPDX-License-Identifier: GPL-3.0-or-later
// A record of what a frame hands the toolkit: every sphere, cone and glyph,
// with the modelview matrix, the material and the lights in force at that
// moment. A test binary links it with the toolkit's shape and glyph calls
// wrapped (ld --wrap), so the program's real calls pass through it on their
// way to freeglut and are drawn as usual.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace giraceu::test {

using Matrix = std::array<double, 16>;  // column-major, as OpenGL keeps it
using Colour = std::array<float, 4>;

struct MaterialState {
    Colour ambient{};
    Colour diffuse{};
    Colour specular{};
    Colour emission{};
    float shininess = 0.0f;
};

struct LightsState {
    bool lighting = false;
    bool light0 = false;
    bool light1 = false;
    Colour light1Position{};  // eye coordinates
};

enum class Shape { solidSphere, wireSphere, solidCone };

struct ShapeCall {
    Shape shape = Shape::solidSphere;
    double radius = 0.0;  // a cone's base radius
    double height = 0.0;  // a cone's height; 0 for spheres
    int slices = 0;
    int stacks = 0;
    Matrix modelview{};
    MaterialState material;
    LightsState lights;
};

// A string of glyphs drawn one after the other from one raster position.
struct TextRun {
    std::string text;
    std::vector<void*> fonts;  // the font of each glyph
    bool valid = false;        // the raster position was valid at the first glyph
    Colour start{};            // the raster position at the first glyph: window x, y, depth
    MaterialState material;    // at the first glyph
    LightsState lights;        // at the first glyph
    int widthPixels = 0;       // how far the glyphs advanced the raster position
};

struct Recording {
    std::vector<ShapeCall> shapes;
    std::vector<TextRun> texts;
};

// Records every shape and glyph that the action draws.
Recording record(const std::function<void()>& action);

std::string describe(Shape shape);

}  // namespace giraceu::test
