// SPDX-License-Identifier: GPL-3.0-or-later
// What glweb hands the back end, packed as its shaders read it.
#include "glweb/webgl_backend.h"

#include <algorithm>

namespace glweb {

namespace {

// Writes only the vector's own components, so the fourth float of a vec4 keeps what it held: zero,
// or a value the caller packs there.
void copy3(float* to, const Vec3& from) { std::copy(from.begin(), from.end(), to); }

}  // namespace

DrawUniforms drawUniforms(const FixedFunction& pipeline) {
    // Zeroed first, so that padding and unused light slots are equal from one draw to the next and
    // changedSpan, which compares raw bytes, does not count them as changes.
    DrawUniforms block{};
    const Mat4& modelview = pipeline.modelview();
    const Mat4 clip = multiply(pipeline.projection(), modelview);
    std::copy(clip.begin(), clip.end(), block.clip);
    std::copy(modelview.begin(), modelview.end(), block.modelview);
    const std::array<float, 9> normal = pipeline.normalMatrix();
    // Nine packed floats spread over three vec4s: column 1 is read from floats 3 to 5 and written
    // to floats 4 to 6, leaving float 7 zero.
    for (int column = 0; column < 3; ++column) {
        std::copy(&normal[column * 3], &normal[column * 3 + 3], block.normalMatrix[column]);
    }
    const PreparedLighting lighting = pipeline.prepareLighting();
    copy3(block.scene, lighting.sceneColour);
    block.scene[3] = static_cast<float>(lighting.count);
    block.material[0] = lighting.alpha;
    block.material[1] = lighting.shininess;
    block.material[2] = pipeline.lighting() ? 1.0f : 0.0f;
    block.material[3] = pipeline.localViewer() ? 1.0f : 0.0f;
    // The count must not exceed drawLights, the length of block.lights.
    for (int i = 0; i < lighting.count; ++i) {
        const PreparedLight& from = lighting.lights[i];
        DrawLight& to = block.lights[i];
        copy3(to.ambient, from.ambient);
        copy3(to.diffuse, from.diffuse);
        copy3(to.specular, from.specular);
        copy3(to.position, from.position);
        copy3(to.halfVector, from.halfVector);
        copy3(to.spotDirection, from.spotDirection);
        to.spot[0] = from.cosCutoff;
        to.spot[1] = from.positional ? 1.0f : 0.0f;
        to.spot[2] = from.spot ? 1.0f : 0.0f;
    }
    return block;
}

}  // namespace glweb
