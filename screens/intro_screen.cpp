#include "screens/intro_screen.h"

namespace giraceu {

void drawIntroScreen(const SimulationState& state) { drawIntroGlobes(state); }

void drawIntroGlobes(const SimulationState&) {}

}  // namespace giraceu
