// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/help_screen.h"

#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include "scene/lighting.h"
#include "screens/text.h"
#include "tests/screens/screen_frame.h"

namespace giraceu {
namespace {

using test::Box;
using test::Frame;

struct ExpectedLine {
    int row;
    int column;
    void* font;
    const char* text;
};

// The page of commands, as it must read.
const ExpectedLine expectedLines[] = {
    {0, 0, GLUT_BITMAP_TIMES_ROMAN_24, "Giraceu  (2003)"},
    {2, 2, GLUT_BITMAP_8_BY_13, "<espaco> entra/sai do modo navegacao"},
    {3, 2, GLUT_BITMAP_8_BY_13, "Em modo navegacao usar os comandos:"},
    {5, 2, GLUT_BITMAP_8_BY_13, "      frente"},
    {6, 2, GLUT_BITMAP_8_BY_13, "       <W>"},
    {7, 2, GLUT_BITMAP_8_BY_13, "esq. <A> <D> dir."},
    {8, 2, GLUT_BITMAP_8_BY_13, "       <S>"},
    {9, 2, GLUT_BITMAP_8_BY_13, "      traz"},
    {11, 2, GLUT_BITMAP_8_BY_13, "<mouse> Pitch e Yaw"},
    {2, 20, GLUT_BITMAP_8_BY_13, "> aumenta a velocidade da simulacao"},
    {3, 20, GLUT_BITMAP_8_BY_13, "< diminui a velocidade da simulacao"},
    {4, 20, GLUT_BITMAP_8_BY_13, "<?> zera vel. simulacao"},
    {6, 20, GLUT_BITMAP_8_BY_13, "<R> reinicia a simulacao"},
    {8, 20, GLUT_BITMAP_8_BY_13, "<F> com/sem Translacao da Terra"},
    {9, 20, GLUT_BITMAP_8_BY_13, "<G> com/sem Precessao da Terra"},
    {11, 20, GLUT_BITMAP_8_BY_13, "<K> com/sem Sol"},
    {12, 20, GLUT_BITMAP_8_BY_13, "<T> com/sem Terra"},
    {13, 20, GLUT_BITMAP_8_BY_13, "<E> com/sem Eixos"},
    {14, 20, GLUT_BITMAP_8_BY_13, "<L> com/sem Lua"},
    {15, 20, GLUT_BITMAP_8_BY_13, "<O> com/sem Orbe rotacao"},
    {16, 20, GLUT_BITMAP_8_BY_13, "<P> com/sem Orbe precessao"},
    {17, 20, GLUT_BITMAP_8_BY_13, "<B> com/sem Brasil"},
    {18, 20, GLUT_BITMAP_8_BY_13, "<+> mais detalhe no wireframe"},
    {19, 20, GLUT_BITMAP_8_BY_13, "<-> menos detalhe no wireframe"},
    {21, 20, GLUT_BITMAP_8_BY_13, "<H> entra ou sai deste help"},
    {23, 20, GLUT_BITMAP_8_BY_13, "<esq> FINALIZA O PROGRAMA"},
    {26, 10, GLUT_BITMAP_TIMES_ROMAN_24, "<pressione H para tela de simulacao>"},
};

// The credit lines stand below the table, from this row of pixels down.
constexpr int creditsTop = 540;

SimulationState helpState() {
    SimulationState state;
    state.introActive = 0;
    state.helpActive = 1;
    return state;
}

Frame frameOf(const SimulationState& state) {
    test::renderFrame(state);
    return test::readFrame();
}

// The table drawn straight from its rows and columns, lit as a frame lights
// the page.
Frame referenceTable() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    setFrameLighting();
    glLoadIdentity();
    applyMaterial(textMaterial);
    for (const ExpectedLine& line : expectedLines) {
        glRasterPos3f(-30.0f + 1.5f * line.column, 22.0f - 1.5f * line.row, -65.0f);
        for (const char* byte = line.text; *byte != '\0'; ++byte) {
            glutBitmapCharacter(line.font, static_cast<unsigned char>(*byte));
        }
    }
    glDisable(GL_LIGHT0);
    return test::readFrame();
}

TEST(HelpScreen, EveryLineAtItsRowAndColumnInItsFont) {
    test::resetWindow();
    const Frame page = frameOf(helpState());
    const Frame reference = referenceTable();
    const Box table{0, 0, page.width, creditsTop};
    EXPECT_GT(test::countInk(reference, table), 0);
    EXPECT_EQ(test::countDifferences(page, reference, table), 0);

    // Two credit lines at the foot, at the left margin of column 0.
    const Box credits = test::inkBounds(page, {0, creditsTop, page.width, page.height});
    const test::WindowPoint margin = test::projectEyePoint(-30.0, -20.5, -65.0);
    EXPECT_NEAR(credits.left, margin.x, 2.0);
    EXPECT_LT(credits.right, page.width - 8);
    EXPECT_LT(credits.bottom, page.height);
}

TEST(HelpScreen, SameWhateverTheModelState) {
    test::resetWindow();
    const Frame page = frameOf(helpState());
    SimulationState toggledOff = helpState();
    toggledOff.showOrbitOrb = toggledOff.showPrecessionOrb = toggledOff.showSun = 0;
    toggledOff.showEarth = toggledOff.showMoon = toggledOff.showAxis = 0;
    toggledOff.showMarker = toggledOff.orbitMotion = toggledOff.precessionMotion = 0;
    SimulationState moving = helpState();
    moving.spinAngle = 123456.0f;
    moving.moonAngle = 4184.0f;
    moving.orbitAngle = moving.precessionAngle = 342.0f;
    moving.speed = 7.5f;
    moving.wireDetail = 9;
    moving.navigationActive = 1;
    SimulationState flown = helpState();
    flown.eye = {-250.0, 80.0, 12.0};
    flown.yaw = 135.0;
    flown.pitch = -60.0;
    flown.roll = 30.0;
    for (const SimulationState& state : {toggledOff, moving, flown}) {
        EXPECT_EQ(test::countDifferences(page, frameOf(state), {0, 0, page.width, page.height}), 0);
    }
}

}  // namespace
}  // namespace giraceu
