// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson's commands, as pure functions of the state beside the key
// table: show the model, jump to a day, set a view, and where the bodies fall
// in the window so that their names can be set beside them. No toolkit calls.
#pragma once

#include <iterator>

#include "simulation/simulation_state.h"

namespace giraceu {

// What the toolkit must do after a lesson command has changed the state.
struct LessonEffect {
    bool armTimer = false;   // start the clock's chain of ticks again
    bool redisplay = false;  // draw the next frame
    // Draw a second frame in the loop's next pass: the Sun and the large orb
    // are lit by the light as the previous frame placed it, so after a jump
    // or a new view only the second frame shows them as the clock would.
    bool redrawNextPass = false;
};

// The lesson's two set views.
enum class LessonView { side = 0, top = 1 };

// Leaves the introduction and the help page as H does from each.
LessonEffect showModel(SimulationState& state);

// Shows the model, then moves the clock forward to the start of the next day
// at dayOfTurn (days modulo one turn of the orb).
LessonEffect jumpToDay(SimulationState& state, int dayOfTurn);

// Shows the model and sets the view numbered as LessonView; any other number
// does nothing.
LessonEffect setView(SimulationState& state, int view);

// Where a body's name goes: window pixels from the top-left corner, and
// whether the name is shown (the model is, the body is, and it is in view).
struct BodyLabel {
    double x = 0.0;
    double y = 0.0;
    bool shown = false;
};

struct BodyLabels {
    BodyLabel sun;
    BodyLabel earth;
    BodyLabel moon;
    BodyLabel north;  // the north end of the axis, shown with the axis
};

// Every label of BodyLabels once, with its name in the page's JSON.
struct BodyLabelField {
    const char* name;
    BodyLabel BodyLabels::*member;
};

inline constexpr BodyLabelField bodyLabelFields[] = {
    {"sun", &BodyLabels::sun},
    {"earth", &BodyLabels::earth},
    {"moon", &BodyLabels::moon},
    {"north", &BodyLabels::north},
};

// A label added to BodyLabels must be listed above too.
static_assert(sizeof(BodyLabels) == std::size(bodyLabelFields) * sizeof(BodyLabel),
              "list every label of BodyLabels in bodyLabelFields");

// Where the frame of this state draws the bodies, through the window's own
// perspective; coordinates that are not finite come out as 0, not shown.
BodyLabels bodyLabels(const SimulationState& state);

}  // namespace giraceu
