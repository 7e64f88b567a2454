// The page that lists the commands.
#pragma once

namespace giraceu {

// Draws the help page; expects the modelview matrix at the identity.
void drawHelpScreen();

}  // namespace giraceu
