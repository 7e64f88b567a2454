// SPDX-License-Identifier: GPL-3.0-or-later
// glRotate's turns and the vector sums the oracles need, written again for
// the tests so that an oracle of the frame's directions does not borrow the
// program's own.
#pragma once

#include <cmath>

#include "simulation/simulation_state.h"
#include "tests/support/angles.h"

namespace giraceu::test {

inline double radians(double degrees) { return degrees * pi / 180.0; }
inline double degreesOf(double r) { return r * 180.0 / pi; }

inline Vector3 aboutX(Vector3 v, double degrees) {
    const double c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
    return {v.x, v.y * c - v.z * s, v.y * s + v.z * c};
}
inline Vector3 aboutY(Vector3 v, double degrees) {
    const double c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}
inline Vector3 aboutZ(Vector3 v, double degrees) {
    const double c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
inline double dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vector3 cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline Vector3 plus(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vector3 minus(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vector3 scaled(Vector3 v, double k) { return {v.x * k, v.y * k, v.z * k}; }
inline Vector3 unit(Vector3 v) { return scaled(v, 1.0 / std::sqrt(dot(v, v))); }

}  // namespace giraceu::test
