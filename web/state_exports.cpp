// SPDX-License-Identifier: GPL-3.0-or-later
// Read-only view of the running program's state for the page: one JSON
// object, written by the program itself so that the page never mirrors the
// record's layout or the program's mode logic.
#include <emscripten.h>

#include <cmath>
#include <cstdio>

#include "app/callbacks.h"
#include "simulation/clock.h"

namespace {

using giraceu::SimulationState;

// Large enough for every field at its longest, with room to spare.
constexpr int stateTextSize = 2048;
char stateText[stateTextSize];

const char* pageName(const SimulationState& s) {
    if (s.introActive != 0) {
        return "intro";
    }
    return s.helpActive != 0 ? "help" : "model";
}

// JSON has no NaN or infinity; none is reachable, but a reader must not choke.
double jsonNumber(double value) { return std::isfinite(value) ? value : 0.0; }

}  // namespace

extern "C" {

// The state as JSON, valid until the next call. Integers that may pass 2^53
// (the spin count) are written as strings, so they arrive exact.
EMSCRIPTEN_KEEPALIVE const char* giraceu_state_json(void) {
    const SimulationState& s = giraceu::simulation;
    const int written = std::snprintf(
        stateText, sizeof stateText,
        "{\"page\":\"%s\",\"day\":\"%lld\",\"spinHalfDegrees\":\"%lld\","
        "\"spinAngle\":%.9g,\"moonAngle\":%.9g,\"orbitAngle\":%.9g,\"precessionAngle\":%.9g,"
        "\"speed\":%.9g,"
        "\"showOrbitOrb\":%d,\"showPrecessionOrb\":%d,\"showSun\":%d,\"showEarth\":%d,"
        "\"showMoon\":%d,\"showAxis\":%d,\"showMarker\":%d,\"orbitMotion\":%d,"
        "\"precessionMotion\":%d,\"wireDetail\":%d,\"navigationActive\":%d,"
        "\"eye\":[%.17g,%.17g,%.17g],\"yaw\":%.17g,\"pitch\":%.17g,\"roll\":%.17g,"
        "\"windowWidth\":%d,\"windowHeight\":%d,\"tickPending\":%d,\"axialTilt\":%.9g}",
        pageName(s), static_cast<long long>(giraceu::elapsedDays(s)),
        static_cast<long long>(s.spinHalfDegrees), jsonNumber(s.spinAngle), jsonNumber(s.moonAngle),
        jsonNumber(s.orbitAngle), jsonNumber(s.precessionAngle), jsonNumber(s.speed),
        s.showOrbitOrb != 0, s.showPrecessionOrb != 0, s.showSun != 0, s.showEarth != 0,
        s.showMoon != 0, s.showAxis != 0, s.showMarker != 0, s.orbitMotion != 0,
        s.precessionMotion != 0, s.wireDetail, s.navigationActive, jsonNumber(s.eye.x),
        jsonNumber(s.eye.y), jsonNumber(s.eye.z), jsonNumber(s.yaw), jsonNumber(s.pitch),
        jsonNumber(s.roll), s.windowWidth, s.windowHeight, s.tickPending != 0,
        static_cast<double>(giraceu::axialTilt));
    if (written < 0 || written >= stateTextSize) {
        return "null";
    }
    return stateText;
}

}  // extern "C"
