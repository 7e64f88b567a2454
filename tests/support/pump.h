// SPDX-License-Identifier: GPL-3.0-or-later
// Running the toolkit's loop until something has happened, for programs that
// drive a real freeglut window themselves.
#pragma once

#include <GL/freeglut.h>

#include <chrono>
#include <functional>

namespace giraceu::test {

// Passes of the loop until the condition holds; false if it still did not at
// the deadline, which is far beyond any wait that succeeds.
inline bool pumpUntil(const std::function<bool()>& condition,
                      std::chrono::seconds limit = std::chrono::seconds(120)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        glutMainLoopEvent();
    }
    return true;
}

}  // namespace giraceu::test
