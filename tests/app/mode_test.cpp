// SPDX-License-Identifier: GPL-3.0-or-later
// The modes (introduction, help, scene) and the clock's chain of timers, with
// the toolkit's one-shot timers modelled by a count of pending ticks.
#include <gtest/gtest.h>

#include "app/keyboard_commands.h"
#include "simulation/clock.h"

namespace giraceu {
namespace {

class ModeMachine : public testing::Test {
  protected:
    // A key delivered by the toolkit: it arms a tick when the key asks.
    void press(unsigned char key) {
        if (handleKey(state, key).armTimer) {
            ++pendingTicks;
        }
    }

    // One pass of the toolkit's loop: every pending tick fires once, and each
    // that goes on arms its successor for the next pass.
    void runPass() {
        const int due = pendingTicks;
        pendingTicks = 0;
        for (int tick = 0; tick < due; ++tick) {
            if (advanceClock(state)) {
                ++pendingTicks;
            }
        }
    }

    void runPasses(int passes) {
        for (int pass = 0; pass < passes; ++pass) {
            runPass();
        }
    }

    // The program as started: on the introduction page, first tick armed.
    SimulationState state = [] {
        SimulationState s;
        s.tickPending = 1;
        return s;
    }();
    int pendingTicks = 1;
};

TEST_F(ModeMachine, IntroductionRunsTheClockAndAnyKeyLeadsToAFreshHelpPage) {
    runPasses(50);
    EXPECT_EQ(state.spinAngle, 50.0f);
    press('+');
    EXPECT_EQ(state.introActive, 0);
    EXPECT_EQ(state.helpActive, 1);
    EXPECT_EQ(state.wireDetail, 1);  // the reset after the command undid it
    EXPECT_EQ(state.spinAngle, 0.0f);

    // The tick that was pending finds help up and ends the chain.
    runPasses(10);
    EXPECT_EQ(pendingTicks, 0);
    EXPECT_EQ(state.spinAngle, 0.0f);

    // The introduction never returns.
    press('h');
    press('h');
    EXPECT_EQ(state.introActive, 0);
}

TEST_F(ModeMachine, HelpTwiceFromTheSceneRestartsTheClock) {
    press('x');
    press('h');
    runPasses(5);
    ASSERT_EQ(state.helpActive, 0);
    ASSERT_EQ(pendingTicks, 1);
    const float spin = state.spinAngle;

    press('h');
    runPasses(5);
    EXPECT_EQ(pendingTicks, 0);
    EXPECT_EQ(state.spinAngle, spin);  // the pending tick found help up

    press('h');
    EXPECT_EQ(pendingTicks, 1);
    runPasses(5);
    EXPECT_EQ(state.helpActive, 0);
    EXPECT_EQ(state.spinAngle, spin + 5.0f);
    EXPECT_EQ(pendingTicks, 1);
}

TEST_F(ModeMachine, ResetOnHelpShowsTheSceneWithTheClockStopped) {
    press('x');
    runPasses(3);
    ASSERT_EQ(pendingTicks, 0);
    press('r');
    EXPECT_EQ(state.helpActive, 0);
    runPasses(5);
    EXPECT_EQ(state.spinAngle, 0.0f);

    // Only entering and leaving help starts it again.
    press('h');
    press('h');
    runPasses(5);
    EXPECT_EQ(state.spinAngle, 5.0f);
    EXPECT_EQ(pendingTicks, 1);
}

// H H in one batch, before the pending tick runs: leaving help must not arm
// a second chain, which would double the pace for good.
TEST_F(ModeMachine, HelpTwiceInOneBatchKeepsOneChain) {
    press('x');
    press('h');
    runPasses(2);
    ASSERT_EQ(state.helpActive, 0);
    ASSERT_EQ(pendingTicks, 1);

    for (int batch = 0; batch < 5; ++batch) {
        press('h');
        press('h');
        EXPECT_EQ(pendingTicks, 1);
        runPass();
    }
    const float spin = state.spinAngle;
    runPasses(100);
    EXPECT_EQ(state.spinAngle, spin + 100.0f);

    // And H H H in one batch from a stopped clock arms exactly one.
    press('h');
    runPass();
    ASSERT_EQ(pendingTicks, 0);
    press('h');
    press('h');
    press('h');
    EXPECT_EQ(pendingTicks, 1);
    EXPECT_EQ(state.helpActive, 0);
    runPass();
    EXPECT_EQ(pendingTicks, 1);
}

TEST_F(ModeMachine, CommandsWorkOnEveryPage) {
    press('x');
    ASSERT_EQ(state.helpActive, 1);
    press('w');
    press('k');
    press('>');
    EXPECT_EQ(state.eye.z, 314.0);
    EXPECT_EQ(state.showSun, 0);
    EXPECT_EQ(state.speed, 1.5f);
    EXPECT_EQ(state.helpActive, 1);
}

}  // namespace
}  // namespace giraceu
