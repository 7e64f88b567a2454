// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/draw_recorder.h"

#include <GL/freeglut.h>

#include <cmath>

extern "C" {
// With ld --wrap, a __real_ name reaches freeglut's own function, while a plain call to the glut
// name lands in the __wrap_ function below.
void __real_glutSolidSphere(double radius, GLint slices, GLint stacks);
void __real_glutWireSphere(double radius, GLint slices, GLint stacks);
void __real_glutSolidCone(double base, double height, GLint slices, GLint stacks);
void __real_glutBitmapCharacter(void* font, int character);
}

namespace giraceu::test {

namespace {

// While this is false the wrappers only pass calls on, so drawing outside record() leaves no
// trace.
bool recording = false;
Recording current;
// Where the previous glyph left the raster position; a glyph that starts
// elsewhere starts a new run.
Colour glyphEnd{};
// False until the first glyph of a recording, because glyphEnd still holds the position left by an
// earlier one.
bool runOpen = false;

Colour readMaterial(GLenum property) {
    Colour value{};
    glGetMaterialfv(GL_FRONT, property, value.data());
    return value;
}

// Shininess is a single float, so it is read on its own and not through the four-value helper.
MaterialState readMaterialState() {
    MaterialState m;
    m.ambient = readMaterial(GL_AMBIENT);
    m.diffuse = readMaterial(GL_DIFFUSE);
    m.specular = readMaterial(GL_SPECULAR);
    m.emission = readMaterial(GL_EMISSION);
    glGetMaterialfv(GL_FRONT, GL_SHININESS, &m.shininess);
    return m;
}

LightsState readLights() {
    LightsState l;
    l.lighting = glIsEnabled(GL_LIGHTING) == GL_TRUE;
    l.light0 = glIsEnabled(GL_LIGHT0) == GL_TRUE;
    l.light1 = glIsEnabled(GL_LIGHT1) == GL_TRUE;
    glGetLightfv(GL_LIGHT1, GL_POSITION, l.light1Position.data());
    return l;
}

// Reads the OpenGL state as it stands, so a wrapper must call it before drawing, with the context
// current.
void recordShape(Shape shape, double radius, double height, int slices, int stacks) {
    if (!recording) {
        return;
    }
    ShapeCall call;
    call.shape = shape;
    call.radius = radius;
    call.height = height;
    call.slices = slices;
    call.stacks = stacks;
    glGetDoublev(GL_MODELVIEW_MATRIX, call.modelview.data());
    call.material = readMaterialState();
    call.lights = readLights();
    current.shapes.push_back(call);
}

// Colour serves here as four plain floats: window x, y, depth and the clip coordinate w.
Colour rasterPosition() {
    Colour position{};
    glGetFloatv(GL_CURRENT_RASTER_POSITION, position.data());
    return position;
}

}  // namespace

// Starts from an empty recording and returns a copy, so a later call does not alter an earlier
// result. Calls must not nest: the inner one would discard the outer's shapes and switch recording
// off.
Recording record(const std::function<void()>& action) {
    current = Recording{};
    runOpen = false;
    recording = true;
    action();
    recording = false;
    return current;
}

std::string describe(Shape shape) {
    switch (shape) {
        case Shape::solidSphere:
            return "solid sphere";
        case Shape::wireSphere:
            return "wire sphere";
        case Shape::solidCone:
            return "solid cone";
    }
    return "?";
}

}  // namespace giraceu::test

using namespace giraceu::test;

extern "C" {

// The drawing goes through the __real_ name; calling glutSolidSphere here would come back to this
// wrapper without end.
void __wrap_glutSolidSphere(double radius, GLint slices, GLint stacks) {
    recordShape(Shape::solidSphere, radius, 0.0, slices, stacks);
    __real_glutSolidSphere(radius, slices, stacks);
}

void __wrap_glutWireSphere(double radius, GLint slices, GLint stacks) {
    recordShape(Shape::wireSphere, radius, 0.0, slices, stacks);
    __real_glutWireSphere(radius, slices, stacks);
}

void __wrap_glutSolidCone(double base, double height, GLint slices, GLint stacks) {
    recordShape(Shape::solidCone, base, height, slices, stacks);
    __real_glutSolidCone(base, height, slices, stacks);
}

// Groups glyphs into runs by position. If one glyph ends at x 18 and the next starts exactly
// there, both belong to one run; any other start opens a new one.
void __wrap_glutBitmapCharacter(void* font, int character) {
    if (!recording) {
        __real_glutBitmapCharacter(font, character);
        return;
    }
    // Position and validity are read before drawing, since the glyph itself moves the raster
    // position.
    const Colour before = rasterPosition();
    GLboolean valid = GL_FALSE;
    glGetBooleanv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
    // Exact equality is right here: between adjoining glyphs nothing touches the position, so the
    // same floats are read back.
    const bool continues = runOpen && before == glyphEnd;
    if (!continues) {
        TextRun run;
        run.valid = valid == GL_TRUE;
        run.start = before;
        run.material = readMaterialState();
        run.lights = readLights();
        current.texts.push_back(run);
        runOpen = true;
    }
    __real_glutBitmapCharacter(font, character);
    glyphEnd = rasterPosition();
    // The list cannot be empty: either a run was just added or runOpen says one exists.
    TextRun& run = current.texts.back();
    run.text += static_cast<char>(character);
    run.fonts.push_back(font);
    // Measured from the run's start rather than summed glyph by glyph, so rounding does not build
    // up. OpenGL does not move an invalid raster position, so the width then stays 0.
    run.widthPixels = static_cast<int>(std::lround(glyphEnd[0] - run.start[0]));
}
}
