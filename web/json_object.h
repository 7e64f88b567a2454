// SPDX-License-Identifier: GPL-3.0-or-later
// One JSON object written into a fixed buffer, member by member, for the
// page's read-only exports (state_exports.cpp, lesson_exports.cpp); fields of
// the state record are written as the record's list says (state_fields.h).
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <type_traits>

#include "simulation/state_fields.h"

namespace giraceu {

// JSON has no NaN or infinity; none is reachable, but a reader must not choke.
inline double jsonNumber(double value) { return std::isfinite(value) ? value : 0.0; }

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
    void member(const char* name, const Vector3& v) {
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

}  // namespace giraceu
