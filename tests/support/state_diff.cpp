// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/state_diff.h"

#include <sstream>

#include "simulation/state_fields.h"

namespace giraceu::test {

namespace {

// Collects one line per differing field; no lines means the records are equal.
class Differences {
  public:
    template <typename T>
    void field(const char* name, const T& expected, const T& actual) {
        // Exact comparison; NaN only equals NaN.
        const bool same = expected == actual || (expected != expected && actual != actual);
        if (!same) {
            // Numbers print with the stream's default six digits, so floats that differ only
            // beyond those look alike here.
            out_ << name << ": expected " << expected << ", got " << actual << "\n";
        }
    }

    // Overload resolution prefers this non-template for vectors, so a difference names its axis,
    // such as eye.z.
    void field(const char* name, const Vector3& expected, const Vector3& actual) {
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
    // The member pointer picks the same field from both records; a field that forEachStateField
    // does not visit is not compared.
    forEachStateField(
        [&](const auto& field) { d.field(field.name, e.*field.member, a.*field.member); });
    return d.text();
}

}  // namespace giraceu::test
