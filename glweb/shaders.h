// SPDX-License-Identifier: GPL-3.0-or-later
// The shaders of glweb/shaders/, embedded in the program at build time
// (glweb/tools/embed_shaders.cmake).
#pragma once

namespace glweb::shaders {

extern const char meshVertex[];
extern const char meshFragment[];
extern const char glyphVertex[];
extern const char glyphFragment[];

}  // namespace glweb::shaders
