// SPDX-License-Identifier: GPL-3.0-or-later
// How the introduction page is left. Arrow and function keys reach no
// callback at all (none is registered for them), so only the keyboard
// callback's bytes and the clock can act on the page.
#include <gtest/gtest.h>

#include "app/keyboard_commands.h"
#include "simulation/clock.h"

namespace giraceu {
namespace {

TEST(IntroKeys, AnyKeyButEscLeadsToHelpWithAFreshModel) {
    for (int code = 0; code < 256; ++code) {
        const auto key = static_cast<unsigned char>(code);
        if (key == escapeKey) {
            continue;
        }
        SCOPED_TRACE(code);
        SimulationState state;
        state.spinAngle = 500.0f;
        state.wireDetail = 3;
        const KeyEffect effect = handleKey(state, key);
        EXPECT_FALSE(effect.quit);
        EXPECT_EQ(state.introActive, 0);
        EXPECT_EQ(state.helpActive, 1);
        EXPECT_EQ(state.spinAngle, 0.0f);
        EXPECT_EQ(state.wireDetail, 1);
    }
}

TEST(IntroKeys, TheClockTurnsTheGlobesAndKeepsThePage) {
    SimulationState state;
    for (int tick = 1; tick <= 1000; ++tick) {
        ASSERT_TRUE(advanceClock(state));
        // 1 degree per tick, over two turns: the globes' axes wheel at half
        // the spin.
        ASSERT_EQ(state.spinAngle, static_cast<float>(tick % 720));
    }
    EXPECT_EQ(state.introActive, 1);
    EXPECT_EQ(state.helpActive, 0);
}

}  // namespace
}  // namespace giraceu
