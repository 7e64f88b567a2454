// SPDX-License-Identifier: GPL-3.0-or-later
// Long seeded streams of hostile events through the real callbacks: every key
// code, pointer positions far outside the window, degenerate and huge
// reshapes, clock ticks, and frames of every page drawn in the real window.
// The state and the GL state must stay sane after every single event.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <deque>
#include <random>
#include <sstream>

#include "app/callbacks.h"
#include "app/keyboard_commands.h"
#include "scene/frame.h"
#include "tests/support/gl_window.h"

namespace {

// The toolkit's timer list, replaced for this binary so that the feed decides
// when a tick fires and can count the ticks that are armed.
struct ArmedTimer {
    void (*callback)(int);
    int value;
};
std::deque<ArmedTimer> armedTimers;

}  // namespace

extern "C" void glutTimerFunc(unsigned int, void (*callback)(int), int value) {
    armedTimers.push_back({callback, value});
}

namespace giraceu {
namespace {

constexpr int eventsPerSeed = 200000;
// Frames cost far more than events; one in this many events is a frame.
constexpr int eventsPerFrame = 250;
constexpr int maxBurst = 100;  // presses of one held key

bool finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// What is wrong with the state, or nothing.
std::string fault(const SimulationState& s) {
    std::ostringstream out;
    if (!(s.speed >= 0.0f) || std::fmod(s.speed, speedStep) != 0.0f) {
        out << "speed " << s.speed << "; ";
    }
    if (s.wireDetail < minWireDetail || s.wireDetail > maxWireDetail) {
        out << "wireDetail " << s.wireDetail << "; ";
    }
    if (!std::isfinite(s.spinAngle) || !std::isfinite(s.moonAngle) ||
        !std::isfinite(s.orbitAngle) || !std::isfinite(s.precessionAngle)) {
        out << "clock angle not finite; ";
    }
    // The count only grows from a reset, and every angle stays within the
    // turn it is reduced to.
    if (s.spinHalfDegrees < 0 || !(s.spinAngle >= 0.0f && s.spinAngle < 720.0f) ||
        !(s.moonAngle >= 0.0f && s.moonAngle < 360.0f) ||
        !(s.orbitAngle >= 0.0f && s.orbitAngle < 360.0f) || s.precessionAngle != s.orbitAngle) {
        out << "clock " << s.spinHalfDegrees << " half degrees, angles " << s.spinAngle << ", "
            << s.moonAngle << ", " << s.orbitAngle << ", " << s.precessionAngle << "; ";
    }
    if (!finite(s.eye) || !finite(s.viewDir) || !std::isfinite(s.yaw) || !std::isfinite(s.pitch) ||
        !std::isfinite(s.roll) || !std::isfinite(s.yawRate) || !std::isfinite(s.pitchRate)) {
        out << "camera value not finite; ";
    }
    if (armedTimers.size() > 1) {
        out << armedTimers.size() << " ticks armed; ";
    }
    if (s.tickPending != static_cast<int>(armedTimers.size())) {
        out << "tickPending " << s.tickPending << " with " << armedTimers.size() << " armed; ";
    }
    return out.str();
}

std::string glFault(GLint startDepth) {
    std::ostringstream out;
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    if (depth != startDepth) {
        out << "modelview depth " << depth << "; ";
    }
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        out << "GL error " << error << "; ";
    }
    const std::string warnings = test::takeToolkitWarnings();
    if (!warnings.empty()) {
        out << "toolkit: " << warnings;
    }
    return out.str();
}

class Feed {
  public:
    explicit Feed(unsigned int seed) : random_(seed) {}

    // One pointer coordinate: inside a window, far before it or far beyond.
    int coordinate() {
        switch (pick(6)) {
            case 0:
                return pick(801);
            case 1:
                return -1 - pick(1000000);
            case 2:
                return 10000 + pick(10000000);
            case 3:
                return INT_MIN;
            case 4:
                return INT_MAX;
            default:
                return pick(20001) - 10000;
        }
    }

