// SPDX-License-Identifier: GPL-3.0-or-later
// The three bodies, the two crystalline orbs and the Earth's axis. Each
// drawer sets its own material and leaves the matrix as it found it, but for
// drawAxis, whose turns its caller contains.
#pragma once

namespace giraceu {

void drawSun();
void drawEarth();
void drawMoon();
// The large wire orb that carries the Earth around the Sun.
void drawOrbitOrb(int wireDetail);
// The small wire orb around the Earth that turns back the precession.
void drawPrecessionOrb(int wireDetail);
// The axis in a southern (gold) and northern (green) half, the equator disc
// and, when showMarker is on, a marker on the surface.
void drawAxis(bool showMarker);

}  // namespace giraceu
