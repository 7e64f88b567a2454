// SPDX-License-Identifier: GPL-3.0-or-later
// The Sun's hour angle at the Brazil marker's meridian, held against the
// frame's own turns: the Sun's half-plane, the horizon, the reference hours of
// the lesson's days, and noon with the third motion off.
#include <gtest/gtest.h>

#include <cmath>

#include "simulation/clock.h"
#include "simulation/landmarks.h"
#include "tests/support/turns.h"

namespace giraceu {
namespace {

using test::aboutX;
using test::aboutY;
using test::aboutZ;
using test::cross;
using test::degreesOf;
using test::dot;
using test::minus;
using test::pi;
using test::plus;
using test::radians;
using test::scaled;
using test::unit;

// The frame's directions in the scene: the axis's north end, the marker's
// meridian (square to the axis) and the Sun from the Earth's centre, turned
// forward as the frame draws them (scene/frame.cpp, scene/bodies.cpp).
struct Sky {
    Vector3 axis, meridian, sun;
};

Sky sky(const SimulationState& s) {
    const double orbit = s.orbitMotion != 0 ? s.orbitAngle : 0.0;
    const double counter = s.precessionMotion != 0 ? s.precessionAngle : 0.0;
    const auto toScene = [&](Vector3 v) {
        return aboutY(aboutY(aboutZ(v, axialTilt), -counter), orbit);
    };
    const Vector3 axis = toScene({0, 1, 0});
    // The marker: the cones' quarter and half turns, then its latitude turn.
    const Vector3 marker = toScene(
        aboutY(aboutX(aboutX(aboutX({0, 0, 1}, markerLatitudeTurn), 180.0), 90.0), s.spinAngle));
    const Vector3 meridian = unit(minus(marker, scaled(axis, dot(marker, axis))));
    const Vector3 earth = aboutY({earthOrbitRadius, 0, 0}, orbit);
    return {axis, meridian, unit(scaled(earth, -1.0))};
}

SimulationState onDay(std::int64_t day, double spin) {
    SimulationState state;
    resetSimulation(state);
    startDay(state, day);
    state.spinAngle = static_cast<float>(spin);
    return state;
}

// States across the year, with each motion on and off, at many spins.
std::vector<SimulationState> year() {
    std::vector<SimulationState> states;
    for (const std::int64_t day : {0, 1, 37, 90, 135, 180, 271, 333}) {
        for (int motions = 0; motions < 4; ++motions) {
            for (int spin = 0; spin < 720; spin += 23) {
                SimulationState s = onDay(day, spin);
                s.orbitMotion = motions & 1;
                s.precessionMotion = (motions >> 1) & 1;
                states.push_back(s);
            }
        }
    }
    return states;
}

TEST(HourAngle, IsTheTurnFromTheMarkersHalfPlaneToTheSunsAndGrowsWithTheSpin) {
    for (const SimulationState& s : year()) {
        const Sky at = sky(s);
        const double h = hourAngle(s);
        ASSERT_GT(h, -180.0);
        ASSERT_LE(h, 180.0);
        // The Sun's direction square to the axis, against the meridian's.
        const Vector3 sun = unit(minus(at.sun, scaled(at.axis, dot(at.sun, at.axis))));
        EXPECT_NEAR(std::cos(radians(h)), dot(sun, at.meridian), 1e-9)
            << "spin " << s.spinAngle << ", orb " << s.orbitAngle;
        // A degree of spin later the hour is a degree later.
        SimulationState later = s;
        later.spinAngle += 1.0f;
        const double step = std::remainder(hourAngle(later) - h, 360.0);
        EXPECT_NEAR(step, 1.0, 1e-9) << "spin " << s.spinAngle;
    }
}

TEST(HourAngle, IsZeroExactlyWhenTheMarkersHalfPlaneHoldsTheSun) {
    // Each state's noon, found by the oracle alone: the spin that turns the
    // meridian onto the Sun's side of the axis.
    for (const std::int64_t day : {0, 90, 180, 270, 45}) {
        SimulationState s = onDay(day, 0.0);
        const Sky at = sky(s);
        const Vector3 sun = unit(minus(at.sun, scaled(at.axis, dot(at.sun, at.axis))));
        const double side = dot(sun, at.meridian);
        // The meridian turns with the spin about the axis; find the turn that
        // lays it onto the Sun's direction.
        const Vector3 across{at.axis.y * at.meridian.z - at.axis.z * at.meridian.y,
                             at.axis.z * at.meridian.x - at.axis.x * at.meridian.z,
                             at.axis.x * at.meridian.y - at.axis.y * at.meridian.x};
        const double turn = std::atan2(dot(sun, across), side) * 180.0 / pi;
        s.spinAngle = static_cast<float>(turn < 0 ? turn + 360.0 : turn);
        const Sky noon = sky(s);
        const Vector3 noonSun = unit(minus(noon.sun, scaled(noon.axis, dot(noon.sun, noon.axis))));
        ASSERT_NEAR(dot(noonSun, noon.meridian), 1.0, 1e-12) << "day " << day;
        EXPECT_NEAR(hourAngle(s), 0.0, 1e-4) << "day " << day;  // a float spin's step
    }
}

TEST(HourAngle, PutsTheSunOnTheHorizonWhereTheFrameDoes) {
    // The point at latitude phi on the meridian is on the great circle square
    // to the Sun's direction exactly when sin phi sin d + cos phi cos d cos H
    // is 0 (d the Sun's latitude): the two agree at every hour.
    for (const SimulationState& s : year()) {
        const Sky at = sky(s);
        const double d = std::asin(dot(at.sun, at.axis));
        const double h = radians(hourAngle(s));
        for (const double latitude : {-30.0, -15.78, -10.0, 0.0, 2.8, 23.7, 60.0}) {
            const double phi = radians(latitude);
            const Vector3 point = {at.meridian.x * std::cos(phi) + at.axis.x * std::sin(phi),
                                   at.meridian.y * std::cos(phi) + at.axis.y * std::sin(phi),
                                   at.meridian.z * std::cos(phi) + at.axis.z * std::sin(phi)};
            EXPECT_NEAR(dot(point, at.sun),
                        std::sin(phi) * std::sin(d) + std::cos(phi) * std::cos(d) * std::cos(h),
                        1e-9)
                << "latitude " << latitude << ", spin " << s.spinAngle;
        }
    }
}

TEST(HourAngle, GivesTheLessonsHoursAtTheStartOfItsDays) {
    struct Case {
        const char* name;
        std::int64_t day;
        double hourAngle;  // degrees: (hour - 12) * 15
    };
    for (const Case c : {Case{"after R, June solstice: 06 h 00", 0, -90.0},
                         Case{"September equinox: 00 h 00", 90, 180.0},
                         Case{"December solstice: 18 h 00", 180, 90.0},
                         Case{"March equinox: 12 h 00", 270, 0.0}}) {
        const SimulationState s = onDay(c.day, 0.0);
        EXPECT_NEAR(std::remainder(hourAngle(s) - c.hourAngle, 360.0), 0.0, 1e-9) << c.name;
    }
    // The day is one turn against the stars: a day later the hour at the
    // day's start is about four minutes earlier.
    EXPECT_NEAR(hourAngle(onDay(1, 0.0)), -91.0, 0.1);
}

TEST(HourAngle, WithoutTheThirdMotionNoonComesAtTheSameSpinEveryDay) {
    for (const std::int64_t day : {0, 1, 45, 90, 180, 300}) {
        SimulationState s = onDay(day, 90.0);
        s.precessionMotion = 0;
        EXPECT_NEAR(hourAngle(s), 0.0, 1e-9) << "day " << day;
    }
}

TEST(DrawnCounterTurn, IsThePrecessionsAngleOnlyWhileTheThirdMotionIsOn) {
    const struct {
        std::int64_t day;
        int precessionMotion;
        double drawn;
    } cases[] = {{0, 1, 0.0},     {90, 1, 90.0}, {450, 1, 90.0},
                 {359, 1, 359.0}, {90, 0, 0.0},  {270, 0, 0.0}};
    for (const auto& c : cases) {
        SimulationState s = onDay(c.day, 0.0);
        s.precessionMotion = c.precessionMotion;
        EXPECT_EQ(drawnCounterTurn(s), c.drawn) << "day " << c.day;
    }
}

}  // namespace
}  // namespace giraceu
