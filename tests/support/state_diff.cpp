// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/state_diff.h"

#include <sstream>

namespace giraceu::test {

namespace {

class Differences {
  public:
    template <typename T>
    void field(const char* name, const T& expected, const T& actual) {
        // Exact comparison; NaN only equals NaN.
        const bool same = expected == actual || (expected != expected && actual != actual);
        if (!same) {
            out_ << name << ": expected " << expected << ", got " << actual << "\n";
        }
    }

    void vector(const char* name, const Vector3& expected, const Vector3& actual) {
        const std::string base = name;
        field((base + ".x").c_str(), expected.x, actual.x);
        field((base + ".y").c_str(), expected.y, actual.y);
        field((base + ".z").c_str(), expected.z, actual.z);
    }

    std::string text() const { return out_.str(); }

  private:
    std::ostringstream out_;
};

}  // namespace

std::string stateDifferences(const SimulationState& e, const SimulationState& a) {
    Differences d;
    d.field("spinAngle", e.spinAngle, a.spinAngle);
    d.field("moonAngle", e.moonAngle, a.moonAngle);
    d.field("orbitAngle", e.orbitAngle, a.orbitAngle);
    d.field("precessionAngle", e.precessionAngle, a.precessionAngle);
    d.field("spinHalfDegrees", e.spinHalfDegrees, a.spinHalfDegrees);
    d.field("speed", e.speed, a.speed);
    d.field("showOrbitOrb", e.showOrbitOrb, a.showOrbitOrb);
    d.field("showPrecessionOrb", e.showPrecessionOrb, a.showPrecessionOrb);
    d.field("showSun", e.showSun, a.showSun);
    d.field("showEarth", e.showEarth, a.showEarth);
    d.field("showMoon", e.showMoon, a.showMoon);
    d.field("showAxis", e.showAxis, a.showAxis);
    d.field("showMarker", e.showMarker, a.showMarker);
    d.field("orbitMotion", e.orbitMotion, a.orbitMotion);
    d.field("precessionMotion", e.precessionMotion, a.precessionMotion);
    d.field("wireDetail", e.wireDetail, a.wireDetail);
    d.field("introActive", e.introActive, a.introActive);
    d.field("helpActive", e.helpActive, a.helpActive);
    d.field("navigationActive", e.navigationActive, a.navigationActive);
    d.field("tickPending", e.tickPending, a.tickPending);
    d.vector("eye", e.eye, a.eye);
    d.vector("viewDir", e.viewDir, a.viewDir);
    d.field("viewDirStale", e.viewDirStale, a.viewDirStale);
    d.field("yaw", e.yaw, a.yaw);
    d.field("pitch", e.pitch, a.pitch);
    d.field("roll", e.roll, a.roll);
    d.field("yawRate", e.yawRate, a.yawRate);
    d.field("pitchRate", e.pitchRate, a.pitchRate);
    d.field("windowWidth", e.windowWidth, a.windowWidth);
    d.field("windowHeight", e.windowHeight, a.windowHeight);
    return d.text();
}

}  // namespace giraceu::test

// A field added to the record must be compared above too.
static_assert(sizeof(giraceu::SimulationState) == 192, "compare every field in stateDifferences");
