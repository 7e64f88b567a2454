// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/intro_screen.h"

#include <GL/glu.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "tests/screens/screen_frame.h"
#include "tests/support/angles.h"

namespace giraceu {
namespace {

using test::Box;
using test::Frame;
using Vec = std::array<double, 3>;

Frame frameOf(const SimulationState& state) {
    test::renderFrame(state);
    return test::grabFrame();
}

// The globes' corners of the window, each wide enough for its globe and
// cones; the title and the text lie outside them.
constexpr Box leftGlobe{255, 0, 305, 40};
constexpr Box rightGlobe{500, 0, 560, 40};

bool inside(const Box& box, int x, int y) {
    return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
}

// The eye-space ends of every line that drawIntroGlobes draws, in drawing
// order, gathered by OpenGL's feedback mode, for the globe on one side.
std::vector<Vec> globeWireVertices(const SimulationState& state, bool rightSide) {
    std::vector<GLfloat> buffer(1 << 20);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    glLoadIdentity();
    drawIntroGlobes(state);
    glDisable(GL_LIGHT0);
    const GLint used = glRenderMode(GL_RENDER);
    EXPECT_GT(used, 0) << "feedback buffer overflow";

    const GLdouble identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    GLdouble projection[16];
    GLint viewport[4];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    std::vector<Vec> vertices;
    for (GLint i = 0; i < used;) {
        const auto token = static_cast<GLint>(buffer[i++]);
        if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            for (int end = 0; end < 2; ++end, i += 3) {
                Vec eye;
                gluUnProject(buffer[i], buffer[i + 1], buffer[i + 2], identity, projection,
                             viewport, &eye[0], &eye[1], &eye[2]);
                if ((buffer[i] > viewport[2] / 2.0f) == rightSide) {
                    vertices.push_back(eye);
                }
            }
        } else if (token == GL_POLYGON_TOKEN) {
            i += 1 + 3 * static_cast<GLint>(buffer[i]);
        } else if (token == GL_PASS_THROUGH_TOKEN) {
            i += 1;
        } else {
            i += 3;  // a point, bitmap or pixel token
        }
    }
    return vertices;
}

// The small turn, as a vector along its axis with its angle in radians, that
// carries the globe's wire from one state to the next about the centre:
// the sum of p x q over its points is J w, J being the points' inertia.
Vec turnBetween(const std::vector<Vec>& from, const std::vector<Vec>& to, const Vec& centre) {
    Vec sum{0.0, 0.0, 0.0};
    double inertia[3][3] = {};
    for (std::size_t i = 0; i < from.size(); ++i) {
        const Vec p{from[i][0] - centre[0], from[i][1] - centre[1], from[i][2] - centre[2]};
        const Vec q{to[i][0] - centre[0], to[i][1] - centre[1], to[i][2] - centre[2]};
        sum[0] += p[1] * q[2] - p[2] * q[1];
        sum[1] += p[2] * q[0] - p[0] * q[2];
        sum[2] += p[0] * q[1] - p[1] * q[0];
        const double squared = p[0] * p[0] + p[1] * p[1] + p[2] * p[2];
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                inertia[r][c] += (r == c ? squared : 0.0) - p[r] * p[c];
            }
        }
    }
    // Cramer's rule for J w = sum.
    const auto determinant = [](const double m[3][3]) {
        return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
               m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
               m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    };
    const double whole = determinant(inertia);
    Vec turn;
    for (int k = 0; k < 3; ++k) {
        double replaced[3][3];
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                replaced[r][c] = c == k ? sum[r] : inertia[r][c];
            }
        }
        turn[k] = determinant(replaced) / whole;
    }
    return turn;
}

// Each globe spins about its tilted axis while that axis wheels the other
// way at half the rate, so a step of spin d turns it by d x (a - z / 2) for
// the right globe, a being its axis and z its frame's pole, and the mirror
// of that for the left. Seen from above, the right globe then turns
// clockwise and the left one anticlockwise.
TEST(IntroScreen, GlobesTurnInOppositeSenses) {
    test::resetWindow();
    constexpr double step = 10.0;         // degrees of spin
    constexpr double tiltDegrees = 23.7;  // the globes' axes lean as the Earth's does
    const double tilt = tiltDegrees * test::pi / 180.0;
    const double stepRadians = step * test::pi / 180.0;
    const double expectedUpright = (std::cos(tilt) - 0.5) * stepRadians;
    const double expectedAngle = std::sqrt(1.25 - std::cos(tilt)) * stepRadians;
    SimulationState before;
    SimulationState after;
    for (const float spin : {0.0f, 100.0f, 3000.0f}) {
        before.spinAngle = spin;
        after.spinAngle = spin + static_cast<float>(step);
        // The reset camera looks down -Z from (0, 0, 320) with Y up.
        for (const bool rightSide : {true, false}) {
            SCOPED_TRACE(rightSide ? "right globe" : "left globe");
            const Vec centre{rightSide ? 50.0 : -45.0, 110.0, -320.0};
            const std::vector<Vec> from = globeWireVertices(before, rightSide);
            const std::vector<Vec> to = globeWireVertices(after, rightSide);
            ASSERT_EQ(from.size(), to.size());
            ASSERT_GT(from.size(), 100u);
            const Vec turn = turnBetween(from, to, centre);
            EXPECT_NEAR(turn[1], rightSide ? -expectedUpright : expectedUpright,
                        0.05 * expectedUpright);
            EXPECT_NEAR(std::hypot(turn[0], turn[1], turn[2]), expectedAngle, 0.05 * expectedAngle);
        }
    }
}

