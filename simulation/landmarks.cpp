// SPDX-License-Identifier: GPL-3.0-or-later
#include "simulation/landmarks.h"

#include <cmath>

#include "simulation/clock.h"

namespace giraceu {

namespace {

double radians(double degrees) { return degrees * pi / 180.0; }

// Turns as glRotate does, by degrees about one axis.
Vector3 turnAboutX(Vector3 v, double degrees) {
    const double c = std::cos(radians(degrees));
    const double s = std::sin(radians(degrees));
    return {v.x, v.y * c - v.z * s, v.y * s + v.z * c};
}

Vector3 turnAboutY(Vector3 v, double degrees) {
    const double c = std::cos(radians(degrees));
    const double s = std::sin(radians(degrees));
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

Vector3 turnAboutZ(Vector3 v, double degrees) {
    const double c = std::cos(radians(degrees));
    const double s = std::sin(radians(degrees));
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

Vector3 plus(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

// The axis's cones point north after a quarter and then a half turn about X
// (bodies.cpp), and the marker stands a further markerLatitudeTurn from there.
constexpr double northFromConeTurn = 270.0;  // degrees about X

// The orb's turn as the frame draws it, 0 while the motion is off.
double orbitTurn(const SimulationState& s) { return s.orbitMotion != 0 ? s.orbitAngle : 0.0; }

}  // namespace

double drawnCounterTurn(const SimulationState& state) {
    return state.precessionMotion != 0 ? state.precessionAngle : 0.0;
}

Landmarks landmarks(const SimulationState& state) {
    const double orbit = orbitTurn(state);
    const double counter = drawnCounterTurn(state);
    // In the frame that the orb's turn carries and the counter-turn turns back.
    const auto fromEarth = [&](Vector3 offset) {
        const Vector3 local = plus({earthOrbitRadius, 0.0, 0.0}, turnAboutY(offset, -counter));
        return turnAboutY(local, orbit);
    };
    Landmarks marks;
    marks.earth = fromEarth({});
    // The spin turns about the axis itself, so the tip does not move with it.
    marks.north = fromEarth(turnAboutZ({0.0, axisHalfLength, 0.0}, axialTilt));
    marks.moon = fromEarth(turnAboutY({0.0, 0.0, moonOrbitRadius}, state.moonAngle));
    return marks;
}

namespace {

double degreesOf(double radiansValue) { return radiansValue * 180.0 / pi; }

constexpr double wholeTurn = static_cast<double>(degreesPerTurn);  // degrees

// The Sun's direction from the Earth's centre, in the frame that the
// counter-turn leaves (where the Earth's tilt and the Moon's turn are drawn).
Vector3 sunFromEarth(const SimulationState& state) {
    const double orbit = orbitTurn(state);
    const Vector3 earth = turnAboutY({earthOrbitRadius, 0.0, 0.0}, orbit);
    const Vector3 toSun{-earth.x, -earth.y, -earth.z};
    return turnAboutY(turnAboutY(toSun, -orbit), drawnCounterTurn(state));
}

// The Moon's direction from the Earth's centre, in the same frame.
Vector3 moonFromEarth(const SimulationState& state) {
    return turnAboutY({0.0, 0.0, moonOrbitRadius}, state.moonAngle);
}

// The hour angle of a direction given in the counter-turn's frame: turned
// back through the tilt and the spin into the spinning Earth's own frame (the
// axis along +Y), the angle about the axis from the marker's meridian to the
// direction's; the spin turns the direction the other way in this frame, so
// the angle grows with it. In (-180, 180].
double hourAngleOf(const SimulationState& state, Vector3 direction) {
    const Vector3 body = turnAboutY(turnAboutZ(direction, -axialTilt), -state.spinAngle);
    const Vector3 marker =
        turnAboutX({0.0, 0.0, 1.0}, northFromConeTurn + static_cast<double>(markerLatitudeTurn));
    const double across = marker.x * body.z - marker.z * body.x;
    const double along = marker.x * body.x + marker.z * body.z;
    const double degrees = degreesOf(std::atan2(across, along));
    return degrees <= -180.0 ? degrees + 360.0 : degrees;
}

// The turn about +Y (eastward) from one level direction to another, in [0, 360).
double eastwardTurn(Vector3 from, Vector3 to) {
    const double across = from.z * to.x - from.x * to.z;
    const double along = from.x * to.x + from.z * to.z;
    const double degrees = degreesOf(std::atan2(across, along));
    return degrees < 0.0 ? degrees + wholeTurn : degrees;
}

}  // namespace

double hourAngle(const SimulationState& state) { return hourAngleOf(state, sunFromEarth(state)); }

double moonElongation(const SimulationState& state) {
    const double turn = eastwardTurn(sunFromEarth(state), moonFromEarth(state));
    // A turn a hair short of a whole one rounds up to it.
    return turn >= wholeTurn ? 0.0 : turn;
}

double moonHourAngle(const SimulationState& state) {
    return hourAngleOf(state, moonFromEarth(state));
}

double moonLatitude(const SimulationState& state) {
    const Vector3 axis = turnAboutZ({0.0, 1.0, 0.0}, axialTiltDecimal);
    const Vector3 moon = moonFromEarth(state);
    const double along = (axis.x * moon.x + axis.y * moon.y + axis.z * moon.z) / moonOrbitRadius;
    return degreesOf(std::asin(along < -1.0 ? -1.0 : (along > 1.0 ? 1.0 : along)));
}

double moonElongationAtDayStart(const SimulationState& state) {
    SimulationState dayStart = state;
    startDay(dayStart, elapsedDays(state));
    return moonElongation(dayStart);
}

double moonMonth(const SimulationState& state) {
    // Degrees a day: the Moon turns one degree per lunarPeriod degrees of spin.
    const double moonRate = static_cast<double>(degreesPerDay) / lunarPeriod;
    const double counterRate =
        state.precessionMotion != 0 ? static_cast<double>(dailyOrbitStep) : 0.0;
    return wholeTurn / (moonRate - counterRate);
}

WindowPoint projectToWindow(const SimulationState& state, const Perspective& perspective,
                            Vector3 point) {
    const Vector3 offset{point.x - state.eye.x, point.y - state.eye.y, point.z - state.eye.z};
    const Vector3 eye =
        turnAboutX(turnAboutY(turnAboutZ(offset, -state.roll), -state.yaw), -state.pitch);
    WindowPoint window;
    const double depth = -eye.z;
    if (!(depth > 0.0) || state.windowWidth <= 0 || state.windowHeight <= 0) {
        return window;
    }
    const double aspect =
        static_cast<double>(state.windowWidth) / static_cast<double>(state.windowHeight);
    const double focal = 1.0 / std::tan(radians(perspective.fieldOfViewDegrees) / 2.0);
    const double ndcX = focal / aspect * eye.x / depth;
    const double ndcY = focal * eye.y / depth;
    window.x = (ndcX + 1.0) / 2.0 * state.windowWidth;
    window.y = (1.0 - ndcY) / 2.0 * state.windowHeight;
    window.inView = depth >= perspective.nearPlane && depth <= perspective.farPlane &&
                    std::fabs(ndcX) <= 1.0 && std::fabs(ndcY) <= 1.0;
    return window;
}

}  // namespace giraceu
