// SPDX-License-Identifier: GPL-3.0-or-later
// Where the frame draws the bodies and the north end of the axis, and where
// they fall in the window, so that names can be set beside them. The same
// turns as the frame's, in doubles; nothing here draws.
#pragma once

#include "simulation/simulation_state.h"

namespace giraceu {

// Length of each half of the Earth's axis, in scene units.
constexpr double axisHalfLength = 5.0 * earthRadius;
// The Brazil marker's turn about the Earth's X axis from the north end of the
// axis, in degrees: it puts the marker 10 degrees south of the equator.
constexpr float markerLatitudeTurn = -100.0f;

// Scene positions, in scene units.
struct Landmarks {
    Vector3 sun;
    Vector3 earth;
    Vector3 moon;
    Vector3 north;  // the tip of the axis's northern half
};

Landmarks landmarks(const SimulationState& state);

// The counter-turn as the frame draws it, in degrees: the precession's
// angle, 0 while the third motion is off.
double drawnCounterTurn(const SimulationState& state);

// The Sun's hour angle at the Brazil marker's meridian, in degrees in
// (-180, 180], from the frame's own turns (the orb's turn, the counter-turn as
// drawn, the tilt and the spin): 0 when the Sun's direction from the Earth's
// centre lies in the half-plane bounded by the axis that holds the marker,
// growing with the spin (positive to the west). 15 degrees are an hour of the
// model's solar time, noon at 0.
double hourAngle(const SimulationState& state);

// The Moon seen from the Earth's centre, from the frame's own turns (the
// counter-turn as drawn and the Moon's turn, in the plane of the Earth's
// orbit, outside the tilt; the orb's turn drops out). All in degrees.

// The Moon's elongation from the Sun in [0, 360): 0 at new Moon, 90 at first
// quarter, growing eastward, as the Moon's turn does. It is
// moonAngle - drawnCounterTurn + 90, so a reset leaves the first quarter.
double moonElongation(const SimulationState& state);

// The Moon's hour angle at the Brazil marker's meridian, in (-180, 180],
// measured as hourAngle measures the Sun's.
double moonHourAngle(const SimulationState& state);

// The Moon's latitude in the Earth's equatorial frame (its declination),
// computed with the tilt as written, axialTiltDecimal: at most the tilt
// either side, since the Moon's orbit lies in the plane of the Earth's.
double moonLatitude(const SimulationState& state);

// From one new Moon to the next, in model days, from the rates of the
// motions that move the elongation: the Moon's turn, less the counter-turn's
// daily step while the third motion is on. The orb's motion does not enter.
double moonMonth(const SimulationState& state);

// The Moon's elongation at the start of today, as the clock's jump to a day
// leaves it: from there each day's start steps on by a whole day of the
// month (360 / moonMonth degrees), since the counter-turn steps once a day.
double moonElongationAtDayStart(const SimulationState& state);

// The perspective the window is drawn with: vertical field in degrees and
// the clipping planes in scene units.
struct Perspective {
    double fieldOfViewDegrees;
    double nearPlane;
    double farPlane;
};

// A point in window pixels from the top-left corner, and whether it lies in
// the field of view, between the clipping planes.
struct WindowPoint {
    double x = 0.0;
    double y = 0.0;
    bool inView = false;
};

// Projects a scene point through the camera and the perspective onto the
// window of the recorded size.
WindowPoint projectToWindow(const SimulationState& state, const Perspective& perspective,
                            Vector3 point);

}  // namespace giraceu
