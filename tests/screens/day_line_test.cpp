// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "screens/status_line.h"

namespace giraceu {
namespace {

// Runs formatDayLine over a table of day counts, from zero to both ends of the 64-bit range, and
// compares the whole text, including the space at the end.
TEST(DayLine, ExactBytesForEveryCount) {
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t least = std::numeric_limits<std::int64_t>::min();
    const struct {
        std::int64_t days;
        const char* line;
    } cases[] = {
        {0, "decorrido(s) 0 dias "},
        {1, "decorrido(s) 1 dias "},
        {360, "decorrido(s) 360 dias "},
        {2777777, "decorrido(s) 2777777 dias "},               // 10^9 ticks at speed 1
        {most / 720, "decorrido(s) 12810238940076077 dias "},  // the count at its limit
        {most, "decorrido(s) 9223372036854775807 dias "},
        {least, "decorrido(s) -9223372036854775808 dias "},  // the longest line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        char line[dayLineCapacity];
        // With the buffer full of '#', a terminator found below can only have been written by the
        // call.
        std::memset(line, '#', sizeof line);
        formatDayLine(c.days, line);
        // Stops the test before std::string could read past an unterminated buffer. The longest
        // case takes 39 characters and the terminator, so 40 bytes.
        ASSERT_NE(std::memchr(line, '\0', sizeof line), nullptr);
        EXPECT_EQ(std::string(line), c.line);
    }
}

}  // namespace
}  // namespace giraceu
