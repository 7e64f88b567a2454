// SPDX-License-Identifier: GPL-3.0-or-later
// What a frame leaves in OpenGL's state, read back with glGet.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/scene/frame_probe.h"

namespace giraceu {
namespace {

SimulationState introPage() { return SimulationState{}; }

SimulationState helpPage() {
    SimulationState state = test::modelState();
    state.helpActive = 1;
    return state;
}

GLint modelviewDepth() {
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    return depth;
}

bool sameFrames(const test::Frame& a, const test::Frame& b) {
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!test::near(a.pixel(x, y), b.pixel(x, y), 0)) {
                return false;
            }
        }
    }
    return true;
}

class GlState : public testing::Test {
  protected:
    void SetUp() override {
        test::resetWindow();
        while (glGetError() != GL_NO_ERROR) {
        }
    }
};

// More frames of any page than the stack holds (32) leave its depth as it
// was, with light 0 off and no error after each.
TEST_F(GlState, FramesOfEveryPageLeaveTheStackLightZeroAndNoError) {
    const struct {
        const char* name;
        SimulationState state;
    } pages[] = {{"intro", introPage()}, {"help", helpPage()}, {"model", test::modelState()}};
    const GLint depth = modelviewDepth();
    for (const auto& page : pages) {
        for (int frame = 0; frame < 40; ++frame) {
            test::renderFrame(page.state);
            ASSERT_EQ(modelviewDepth(), depth) << page.name << " frame " << frame;
            ASSERT_FALSE(glIsEnabled(GL_LIGHT0)) << page.name << " frame " << frame;
            ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR))
                << page.name << " frame " << frame;
        }
    }
}

TEST_F(GlState, LightOneStaysOnOnceTheModelHasBeenDrawn) {
    glDisable(GL_LIGHT1);  // as in a fresh context
    test::renderFrame(introPage());
    test::renderFrame(helpPage());
    EXPECT_FALSE(glIsEnabled(GL_LIGHT1));
    test::renderFrame(test::modelState());
    EXPECT_TRUE(glIsEnabled(GL_LIGHT1));
    test::renderFrame(helpPage());
    test::renderFrame(introPage());
    EXPECT_TRUE(glIsEnabled(GL_LIGHT1));
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
}

// A frame of the model is the same whether it follows another frame of the
// model or many frames of the other pages.
TEST_F(GlState, PagesLeaveNothingThatChangesTheNextModelFrame) {
    const SimulationState model = test::modelState();
    const test::Frame afterModel = test::renderSettled(model);
    for (const SimulationState& page : {introPage(), helpPage()}) {
        for (int frame = 0; frame < 40; ++frame) {
            test::renderFrame(page);
        }
        test::renderFrame(model);
        EXPECT_TRUE(sameFrames(afterModel, test::grabFrame()))
            << "after intro " << page.introActive;
    }
}

// The finest wire detail the keys allow is drawn without the toolkit's
// complaint; one more would wrap its 16-bit indices.
TEST_F(GlState, FinestWireDetailDrawsWithoutToolkitWarnings) {
    SimulationState state = test::modelState();
    test::takeToolkitWarnings();
    state.wireDetail = maxWireDetail;
    const test::Frame finest = test::renderSettled(state);
    EXPECT_EQ(test::takeToolkitWarnings(), "");
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    state.wireDetail = 1;
    EXPECT_FALSE(sameFrames(finest, test::renderSettled(state)));

    state.wireDetail = maxWireDetail + 1;
    test::renderFrame(state);
    EXPECT_NE(test::takeToolkitWarnings().find("too many slices or stacks"), std::string::npos);
}

}  // namespace
}  // namespace giraceu
