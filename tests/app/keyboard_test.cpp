// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/keyboard_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "tests/support/state_diff.h"

namespace giraceu {
namespace {

// The scene, running, with values away from the reset ones so that every
// command shows its change.
SimulationState runningScene() {
    SimulationState state;
    state.introActive = 0;
    state.tickPending = 1;
    // The clock's values fit together: 1800 half degrees are 900 degrees of spin, which hold two
    // whole days of 360, and at one degree per day the orbit and the precession stand at 2.
    state.spinAngle = 900.0f;
    state.moonAngle = 30.0f;
    state.orbitAngle = 2.0f;
    state.precessionAngle = 2.0f;
    state.spinHalfDegrees = 1800;
    state.speed = 2.0f;
    state.wireDetail = 3;
    state.eye = {10.0, 20.0, 300.0};
    state.yawRate = 0.1;
    state.pitchRate = 0.2;
    state.windowWidth = 640;
    state.windowHeight = 480;
    return state;
}

// The expected change is a function run on a copy of the starting state, so a case names only what
// differs and the comparison covers the rest.
struct KeyCase {
    unsigned char key;
    std::function<void(SimulationState&)> expectedChange;
};

std::string keyName(unsigned char key) { return "key " + std::to_string(key); }

// Any non-zero value counts as on, so two flips of 5 give 0 and then 1, not 5 again.
void flip(int& flag) { flag = flag != 0 ? 0 : 1; }

// Presses the key on one copy of the state and applies the expected change to another, then
// compares the records, so a side effect on an unrelated field fails too. Keys that quit or arm
// the clock do not fit here, since both effects must stay false.
void expectKeyDoes(const KeyCase& c, const SimulationState& before) {
    SimulationState state = before;
    const KeyEffect effect = handleKey(state, c.key);
    SimulationState expected = before;
    c.expectedChange(expected);
    EXPECT_EQ(test::stateDifferences(expected, state), "") << keyName(c.key);
    EXPECT_FALSE(effect.quit) << keyName(c.key);
    EXPECT_FALSE(effect.armTimer) << keyName(c.key);
}

// Every key of the table, each character of each pair and each case of each
// letter, changes exactly what its command says.
TEST(KeyTable, EachKeyChangesItsFieldAndNothingElse) {
    // The expected state comes from resetSimulation itself, so the R cases check that the key has
    // the same effect as that call, not which fields a reset keeps.
    const auto reset = [](SimulationState& s) { resetSimulation(s); };
    // The scene keeps the starting view vector (0, 0, -1), so a walk of one Earth radius changes z
    // alone, by 6: from 300 to 294 forwards.
    const auto forwards = [](SimulationState& s) { s.eye.z -= 6.0; };
    const auto backwards = [](SimulationState& s) { s.eye.z += 6.0; };
    // Sideways steps are half an Earth radius along world X.
    const auto left = [](SimulationState& s) { s.eye.x -= 3.0; };
    const auto right = [](SimulationState& s) { s.eye.x += 3.0; };
    // These results are absolute and hold only from runningScene's values: speed 2.0 plus or minus
    // a speedStep of 0.5, and below, wireDetail 3 plus or minus 1.
    const auto faster = [](SimulationState& s) { s.speed = 2.5f; };
    const auto slower = [](SimulationState& s) { s.speed = 1.5f; };
    const auto stop = [](SimulationState& s) { s.speed = 0.0f; };
    const auto finer = [](SimulationState& s) { s.wireDetail = 4; };
    const auto coarser = [](SimulationState& s) { s.wireDetail = 2; };
    // Only the flag changes: the tick that was armed before the key stays pending, so tickPending
    // is still 1.
    const auto help = [](SimulationState& s) { s.helpActive = 1; };
    const auto toggles = [](int SimulationState::*flag) {
        // The member pointer is captured by value because the outer lambda's parameter is gone by
        // the time the case runs.
        return [flag](SimulationState& s) { flip(s.*flag); };
    };
    // Esc is left out because expectKeyDoes requires that the key does not quit.
    const KeyCase cases[] = {
        {' ', toggles(&SimulationState::navigationActive)},
        {'W', forwards},
        {'w', forwards},
        {'S', backwards},
        {'s', backwards},
        {'A', left},
        {'a', left},
        {'D', right},
        {'d', right},
        {'.', faster},
        {'>', faster},
        {',', slower},
        {'<', slower},
        {'/', stop},
        {'?', stop},
        {'+', finer},
        {'=', finer},
        {'-', coarser},
        {'_', coarser},
        {'R', reset},
        {'r', reset},
        {'H', help},
        {'h', help},
        {'F', toggles(&SimulationState::orbitMotion)},
        {'f', toggles(&SimulationState::orbitMotion)},
        {'G', toggles(&SimulationState::precessionMotion)},
        {'g', toggles(&SimulationState::precessionMotion)},
        {'K', toggles(&SimulationState::showSun)},
        {'k', toggles(&SimulationState::showSun)},
        {'T', toggles(&SimulationState::showEarth)},
        {'t', toggles(&SimulationState::showEarth)},
        {'E', toggles(&SimulationState::showAxis)},
        {'e', toggles(&SimulationState::showAxis)},
        {'L', toggles(&SimulationState::showMoon)},
        {'l', toggles(&SimulationState::showMoon)},
        {'O', toggles(&SimulationState::showOrbitOrb)},
        {'o', toggles(&SimulationState::showOrbitOrb)},
        {'P', toggles(&SimulationState::showPrecessionOrb)},
        {'p', toggles(&SimulationState::showPrecessionOrb)},
        {'B', toggles(&SimulationState::showMarker)},
        {'b', toggles(&SimulationState::showMarker)},
    };
    for (const KeyCase& c : cases) {
        // Each case starts from a new scene, so the change of one key cannot reach the next.
        expectKeyDoes(c, runningScene());
    }

    // Toggles flip any non-zero value to 0 and 0 to 1.
    SimulationState odd = runningScene();
    odd.showSun = 5;
    odd.navigationActive = -1;
    // The first press takes 5 or -1 to 0 and the second takes 0 to 1. The other flag must keep its
    // odd value throughout, which shows that a key does not normalise flags it does not own.
    for (const unsigned char key : {'k', ' '}) {
        SimulationState state = odd;
        handleKey(state, key);
        EXPECT_EQ(state.showSun, key == 'k' ? 0 : 5);
        EXPECT_EQ(state.navigationActive, key == ' ' ? 0 : -1);
        handleKey(state, key);
        EXPECT_EQ(state.showSun, key == 'k' ? 1 : 5);
        EXPECT_EQ(state.navigationActive, key == ' ' ? 1 : -1);
    }
}

// Speed and detail before and after one press. Both are checked in every case, so a speed key must
// also leave the detail alone, and the reverse.
struct LimitCase {
    unsigned char key;
    float speed;
    int wireDetail;
    float expectedSpeed;
    int expectedWireDetail;
};

// Speed never drops below 0, detail never below 1 nor above 16.
TEST(KeyTable, SpeedAndDetailStopAtTheirLimits) {
    // The cases sit on a limit or one step from it: '<' takes 0.5 to 0.0 and ',' leaves 0.0 there,
    // while '+' takes 15 to 16 and then leaves 16.
    const LimitCase cases[] = {
        {'<', 0.5f, 1, 0.0f, 1},   {',', 0.0f, 1, 0.0f, 1},   {'>', 0.0f, 1, 0.5f, 1},
        {'-', 1.0f, 1, 1.0f, 1},   {'_', 1.0f, 2, 1.0f, 1},   {'+', 1.0f, 15, 1.0f, 16},
        {'+', 1.0f, 16, 1.0f, 16}, {'=', 1.0f, 16, 1.0f, 16}, {'-', 1.0f, 16, 1.0f, 15},
    };
    for (const LimitCase& c : cases) {
        SimulationState state = runningScene();
        state.speed = c.speed;
        state.wireDetail = c.wireDetail;
        handleKey(state, c.key);
        EXPECT_EQ(state.speed, c.expectedSpeed) << keyName(c.key) << " at " << c.speed;
        // Negative zero compares equal to 0.0f, so the check above would accept it; the sign bit
        // tells the two apart.
        EXPECT_FALSE(std::signbit(state.speed)) << keyName(c.key);
        EXPECT_EQ(state.wireDetail, c.expectedWireDetail)
            << keyName(c.key) << " at " << c.wireDetail;
    }

    SimulationState state = runningScene();
    // From 3 the limit of 16 is reached after 13 presses, and the other 87 must change nothing.
    for (int press = 0; press < 100; ++press) {
        handleKey(state, '+');
    }
    EXPECT_EQ(state.wireDetail, maxWireDetail);
}

// The keys that have a command, with Esc as 27. A newly bound key must be added here, or the test
// below takes it for an unknown one and fails on the change it makes.
const std::set<unsigned char> tableKeys = {27,  ' ', 'W', 'w', 'S', 's', 'A', 'a', 'D', 'd', '.',
                                           '>', ',', '<', '/', '?', '+', '=', '-', '_', 'R', 'r',
                                           'H', 'h', 'F', 'f', 'G', 'g', 'K', 'k', 'T', 't', 'E',
                                           'e', 'L', 'l', 'O', 'o', 'P', 'p', 'B', 'b'};

// A key outside the table changes nothing in the scene, yet it is a key
// press like any other: it leaves the introduction page.
TEST(KeyTable, UnknownKeysChangeNothingButStillLeaveTheIntroduction) {
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // never end.
    for (int code = 0; code < 256; ++code) {
        const auto key = static_cast<unsigned char>(code);
        if (tableKeys.count(key) != 0) {
            continue;
        }
        const SimulationState scene = runningScene();
        SimulationState state = scene;
        const KeyEffect effect = handleKey(state, key);
        EXPECT_EQ(test::stateDifferences(scene, state), "") << keyName(key);
        EXPECT_FALSE(effect.quit) << keyName(key);
        EXPECT_FALSE(effect.armTimer) << keyName(key);

        // Leaving the introduction opens the help page and sets the spin back: spinAngle is 900
        // before the key and must be 0 after it.
        SimulationState intro = runningScene();
        intro.introActive = 1;
        handleKey(intro, key);
        EXPECT_EQ(intro.introActive, 0) << keyName(key);
        EXPECT_EQ(intro.helpActive, 1) << keyName(key);
        EXPECT_EQ(intro.spinAngle, 0.0f) << keyName(key);
    }
}

TEST(KeyTable, EscapeQuitsAndSkipsTheIntroductionTransition) {
    // With introActive at 1 this pins the order inside handleKey: Esc has to be dealt with before
    // the introduction is left, or the help page would open and the record would no longer equal
    // its copy.
    for (const int introActive : {0, 1}) {
        SimulationState before = runningScene();
        before.introActive = introActive;
        SimulationState state = before;
        const KeyEffect effect = handleKey(state, escapeKey);
        EXPECT_TRUE(effect.quit);
        EXPECT_FALSE(effect.armTimer);
        EXPECT_EQ(test::stateDifferences(before, state), "") << "introActive " << introActive;
    }
}

}  // namespace
}  // namespace giraceu
