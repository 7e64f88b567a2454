// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/gl/frame_probe.h"

#include <GL/freeglut.h>

#include <cmath>

#include "app/window.h"

namespace giraceu::test {

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr int frameWidth = 800;
constexpr int frameHeight = 600;

// The cotangent of half the view angle: the number of window half-heights one unit spans at
// distance 1. A 90 degree view would give 1.
double focalScale() { return 1.0 / std::tan(fieldOfViewDegrees / 2.0 * pi / 180.0); }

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
    // Undoes the camera's pose: yaw comes off before pitch, and swapping them can give another
    // point. The roll takes no part.
    const Vector3 eye = rotateX(rotateY(relative, -state.yaw), -state.pitch);
    // The eye looks along -z, so a point behind it gets a negative distance. A point straight
    // ahead lands at (400, 300).
    const double distance = -eye.z;
    const double halfHeight = frameHeight / 2.0;
    const double scale = halfHeight * focalScale() / distance;
    return {frameWidth / 2.0 + eye.x * scale, halfHeight - eye.y * scale, distance};
}

double pixelsPerUnit(double distance) { return frameHeight / 2.0 * focalScale() / distance; }

Frame renderSettled(const SimulationState& state) {
    renderFrame(state);
    renderFrame(state);
    return grabFrame();
}

double shareAtDistance(const Frame& frame, double x, double y, double radius, double nearest,
                       double farthest) {
    int inRange = 0;
    int total = 0;
    const int reach = static_cast<int>(std::ceil(radius));
    for (int py = static_cast<int>(y) - reach; py <= static_cast<int>(y) + reach; ++py) {
        for (int px = static_cast<int>(x) - reach; px <= static_cast<int>(x) + reach; ++px) {
            // Pixels are judged by their centres: with radius 1 at (400, 300), columns and rows
            // 399 and 400 are 0.71 away and count, while 401 is at least 1.5 away.
            if (!frame.inside(px, py) || std::hypot(px + 0.5 - x, py + 0.5 - y) > radius) {
                continue;
            }
            ++total;
            const double d = frame.distance(px, py);
            if (d >= nearest && d <= farthest) {
                ++inRange;
            }
        }
    }
    // A circle outside the frame, or too small to reach a pixel centre, counts no pixels and
    // yields 0.
    return total == 0 ? 0.0 : static_cast<double>(inRange) / total;
}

SimulationState modelState() {
    SimulationState state;
    state.introActive = 0;
    return state;
}

}  // namespace giraceu::test
