// SPDX-License-Identifier: GPL-3.0-or-later
// glweb's OpenGL 1.x and GLU entry points: they change the CPU-side
// pipeline state, and reach WebGL only to clear and to set the viewport.
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

#include "glweb/context.h"
#include "glweb/webgl_backend.h"

namespace glweb {

// Never destroyed: the handlers that run at exit (glweb's own, which stops
// the loop, among them) still reach it after the static objects are gone.
Context& context() {
    static Context* const instance = new Context();
    return *instance;
}

// Two triangles of corners, each with its window position, its atlas
// position, the depth and the colour; the atlas is read at the pixel's centre.
void Context::addGlyph(const float (&glyph)[11]) {
    const float x = glyph[0], y = glyph[1], width = glyph[2], height = glyph[3];
    const float atlasX = glyph[4], atlasY = glyph[5];
    constexpr int corners[] = {0, 1, 2, 2, 1, 3};  // bit 0 right, bit 1 top
    for (int corner : corners) {
        const float dx = (corner & 1) != 0 ? width : 0.0f;
        const float dy = (corner & 2) != 0 ? height : 0.0f;
        glyphs_.push_back({{x + dx, y + dy},
                           {atlasX + dx, atlasY + dy},
                           glyph[6],
                           {glyph[7], glyph[8], glyph[9], glyph[10]}});
    }
}

void Context::flushGlyphs() {
    if (glyphs_.empty()) {
        return;
    }
    gw_glyphs_draw(glyphs_.data(), static_cast<int>(glyphs_.size()));
    glyphs_.clear();
}

}  // namespace glweb

using glweb::context;

namespace {

float clampUnit(float value) { return std::min(1.0f, std::max(0.0f, value)); }

}  // namespace

extern "C" {

void glClear(GLbitfield mask) {
    auto& c = context();
    c.flushGlyphs();
    gw_clear(c.clearColour[0], c.clearColour[1], c.clearColour[2], c.clearColour[3],
             (mask & GL_COLOR_BUFFER_BIT) != 0, (mask & GL_DEPTH_BUFFER_BIT) != 0);
}

void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha) {
    context().clearColour = {clampUnit(red), clampUnit(green), clampUnit(blue), clampUnit(alpha)};
}

void glEnable(GLenum cap) {
    auto& c = context();
    if (cap == GL_DEPTH_TEST) {
        c.flushGlyphs();
        gw_depth_test(1);
    }
    c.pipeline.setEnabled(cap, true);
}

void glDisable(GLenum cap) {
    auto& c = context();
    if (cap == GL_DEPTH_TEST) {
        c.flushGlyphs();
        gw_depth_test(0);
    }
    c.pipeline.setEnabled(cap, false);
}

// Only smooth shading is ever asked for, and it is WebGL's only kind.
void glShadeModel(GLenum) {}

void glViewport(GLint x, GLint y, GLsizei width, GLsizei height) {
    if (width < 0 || height < 0) {
        return;
    }
    auto& c = context();
    c.flushGlyphs();
    c.pipeline.viewport(x, y, width, height);
    gw_viewport(x, y, width, height);
}

void glMatrixMode(GLenum mode) { context().pipeline.matrixMode(mode); }
void glLoadIdentity(void) { context().pipeline.loadIdentity(); }
void glPushMatrix(void) { context().pipeline.pushMatrix(); }
void glPopMatrix(void) { context().pipeline.popMatrix(); }
void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) {
    context().pipeline.rotate(angle, x, y, z);
}
void glTranslatef(GLfloat x, GLfloat y, GLfloat z) { context().pipeline.translate(x, y, z); }

void glLightf(GLenum light, GLenum pname, GLfloat param) {
    const GLfloat params[4] = {param, 0.0f, 0.0f, 0.0f};
    context().pipeline.light(light, pname, params);
}

void glLightfv(GLenum light, GLenum pname, const GLfloat* params) {
    context().pipeline.light(light, pname, params);
}

void glLightModeli(GLenum pname, GLint param) {
    const GLfloat params[4] = {static_cast<GLfloat>(param), 0.0f, 0.0f, 0.0f};
    context().pipeline.lightModel(pname, params);
}

void glLightModelfv(GLenum pname, const GLfloat* params) {
    context().pipeline.lightModel(pname, params);
}

void glMaterialf(GLenum face, GLenum pname, GLfloat param) {
    const GLfloat params[4] = {param, 0.0f, 0.0f, 0.0f};
    context().pipeline.material(face, pname, params);
}

void glMaterialfv(GLenum face, GLenum pname, const GLfloat* params) {
    context().pipeline.material(face, pname, params);
}

void glRasterPos3f(GLfloat x, GLfloat y, GLfloat z) { context().pipeline.rasterPos(x, y, z); }

// As the SGI GLU computes it, in doubles, then handed over as floats.
void gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar) {
    const double radians = fovy / 2.0 * glweb::pi / 180.0;
    const double deltaZ = zFar - zNear;
    const double sine = std::sin(radians);
    if (deltaZ == 0.0 || sine == 0.0 || aspect == 0.0) {
        return;
    }
    const double cotangent = std::cos(radians) / sine;
    glweb::Mat4 m{};
    m[0] = static_cast<float>(cotangent / aspect);
    m[5] = static_cast<float>(cotangent);
    m[10] = static_cast<float>(-(zFar + zNear) / deltaZ);
    m[11] = -1.0f;
    m[14] = static_cast<float>(-2.0 * zNear * zFar / deltaZ);
    context().pipeline.multiply(m);
}

}  // extern "C"
