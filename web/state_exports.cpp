// SPDX-License-Identifier: GPL-3.0-or-later
// Read-only view of the running program's state for the page: one JSON
// object, written by the program itself from the list of the record's fields
// (simulation/state_fields.h), with the fields derived from them (the page
// shown, the day, the tilt, the Sun's hour angle, the counter-turn as drawn,
// the day within the orb's turn, the Moon seen from the Earth), so that the
// page never mirrors the record's layout or the program's mode logic.
#include <emscripten.h>

#include <cstdint>

#include "app/callbacks.h"
#include "simulation/clock.h"
#include "simulation/landmarks.h"
#include "simulation/state_fields.h"
#include "web/json_object.h"

namespace {

using giraceu::JsonObject;
using giraceu::SimulationState;

// Large enough for every field at its longest, with room to spare.
constexpr int stateTextSize = 4096;
char stateText[stateTextSize];

const char* pageName(const SimulationState& s) {
    if (s.introActive != 0) {
        return "intro";
    }
    return s.helpActive != 0 ? "help" : "model";
}

}  // namespace

extern "C" {

// The state as JSON, valid until the next call. Integers that may pass 2^53
// (the spin count, the day) are written as strings, so they arrive exact.
EMSCRIPTEN_KEEPALIVE const char* giraceu_state_json(void) {
    const SimulationState& s = giraceu::simulation;
    JsonObject json(stateText, stateTextSize);
    json.member("page", "\"%s\"", pageName(s));
    json.member("day", "\"%lld\"", static_cast<long long>(giraceu::elapsedDays(s)));
    giraceu::forEachStateField(
        [&](const auto& field) { json.field(field.name, s.*field.member, field.exported); });
    json.member("axialTilt", giraceu::axialTilt);
    // Degrees, positive to the west, in (-180, 180]: the Sun at the marker's meridian.
    json.member("hourAngle", giraceu::hourAngle(s));
    // Degrees: the counter-turn as the frame draws it, 0 while the third
    // motion is off; and today's place in the orb's turn, with the turn's
    // length in days. The page restates neither rule.
    json.member("counterTurn", giraceu::drawnCounterTurn(s));
    // Degrees: the Moon seen from the Earth's centre, its elongation from
    // the Sun in [0, 360) (0 at new Moon, growing eastward), its hour angle at
    // the marker's meridian as the Sun's, and its latitude (declination); and
    // model days from one new Moon to the next with the motions as they are.
    json.member("moonElongation", giraceu::moonElongation(s));
    json.member("moonHourAngle", giraceu::moonHourAngle(s));
    json.member("moonLatitude", giraceu::moonLatitude(s));
    json.member("moonMonth", giraceu::moonMonth(s));
    json.member("moonDayStartElongation", giraceu::moonElongationAtDayStart(s));
    // Scene units: the bodies' sizes and distances the frame draws, from
    // which the page works out how the model's Moon and Sun look from the Earth.
    json.member("sunRadius", giraceu::sunRadius);
    json.member("earthRadius", giraceu::earthRadius);
    json.member("moonRadius", giraceu::moonRadius);
    json.member("earthOrbitRadius", giraceu::earthOrbitRadius);
    json.member("moonOrbitRadius", giraceu::moonOrbitRadius);
    json.member("dayOfTurn", static_cast<int>(giraceu::dayOfOrbitTurn(s)));
    json.member("daysPerTurn", static_cast<int>(giraceu::daysPerOrbitTurn));
    return json.close() ? stateText : "null";
}

}  // extern "C"
