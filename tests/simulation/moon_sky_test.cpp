// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon seen from the Earth's centre (its elongation, hour angle and
// latitude) and the month, held against the frame's own turns and against
// the running clock, with each of the orb's motion and the third motion on
// and off.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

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

Vector3 squareTo(Vector3 v, Vector3 axis) { return unit(minus(v, scaled(axis, dot(v, axis)))); }

// The frame's bodies and directions in the scene, turned forward as
// scene/frame.cpp draws them: the orb's turn, the step out to the Earth, the
// counter-turn; then the tilt and the spin for the Earth, and the Moon's turn
// and its step out for the Moon.
struct Scene {
    Vector3 earth, moon, axis, meridian;
};

Scene scene(const SimulationState& s) {
    const double orbit = s.orbitMotion != 0 ? s.orbitAngle : 0.0;
    const double counter = s.precessionMotion != 0 ? s.precessionAngle : 0.0;
    const auto fromEarth = [&](Vector3 v) { return aboutY(aboutY(v, -counter), orbit); };
    const auto fromAxis = [&](Vector3 v) { return fromEarth(aboutZ(v, axialTilt)); };
    Scene at;
    at.earth = aboutY({earthOrbitRadius, 0, 0}, orbit);
    at.moon = plus(at.earth, fromEarth(aboutY({0, 0, moonOrbitRadius}, s.moonAngle)));
    at.axis = fromAxis({0, 1, 0});
    const Vector3 marker = fromAxis(
        aboutY(aboutX(aboutX(aboutX({0, 0, 1}, markerLatitudeTurn), 180.0), 90.0), s.spinAngle));
    at.meridian = squareTo(marker, at.axis);
    return at;
}

// The Sun (at the scene's origin) and the Moon seen from the Earth's centre.
Vector3 sunSeen(const Scene& at) { return unit(scaled(at.earth, -1.0)); }
Vector3 moonSeen(const Scene& at) { return unit(minus(at.moon, at.earth)); }

// The turn from the Sun to the Moon about the orbit's north (+Y, the sense of
// every turn of the model), in [0, 360).
double elongationSeen(const Scene& at) {
    const Vector3 sun = sunSeen(at), moon = moonSeen(at);
    const double turn = degreesOf(std::atan2(cross(sun, moon).y, dot(sun, moon)));
    return turn < 0.0 ? turn + 360.0 : turn;
}

