// SPDX-License-Identifier: GPL-3.0-or-later
// The lights of every frame. Light 0 only adds an ambient term; light 1 is the
// Sun's spotlight, aimed along the orbit frame's +X axis at the Earth.
#pragma once

namespace giraceu {

// Sets the frame's ambient material, both lights' colours and the light model,
// and enables lighting.
void setFrameLighting();

// Places the spotlight in the current frame and enables it.
void placeSunSpotlight();

}  // namespace giraceu