    // A window size as the toolkit may report it: 0, ordinary or huge.
    int size() {
        switch (pick(4)) {
            case 0:
                return 0;
            case 1:
                return 1 + pick(2000);
            case 2:
                return 100000 + pick(10000000);
            default:
                return INT_MAX;
        }
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  private:
    std::mt19937 random_;
};

void drawPage(const SimulationState& state) {
    drawFrame(state);
    glutSwapBuffers();
}

class Hostile : public testing::TestWithParam<unsigned int> {};

TEST_P(Hostile, EventsKeepTheStateAndTheGlStateSane) {
    test::resetWindow();
    armedTimers.clear();
    simulation = SimulationState{};
    startClock();
    GLint startDepth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &startDepth);
    ASSERT_EQ(glFault(startDepth), "");

    Feed feed(GetParam());
    int frames = 0;
    unsigned char burstKey = 0;
    int burstLeft = 0;
    for (int step = 0; step < eventsPerSeed; ++step) {
        std::ostringstream event;
        const int kind = burstLeft > 0 ? 0 : feed.pick(100);
        if (kind < 45) {
            // Held keys repeat: bursts drive the counters to their limits,
            // which single random keys, undone by R, would rarely reach.
            if (burstLeft == 0 && feed.pick(4) == 0) {
                burstKey = static_cast<unsigned char>(feed.pick(256));
                burstLeft = 2 + feed.pick(maxBurst);
            }
            const auto key = burstLeft > 0 ? burstKey : static_cast<unsigned char>(feed.pick(256));
            burstLeft = std::max(burstLeft - 1, 0);
            event << "key " << static_cast<int>(key);
            if (key == escapeKey) {
                // The callback would end the test process; the command alone
                // asks for exactly that and changes nothing.
                SimulationState copy = simulation;
                const KeyEffect effect = handleKey(copy, key);
                ASSERT_TRUE(effect.quit);
                ASSERT_FALSE(effect.armTimer);
                ASSERT_EQ(copy.introActive, simulation.introActive);
                ASSERT_EQ(copy.speed, simulation.speed);
            } else {
                onKeyboard(key, feed.coordinate(), feed.coordinate());
            }
        } else if (kind < 65) {
            const int x = feed.coordinate(), y = feed.coordinate();
            event << "pointer " << x << ", " << y;
            onPassiveMotion(x, y);
        } else if (kind < 68) {
            int width = feed.size(), height = feed.size();
            if (feed.pick(3) == 0) {
                (feed.pick(2) == 0 ? width : height) = 0;
            }
            event << "reshape " << width << " x " << height;
            onReshape(width, height);
        } else if (kind < 99) {
            event << "tick";
            if (!armedTimers.empty()) {
                const ArmedTimer timer = armedTimers.front();
                armedTimers.pop_front();
                timer.callback(timer.value);
            }
        } else if (feed.pick(20) == 0) {
            event << "back to the introduction";
            simulation.introActive = 1;
        }
        ASSERT_EQ(fault(simulation), "")
            << "seed " << GetParam() << ", step " << step << ", after " << event.str();

        if (step % eventsPerFrame == 0) {
            // The page the state shows, and the two others drawn from it.
            SimulationState page = simulation;
            switch (frames++ % 3) {
                case 0:
                    onDisplay();
                    break;
                case 1:
                    page.introActive = 1;
                    drawPage(page);
                    break;
                default:
                    page.introActive = 0;
                    page.helpActive = 1;
                    drawPage(page);
                    break;
            }
            ASSERT_EQ(glFault(startDepth), "")
                << "seed " << GetParam() << ", frame at step " << step << ", after " << event.str();
        }
    }
    test::resetWindow();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Hostile, testing::Values(1u, 20031u, 987654321u));

}  // namespace
}  // namespace giraceu
