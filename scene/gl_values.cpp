// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/gl_values.h"

#include <cmath>
#include <limits>

#include "scene/turns.h"

namespace giraceu {

GLfloat glAngle(double degrees) {
    // Most angles of a frame are within one turn, where fmod changes nothing.
    if (std::fabs(degrees) < fullTurn) {
        return static_cast<GLfloat>(degrees);
    }
    const double reduced = std::fmod(degrees, fullTurn);
    return std::isfinite(reduced) ? static_cast<GLfloat>(reduced) : 0.0f;
}

GLfloat glLength(double units) {
    constexpr double largest = std::numeric_limits<GLfloat>::max();
    if (std::isnan(units)) {
        return 0.0f;
    }
    if (units > largest) {
        return std::numeric_limits<GLfloat>::max();
    }
    if (units < -largest) {
        return -std::numeric_limits<GLfloat>::max();
    }
    return static_cast<GLfloat>(units);
}

}  // namespace giraceu
