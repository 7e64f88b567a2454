// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/status_line.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "screens/text.h"
#include "simulation/clock.h"

namespace giraceu {

namespace {

constexpr char title[] = "Giraceu";
constexpr float titleX = -30.0f, titleY = 22.0f;  // eye space, at pageDepth

// The day line stands deeper than the rest, so the perspective puts it below
// the help reminder at the same left margin.
constexpr float dayLineDepth = 80.0f;                 // scene units in front of the eye
constexpr float dayLineX = -37.0f, dayLineY = 21.0f;  // eye space, at dayLineDepth

constexpr char helpReminder[] = "<H> entra no help";
constexpr float reminderX = -30.0f, reminderY = 20.0f;  // eye space, at pageDepth

}  // namespace

// Composed by hand: the line is written on every frame of the model, and
// snprintf's parsing of its format costs more than the rest of the frame's
// own work.
void formatDayLine(std::int64_t days, char (&line)[dayLineCapacity]) {
    constexpr char prefix[] = "decorrido(s) ";
    constexpr char suffix[] = " dias ";  // with its terminating zero
    char* const numberEnd = std::end(line) - sizeof suffix;
    char* end = std::copy(std::begin(prefix), std::end(prefix) - 1, line);
    // The widest int64 fits: the capacity is counted for it.
    end = std::to_chars(end, numberEnd, days).ptr;
    std::copy(std::begin(suffix), std::end(suffix), end);
}

void drawStatusLine(const SimulationState& state) {
    applyMaterial(textMaterial);
    drawText(titleX, titleY, pageDepth, titleFont, title);

    char dayLine[dayLineCapacity];
    formatDayLine(elapsedDays(state), dayLine);
    drawText(dayLineX, dayLineY, dayLineDepth, textFont, dayLine);

    drawText(reminderX, reminderY, pageDepth, textFont, helpReminder);
}

}  // namespace giraceu
