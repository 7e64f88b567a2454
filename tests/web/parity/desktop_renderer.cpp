// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every parity state with the desktop build in a real freeglut window
// and writes each frame as a binary PPM: desktop_renderer OUTPUT_DIRECTORY.
// Beside each NAME.ppm, NAME.text lists the box of every glyph the frame drew
// ("left top right bottom", image pixels, rows from the top), so that the
// comparison knows where the text stands whatever its colour.
#include <GL/freeglut.h>
#include <dlfcn.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/callbacks.h"
#include "app/window.h"
#include "app/window_opening.h"
#include "scene/frame.h"
#include "tests/support/pump.h"
#include "tests/web/parity/parity_states.h"

namespace {

using namespace giraceu;

constexpr int settleEvents = 20;                 // loop passes that let the server catch up
constexpr std::chrono::seconds resizeLimit{30};  // the longest wait for a new size
constexpr int framesPerState = 2;  // the second sees where the first put the spotlight

void displayNothing() {}

// False if the window did not take the size in time.
bool resizeTo(int width, int height) {
    const auto sized = [width, height] {
        return glutGet(GLUT_WINDOW_WIDTH) == width && glutGet(GLUT_WINDOW_HEIGHT) == height;
    };
    if (!sized()) {
        glutReshapeWindow(width, height);
        if (!test::pumpUntil(sized, resizeLimit)) {
            return false;
        }
    }
    onReshape(width, height);
    return true;
}

// The toolkit's font record, as its library exports it.
struct ToolkitFont {
    char* name;
    int count;
    int height;
    const GLubyte** glyphs;
    float xorig, yorig;
};

// A glyph's box in window coordinates, rows from the bottom.
struct GlyphBox {
    int left, bottom, right, top;
};

std::vector<GlyphBox> drawnGlyphs;

}  // namespace

extern "C" {
extern ToolkitFont fgFontFixed8x13, fgFontFixed9x15, fgFontTimesRoman24;

// Stands in for the toolkit's: notes where each glyph lands, then draws it.
void glutBitmapCharacter(void* font, int character) {
    using Draw = void (*)(void*, int);
    static const Draw draw = reinterpret_cast<Draw>(dlsym(RTLD_NEXT, "glutBitmapCharacter"));
    const ToolkitFont* record = font == GLUT_BITMAP_8_BY_13          ? &fgFontFixed8x13
                                : font == GLUT_BITMAP_9_BY_15        ? &fgFontFixed9x15
                                : font == GLUT_BITMAP_TIMES_ROMAN_24 ? &fgFontTimesRoman24
                                                                     : nullptr;
    GLboolean valid = GL_FALSE;
    glGetBooleanv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
    if (record != nullptr && valid && character >= 1 && character < record->count) {
        GLfloat position[4];
        glGetFloatv(GL_CURRENT_RASTER_POSITION, position);
        const int width = record->glyphs[character][0];
        const int left = static_cast<int>(std::floor(position[0] - record->xorig));
        const int bottom = static_cast<int>(std::floor(position[1] - record->yorig));
        if (width > 0) {
            drawnGlyphs.push_back({left, bottom, left + width, bottom + record->height});
        }
    }
    draw(font, character);
}
}

namespace {

bool writeFrame(const std::string& path, int width, int height) {
    std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    std::fprintf(file, "P6\n%d %d\n255\n", width, height);
    // OpenGL's rows run from the bottom; the image's from the top.
    for (int row = height - 1; row >= 0; --row) {
        std::fwrite(&rgb[static_cast<std::size_t>(row) * width * 3], 1,
                    static_cast<std::size_t>(width) * 3, file);
    }
    return std::fclose(file) == 0;
}

bool writeGlyphs(const std::string& path, int height) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) {
        return false;
    }
    for (const GlyphBox& box : drawnGlyphs) {
        std::fprintf(file, "%d %d %d %d\n", box.left, height - box.top, box.right,
                     height - box.bottom);
    }
    return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
        return 2;
    }
    const std::string directory = argv[1];
    // The output directory is no toolkit option.
    int glutArgc = 1;
    openWindow(glutArgc, argv, {simulation.windowWidth, simulation.windowHeight},
               programWindowPosition, windowTitle);
    initGraphics();
    glutDisplayFunc(displayNothing);
    for (int i = 0; i < settleEvents; ++i) {
        glutMainLoopEvent();
    }
    onReshape(simulation.windowWidth, simulation.windowHeight);

    for (const parity::ParityState& entry : parity::parityStates()) {
        if (!resizeTo(entry.state.windowWidth, entry.state.windowHeight)) {
            std::fprintf(stderr, "the window did not take the size of %s\n", entry.name);
            return 1;
        }
        simulation = entry.state;
        for (int frame = 0; frame < framesPerState; ++frame) {
            drawnGlyphs.clear();
            drawFrame(simulation);
            glFinish();
            const std::string base = directory + "/" + entry.name;
            if (frame + 1 == framesPerState &&
                (!writeFrame(base + ".ppm", simulation.windowWidth, simulation.windowHeight) ||
                 !writeGlyphs(base + ".text", simulation.windowHeight))) {
                std::fprintf(stderr, "cannot write %s\n", entry.name);
                return 1;
            }
            glutSwapBuffers();
        }
    }
    return 0;
}
