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
    const Vector3 eye = rotateX(rotateY(relative, -state.yaw), -state.pitch);
    const double distance = -eye.z;
    const double halfHeight = frameHeight / 2.0;
    const double scale = halfHeight * focalScale() / distance;
    return {frameWidth / 2.0 + eye.x * scale, halfHeight - eye.y * scale, distance};
}

double pixelsPerUnit(double distance) { return frameHeight / 2.0 * focalScale() / distance; }

Pixel Frame::pixel(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(height_ - 1 - y) * width_ + x) * 3;
    return {rgb_[i], rgb_[i + 1], rgb_[i + 2]};
}

double Frame::distance(int x, int y) const {
    const double window = depth_[static_cast<std::size_t>(height_ - 1 - y) * width_ + x];
    const double ndc = 2.0 * window - 1.0;
    return 2.0 * farPlane * nearPlane / (farPlane + nearPlane - ndc * (farPlane - nearPlane));
}

bool Frame::isBackground(int x, int y) const { return near(pixel(x, y), backgroundPixel(), 3); }

Frame grabFrame() {
    Frame frame;
    frame.width_ = glutGet(GLUT_WINDOW_WIDTH);
    frame.height_ = glutGet(GLUT_WINDOW_HEIGHT);
    const auto count = static_cast<std::size_t>(frame.width_) * frame.height_;
    frame.rgb_.resize(count * 3);
    frame.depth_.resize(count);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, frame.width_, frame.height_, GL_RGB, GL_UNSIGNED_BYTE, frame.rgb_.data());
    glReadPixels(0, 0, frame.width_, frame.height_, GL_DEPTH_COMPONENT, GL_FLOAT,
                 frame.depth_.data());
    return frame;
}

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
    return total == 0 ? 0.0 : static_cast<double>(inRange) / total;
}

SimulationState modelState() {
    SimulationState state;
    state.introActive = 0;
    return state;
}

}  // namespace giraceu::test
