#include "screens/status_line.h"

namespace giraceu {

void drawStatusLine(const SimulationState&) {}

}  // namespace giraceu