// The smallest difference between two angles, in degrees.
double apart(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

SimulationState onDay(std::int64_t day, double spin, double moon, int motions) {
    SimulationState state;
    resetSimulation(state);
    startDay(state, day);
    state.spinAngle = static_cast<float>(spin);
    state.moonAngle = static_cast<float>(moon);
    state.orbitMotion = motions & 1;              // F
    state.precessionMotion = (motions >> 1) & 1;  // G
    return state;
}

// States across the year, with each motion on and off, the Moon all round.
std::vector<SimulationState> states() {
    std::vector<SimulationState> all;
    for (const std::int64_t day : {0, 1, 37, 90, 135, 180, 271, 333}) {
        for (int motions = 0; motions < 4; ++motions) {
            for (int moon = 0; moon < 360; moon += 29) {
                all.push_back(onDay(day, (moon * 7) % 720, moon, motions));
            }
        }
    }
    return all;
}

TEST(MoonElongation, IsTheTurnFromTheSunToTheMoonSeenFromTheEarth) {
    for (const SimulationState& s : states()) {
        const double e = moonElongation(s);
        ASSERT_GE(e, 0.0);
        ASSERT_LT(e, 360.0);
        EXPECT_LT(apart(e, elongationSeen(scene(s))), 1e-9)
            << "day " << elapsedDays(s) << ", Moon " << s.moonAngle << ", motions " << s.orbitMotion
            << s.precessionMotion;
        // The orb's turn drops out: the Moon's turn less the counter-turn.
        EXPECT_LT(apart(e, s.moonAngle - drawnCounterTurn(s) + 90.0), 1e-9);
    }
}

TEST(MoonElongation, IsFirstQuarterAfterAResetAndGrowsEastward) {
    SimulationState s;
    resetSimulation(s);
    EXPECT_NEAR(moonElongation(s), 90.0, 1e-9);
    SimulationState later = s;
    later.moonAngle += 1.0f;
    EXPECT_NEAR(moonElongation(later), 91.0, 1e-5);
}

TEST(MoonElongation, IsNewMoonExactlyWhenTheFramesMoonLiesOnTheSunsSide) {
    for (const std::int64_t day : {0, 45, 90, 180, 270, 300}) {
        for (int motions = 0; motions < 4; ++motions) {
            // The Moon's turn that puts it on the line from the Earth to the
            // Sun, found by the oracle alone.
            SimulationState s = onDay(day, 0.0, 0.0, motions);
            const Vector3 off = moonSeen(scene(s)), sun = sunSeen(scene(s));
            const double turn = degreesOf(std::atan2(cross(off, sun).y, dot(off, sun)));
            s.moonAngle = static_cast<float>(turn < 0.0 ? turn + 360.0 : turn);
            ASSERT_NEAR(dot(moonSeen(scene(s)), sunSeen(scene(s))), 1.0, 1e-12);
            const double e = moonElongation(s);
            EXPECT_LT(apart(e, 0.0), 1e-5) << "day " << day << ", motions " << motions;
            // Full Moon half a turn later: the Moon straight away from the Sun.
            SimulationState full = s;
            full.moonAngle = static_cast<float>(std::fmod(s.moonAngle + 180.0, 360.0));
            ASSERT_NEAR(dot(moonSeen(scene(full)), sunSeen(scene(full))), -1.0, 1e-9);
            EXPECT_NEAR(moonElongation(full), 180.0, 1e-4);
        }
    }
}

TEST(MoonHourAngle, IsTheTurnFromTheMarkersHalfPlaneToTheMoonsAndGrowsWithTheSpin) {
    for (const SimulationState& s : states()) {
        const Scene at = scene(s);
        const double h = moonHourAngle(s);
        ASSERT_GT(h, -180.0);
        ASSERT_LE(h, 180.0);
        EXPECT_NEAR(std::cos(radians(h)), dot(squareTo(moonSeen(at), at.axis), at.meridian), 1e-9)
            << "spin " << s.spinAngle << ", Moon " << s.moonAngle;
        // Positive hour angles lie west of the meridian: the spin carries the
        // marker east (axis x meridian), away from a Moon it has passed.
        const Vector3 west = cross(at.meridian, at.axis);
        EXPECT_GE(std::sin(radians(h)) * dot(moonSeen(at), west), -1e-9);
        SimulationState later = s;
        later.spinAngle += 1.0f;
        EXPECT_NEAR(std::remainder(moonHourAngle(later) - h, 360.0), 1.0, 1e-9);
    }
}

TEST(MoonLatitude, IsTheMoonsHeightAboveTheEquatorsPlane) {
    for (const SimulationState& s : states()) {
        const Scene at = scene(s);
        const double latitude = moonLatitude(s);
        // The frame tilts by the float; the readings use the tilt as written.
        EXPECT_NEAR(latitude, degreesOf(std::asin(dot(moonSeen(at), at.axis))), 1e-5);
        EXPECT_LE(std::fabs(latitude), axialTiltDecimal + 1e-12);
    }
    // At its farthest north and south the latitude is the tilt as written,
    // not its float.
    EXPECT_NEAR(moonLatitude(onDay(0, 0.0, 270.0, 3)), 23.7, 1e-12);
    EXPECT_NEAR(moonLatitude(onDay(0, 0.0, 90.0, 3)), -23.7, 1e-12);
}

TEST(MoonSky, AtNewMoonTheMoonStandsWithTheSunAndAtFullMoonOppositeIt) {
    for (const std::int64_t day : {0, 45, 90, 180, 270}) {
        for (int motions = 0; motions < 4; ++motions) {
            SimulationState s = onDay(day, 100.0, 0.0, motions);
            s.moonAngle = static_cast<float>(std::fmod(drawnCounterTurn(s) - 90.0 + 360.0, 360.0));
            ASSERT_LT(apart(moonElongation(s), 0.0), 1e-5);
            const double sunLatitude = degreesOf(std::asin(dot(sunSeen(scene(s)), scene(s).axis)));
            EXPECT_LT(apart(moonHourAngle(s), hourAngle(s)), 1e-4);
            EXPECT_NEAR(moonLatitude(s), sunLatitude, 1e-4);
            s.moonAngle = static_cast<float>(std::fmod(s.moonAngle + 180.0, 360.0));
            EXPECT_LT(apart(moonHourAngle(s), hourAngle(s) + 180.0), 1e-4);
            EXPECT_NEAR(moonLatitude(s), -sunLatitude, 1e-4);
        }
    }
}

// The times of the full Moons over the first days, found by running the
// clock and watching the elongation pass 180 degrees.
std::vector<double> fullMoons(int motions, int days) {
    SimulationState s = onDay(0, 0.0, 0.0, motions);
    s.speed = 6.0f;  // degrees of spin per tick: 60 ticks a day
    std::vector<double> found;
    double before = moonElongation(s);
    while (elapsedDays(s) < days) {
        advanceClock(s);
        const double now = moonElongation(s);
        const double day = static_cast<double>(s.spinHalfDegrees) / (2.0 * degreesPerDay);
        // The counter-turn's daily step can take the Moon back over the line
        // just passed: a crossing counts once a month.
        if (before < 180.0 && now >= 180.0 && (found.empty() || day - found.back() > 20.0)) {
            found.push_back(day);
        }
        before = now;
    }
    return found;
}

TEST(MoonMonth, IsTheTimeFromOneFullMoonToTheNextWithTheMotionsAsTheyAre) {
    const struct {
        const char* name;
        int motions;  // F the orb's motion, G the third motion
        double month;
    } cases[] = {{"both motions on", 3, 32.1},
                 {"third motion off", 1, 29.5},
                 {"orb stopped", 2, 32.1},
                 {"both off", 0, 29.5}};
    for (const auto& c : cases) {
        const SimulationState s = onDay(0, 0.0, 0.0, c.motions);
        const double month = moonMonth(s);
        EXPECT_NEAR(month, c.month, 0.05) << c.name;
        const std::vector<double> full = fullMoons(c.motions, 200);
        ASSERT_GE(full.size(), 5u) << c.name;
        // Each full Moon falls within a tick (a sixtieth of a day) and the
        // counter-turn's daily degree (a twelfth of a day) of the steady month's.
        for (std::size_t k = 1; k < full.size(); ++k) {
            EXPECT_NEAR(full[k] - full[0], static_cast<double>(k) * month, 0.12)
                << c.name << ", month " << k;
        }
    }
}

TEST(MoonElongationAtDayStart, StepsByAWholeDayOfTheMonthFromDayToDay) {
    for (int motions = 0; motions < 4; ++motions) {
        for (const std::int64_t day : {0, 1, 29, 200, 359, 360, 1000}) {
            SimulationState s = onDay(day, 0.0, 0.0, motions);
            startDay(s, day);
            const double start = moonElongation(s);
            // Later in the day, the elongation at the day's start is the same.
            SimulationState later = s;
            later.speed = 250.0f;
            advanceClock(later);
            ASSERT_EQ(elapsedDays(later), day);
            EXPECT_LT(apart(moonElongationAtDayStart(later), start), 1e-9);
            for (const std::int64_t ahead : {1, 2, 7, 30, 361}) {
                SimulationState next = s;
                startDay(next, day + ahead);
                EXPECT_LT(apart(moonElongation(next),
                                start + static_cast<double>(ahead) * 360.0 / moonMonth(s)),
                          1e-3)
                    << "day " << day << " + " << ahead << ", motions " << motions;
            }
        }
    }
}

}  // namespace
}  // namespace giraceu
