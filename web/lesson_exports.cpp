// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson's controls for the page: jumps of the clock to a day of the
// orb's turn, the two set views, and where the frame draws the bodies, so
// that the page can name them. Each control first shows the model, as H does
// from the help page, through the program's own key handling.
#include <GL/freeglut.h>
#include <emscripten.h>

#include <cmath>
#include <cstdio>

#include "app/callbacks.h"
#include "app/window.h"
#include "simulation/clock.h"
#include "simulation/landmarks.h"
#include "simulation/navigation.h"

namespace {

using giraceu::simulation;
using giraceu::SimulationState;

constexpr unsigned char helpKey = 'h';
// The introduction leads to the help page, and the help page to the model.
constexpr int mostPagesBeforeTheModel = 2;

enum View { sideView = 0, topView = 1 };

constexpr giraceu::Perspective framePerspective{giraceu::fieldOfViewDegrees, giraceu::nearPlane,
                                                giraceu::farPlane};

constexpr int labelsTextSize = 512;
char labelsText[labelsTextSize];

bool modelShown() { return simulation.introActive == 0 && simulation.helpActive == 0; }

void showModel() {
    for (int page = 0; page < mostPagesBeforeTheModel && !modelShown(); ++page) {
        giraceu::onKeyboard(helpKey, 0, 0);
    }
}

// The Sun and the large orb are lit by the light as the previous frame of the
// model placed it; a second frame shows them as the clock would have, even
// while the clock stands still. A timer armed from a timer waits for the next
// pass of the loop, after this one's frame.
void redisplay(int) { glutPostRedisplay(); }
void redisplayNextPass(int) { glutTimerFunc(0, redisplay, 0); }

void redisplayTwice() {
    glutPostRedisplay();
    glutTimerFunc(0, redisplayNextPass, 0);
}

double finite(double value) { return std::isfinite(value) ? value : 0.0; }

struct Label {
    double x;  // window pixels from the left
    double y;  // window pixels from the top
    int shown;
};

Label label(giraceu::Vector3 at, bool bodyShown) {
    const giraceu::WindowPoint p = giraceu::projectToWindow(simulation, framePerspective, at);
    const bool shown =
        bodyShown && p.inView && modelShown() && std::isfinite(p.x) && std::isfinite(p.y);
    return {finite(p.x), finite(p.y), shown ? 1 : 0};
}

}  // namespace

extern "C" {

// Moves the clock forward to the start of the next day at dayOfTurn (days
// modulo one turn of the orb), showing the model first.
EMSCRIPTEN_KEEPALIVE void giraceu_input_jump_to_day(int dayOfTurn) {
    showModel();
    giraceu::advanceToDayOfTurn(simulation, dayOfTurn);
    redisplayTwice();
}

// 0: the side view of the start; 1: the view from above. Others do nothing.
EMSCRIPTEN_KEEPALIVE void giraceu_input_set_view(int view) {
    if (view != sideView && view != topView) {
        return;
    }
    showModel();
    if (view == sideView) {
        giraceu::setSideView(simulation);
    } else {
        giraceu::setTopView(simulation);
    }
    redisplayTwice();
}

EMSCRIPTEN_KEEPALIVE void giraceu_input_show_model(void) {
    showModel();
    glutPostRedisplay();
}

// Where the Sun, the Earth, the Moon and the north end of the axis fall in
// the window, as JSON valid until the next call; each is shown only while
// the model is, its body (the axis for the north end) is, and it is in view.
EMSCRIPTEN_KEEPALIVE const char* giraceu_labels_json(void) {
    const SimulationState& s = simulation;
    const giraceu::Landmarks at = giraceu::landmarks(s);
    const Label sun = label(at.sun, s.showSun != 0);
    const Label earth = label(at.earth, s.showEarth != 0);
    const Label moon = label(at.moon, s.showMoon != 0);
    const Label north = label(at.north, s.showAxis != 0);
    const int written =
        std::snprintf(labelsText, sizeof labelsText,
                      "{\"sun\":[%.3f,%.3f,%d],\"earth\":[%.3f,%.3f,%d],\"moon\":[%.3f,%.3f,%d],"
                      "\"north\":[%.3f,%.3f,%d]}",
                      sun.x, sun.y, sun.shown, earth.x, earth.y, earth.shown, moon.x, moon.y,
                      moon.shown, north.x, north.y, north.shown);
    return written < 0 || written >= labelsTextSize ? "null" : labelsText;
}

}  // extern "C"
