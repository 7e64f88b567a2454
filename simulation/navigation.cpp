// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/navigation.h"

#include <cmath>

namespace giraceu {

namespace {

// Turns pointer offsets into turning rates, rates into camera angles, and angles into the view
// vector along which the eye walks. Turning only marks the cached vector stale, and the moves
// recompute it before they use it, so code that changes yaw or pitch must set that flag or refresh
// the vector itself. The two fixed views replace eye and angles together and refresh the vector at
// once.
double radians(double degrees) { return degrees * pi / 180.0; }

constexpr double lookStraightDown = -90.0;  // degrees of pitch

void setPose(SimulationState& state, Vector3 eye, double pitch) {
    state.eye = eye;
    state.yaw = 0.0;
    state.pitch = pitch;
    state.roll = 0.0;
    state.navigationActive = 0;
    refreshViewDirection(state);
}

// The rate for a pointer coordinate; the offset is formed in 64 bits so that
// no coordinate the toolkit can pass overflows.
double turnRate(int position, std::int32_t size) {
    const long long offset = static_cast<long long>(position) - size / 2;
    // In a window 800 wide, x = 0 gives an offset of -400 and so a rate of +0.4 degrees per tick.
    return static_cast<double>(offset) * -1.0 / pixelsPerDegreePerTick;
}

}  // namespace

void refreshViewDirection(SimulationState& state) {
    const double c = std::cos(radians(state.pitch));
    // The added 90 degrees make yaw 0 look along -Z: at pitch 0 the vector is (0, 0, -1).
    state.viewDir.x = std::cos(radians(state.yaw + 90.0)) * c;
    state.viewDir.z = -std::sin(radians(state.yaw + 90.0)) * c;
    state.viewDir.y = std::sin(radians(state.pitch));
    state.viewDirStale = 0;
}

void moveAlongView(SimulationState& state, double d) {
    if (state.viewDirStale != 0) {
        refreshViewDirection(state);
    }
    state.eye.x += -d * state.viewDir.x;
    state.eye.y += -d * state.viewDir.y;
    state.eye.z += -d * state.viewDir.z;
}

void strafe(SimulationState& state, double d) {
    if (state.viewDirStale != 0) {
        refreshViewDirection(state);
    }
    state.eye.x += d;
}

void turnCamera(SimulationState& state) {
    state.pitch += state.pitchRate;
    state.yaw += state.yawRate;
    state.viewDirStale = 1;
}

void steerFromPointer(SimulationState& state, int x, int y) {
    if (state.windowWidth == 0 || state.windowHeight == 0) {
        return;
    }
    state.yawRate = turnRate(x, state.windowWidth);
    state.pitchRate = turnRate(y, state.windowHeight);
}

void setSideView(SimulationState& state) {
    // This writes viewDir too, so it must come before the exact vector is assigned.
    setPose(state, initialEye, 0.0);
    // Exactly the reset's vector, not its rounded recomputation.
    state.viewDir = initialViewDir;
}

void setTopView(SimulationState& state) {
    setPose(state, Vector3{0.0, topViewHeight, 0.0}, lookStraightDown);
}

}  // namespace giraceu
