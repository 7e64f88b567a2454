// SPDX-License-Identifier: GPL-3.0-or-later
// glweb's GLUT: the window, callbacks and loop (their state is the
// Context's). The browser's
// animation frames drive the loop; input arrives through the exported
// glweb_input_* functions, which the page's own listeners call (glweb/post.js).
#include <GL/freeglut.h>
#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <vector>

#include "glweb/context.h"
#include "glweb/shaders.h"
#include "glweb/webgl_backend.h"

namespace {

using glweb::context;
using glweb::GlyphVertex;
using glweb::Timer;
using glweb::Window;

constexpr int maxFrameSide = 16384;  // pixels; larger sizes are clamped
constexpr int firstKeyCode = 1;
constexpr int lastKeyCode = 255;

Window& glutWindow() { return context().window; }

// After a failed start (reported by glweb/webgl.js, perhaps only once the
// shaders were built) the program takes no more input.
bool halted() { return glutWindow().stopped || gw_failed() != 0; }

int clampSide(int side) { return std::min(maxFrameSide, std::max(0, side)); }

// Once the program calls exit, no callback runs again.
void stopAtExit() {
    glutWindow().stopped = true;
    gw_stop_loop();
}

void setFrameSize(int width, int height) {
    auto& c = context();
    c.window.width = width;
    c.window.height = height;
    c.frameWidth = width;
    c.frameHeight = height;
    c.pipeline.setFramebufferHeight(height);
}

int floatCount(std::size_t bytes) { return static_cast<int>(bytes / sizeof(float)); }

// The glyph shader's inputs, by the names glweb/shaders/glyph.vert gives them.
void describeGlyphVertex() {
    constexpr int stride = sizeof(GlyphVertex);
    gw_glyph_attribute("corner", floatCount(sizeof GlyphVertex::corner),
                       offsetof(GlyphVertex, corner), stride);
    gw_glyph_attribute("atlasCorner", floatCount(sizeof GlyphVertex::atlasCorner),
                       offsetof(GlyphVertex, atlasCorner), stride);
    gw_glyph_attribute("depth", floatCount(sizeof GlyphVertex::depth), offsetof(GlyphVertex, depth),
                       stride);
    gw_glyph_attribute("colour", floatCount(sizeof GlyphVertex::colour),
                       offsetof(GlyphVertex, colour), stride);
}

bool openContext(int width, int height) {
    namespace shaders = glweb::shaders;
    describeGlyphVertex();
    return gw_open(width, height, shaders::meshVertex, shaders::meshFragment, shaders::glyphVertex,
                   shaders::glyphFragment, sizeof(glweb::DrawUniforms)) != 0;
}

void reshape() {
    Window& window = glutWindow();
    if (window.reshape != nullptr) {
        window.reshape(window.width, window.height);
    } else {
        glViewport(0, 0, window.width, window.height);
    }
    window.redisplay = true;
}

}  // namespace

extern "C" {

void glutInit(int*, char**) { std::atexit(stopAtExit); }
void glutInitDisplayMode(unsigned int) {}
void glutInitWindowPosition(int, int) {}

void glutInitWindowSize(int width, int height) {
    Window& window = glutWindow();
    if (width > 0 && height > 0) {
        window.width = clampSide(width);
        window.height = clampSide(height);
    }
}

// glweb has nothing to warn about.
void glutInitWarningFunc(void (*)(const char*, va_list)) {}

int glutCreateWindow(const char*) {
    Window& window = glutWindow();
    setFrameSize(window.width, window.height);
    // Without a context the program never runs: the page has been told (a
    // glweb-start-failure event on the canvas).
    if (!openContext(window.width, window.height)) {
        window.stopped = true;
        return 1;
    }
    glweb::uploadFontAtlas();
    context().pipeline.viewport(0, 0, window.width, window.height);
    // As on the desktop, a new window is reshaped and drawn at once.
    window.reshapePending = true;
    window.redisplay = true;
    return 1;
}

void glutDisplayFunc(void (*callback)(void)) { glutWindow().display = callback; }
void glutReshapeFunc(void (*callback)(int, int)) { glutWindow().reshape = callback; }
void glutKeyboardFunc(void (*callback)(unsigned char, int, int)) {
    glutWindow().keyboard = callback;
}
void glutPassiveMotionFunc(void (*callback)(int, int)) { glutWindow().passiveMotion = callback; }

void glutTimerFunc(unsigned int milliseconds, void (*callback)(int), int value) {
    const Timer timer{emscripten_get_now() + milliseconds, callback, value};
    std::vector<Timer>& timers = context().timers;
    timers.insert(std::upper_bound(timers.begin(), timers.end(), timer,
                                   [](const Timer& a, const Timer& b) { return a.due < b.due; }),
                  timer);
}

void glutPostRedisplay(void) { glutWindow().redisplay = true; }

void glutSwapBuffers(void) {
    context().flushGlyphs();
    gw_present();
    gw_frame_drawn();
}

void glutMainLoop(void) {
    if (!glutWindow().stopped) {
        gw_start_loop();
    }
    // Leaves main without ending the program; the frames carry on.
    emscripten_unwind_to_js_event_loop();
}

// One pass of the loop: the timers due when the frame starts, earliest first
// (those they arm wait for the next frame), then the frame if one was asked for.
EMSCRIPTEN_KEEPALIVE void glweb_frame(void) {
    auto& c = context();
    Window& window = c.window;
    std::vector<Timer>& timers = c.timers;
    std::vector<Timer>& dueTimers = c.dueTimers;
    if (window.stopped) {
        return;
    }
    if (window.reshapePending) {
        window.reshapePending = false;
        reshape();
    }
    const double now = emscripten_get_now();
    const auto notDue =
        std::find_if(timers.begin(), timers.end(), [now](const Timer& t) { return t.due > now; });
    dueTimers.assign(timers.begin(), notDue);
    timers.erase(timers.begin(), notDue);
    for (const Timer& timer : dueTimers) {
        if (window.stopped) {
            return;
        }
        timer.callback(timer.value);
    }
    if (window.redisplay && window.display != nullptr && !window.stopped) {
        window.redisplay = false;
        window.display();
    }
}

EMSCRIPTEN_KEEPALIVE void glweb_input_key(int code) {
    const Window& window = glutWindow();
    if (halted() || code < firstKeyCode || code > lastKeyCode) {
        return;
    }
    if (window.keyboard != nullptr) {
        window.keyboard(static_cast<unsigned char>(code), window.pointerX, window.pointerY);
    }
}

EMSCRIPTEN_KEEPALIVE void glweb_input_pointer(int x, int y) {
    if (halted()) {
        return;
    }
    Window& window = glutWindow();
    window.pointerX = x;
    window.pointerY = y;
    if (window.passiveMotion != nullptr) {
        window.passiveMotion(x, y);
    }
}

EMSCRIPTEN_KEEPALIVE void glweb_input_reshape(int width, int height) {
    if (halted()) {
        return;
    }
    setFrameSize(clampSide(width), clampSide(height));
    gw_resize(glutWindow().width, glutWindow().height);
    reshape();
}

}  // extern "C"
