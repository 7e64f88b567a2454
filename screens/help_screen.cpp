// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/help_screen.h"

#include "screens/credits.h"
#include "screens/text.h"

namespace giraceu {

namespace {

// Draws a static page from a table: an entry holds a grid cell, a font and a string, and
// drawHelpScreen turns the cell into eye-space coordinates at pageDepth. Two credit lines follow
// at fixed positions. The simulation state plays no part.
struct HelpLine {
    int row;
    int column;
    void* font;
    const char* text;
};

// Rows 5 to 9 of the left column draw a compass of the walking keys.
const HelpLine helpLines[] = {
    {0, 0, titleFont, "Giraceu  (2003)"},
    {2, 2, textFont, "<espaco> entra/sai do modo navegacao"},
    {3, 2, textFont, "Em modo navegacao usar os comandos:"},
    {5, 2, textFont, "      frente"},
    {6, 2, textFont, "       <W>"},
    {7, 2, textFont, "esq. <A> <D> dir."},
    {8, 2, textFont, "       <S>"},
    {9, 2, textFont, "      traz"},
    {11, 2, textFont, "<mouse> Pitch e Yaw"},
    {2, 20, textFont, "> aumenta a velocidade da simulacao"},
    {3, 20, textFont, "< diminui a velocidade da simulacao"},
    {4, 20, textFont, "<?> zera vel. simulacao"},
    {6, 20, textFont, "<R> reinicia a simulacao"},
    {8, 20, textFont, "<F> com/sem Translacao da Terra"},
    {9, 20, textFont, "<G> com/sem Precessao da Terra"},
    {11, 20, textFont, "<K> com/sem Sol"},
    {12, 20, textFont, "<T> com/sem Terra"},
    {13, 20, textFont, "<E> com/sem Eixos"},
    {14, 20, textFont, "<L> com/sem Lua"},
    {15, 20, textFont, "<O> com/sem Orbe rotacao"},
    {16, 20, textFont, "<P> com/sem Orbe precessao"},
    {17, 20, textFont, "<B> com/sem Brasil"},
    {18, 20, textFont, "<+> mais detalhe no wireframe"},
    {19, 20, textFont, "<-> menos detalhe no wireframe"},
    {21, 20, textFont, "<H> entra ou sai deste help"},
    {23, 20, textFont, "<esq> FINALIZA O PROGRAMA"},
    {26, 10, titleFont, "<pressione H para tela de simulacao>"},
};

// Equals columnX(0), so the credits line up with the page title.
constexpr float creditX = -30.0f;  // eye space, at pageDepth
// The table's lowest row, 26, lies at 22 - 1.5 * 26 = -17, so both credits stand below it.
constexpr float developmentCreditY = -20.5f;
constexpr float inspirationCreditY = -22.5f;

}  // namespace

void drawHelpScreen() {
    // Must precede the text: glRasterPos fixes the lit colour at the moment it is called.
    applyMaterial(textMaterial);
    for (const HelpLine& line : helpLines) {
        // Row 2, column 20 gives x = -30 + 1.5 * 20 = 0 and y = 22 - 3 = 19, so the right-hand
        // list starts at mid-view.
        drawText(columnX(line.column), rowY(line.row), pageDepth, line.font, line.text);
    }
    drawText(creditX, developmentCreditY, pageDepth, textFont, developmentCredit);
    drawText(creditX, inspirationCreditY, pageDepth, textFont, inspirationCredit);
}

}  // namespace giraceu
