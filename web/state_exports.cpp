// SPDX-License-Identifier: GPL-3.0-or-later
// Read-only view of the running program's state for the page: one JSON
// object, written by the program itself from the list of the record's fields
// (simulation/state_fields.h), with the fields derived from them (the page
// shown, the day, the tilt, the Sun's hour angle), so that the page never
// mirrors the record's layout or the program's mode logic.
#include <emscripten.h>

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <type_traits>

#include "app/callbacks.h"
#include "simulation/clock.h"
#include "simulation/landmarks.h"
#include "simulation/state_fields.h"

namespace {

using giraceu::Exported;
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

// One JSON object written into a fixed buffer; fits() says whether it all went in.
class JsonObject {
  public:
    JsonObject(char* text, int size) : text_(text), size_(size) { append("%s", "{"); }

    template <typename... Values>
    void member(const char* name, const char* format, Values... values) {
        append(used_ == 1 ? "\"%s\":" : ",\"%s\":", name);
        append(format, values...);
    }

    void member(const char* name, float value) {
        member(name, "%.9g", jsonNumber(static_cast<double>(value)));
    }
    void member(const char* name, double value) { member(name, "%.17g", jsonNumber(value)); }
    void member(const char* name, int value) { member(name, "%d", value); }
    void member(const char* name, const giraceu::Vector3& v) {
        member(name, "[%.17g,%.17g,%.17g]", jsonNumber(v.x), jsonNumber(v.y), jsonNumber(v.z));
    }

    template <typename T>
    void field(const char* name, const T& value, Exported exported) {
        if constexpr (std::is_same_v<T, std::int64_t>) {
            if (exported == Exported::asString) {
                member(name, "\"%lld\"", static_cast<long long>(value));
            }
        } else if constexpr (std::is_same_v<T, int>) {
            if (exported == Exported::asFlag) {
                member(name, value != 0 ? 1 : 0);
            } else if (exported == Exported::asIs) {
                member(name, value);
            }
        } else if (exported == Exported::asIs) {
            member(name, value);
        }
    }

    bool close() {
        append("%s", "}");
        return fits();
    }

  private:
    bool fits() const { return used_ >= 0 && used_ < size_; }

    template <typename... Values>
    void append(const char* format, Values... values) {
        if (!fits()) {
            return;
        }
        const int written = std::snprintf(text_ + used_, size_ - used_, format, values...);
        used_ = written < 0 ? -1 : used_ + written;
    }

    char* text_;
    int size_;
    int used_ = 0;
};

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
    return json.close() ? stateText : "null";
}

}  // extern "C"
