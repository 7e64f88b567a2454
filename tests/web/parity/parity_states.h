// SPDX-License-Identifier: GPL-3.0-or-later
// The states that the desktop and the web editions must draw alike, in the
// order both draw them: each side composes every state's frame twice in one
// process, so the lights that persist from frame to frame match too.
#pragma once

#include <vector>

#include "simulation/clock.h"
#include "simulation/simulation_state.h"

namespace giraceu::parity {

struct ParityState {
    const char* name;  // also the name of its image files
    SimulationState state;
};

// The model in mid-year: 180 days and a fraction run, every toggle on.
inline SimulationState midYear() {
    SimulationState s;
    s.introActive = 0;
    // A tick at speed 0 derives every angle from the count, as the clock does.
    s.spinHalfDegrees = (180 * degreesPerDay + 77) * halfDegreesPerDegree;
    s.speed = 0.0f;
    advanceClock(s);
    s.speed = initialSpeed;
    s.tickPending = 0;
    return s;
}

inline std::vector<ParityState> parityStates() {
    std::vector<ParityState> states;
    SimulationState intro;
    states.push_back({"intro_start", intro});
    intro.spinAngle = 137.0f;
    states.push_back({"intro_spun", intro});

    SimulationState help;
    help.introActive = 0;
    help.helpActive = 1;
    states.push_back({"help", help});

    SimulationState reset;
    reset.introActive = 0;
    states.push_back({"model_reset", reset});

    states.push_back({"model_mid_year", midYear()});
    SimulationState precessionOff = midYear();
    precessionOff.precessionMotion = 0;
    states.push_back({"model_precession_off", precessionOff});
    SimulationState orbitOff = midYear();
    orbitOff.orbitMotion = 0;
    states.push_back({"model_orbit_off", orbitOff});
    SimulationState fine = midYear();
    fine.wireDetail = maxWireDetail;
    states.push_back({"model_wire_detail_16", fine});

    // Flown up and back, pitched down onto the orbit's plane.
    SimulationState above = midYear();
    above.eye = {40.0, 330.0, 190.0};
    above.pitch = -55.0;
    above.yaw = 10.0;
    states.push_back({"model_from_above", above});

    // Between the Sun and the Earth, looking at its lit face, which hides the
    // part of the status line behind it.
    SimulationState near = reset;
    near.spinAngle = 40.0f;
    near.moonAngle = near.spinAngle / 29.5f;
    near.eye = {60.0, -12.0, 18.0};
    near.yaw = -90.0;
    states.push_back({"model_near_the_earth", near});

    SimulationState wide = midYear();
    wide.windowWidth = 1000;
    wide.windowHeight = 500;
    states.push_back({"model_reshaped_1000x500", wide});
    return states;
}

}  // namespace giraceu::parity
