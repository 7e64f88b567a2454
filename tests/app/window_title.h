// SPDX-License-Identifier: GPL-3.0-or-later
// The title that the X server holds for the current GL window. Kept apart:
// Xlib's macros (None, Bool) clash with GoogleTest.
#pragma once

#include <string>

namespace giraceu::test {

// Empty when the window has no name.
std::string currentWindowTitle();

}  // namespace giraceu::test
