// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson's commands for the page (app/lesson_commands.h), as thin
// adapters: each calls the program's command, then arms the clock and posts
// the redisplays its effect asks for; and where the frame draws the bodies,
// as JSON, so that the page can name them.
#include <GL/freeglut.h>
#include <emscripten.h>

#include "app/callbacks.h"
#include "app/lesson_commands.h"
#include "web/json_object.h"

namespace {

using giraceu::LessonEffect;
using giraceu::simulation;

constexpr int labelsTextSize = 512;
char labelsText[labelsTextSize];

// A timer armed from a timer waits for the next pass of the loop, after this
// one's frame.
void redisplay(int) { glutPostRedisplay(); }
void redisplayNextPass(int) { glutTimerFunc(0, redisplay, 0); }

void applyEffect(const LessonEffect& effect) {
    if (effect.armTimer) {
        giraceu::resumeClock();
    }
    if (effect.redisplay) {
        glutPostRedisplay();
    }
    if (effect.redrawNextPass) {
        glutTimerFunc(0, redisplayNextPass, 0);
    }
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void giraceu_input_jump_to_day(int dayOfTurn) {
    applyEffect(giraceu::jumpToDay(simulation, dayOfTurn));
}

// 0: the side view of the start; 1: the view from above. Others do nothing.
EMSCRIPTEN_KEEPALIVE void giraceu_input_set_view(int view) {
    applyEffect(giraceu::setView(simulation, view));
}

EMSCRIPTEN_KEEPALIVE void giraceu_input_show_model(void) {
    applyEffect(giraceu::showModel(simulation));
}

// Where the Sun, the Earth, the Moon and the north end of the axis fall in
// the window, as JSON valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* giraceu_labels_json(void) {
    const giraceu::BodyLabels at = giraceu::bodyLabels(simulation);
    giraceu::JsonObject json(labelsText, labelsTextSize);
    for (const giraceu::BodyLabelField& field : giraceu::bodyLabelFields) {
        const giraceu::BodyLabel& label = at.*field.member;
        // Window pixels to a thousandth, and whether the name is shown.
        json.member(field.name, "[%.3f,%.3f,%d]", label.x, label.y, label.shown ? 1 : 0);
    }
    return json.close() ? labelsText : "null";
}

}  // extern "C"
