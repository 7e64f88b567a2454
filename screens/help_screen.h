// SPDX-License-Identifier: GPL-3.0-or-later
// The page that lists the commands.
#pragma once

namespace giraceu {

// Draws the help page; expects the modelview matrix at the identity.
void drawHelpScreen();

}  // namespace giraceu
