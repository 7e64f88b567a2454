// SPDX-License-Identifier: GPL-3.0-or-later
// A draw sends only the part of its uniform block that changed since the
// last draw: every changed byte must be inside the span, and nothing when
// nothing changed.
#include <gtest/gtest.h>

#include "glweb/webgl_backend.h"

namespace giraceu {
namespace {

using glweb::changedSpan;
using glweb::DrawUniforms;

struct Case {
    const char* name;
    float* (*field)(DrawUniforms&);  // nullptr: nothing changes
    float* (*second)(DrawUniforms&);
    int from;   // bytes
    int bytes;  // bytes
};

int offsetOf(const DrawUniforms& block, const float* p) {
    return static_cast<int>(reinterpret_cast<const char*>(p) -
                            reinterpret_cast<const char*>(&block));
}

TEST(ChangedSpan, CoversExactlyTheChangedVectors) {
    DrawUniforms block{};
    const int clipAt = offsetOf(block, block.clip);
    const int modelviewAt = offsetOf(block, block.modelview);
    const int lastLightAt = offsetOf(block, block.lights[glweb::drawLights - 1].spot);
    const Case cases[] = {
        {"nothing", nullptr, nullptr, 0, 0},
        {"the first float", [](DrawUniforms& b) { return &b.clip[0]; }, nullptr, clipAt, 16},
        {"a vector's last float", [](DrawUniforms& b) { return &b.modelview[7]; }, nullptr,
         modelviewAt + 16, 16},
        {"the first and the last", [](DrawUniforms& b) { return &b.clip[1]; },
         [](DrawUniforms& b) { return &b.lights[glweb::drawLights - 1].spot[3]; }, clipAt,
         lastLightAt + 16 - clipAt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawUniforms next = block;
        for (auto field : {c.field, c.second}) {
            if (field != nullptr) {
                *field(next) = 1.0f;
            }
        }
        const glweb::ChangedSpan span = changedSpan(block, next, true);
        EXPECT_EQ(span.from, c.from);
        EXPECT_EQ(span.bytes, c.bytes);
    }
}

TEST(ChangedSpan, SendsTheWholeBlockFirst) {
    const DrawUniforms block{};
    const glweb::ChangedSpan span = changedSpan(block, block, false);
    EXPECT_EQ(span.from, 0);
    EXPECT_EQ(span.bytes, static_cast<int>(sizeof(DrawUniforms)));
}

}  // namespace
}  // namespace giraceu
