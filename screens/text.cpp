#include "screens/text.h"

#include <cstring>

namespace giraceu {

void drawText(float x, float y, float depth, void* font, const char* text) {
    glRasterPos3f(x, y, -depth);
    // Bytes are handed over unsigned: freeglut drops codes outside 1 to 255,
    // so a signed char above 127 would vanish.
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    // A whole string in one call sets the toolkit's pixel-store state once,
    // not once per glyph. The toolkit would take a newline there for a line
    // break, so a text with one is drawn glyph by glyph.
    if (std::strchr(text, '\n') == nullptr) {
        glutBitmapString(font, bytes);
        return;
    }
    for (const unsigned char* byte = bytes; *byte != '\0'; ++byte) {
        glutBitmapCharacter(font, *byte);
    }
}

}  // namespace giraceu
