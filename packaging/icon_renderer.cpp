// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's icon, the Earth on its tilted axis lit by the Sun, with
// the scene's own drawers, and writes it as a PAM image with transparency.
// Usage: giraceu_icon OUTPUT.pam (on an X display; scripts/icons.sh runs it).
#include <GL/freeglut.h>
#include <GL/glu.h>

#include <array>
#include <cstdio>
#include <vector>

#include "app/window.h"
#include "app/window_opening.h"
#include "scene/bodies.h"
#include "scene/lighting.h"
#include "simulation/simulation_state.h"

namespace {

using namespace giraceu;

constexpr int iconSize = 512;  // pixels; the PNG sizes are scaled down from it

// The camera looks at the Earth's centre from this far, in scene units, and
// this many degrees round from the night side towards the Sun, so that most
// of the disc is in daylight.
constexpr double viewDistance = 42.0;
constexpr float viewTurnTowardsSun = 50.0f;  // degrees about the vertical
constexpr float viewElevation = 12.0f;       // degrees above the orbit plane
// The icon shows the Earth and the near part of its axis.
constexpr double iconFieldOfView = 30.0;  // degrees, vertical
constexpr double iconNear = 1.0;          // scene units
constexpr double iconFar = 400.0;         // scene units
// The spin that turns the surface marker towards the viewer.
constexpr float iconSpin = 120.0f;  // degrees

// The two backgrounds against which the frame is drawn: a pixel that is the
// same on both belongs to the drawing, the others are transparent.
constexpr std::array<GLclampf, 3> darkBackground{0.0f, 0.0f, 0.0f};
constexpr std::array<GLclampf, 3> lightBackground{1.0f, 1.0f, 1.0f};

constexpr int rgbChannels = 3;
constexpr unsigned char opaque = 255;
constexpr unsigned char transparent = 0;

bool windowShown = false;

// The command line, once the toolkit has taken its own options: the output alone.
bool namesTheOutput(int argc, char**) { return argc == 2; }

void onIconDisplay() { windowShown = true; }

// The Earth as the model draws it at the start of a year: the Sun's spotlight
// one orbit radius towards -X, the axis tilted towards the Sun.
void drawIcon(const std::array<GLclampf, 3>& background) {
    glClearColor(background[0], background[1], background[2], 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    setFrameLighting();

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(iconFieldOfView, 1.0, iconNear, iconFar);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslated(0.0, 0.0, -viewDistance);
    glRotatef(viewElevation, 1.0f, 0.0f, 0.0f);
    glRotatef(viewTurnTowardsSun, 0.0f, 1.0f, 0.0f);

    glPushMatrix();
    {
        glTranslatef(-earthOrbitRadius, 0.0f, 0.0f);
        placeSunSpotlight();
    }
    glPopMatrix();
    glRotatef(axialTilt, 0.0f, 0.0f, 1.0f);
    glRotatef(iconSpin, 0.0f, 1.0f, 0.0f);
    drawEarth();
    drawAxis(true);
    glFinish();
}

std::vector<unsigned char> readFrame() {
    std::vector<unsigned char> rgb(static_cast<std::size_t>(iconSize) * iconSize * rgbChannels);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, iconSize, iconSize, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return rgb;
}

bool writePam(const char* path, const std::vector<unsigned char>& onDark,
              const std::vector<unsigned char>& onLight) {
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
        return false;
    }
    std::fprintf(file, "P7\nWIDTH %d\nHEIGHT %d\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n",
                 iconSize, iconSize);
    // OpenGL's rows run bottom to top, the image's top to bottom.
    for (int row = iconSize - 1; row >= 0; --row) {
        for (int column = 0; column < iconSize; ++column) {
            const std::size_t at =
                (static_cast<std::size_t>(row) * iconSize + column) * rgbChannels;
            const bool drawn = onDark[at] == onLight[at] && onDark[at + 1] == onLight[at + 1] &&
                               onDark[at + 2] == onLight[at + 2];
            const unsigned char pixel[] = {
                drawn ? onDark[at] : transparent, drawn ? onDark[at + 1] : transparent,
                drawn ? onDark[at + 2] : transparent, drawn ? opaque : transparent};
            std::fwrite(pixel, 1, sizeof pixel, file);
        }
    }
    return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    ToolkitStart start;
    start.acceptArguments = namesTheOutput;
    // No position: the window manager places the icon's window.
    if (!openWindow(argc, argv, {iconSize, iconSize}, std::nullopt, windowTitle, start)) {
        std::fprintf(stderr, "usage: giraceu_icon OUTPUT.pam\n");
        return 2;
    }
    glutDisplayFunc(onIconDisplay);
    while (!windowShown) {
        glutMainLoopEvent();
    }
    initGraphics();
    glViewport(0, 0, iconSize, iconSize);

    drawIcon(darkBackground);
    const std::vector<unsigned char> onDark = readFrame();
    drawIcon(lightBackground);
    const std::vector<unsigned char> onLight = readFrame();
    return writePam(argv[1], onDark, onLight) ? 0 : 1;
}
