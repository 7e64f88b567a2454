// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/lesson_commands.h"

#include <cmath>

#include "app/keyboard_commands.h"
#include "app/window.h"
#include "simulation/clock.h"
#include "simulation/landmarks.h"
#include "simulation/navigation.h"

namespace giraceu {

namespace {

// The lesson's commands work on the same state as the keys. Each one first brings up the model by
// feeding the help key to handleKey, then moves the clock or the view, and returns what the caller
// must ask of the toolkit. The labels only read the state: they project the landmarks into the
// window and hide a name whose body or page is not shown.
constexpr unsigned char helpKey = 'h';
// The introduction leads to the help page, and the help page to the model.
constexpr int mostPagesBeforeTheModel = 2;

bool modelShown(const SimulationState& s) { return s.introActive == 0 && s.helpActive == 0; }

double finite(double value) { return std::isfinite(value) ? value : 0.0; }

BodyLabel label(const SimulationState& s, Vector3 at, bool bodyShown) {
    const WindowPoint p = projectToWindow(s, windowPerspective, at);
    // Tests the raw coordinates, before finite() replaces them: a NaN would otherwise pass as a
    // real position at 0.
    const bool shown =
        bodyShown && p.inView && modelShown(s) && std::isfinite(p.x) && std::isfinite(p.y);
    return {finite(p.x), finite(p.y), shown};
}

}  // namespace

LessonEffect showModel(SimulationState& state) {
    LessonEffect effect;
    effect.redisplay = true;
    // From the introduction the first H opens help and the second closes it; from help one pass is
    // enough, and with the model up there is none.
    for (int page = 0; page < mostPagesBeforeTheModel && !modelShown(state); ++page) {
        // handleKey stands left of the || so that it runs on every pass; on the right it would be
        // skipped once armTimer is true.
        effect.armTimer = handleKey(state, helpKey).armTimer || effect.armTimer;
    }
    return effect;
}

LessonEffect jumpToDay(SimulationState& state, int dayOfTurn) {
    LessonEffect effect = showModel(state);
    // Follows showModel because leaving the introduction resets the simulation, and the jump has
    // to start from the state after that.
    advanceToDayOfTurn(state, dayOfTurn);
    effect.redrawNextPass = true;
    return effect;
}

LessonEffect setView(SimulationState& state, int view) {
    // Checked before showModel, so an unknown number such as 2 does not even close a page.
    if (view != static_cast<int>(LessonView::side) && view != static_cast<int>(LessonView::top)) {
        return {};
    }
    LessonEffect effect = showModel(state);
    if (view == static_cast<int>(LessonView::side)) {
        setSideView(state);
    } else {
        setTopView(state);
    }
    effect.redrawNextPass = true;
    return effect;
}

BodyLabels bodyLabels(const SimulationState& state) {
    const Landmarks at = landmarks(state);
    return {label(state, at.sun, state.showSun != 0), label(state, at.earth, state.showEarth != 0),
            label(state, at.moon, state.showMoon != 0),
            label(state, at.north, state.showAxis != 0)};
}

}  // namespace giraceu
