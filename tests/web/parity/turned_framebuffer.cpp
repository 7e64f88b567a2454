// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a desktop program (LD_PRELOAD), makes it draw every frame
// into an offscreen framebuffer and copy it to the window before the swap.
// Mesa keeps a window's rows from the top and a framebuffer object's from
// the bottom, and rounds window coordinates differently for each; where two
// coplanar faces meet, which one wins a pixel may follow that rounding. The
// frames drawn this way show the desktop's own alternative at such pixels.
#define GL_GLEXT_PROTOTYPES
#include <GL/freeglut.h>
#include <GL/glext.h>
#include <dlfcn.h>

namespace {

GLuint framebuffer = 0, colour = 0, depth = 0;
int width = 0, height = 0;

template <typename Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Binds the offscreen framebuffer, sized as the window.
void bindOffscreen() {
    const int w = glutGet(GLUT_WINDOW_WIDTH), h = glutGet(GLUT_WINDOW_HEIGHT);
    if (framebuffer == 0) {
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &colour);
        glGenRenderbuffers(1, &depth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (w != width || h != height) {
        width = w;
        height = h;
        glBindRenderbuffer(GL_RENDERBUFFER, colour);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  depth);
    }
}

}  // namespace

extern "C" {

int glutCreateWindow(const char* title) {
    static const auto create = next<int (*)(const char*)>("glutCreateWindow");
    const int window = create(title);
    bindOffscreen();
    return window;
}

// A program that reads its back buffer reads the offscreen frame.
void glReadBuffer(GLenum mode) {
    static const auto read = next<void (*)(GLenum)>("glReadBuffer");
    read(framebuffer != 0 && mode == GL_BACK ? GL_COLOR_ATTACHMENT0 : mode);
}

void glutSwapBuffers(void) {
    static const auto swap = next<void (*)(void)>("glutSwapBuffers");
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    swap();
    bindOffscreen();
}
}
