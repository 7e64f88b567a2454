// SPDX-License-Identifier: GPL-3.0-or-later
// Every line of text on the introduction, the help page and the status
// line, as the toolkit receives it glyph by glyph: where its raster position
// lands in the window, at what depth, in which font, with which material.
// The expected window positions are projected here from the eye-space
// places, with the 40-degree perspective of an 800 x 600 window.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/screens/help_lines.h"
#include "tests/support/angles.h"
#include "tests/support/draw_recorder.h"
#include "tests/support/gl_window.h"

namespace giraceu {
namespace {

using test::Colour;
using test::Recording;
using test::TextRun;

void* const text8x13 = GLUT_BITMAP_8_BY_13;
void* const text9x15 = GLUT_BITMAP_9_BY_15;
void* const times24 = GLUT_BITMAP_TIMES_ROMAN_24;

constexpr Colour black{0, 0, 0, 1};
constexpr Colour whiteningAmbient{1.8f, 1.8f, 1.0f, 1.0f};
constexpr Colour blue{0.4f, 0.4f, 0.9f, 1.0f};
constexpr Colour blueEmission{0.4f, 0.4f, 0.9f, 0.0f};

// The window position and depth of an eye-space point at a distance in front
// of the eye: x and y in pixels from the bottom-left corner, depth in [0, 1].
Colour windowPoint(double x, double y, double distance) {
    constexpr double width = 800.0, height = 600.0, nearPlane = 1.0, farPlane = 2000.0;
    const double focal = 1.0 / std::tan(20.0 * test::pi / 180.0);
    const double ndcX = focal / (width / height) * x / distance;
    const double ndcY = focal * y / distance;
    const double ndcZ = ((farPlane + nearPlane) * distance - 2.0 * farPlane * nearPlane) /
                        ((farPlane - nearPlane) * distance);
    return {static_cast<float>(width / 2.0 * (1.0 + ndcX)),
            static_cast<float>(height / 2.0 * (1.0 + ndcY)), static_cast<float>(0.5 + 0.5 * ndcZ),
            0.0f};
}

struct ExpectedLine {
    std::string what;
    double x, y, depth;  // eye space: x and y, and the distance in front of the eye
    void* font;
    const char* text;  // nullptr where the wording is free: any non-empty text
    Colour ambient;    // black, or the ambient that whitens the explanation
};

constexpr double rowHeight = 1.5;  // scene units per row and per column
double rowY(int row) { return 22.0 - rowHeight * row; }
double columnX(int column) { return -30.0 + rowHeight * column; }

std::vector<ExpectedLine> introductionLines() {
    std::vector<ExpectedLine> lines = {
        {"title", -7.5, 22.0, 65, times24, "Giraceu", black},
        {"year", -2.5, 20.5, 65, times24, "(2003)", black},
        {"first credit", -21.0, 17.5, 65, text9x15, nullptr, black},
        {"second credit", -27.0, 16.0, 65, text9x15, nullptr, black},
    };
    const int paragraphStarts[] = {6, 10, 13, 20, 26};
    for (int row = 6; row <= 27; ++row) {
        bool starts = false;
        for (const int first : paragraphStarts) {
            starts = starts || first == row;
        }
        lines.push_back({"explanation row " + std::to_string(row), starts ? -27.0 : -30.0,
                         rowY(row), 65, text8x13, nullptr, whiteningAmbient});
    }
    lines.push_back({"contact", -27.0, rowY(29), 65, times24, nullptr, whiteningAmbient});
    lines.push_back(
        {"prompt", 7.5, rowY(29), 65, times24, "<pressione qualquer tecla>", whiteningAmbient});
    return lines;
}

std::vector<ExpectedLine> helpLines() {
    std::vector<ExpectedLine> lines;
    for (const test::HelpLine& line : test::helpLines) {
        lines.push_back({std::string("row ") + std::to_string(line.row) + " column " +
                             std::to_string(line.column),
                         columnX(line.column), rowY(line.row), 65, line.font, line.text, black});
    }
    lines.push_back({"first credit", -30.0, -20.5, 65, text8x13, nullptr, black});
    lines.push_back({"second credit", -30.0, -22.5, 65, text8x13, nullptr, black});
    return lines;
}

std::vector<ExpectedLine> statusLines() {
    return {
        {"title", -30.0, 22.0, 65, times24, "Giraceu", black},
        {"day line", -37.0, 21.0, 80, text8x13, nullptr, black},
        {"help reminder", -30.0, 20.0, 65, text8x13, "<H> entra no help", black},
    };
}

void expectLines(const Recording& page, const std::vector<ExpectedLine>& expected, bool lightZero) {
    ASSERT_EQ(page.texts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const ExpectedLine& line = expected[i];
        const TextRun& run = page.texts[i];
        SCOPED_TRACE(line.what + ": \"" + run.text + "\"");
        if (line.text != nullptr) {
            EXPECT_EQ(run.text, line.text);
        } else {
            EXPECT_FALSE(run.text.empty());
        }
        EXPECT_TRUE(run.valid);
        const Colour at = windowPoint(line.x, line.y, line.depth);
        EXPECT_NEAR(run.start[0], at[0], 1e-2) << "column";
        EXPECT_NEAR(run.start[1], at[1], 1e-2) << "row";
        EXPECT_NEAR(run.start[2], at[2], 1e-5) << "depth";
        int wrongFont = 0;
        for (void* font : run.fonts) {
            wrongFont += font == line.font ? 0 : 1;
        }
        EXPECT_EQ(wrongFont, 0) << "glyphs in another font";
        // Every glyph of these fonts is at least a few pixels wide.
        EXPECT_GE(run.widthPixels, 5 * static_cast<int>(run.text.size()));
        EXPECT_EQ(run.material.ambient, line.ambient);
        EXPECT_EQ(run.material.diffuse, blue);
        EXPECT_EQ(run.material.emission, blueEmission);
        EXPECT_EQ(run.material.specular, black);
        EXPECT_EQ(run.material.shininess, 100.0f);
        EXPECT_TRUE(run.lights.lighting);
        EXPECT_EQ(run.lights.light0, lightZero);
    }
}

Recording recordFrame(const SimulationState& state) {
    return test::record([&] { test::renderFrame(state); });
}

class PageLines : public testing::Test {
  protected:
    void SetUp() override { test::resetWindow(); }
};

// The title, year and credits lit blue by the globes' material, the rest
// whitened by the ambient; all under light 0, which the globes turn on.
TEST_F(PageLines, IntroductionLinesStandAtTheirPlacesInTheirFonts) {
    SimulationState intro;
    intro.spinAngle = 75.0f;
    const Recording page = recordFrame(intro);
    expectLines(page, introductionLines(), true);
    // Rows 11 and 12 name the first two motions, each after a space.
    ASSERT_GE(page.texts.size(), 11u);
    EXPECT_EQ(page.texts[4 + 11 - 6].text.substr(0, 1), " ");
    EXPECT_EQ(page.texts[4 + 12 - 6].text.substr(0, 1), " ");
}

TEST_F(PageLines, HelpLinesAndBothCreditsStandAtTheirPlaces) {
    SimulationState help;
    help.introActive = 0;
    help.helpActive = 1;
    expectLines(recordFrame(help), helpLines(), false);
}

TEST_F(PageLines, StatusLineOverTheModel) {
    SimulationState state;
    state.introActive = 0;
    const Recording frame = recordFrame(state);
    expectLines(frame, statusLines(), false);
    ASSERT_EQ(frame.texts.size(), 3u);
    const std::string& day = frame.texts[1].text;
    EXPECT_EQ(day.substr(0, 13), "decorrido(s) ");
    EXPECT_EQ(day.substr(day.size() - 6), " dias ");
}

}  // namespace
}  // namespace giraceu
