// SPDX-License-Identifier: GPL-3.0-or-later
// What each of the program's callbacks asks of the toolkit: a redisplay, a
// timer, a buffer swap or the end of the process. The toolkit's calls are
// wrapped at link time (ld --wrap) and counted here; redisplays and timers
// go no further, so nothing of a test runs later on its own.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <csetjmp>
#include <string>
#include <vector>

#include "app/callbacks.h"
#include "tests/support/gl_window.h"
#include "tests/support/state_diff.h"

namespace giraceu {
namespace {

struct ArmedTimer {
    unsigned int delayMs;
    void (*callback)(int);
    int value;
};

struct Requests {
    int redisplays = 0;
    int swaps = 0;
    std::vector<ArmedTimer> timers;
    std::vector<int> exits;
};

Requests requests;
bool trapExit = false;
std::jmp_buf exitTrap;

}  // namespace
}  // namespace giraceu

using giraceu::requests;

extern "C" {
void __real_glutSwapBuffers();
[[noreturn]] void __real_exit(int status);

void __wrap_glutPostRedisplay() { ++requests.redisplays; }

void __wrap_glutTimerFunc(unsigned int delayMs, void (*callback)(int), int value) {
    requests.timers.push_back({delayMs, callback, value});
}

void __wrap_glutSwapBuffers() {
    ++requests.swaps;
    __real_glutSwapBuffers();
}

[[noreturn]] void __wrap_exit(int status) {
    if (giraceu::trapExit) {
        requests.exits.push_back(status);
        std::longjmp(giraceu::exitTrap, 1);
    }
    __real_exit(status);
}
}

namespace giraceu {
namespace {

// Runs the callback with the requests counted from zero.
template <typename Callback>
Requests requestsOf(Callback callback) {
    requests = Requests{};
    callback();
    return requests;
}

// The same for a key, which may end the process.
Requests requestsOfKey(unsigned char key) {
    requests = Requests{};
    trapExit = true;
    if (setjmp(exitTrap) == 0) {
        onKeyboard(key, 0, 0);
    }
    trapExit = false;
    return requests;
}

void expectNothingAsked(const Requests& r, const std::string& what) {
    EXPECT_EQ(r.redisplays, 0) << what;
    EXPECT_TRUE(r.timers.empty()) << what;
    EXPECT_TRUE(r.exits.empty()) << what;
}

void expectTick(const Requests& r, unsigned int longestDelayMs, const std::string& what) {
    ASSERT_EQ(r.timers.size(), 1u) << what;
    EXPECT_LE(r.timers[0].delayMs, longestDelayMs) << what;
    EXPECT_EQ(r.timers[0].callback, &onTimerTick) << what;
    EXPECT_EQ(r.timers[0].value, 1) << what;
}

SimulationState scene() {
    SimulationState state;
    state.introActive = 0;
    state.tickPending = 1;
    return state;
}

SimulationState helpWithTheClockStopped() {
    SimulationState state = scene();
    state.helpActive = 1;
    state.tickPending = 0;
    return state;
}

using Callbacks = test::FreshProgram;

// Every key but Esc asks for one redisplay, on every page; only H, leaving
// the help page with the clock stopped, arms the clock again, at once.
TEST_F(Callbacks, EveryKeyButEscRequestsOneRedisplay) {
    const struct {
        const char* page;
        SimulationState state;
    } pages[] = {{"introduction", SimulationState{}},
                 {"scene", scene()},
                 {"help, clock stopped", helpWithTheClockStopped()}};
    for (const auto& page : pages) {
        for (int code = 0; code < 256; ++code) {
            const auto key = static_cast<unsigned char>(code);
            if (key == 27) {
                continue;
            }
            const std::string what = std::string(page.page) + ", key " + std::to_string(code);
            simulation = page.state;
            const Requests r = requestsOfKey(key);
            EXPECT_EQ(r.redisplays, 1) << what;
            EXPECT_TRUE(r.exits.empty()) << what;
            const bool resumes = page.state.helpActive != 0 && (key == 'h' || key == 'H');
            if (resumes) {
                expectTick(r, 0, what);
            } else {
                EXPECT_TRUE(r.timers.empty()) << what;
            }
        }
    }
}

// Esc ends the process with status 0 at once: no redisplay, no timer, and
// nothing changed on the way.
TEST_F(Callbacks, EscEndsTheProcessAndAsksNothingElse) {
    for (const SimulationState& before : {SimulationState{}, scene(), helpWithTheClockStopped()}) {
        simulation = before;
        const Requests r = requestsOfKey(27);
        ASSERT_EQ(r.exits.size(), 1u);
        EXPECT_EQ(r.exits[0], 0);
        EXPECT_EQ(r.redisplays, 0);
        EXPECT_TRUE(r.timers.empty());
        EXPECT_EQ(test::stateDifferences(before, simulation), "");
    }
}

// A tick re-arms the clock and asks for a frame, on the introduction as in
// the scene; a tick that finds the help page up asks nothing.
TEST_F(Callbacks, TickRearmsAndRedisplaysUnlessHelpIsUp) {
    for (const SimulationState& running : {SimulationState{}, scene()}) {
        simulation = running;
        const Requests r = requestsOf([] { onTimerTick(1); });
        EXPECT_EQ(r.redisplays, 1);
        EXPECT_TRUE(r.exits.empty());
        // At once: the next pass of the toolkit's loop.
        expectTick(r, 1, running.introActive != 0 ? "introduction" : "scene");
        EXPECT_EQ(simulation.spinAngle, 1.0f);
    }
    simulation = scene();
    simulation.helpActive = 1;
    const SimulationState before = simulation;
    expectNothingAsked(requestsOf([] { onTimerTick(1); }), "help");
    EXPECT_EQ(simulation.spinAngle, before.spinAngle);
}

// Pointer motion only sets the turning rates; the clock's ticks apply them.
TEST_F(Callbacks, PointerMotionRequestsNothing) {
    simulation = scene();
    simulation.navigationActive = 1;
    const int positions[][2] = {{400, 300}, {0, 0}, {799, 599}, {1200, -40}};
    for (const auto& p : positions) {
        const std::string what = "pointer at " + std::to_string(p[0]) + "," + std::to_string(p[1]);
        expectNothingAsked(requestsOf([&] { onPassiveMotion(p[0], p[1]); }), what);
        EXPECT_EQ(simulation.yawRate, (p[0] - 400) * -1.0 / 1000.0) << what;
        EXPECT_EQ(simulation.pitchRate, (p[1] - 300) * -1.0 / 1000.0) << what;
    }
}

// A reshape sets the projection and the viewport and asks for no frame of
// its own; the toolkit redraws a window whose size changed by itself.
TEST_F(Callbacks, ReshapeRequestsNothing) {
    simulation = scene();
    const int sizes[][2] = {{1000, 500}, {640, 0}, {0, 400}, {800, 600}};
    for (const auto& size : sizes) {
        expectNothingAsked(requestsOf([&] { onReshape(size[0], size[1]); }),
                           std::to_string(size[0]) + " x " + std::to_string(size[1]));
    }
}

// A frame of any page swaps the buffers once and asks for nothing more: a
// redisplay of its own would redraw without end.
TEST_F(Callbacks, DisplaySwapsOnceAndRequestsNothing) {
    SimulationState help = scene();
    help.helpActive = 1;
    for (const SimulationState& page : {SimulationState{}, help, scene()}) {
        simulation = page;
        const Requests r = requestsOf([] { onDisplay(); });
        EXPECT_EQ(r.swaps, 1);
        expectNothingAsked(r, "display");
    }
}

}  // namespace
}  // namespace giraceu
