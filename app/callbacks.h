// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's entry points: thin adapters from GLUT events to the model.
#pragma once

#include "simulation/simulation_state.h"

namespace giraceu {

// The one state record of the running program.
extern SimulationState simulation;

// The delay with which the clock re-arms itself, in milliseconds. freeglut
// runs every timer due at the start of a pass of its loop, one re-armed with
// 0 ms included; 1 ms is the least it cannot fire again in the same pass, so
// the clock steps once per drawn frame.
constexpr unsigned int tickDelayMs = 1;
// The delay of the tick that leaving help arms, in milliseconds.
constexpr unsigned int resumeDelayMs = 0;

void onDisplay();
void onReshape(int width, int height);
void onKeyboard(unsigned char key, int x, int y);
void onPassiveMotion(int x, int y);
void onTimerTick(int value);

// Arms the first tick of the clock.
void startClock();

// Arms the tick that starts the clock's chain again, as leaving help does.
void resumeClock();

}  // namespace giraceu
