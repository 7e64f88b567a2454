// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/projection.h"

#include <cmath>

#include "tests/support/angles.h"

namespace giraceu::test {

namespace {

// The cotangent of half the vertical field, 1 / tan(20 degrees) or about 2.747: at that distance,
// a point one unit above the axis touches the top edge.
double focalScale() { return 1.0 / std::tan(oracleFieldOfViewDegrees / 2.0 * pi / 180.0); }

Vector3 rotateX(const Vector3& v, double degrees) {
    const double a = degrees * pi / 180.0;
    return {v.x, v.y * std::cos(a) - v.z * std::sin(a), v.y * std::sin(a) + v.z * std::cos(a)};
}

Vector3 rotateY(const Vector3& v, double degrees) {
    const double a = degrees * pi / 180.0;
    return {v.x * std::cos(a) + v.z * std::sin(a), v.y, -v.x * std::sin(a) + v.z * std::cos(a)};
}

}  // namespace

ScreenPoint project(const SimulationState& state, const Vector3& point) {
    const Vector3 relative{point.x - state.eye.x, point.y - state.eye.y, point.z - state.eye.z};
    // Undoes the camera's pose, yaw before pitch, which leaves the camera looking down -z. Roll is
    // not taken into account.
    const Vector3 eye = rotateX(rotateY(relative, -state.yaw), -state.pitch);
    const double distance = -eye.z;
    const double halfHeight = oracleWindowHeight / 2.0;
    // With the eye 320 units away, 300 * 2.747 / 320 gives about 2.58 pixels per unit. The
    // distance must not be zero, and is negative behind the eye.
    const double scale = halfHeight * focalScale() / distance;
    return {oracleWindowWidth / 2.0 + eye.x * scale, halfHeight - eye.y * scale, distance};
}

double pixelsPerUnit(double distance, int windowHeight) {
    return windowHeight / 2.0 * focalScale() / distance;
}

}  // namespace giraceu::test
