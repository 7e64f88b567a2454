// SPDX-License-Identifier: GPL-3.0-or-later
// Every field of the state record once, by name, with its kind: how the
// page's JSON export writes it, or that the export leaves it out. The export
// (web/state_exports.cpp) and the tests' field-by-field comparison
// (tests/support/state_diff.cpp) are both derived from this list.
#pragma once

#include <tuple>

#include "simulation/simulation_state.h"

namespace giraceu {

// How the state's JSON writes a field. Its type says the rest: floats to 9
// significant digits, doubles and vectors to 17, ints whole.
enum class Exported {
    no,        // not exported (the page shown stands for the mode flags)
    asIs,      // the number as it is
    asFlag,    // 0 or 1, for a flag that may hold any value
    asString,  // a 64-bit count, as a string, so that it arrives exact
};

template <typename T>
struct StateField {
    const char* name;
    T SimulationState::*member;
    Exported exported;
};

template <typename T>
constexpr StateField<T> stateField(const char* name, T SimulationState::*member,
                                   Exported exported) {
    return {name, member, exported};
}

namespace state_field_list {

using S = SimulationState;
using E = Exported;

// In the record's order.
inline constexpr auto fields = std::make_tuple(
    stateField("spinAngle", &S::spinAngle, E::asIs),
    stateField("moonAngle", &S::moonAngle, E::asIs),
    stateField("orbitAngle", &S::orbitAngle, E::asIs),
    stateField("precessionAngle", &S::precessionAngle, E::asIs),
    stateField("spinHalfDegrees", &S::spinHalfDegrees, E::asString),
    stateField("speed", &S::speed, E::asIs),
    stateField("showOrbitOrb", &S::showOrbitOrb, E::asFlag),
    stateField("showPrecessionOrb", &S::showPrecessionOrb, E::asFlag),
    stateField("showSun", &S::showSun, E::asFlag),
    stateField("showEarth", &S::showEarth, E::asFlag),
    stateField("showMoon", &S::showMoon, E::asFlag),
    stateField("showAxis", &S::showAxis, E::asFlag),
    stateField("showMarker", &S::showMarker, E::asFlag),
    stateField("orbitMotion", &S::orbitMotion, E::asFlag),
    stateField("precessionMotion", &S::precessionMotion, E::asFlag),
    stateField("wireDetail", &S::wireDetail, E::asIs),
    stateField("introActive", &S::introActive, E::no),
    stateField("helpActive", &S::helpActive, E::no),
    stateField("navigationActive", &S::navigationActive, E::asIs),
    stateField("tickPending", &S::tickPending, E::asFlag), stateField("eye", &S::eye, E::asIs),
    stateField("viewDir", &S::viewDir, E::no), stateField("viewDirStale", &S::viewDirStale, E::no),
    stateField("yaw", &S::yaw, E::asIs), stateField("pitch", &S::pitch, E::asIs),
    stateField("roll", &S::roll, E::asIs), stateField("yawRate", &S::yawRate, E::no),
    stateField("pitchRate", &S::pitchRate, E::no),
    stateField("windowWidth", &S::windowWidth, E::asIs),
    stateField("windowHeight", &S::windowHeight, E::asIs));

}  // namespace state_field_list

inline constexpr const auto& stateFields = state_field_list::fields;

// Calls visit(field) for every field of the list, in its order.
template <typename Visit>
void forEachStateField(Visit&& visit) {
    std::apply([&visit](const auto&... field) { (visit(field), ...); }, stateFields);
}

// A field added to the record must be listed above too.
static_assert(sizeof(SimulationState) == 192, "list every field of SimulationState in stateFields");

}  // namespace giraceu
