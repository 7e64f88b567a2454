// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/intro_screen.h"

#include <GL/freeglut.h>

#include "scene/camera.h"
#include "scene/gl_values.h"
#include "scene/turns.h"
#include "screens/credits.h"
#include "screens/text.h"

namespace giraceu {

namespace {

// The globes stand near the top of the reset view, left and right of the
// title, with their poles on the view's vertical.
constexpr float globeHeight = 110.0f;  // scene units above the orbit plane
constexpr float rightGlobeX = 50.0f;   // scene units
constexpr float leftGlobeX = -45.0f;   // scene units
constexpr float globeRadius = 5.0f;    // scene units
constexpr int globeSlices = 8;
constexpr int globeStacks = 8;
constexpr float poleConeBase = 1.0f;    // scene units
constexpr float poleConeHeight = 2.0f;  // scene units
constexpr int poleConeSlices = 32;
constexpr int poleConeStacks = 32;

constexpr char title[] = "Giraceu";
constexpr float titleX = -7.5f, titleY = 22.0f;  // eye space, at pageDepth
constexpr char year[] = "(2003)";
constexpr float yearX = -2.5f, yearY = 20.5f;
constexpr float developmentCreditX = -21.0f, developmentCreditY = 17.5f;
constexpr float inspirationCreditX = -27.0f, inspirationCreditY = 16.0f;

// Under the global ambient of 1 this drives the explanatory text to white.
constexpr Rgba whiteTextAmbient{1.8f, 1.8f, 1.0f, 1.0f};

struct PageLine {
    int row;
    int column;
    const char* text;
};

// A paragraph's first line is indented.
constexpr int paragraphColumn = 2;

const PageLine explanation[] = {
    // clang-format off
    { 6, paragraphColumn, "O modelo helioc\xEAntrico, quando foi proposto, manteve a ideia aristot\xE9lica de que os"},
    { 7, 0,               "planetas eram carregados por orbes, esferas cristalinas. Como a Terra deixava de ser o"},
    { 8, 0,               "centro do universo e passava a ser um planeta, tamb\xE9m ela tinha de estar presa a um orbe"},
    { 9, 0,               "que girasse em torno do Sol."},
    {10, paragraphColumn, "Para explicar o que se observa, o modelo atribuiu \xE0 Terra os seguintes movimentos:"},
    {11, 0,               " o primeiro, a rota\xE7\xE3o em torno do pr\xF3prio eixo, que explica o dia e a noite;"},
    {12, 0,               " o segundo, a rota\xE7\xE3o do orbe e a consequente transla\xE7\xE3o da Terra em torno do Sol."},
    {13, paragraphColumn, "Esses dois movimentos, por\xE9m, n\xE3o explicam fen\xF4menos como as esta\xE7\xF5" "es do ano. Para"},
    {14, 0,               "explic\xE1-las, foi preciso inclinar o eixo da Terra em 23,5 graus; mas s\xF3 isso ainda n\xE3o"},
    {15, 0,               "resolvia o problema, pois um mesmo hemisf\xE9rio da Terra receberia sempre mais luz do Sol."},
    {16, 0,               "Al\xE9m disso, a inclina\xE7\xE3o trazia um problema novo: preso ao orbe, o eixo mudaria de"},
    {17, 0,               "orienta\xE7\xE3o ao longo do ano, o que a observa\xE7\xE3o contradizia. Para resolv\xEA-lo, acrescentou-se"},
    {18, 0,               "um terceiro movimento, a precess\xE3o do eixo de rota\xE7\xE3o, que mant\xE9m o eixo sempre paralelo a"},
    {19, 0,               "si mesmo: um giro do eixo contr\xE1rio ao do orbe, e n\xE3o a lenta precess\xE3o dos equin\xF3" "cios."},
    {20, paragraphColumn, "Este programa foi feito para ilustrar esses movimentos, que, por acontecerem no espa\xE7o"},
    {21, 0,               "tridimensional, nem sempre s\xE3o f\xE1" "ceis de visualizar nas figuras planas de um livro."},
    {22, 0,               "Para isso, ele desenha modelos tridimensionais com a biblioteca gr\xE1" "fica OpenGL e com a"},
    {23, 0,               "GLUT, que cuida da janela, do teclado e do mouse; como usa apenas essas bibliotecas, o"},
    {24, 0,               "programa pode ser compilado para Linux com a biblioteca Mesa3D, uma implementa\xE7\xE3o"},
    {25, 0,               "livre da OpenGL."},
    {26, paragraphColumn, "Este texto se baseia nas notas de aula de um curso sobre gravita\xE7\xE3o, em que o modelo"},
    {27, 0,               "helioc\xEAntrico e os tr\xEAs movimentos da Terra s\xE3o apresentados com mais detalhes."},
    // clang-format on
};

constexpr int closingRow = 29;
constexpr char contact[] = "Contato: pelo reposit\xF3rio do projeto";
constexpr int contactColumn = 2;
constexpr char prompt[] = "<pressione qualquer tecla>";
constexpr int promptColumn = 25;

// A globe spinning by sense x spinAngle about its own axis, tilted like the
// Earth's, while the axis wheels the other way at half that rate. Expects
// the camera and the upright turn on the matrix.
void drawGlobe(const SimulationState& state, float x, float sense) {
    glPushMatrix();
    {
        glTranslatef(x, 0.0f, -globeHeight);
        glRotatef(glAngle(-sense * state.spinAngle / 2.0f), 0.0f, 0.0f, 1.0f);
        glRotatef(axialTilt, 0.0f, 1.0f, 0.0f);
        glRotatef(glAngle(sense * state.spinAngle), 0.0f, 0.0f, 1.0f);
        glutWireSphere(globeRadius, globeSlices, globeStacks);

        // A cone on each pole, pointing outwards.
        glTranslatef(0.0f, 0.0f, globeRadius);
        glutSolidCone(poleConeBase, poleConeHeight, poleConeSlices, poleConeStacks);
        glTranslatef(0.0f, 0.0f, -2.0f * globeRadius);
        glRotatef(halfTurn, 1.0f, 0.0f, 0.0f);
        glutSolidCone(poleConeBase, poleConeHeight, poleConeSlices, poleConeStacks);
    }
    glPopMatrix();
}

}  // namespace

void drawIntroScreen(const SimulationState& state) {
    drawIntroGlobes(state);

    // The globes' material colours the title and credits blue.
    drawText(titleX, titleY, pageDepth, titleFont, title);
    drawText(yearX, yearY, pageDepth, titleFont, year);
    drawText(developmentCreditX, developmentCreditY, pageDepth, creditFont, developmentCredit);
    drawText(inspirationCreditX, inspirationCreditY, pageDepth, creditFont, inspirationCredit);

    applyAmbient(whiteTextAmbient);
    for (const PageLine& line : explanation) {
        drawText(columnX(line.column), rowY(line.row), pageDepth, textFont, line.text);
    }
    drawText(columnX(contactColumn), rowY(closingRow), pageDepth, titleFont, contact);
    drawText(columnX(promptColumn), rowY(closingRow), pageDepth, titleFont, prompt);
}

void drawIntroGlobes(const SimulationState& state) {
    // The frame turns light 0 off again at its end.
    glEnable(GL_LIGHT0);
    applyMaterial(textMaterial);
    // Both globes start from the same view, composed once.
    glPushMatrix();
    {
        applyCamera(state);
        standPolesUpright();
        drawGlobe(state, rightGlobeX, 1.0f);
        drawGlobe(state, leftGlobeX, -1.0f);
    }
    glPopMatrix();
}

}  // namespace giraceu
