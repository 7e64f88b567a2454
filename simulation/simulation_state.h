// SPDX-License-Identifier: GPL-3.0-or-later
// The one record of everything that changes while the model runs, and the
// model's fixed constants. Plain data: nothing here talks to OpenGL or GLUT.
#pragma once

#include <cstdint>

namespace giraceu {

// Lengths are scene units; the model is schematic (the Earth is larger than
// the Sun).
constexpr float sunRadius = 4.0f;           // scene units
constexpr float earthRadius = 6.0f;         // scene units; also the unit of the guides and steps
constexpr float moonRadius = 1.2f;          // scene units
constexpr float earthOrbitRadius = 100.0f;  // scene units, Sun to Earth
constexpr float moonOrbitRadius = 40.0f;    // scene units, Earth to Moon

constexpr double lunarPeriod = 29.5;  // days per Moon orbit

// The circle's ratio, for turning degrees into radians (x * pi / 180).
constexpr double pi = 3.14159265358979323846;

// The spin is counted in half degrees, the step of the speed, so that the
// count is exact however long the model runs.
constexpr std::int64_t halfDegreesPerDegree = 2;
constexpr std::int64_t degreesPerDay = 360;   // degrees of spin in one day
constexpr std::int64_t dailyOrbitStep = 1;    // degrees the orb and the precession turn per day
constexpr std::int64_t degreesPerTurn = 360;  // one whole turn of any body
// Degrees between the Earth's axis and the orbit's normal, as written; the
// frame turns by its float, and what is shown in words is computed from this.
constexpr double axialTiltDecimal = 23.7;
constexpr float axialTilt = static_cast<float>(axialTiltDecimal);  // degrees, as the frame draws it

constexpr float speedStep = 0.5f;     // degrees of spin per tick, added or removed by one key press
constexpr float initialSpeed = 1.0f;  // degrees of spin per tick
constexpr int minWireDetail = 1;
// The large orb has 16 x wireDetail slices and stacks; freeglut indexes a
// sphere with 16-bit integers, so past 256 x 256 it warns on every frame and
// draws garbage. 16 is the finest detail it draws correctly.
constexpr int maxWireDetail = 16;

constexpr int initialWindowWidth = 800;   // pixels
constexpr int initialWindowHeight = 600;  // pixels

struct Vector3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

constexpr Vector3 initialEye{0.0, 0.0, 320.0};     // scene units
constexpr Vector3 initialViewDir{0.0, 0.0, -1.0};  // unit vector

struct SimulationState {
    // Clock. The count of spin is the clock's truth; the four angles, in
    // degrees, are derived from it on every tick, reduced to one turn (the
    // spin to two, as the introduction's globes turn by half of it) so that
    // they stay exact as floats.
    float spinAngle = 0.0f;
    float moonAngle = 0.0f;
    float orbitAngle = 0.0f;
    float precessionAngle = 0.0f;
    std::int64_t spinHalfDegrees = 0;  // the Earth's spin since the reset, in half degrees
    float speed = initialSpeed;        // degrees of spin per tick

    // Display toggles: 0 off, anything else on.
    int showOrbitOrb = 1;
    int showPrecessionOrb = 1;
    int showSun = 1;
    int showEarth = 1;
    int showMoon = 1;
    int showAxis = 1;
    int showMarker = 1;
    int orbitMotion = 1;
    int precessionMotion = 1;

    std::int32_t wireDetail = minWireDetail;  // multiplier of the orbs' slices and stacks

    // Modes.
    int introActive = 1;
    int helpActive = 0;
    int navigationActive = 0;
    // A clock tick is armed with the toolkit and has not run yet. Keeps the
    // clock to a single chain of timers, however fast H is pressed.
    int tickPending = 0;

    // Camera: positions in scene units, angles in degrees.
    Vector3 eye = initialEye;
    Vector3 viewDir = initialViewDir;
    int viewDirStale = 0;
    double yaw = 0.0;
    double pitch = 0.0;
    double roll = 0.0;
    double yawRate = 0.0;    // degrees per tick
    double pitchRate = 0.0;  // degrees per tick

    std::int32_t windowWidth = initialWindowWidth;    // pixels
    std::int32_t windowHeight = initialWindowHeight;  // pixels
};

// Back to the state of a fresh model; leaves the introduction flag, the mouse
// rates, the window size and the pending tick alone.
void resetSimulation(SimulationState& state);

}  // namespace giraceu
