// SPDX-License-Identifier: GPL-3.0-or-later
// The circle's ratio for the tests' own trigonometry, kept apart from the
// program's so that an oracle does not borrow from what it checks.
#pragma once

namespace giraceu::test {

constexpr double pi = 3.14159265358979323846;

}  // namespace giraceu::test
