/*
 * Renders one frame without the introduction and samples two pixels: the one near the centre must
 * be strongly red, the corner must match the background, and no GL error may remain.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "tests/support/gl_window.h"

namespace giraceu {
namespace {

TEST(Scene, SmokeSunAtCentre) {
    test::resetWindow();
    SimulationState state;
    state.introActive = 0;
    test::renderFrame(state);
    const test::Pixel centre = test::readPixel(403, 303);
    EXPECT_GT(centre.r, 150) << test::describe(centre);
    const test::Pixel corner = test::readPixel(5, 5);
    EXPECT_TRUE(test::near(corner, test::backgroundPixel(), 3)) << test::describe(corner);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace giraceu