TEST(IntroScreen, TextStandsStillWhileTheGlobesTurn) {
    test::resetWindow();
    SimulationState state;
    const Frame first = frameOf(state);
    state.spinAngle = 10.0f;
    const Frame later = frameOf(state);
    EXPECT_GT(test::countDifferences(first, later, leftGlobe), 0);
    EXPECT_GT(test::countDifferences(first, later, rightGlobe), 0);
    int textChanges = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            if (!inside(leftGlobe, x, y) && !inside(rightGlobe, x, y) &&
                !test::near(first.pixel(x, y), later.pixel(x, y), 0)) {
                ++textChanges;
            }
        }
    }
    EXPECT_EQ(textChanges, 0);
}

// Lit by the blue material alone, the title and credits come out blue; the
// ambient that the page sets next drives the rest to white. Bitmap text is
// not blended, so every inked pixel has the one colour of its string.
TEST(IntroScreen, BlueTitleAndCreditsWhiteText) {
    test::resetWindow();
    glDisable(GL_LIGHT1);  // as before the model's first frame
    const Frame page = frameOf(SimulationState{});
    const test::Pixel blue{102, 102, 230};
    const test::Pixel white{255, 255, 255};
    struct Region {
        Box box;
        test::Pixel colour;
        const char* what;
    };
    const Region regions[] = {
        {{leftGlobe.right, 0, rightGlobe.left, 48}, blue, "title"},
        {{0, 55, page.width(), 105}, blue, "credits"},
        {{0, 115, page.width(), page.height()}, white, "explanation, contact and prompt"},
    };
    for (const Region& region : regions) {
        SCOPED_TRACE(region.what);
        int inked = 0;
        int offColour = 0;
        for (int y = region.box.top; y < region.box.bottom; ++y) {
            for (int x = region.box.left; x < region.box.right; ++x) {
                if (page.inked(x, y)) {
                    ++inked;
                    offColour += test::near(page.pixel(x, y), region.colour, 3) ? 0 : 1;
                }
            }
        }
        EXPECT_GT(inked, 100);
        EXPECT_EQ(offColour, 0);
    }
}

// The explanation fills rows 6 to 27 without a gap; the first line of each
// paragraph starts 3 units right of the others.
TEST(IntroScreen, ParagraphsFillTheirRowsFromTheirMargins) {
    test::resetWindow();
    const Frame page = frameOf(SimulationState{});
    const std::set<int> paragraphStarts{6, 10, 13, 20, 26};
    for (int row = 6; row <= 27; ++row) {
        SCOPED_TRACE(row);
        const double y = 22.0 - 1.5 * row;
        const int baseline = static_cast<int>(std::lround(test::projectEyePoint(0.0, y, -65.0).y));
        const Box ink = test::inkBounds(page, {0, baseline - 10, page.width(), baseline + 1});
        const double margin = paragraphStarts.count(row) != 0 ? -27.0 : -30.0;
        // A leading space moves the ink one 8-pixel glyph to the right.
        EXPECT_NEAR(ink.left, test::projectEyePoint(margin, y, -65.0).x, 10.0);
    }
}

// Every line of the page ends inside the window, and its descenders too.
TEST(IntroScreen, NothingRunsOffTheWindow) {
    test::resetWindow();
    const Frame page = frameOf(SimulationState{});
    EXPECT_EQ(test::countInk(page, {page.width() - 8, 0, page.width(), page.height()}), 0);
    EXPECT_EQ(test::countInk(page, {0, page.height() - 8, page.width(), page.height()}), 0);
    EXPECT_EQ(test::countInk(page, {0, 40, 8, page.height()}), 0);
}

TEST(IntroScreen, FramesKeepTheMatrixStackAndLightZeroOff) {
    test::resetWindow();
    GLint depthBefore = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthBefore);
    SimulationState state;
    for (int frame = 0; frame < 40; ++frame) {
        state.spinAngle = static_cast<float>(frame);
        test::renderFrame(state);
    }
    GLint depthAfter = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthAfter);
    EXPECT_EQ(depthAfter, depthBefore);
    EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace giraceu
