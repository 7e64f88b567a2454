// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson's commands as the page calls them: which page they leave, what
// they ask of the toolkit, and where the names of the bodies go.
#include <gtest/gtest.h>

#include <climits>

#include "app/lesson_commands.h"
#include "simulation/clock.h"
#include "simulation/landmarks.h"
#include "simulation/navigation.h"
#include "tests/support/state_diff.h"

namespace giraceu {
namespace {

// Runs showModel, jumpToDay and setView as plain functions on a SimulationState, with no window
// opened. Each test puts a state on a chosen page, calls the command, then checks the changed
// state and the returned LessonEffect, whose flags carry the requests for a timer or a redraw.
// Whole-state checks build a second state by a more direct route and expect stateDifferences to
// find nothing. The last test compares bodyLabels with projectToWindow applied to the landmarks of
// the same state.
enum class Page { intro, help, model };

// The flags are written after the reset so that it cannot overwrite them. The model has no flag of
// its own: it is the page where both are 0.
SimulationState onPage(Page page, int tickPending) {
    SimulationState state;
    resetSimulation(state);
    state.introActive = page == Page::intro ? 1 : 0;
    state.helpActive = page == Page::help ? 1 : 0;
    state.tickPending = tickPending;
    return state;
}

TEST(ShowModel, LeavesEachPageAsHDoesAndArmsTheClockOnlyWhenItStands) {
    struct Case {
        const char* name;
        Page page;
        int tickPending;
        bool armTimer;
    };
    for (const Case c :
         {Case{"intro", Page::intro, 0, true}, Case{"help", Page::help, 0, true},
          Case{"help, tick pending", Page::help, 1, false}, Case{"model", Page::model, 1, false}}) {
        SimulationState state = onPage(c.page, c.tickPending);
        state.spinHalfDegrees = 12345;  // the introduction resets the clock; help keeps it
        const LessonEffect effect = showModel(state);
        EXPECT_EQ(state.introActive, 0) << c.name;
        EXPECT_EQ(state.helpActive, 0) << c.name;
        // A row that starts at 0 gets its tick from this command, and one that starts at 1 already
        // has it. Asking again in the second case would start a second chain of ticks.
        EXPECT_EQ(state.tickPending, 1) << c.name;
        EXPECT_EQ(state.spinHalfDegrees, c.page == Page::intro ? 0 : 12345) << c.name;
        EXPECT_EQ(effect.armTimer, c.armTimer) << c.name;
        EXPECT_TRUE(effect.redisplay) << c.name;
        EXPECT_FALSE(effect.redrawNextPass) << c.name;
    }
    // On the model it changes nothing.
    const SimulationState model = onPage(Page::model, 1);
    SimulationState state = model;
    showModel(state);
    EXPECT_EQ(test::stateDifferences(model, state), "");
}

TEST(JumpToDay, ShowsTheModelThenStartsThatDayAndAsksForASecondFrame) {
    SimulationState state = onPage(Page::intro, 0);
    const LessonEffect effect = jumpToDay(state, 180);
    // The expected state starts with a tick pending because leaving the introduction arms one.
    SimulationState expected = onPage(Page::model, 1);
    startDay(expected, 180);
    EXPECT_EQ(test::stateDifferences(expected, state), "");
    EXPECT_TRUE(effect.armTimer);
    EXPECT_TRUE(effect.redisplay);
    EXPECT_TRUE(effect.redrawNextPass);
}

TEST(SetView, ShowsTheModelInThatViewAndIgnoresOtherNumbers) {
    // A refused number must not even leave the introduction, so the whole state is compared, and
    // no flag of the effect may be set.
    for (const int view : {-1, 2, INT_MAX, INT_MIN}) {
        const SimulationState intro = onPage(Page::intro, 0);
        SimulationState state = intro;
        const LessonEffect effect = setView(state, view);
        EXPECT_EQ(test::stateDifferences(intro, state), "") << view;
        EXPECT_FALSE(effect.armTimer || effect.redisplay || effect.redrawNextPass) << view;
    }
    SimulationState state = onPage(Page::help, 1);
    LessonEffect effect = setView(state, static_cast<int>(LessonView::top));
    EXPECT_EQ(state.helpActive, 0);
    EXPECT_EQ(state.eye.y, topViewHeight);
    EXPECT_TRUE(effect.redisplay && effect.redrawNextPass);
    EXPECT_FALSE(effect.armTimer);

    // This starts from what the top view left, yet must equal a state that only had setSideView
    // applied, so nothing of the top view may remain.
    effect = setView(state, static_cast<int>(LessonView::side));
    SimulationState side = onPage(Page::model, 1);
    setSideView(side);
    EXPECT_EQ(test::stateDifferences(side, state), "");
    EXPECT_TRUE(effect.redisplay && effect.redrawNextPass);
}

TEST(BodyLabels, StandWhereTheWindowsPerspectiveDrawsEachShownBody) {
    SimulationState state = onPage(Page::model, 1);
    // The window's own perspective: 40 degrees, planes at 1 and 2000.
    const Perspective oracle{40.0, 1.0, 2000.0};
    const Landmarks at = landmarks(state);
    BodyLabels labels = bodyLabels(state);
    const struct {
        const char* name;
        BodyLabel label;
        Vector3 point;
    } bodies[] = {{"sun", labels.sun, at.sun},
                  {"earth", labels.earth, at.earth},
                  {"moon", labels.moon, at.moon},
                  {"north", labels.north, at.north}};
    for (const auto& body : bodies) {
        // The comparison below is exact, with no tolerance: a label has to land on the very point
        // this projection gives.
        const WindowPoint p = projectToWindow(state, oracle, body.point);
        EXPECT_TRUE(body.label.shown) << body.name;
        EXPECT_EQ(body.label.x, p.x) << body.name;
        EXPECT_EQ(body.label.y, p.y) << body.name;
    }

    // Each name goes with its body (the north end with the axis).
    state.showSun = state.showEarth = state.showMoon = state.showAxis = 0;
    labels = bodyLabels(state);
    EXPECT_FALSE(labels.sun.shown || labels.earth.shown || labels.moon.shown || labels.north.shown);

    // None off the model's page, and none out of view.
    for (const Page page : {Page::intro, Page::help}) {
        // onPage resets the show flags cleared above, so the page alone accounts for the missing
        // names.
        labels = bodyLabels(onPage(page, 1));
        EXPECT_FALSE(labels.sun.shown || labels.earth.shown || labels.moon.shown ||
                     labels.north.shown);
    }
    state = onPage(Page::model, 1);
    state.yaw = 180.0;  // looking away from the scene
    // Needed because yaw was written directly, which leaves the stored view direction behind.
    state.viewDirStale = 1;
    labels = bodyLabels(state);
    EXPECT_FALSE(labels.sun.shown);
}

}  // namespace
}  // namespace giraceu
