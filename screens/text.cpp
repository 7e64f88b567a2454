// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/text.h"

namespace giraceu {

void drawText(float x, float y, float depth, void* font, const char* text) {
    glRasterPos3f(x, y, -depth);
    for (const char* byte = text; *byte != '\0'; ++byte) {
        // freeglut drops codes outside 1 to 255, so a signed char above 127
        // would vanish.
        glutBitmapCharacter(font, static_cast<unsigned char>(*byte));
    }
}

}  // namespace giraceu
