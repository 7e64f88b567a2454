// SPDX-License-Identifier: GPL-3.0-or-later
// The page of commands as it must read, line by line, for the tests that
// check it drawn and recorded.
#pragma once

#include <GL/freeglut.h>

namespace giraceu::test {

// Describes the command page as plain data: each entry pairs a grid cell with a font and the text
// that starts there. Code that draws the page for itself can walk the table in order and turn each
// cell into a position, with no need of the page's own drawing code.
struct HelpLine {
    // Rows count downwards from 0 at the title. A row can occur twice, once for each half of the
    // page, as rows 2 and 3 do.
    int row;
    int column;
    // One of GLUT's bitmap font handles, passed as it is to glutBitmapCharacter; nothing here owns
    // it.
    void* font;
    const char* text;
};

// Inline, so that all the sources including this header share one table.
inline const HelpLine helpLines[] = {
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

}  // namespace giraceu::test
