#include "screens/status_line.h"

#include <cinttypes>
#include <cstdio>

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

void formatDayLine(float spinAngle, char (&line)[dayLineCapacity]) {
    std::snprintf(line, sizeof line, "decorrido(s) %" PRId64 " dias ", elapsedDays(spinAngle));
}

void drawStatusLine(const SimulationState& state) {
    applyMaterial(textMaterial);
    drawText(titleX, titleY, pageDepth, titleFont, title);

    char dayLine[dayLineCapacity];
    formatDayLine(state.spinAngle, dayLine);
    drawText(dayLineX, dayLineY, dayLineDepth, textFont, dayLine);

    drawText(reminderX, reminderY, pageDepth, textFont, helpReminder);
}

}  // namespace giraceu
