#include "simulation/clock.h"

#include <gtest/gtest.h>

namespace giraceu {
namespace {

TEST(Clock, SmokeAdvancesSpin) {
    SimulationState state;
    EXPECT_TRUE(advanceClock(state));
    EXPECT_EQ(state.spinAngle, 1.0f);
}

}  // namespace
}  // namespace giraceu
