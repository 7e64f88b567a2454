// SPDX-License-Identifier: GPL-3.0-or-later
// The clock under the toolkit's real event loop: the program's callbacks are
// registered and the loop is pumped here, one pass at a time.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "app/callbacks.h"
#include "tests/support/gl_window.h"
#include "tests/support/pump.h"

namespace giraceu {
namespace {

using test::pumpUntil;

int drawnFrames = 0;

void countingDisplay() {
    ++drawnFrames;
    onDisplay();
}

// At speed 1 every tick turns the Earth by one degree, so the spin counts
// the ticks exactly.
std::int64_t ticks() { return simulation.spinHalfDegrees / halfDegreesPerDegree; }

class EventLoop : public testing::Test {
  protected:
    void SetUp() override {
        test::resetWindow();
        simulation = SimulationState{};
        glutDisplayFunc(countingDisplay);
        glutReshapeFunc(onReshape);
        glutKeyboardFunc(onKeyboard);
        glutPassiveMotionFunc(onPassiveMotion);
        drawnFrames = 0;
    }

    // Stops the chain of ticks, so that the next test starts with none.
    void TearDown() override {
        simulation.helpActive = 1;
        EXPECT_TRUE(pumpUntil([] { return simulation.tickPending == 0; }));
        glutDisplayFunc([] {});
        glutReshapeFunc(nullptr);
        glutKeyboardFunc(nullptr);
        glutPassiveMotionFunc(nullptr);
    }

    // Starts the scene's clock and waits for its first frames.
    void startScene() {
        simulation.introActive = 0;
        startClock();
        ASSERT_TRUE(pumpUntil([] { return drawnFrames >= 5; }));
    }
};

TEST_F(EventLoop, FirstTickRunsOnTheIntroductionPage) {
    startClock();
    ASSERT_TRUE(pumpUntil([] { return simulation.spinAngle > 0.0f; }));
    EXPECT_EQ(simulation.introActive, 1);
}

TEST_F(EventLoop, OneTickPerDrawnFrame) {
    startScene();
    const std::int64_t firstTick = ticks();
    const int firstFrame = drawnFrames;
    ASSERT_TRUE(pumpUntil([] { return drawnFrames >= 300; }));
    EXPECT_EQ(ticks() - firstTick, drawnFrames - firstFrame);
}

// H H in one batch, before the pending tick runs, must leave one chain of
// ticks: the pace stays one tick per frame.
TEST_F(EventLoop, HelpTwiceInOneBatchKeepsOneClockChain) {
    startScene();
    for (int batch = 0; batch < 5; ++batch) {
        ASSERT_EQ(simulation.tickPending, 1);
        onKeyboard('h', 0, 0);
        onKeyboard('h', 0, 0);
        EXPECT_EQ(simulation.helpActive, 0);
        glutMainLoopEvent();  // draws the frame the keys asked for
        const int seen = drawnFrames;
        ASSERT_TRUE(pumpUntil([seen] { return drawnFrames > seen; }));
    }

    const std::int64_t firstTick = ticks();
    const int firstFrame = drawnFrames;
    ASSERT_TRUE(pumpUntil([firstFrame] { return drawnFrames >= firstFrame + 200; }));
    EXPECT_EQ(ticks() - firstTick, drawnFrames - firstFrame);
}

// In help the clock is stopped, yet any key, one outside the table too,
// asks for a frame.
TEST_F(EventLoop, EveryKeyRequestsARedisplay) {
    startScene();
    onKeyboard('h', 0, 0);
    ASSERT_TRUE(pumpUntil([] { return simulation.tickPending == 0; }));
    const float stopped = simulation.spinAngle;
    for (const unsigned char key : {'x', 'k', '\t'}) {
        const int seen = drawnFrames;
        onKeyboard(key, 0, 0);
        EXPECT_TRUE(pumpUntil([seen] { return drawnFrames > seen; })) << static_cast<int>(key);
    }
    EXPECT_EQ(simulation.spinAngle, stopped);
}

}  // namespace
}  // namespace giraceu
