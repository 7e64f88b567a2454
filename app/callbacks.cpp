// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/callbacks.h"

#include <GL/freeglut.h>

#include <cstdlib>

#include "app/keyboard_commands.h"
#include "app/window.h"
#include "scene/frame.h"
#include "simulation/clock.h"
#include "simulation/navigation.h"

namespace giraceu {

// GLUT events are turned into calls on the one shared state, and the model's functions decide what
// changes. The clock is a chain of one-shot timers: startClock arms the first tick, and a tick
// arms its successor only while advanceClock returns true. Once the chain has ended, a key whose
// effect asks for it starts it again through resumeClock.
SimulationState simulation;

namespace {

constexpr int timerValue = 1;  // passed to every tick, and not used by it

}  // namespace

void startClock() {
    // Marked before the timer is armed, so that leaving help before this tick has run does not
    // start a second chain.
    simulation.tickPending = 1;
    glutTimerFunc(tickDelayMs, onTimerTick, timerValue);
}

void resumeClock() { glutTimerFunc(resumeDelayMs, onTimerTick, timerValue); }

void onDisplay() {
    drawFrame(simulation);
    glutSwapBuffers();
}

void onReshape(int width, int height) {
    // A refused size must not reach applyProjection, which divides by the recorded height.
    if (recordWindowSize(simulation, width, height)) {
        applyProjection(simulation);
    }
}

void onKeyboard(unsigned char key, int, int) {
    const KeyEffect effect = handleKey(simulation, key);
    if (effect.quit) {
        std::exit(EXIT_SUCCESS);
    }
    if (effect.armTimer) {
        resumeClock();
    }
    glutPostRedisplay();
}

void onPassiveMotion(int x, int y) { steerFromPointer(simulation, x, y); }

void onTimerTick(int) {
    if (advanceClock(simulation)) {
        glutTimerFunc(tickDelayMs, onTimerTick, timerValue);
        glutPostRedisplay();
    }
}

}  // namespace giraceu
