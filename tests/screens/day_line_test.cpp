#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "screens/status_line.h"

namespace giraceu {
namespace {

TEST(DayLine, ExactBytesForEveryFloat) {
    constexpr float largest = std::numeric_limits<float>::max();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // The count saturates at the float nearest 9e18, far above any count
    // the clock can reach, so the line always fits its buffer.
    const struct {
        float spinAngle;
        const char* line;
    } cases[] = {
        {0.0f, "decorrido(s) 0 dias "},
        {359.9f, "decorrido(s) 0 dias "},
        {719.0f, "decorrido(s) 1 dias "},
        {720.0f, "decorrido(s) 2 dias "},
        {16777216.0f, "decorrido(s) 46603 dias "},  // 2^24, where speed 1 stops adding
        {largest, "decorrido(s) 9000000202358128640 dias "},
        {infinity, "decorrido(s) 9000000202358128640 dias "},
        {-infinity, "decorrido(s) -9000000202358128640 dias "},
        {std::numeric_limits<float>::quiet_NaN(), "decorrido(s) 0 dias "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spinAngle);
        char line[dayLineCapacity];
        std::memset(line, '#', sizeof line);
        formatDayLine(c.spinAngle, line);
        ASSERT_NE(std::memchr(line, '\0', sizeof line), nullptr);
        EXPECT_EQ(std::string(line), c.line);
    }
}

}  // namespace
}  // namespace giraceu
