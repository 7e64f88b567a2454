#include "screens/help_screen.h"

namespace giraceu {

void drawHelpScreen() {}

}  // namespace giraceu
