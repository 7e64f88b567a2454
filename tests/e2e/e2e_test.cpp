// SPDX-License-Identifier: GPL-3.0-or-later
// The real program as its users meet it: started on its own virtual X server,
// driven by real key presses and pointer motion, judged by screenshots.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <deque>
#include <iostream>
#include <memory>

#include <X11/keysym.h>

#include "tests/e2e/x_driver.h"
#include "tests/support/projection.h"

namespace giraceu::e2e {
namespace {

constexpr char windowTitle[] = "Modelo Copernicano";
constexpr int startWidth = 800, startHeight = 600;
constexpr int startX = 100, startY = 100;

// The projection and the reset camera, to know where the bodies must land.
constexpr double eyeDistance = 320.0;     // scene units, eye to the Sun
constexpr double earthOrbitRadius = 100;  // scene units
constexpr double moonOrbitRadius = 40;    // scene units, towards the eye at the start

// Colours of the bodies as llvmpipe lights them: the Sun is yellow, the lit
// Earth blue and the lit Moon teal; unlit halves are black, unlike the dark
// blue-green background. The orbs' wires are pale, so their red is high.
bool isSun(const Rgb& p) { return p.r >= 200 && p.g >= 170 && p.b <= 60; }
bool isDark(const Rgb& p) { return p.r <= 12 && p.g <= 12 && p.b <= 12; }
bool isEarthBlue(const Rgb& p) { return p.r <= 60 && p.b >= 40 && p.b >= p.g + 15; }
bool isEarth(const Rgb& p) { return isEarthBlue(p) || isDark(p); }
bool isMoon(const Rgb& p) {
    return isDark(p) || (p.r <= 40 && p.g >= 40 && std::abs(p.g - p.b) <= 20);
}
// The large orb's wires and all blue text share one colour.
bool isOrbWire(const Rgb& p) { return p.r >= 80 && p.b >= 180 && p.g <= p.b - 60; }
bool isWhite(const Rgb& p) { return p.r >= 200 && p.g >= 200 && p.b >= 200; }

Rect around(double x, double y, int radius) {
    return {static_cast<int>(std::lround(x)) - radius, static_cast<int>(std::lround(y)) - radius,
            2 * radius + 1, 2 * radius + 1};
}

// Where the reset model puts the bodies in a window of the given size.
struct Layout {
    Rect sun, earth, moon, orb;

    explicit Layout(int width = startWidth, int height = startHeight) {
        const double cx = width / 2.0, cy = height / 2.0;
        sun = around(cx, cy, 7);
        earth = around(cx + earthOrbitRadius * test::pixelsPerUnit(eyeDistance, height), cy, 9);
        moon = around(
            cx + earthOrbitRadius * test::pixelsPerUnit(eyeDistance - moonOrbitRadius, height), cy,
            3);
        // Above the Sun, where only the large orb's wires pass.
        orb = {static_cast<int>(cx) - 100, static_cast<int>(cy) - 200, 200, 150};
    }
};

// Pixel counts that tell a body shown from a body hidden in its rectangle.
constexpr int sunShown = 120, sunHidden = 0;
// Highlights on the gold half of the axis can look like the Sun.
constexpr int sunStray = 5;
constexpr int earthShown = 200, earthHidden = 80;
constexpr int moonShown = 15, moonHidden = 0;
// Pixels of white text on the introduction (about 25,000) and of blue text
// on the help page (about 11,000).
constexpr int introWhite = 5000;
constexpr int helpBlue = 3000;
// Changed pixels that tell a moving body from a still one.
constexpr int moved = 8, still = 2;

std::string outputRoot() { return GIRACEU_E2E_OUTPUT; }

class Giraceu : public testing::Test {
  protected:
    void SetUp() override {
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        outputDir_ = outputRoot() + "/" + info->test_suite_name() + "." + info->name();
        mkdir(outputRoot().c_str(), 0755);
        mkdir(outputDir_.c_str(), 0755);
        display_ = std::make_unique<VirtualDisplay>();
        x_ = std::make_unique<XDriver>(display_->connection());
        program_ = std::make_unique<Program>(display_->name(), outputDir_);
        const std::optional<Window> found = x_->findWindow(windowTitle);
        ASSERT_TRUE(found) << "no visible window titled " << windowTitle;
        window_ = *found;
        // No window manager: the keyboard follows the pointer.
        pointAtCentre();
    }

    void TearDown() override {
        if (!program_) {
            return;
        }
        if (program_->running()) {
            pointAt(10, 10);
            x_->typeCharacter(27);
            EXPECT_EQ(program_->waitForExit(), 0) << "Esc did not end the program with 0";
        }
        EXPECT_EQ(program_->standardOutput(), "");
        EXPECT_EQ(program_->standardError(), "");
        if (HasFailure()) {
            keepScreenshots();
        }
    }

    void pointAt(int x, int y) { x_->movePointer(window_, x, y); }
    void pointAtCentre() {
        const Rect place = x_->geometry(window_);
        pointAt(place.width / 2, place.height / 2);
    }

    void type(const std::string& keys) { x_->typeText(keys); }
    void typeRepeated(char key, int times) {
        type(std::string(static_cast<std::size_t>(times), key));
    }

    Image shot(const std::string& label) {
        Image image = x_->screenshot(window_);
        recent_.push_back({label, image});
        if (recent_.size() > keptScreenshots) {
            recent_.pop_front();
        }
        return image;
    }

    // Screenshots until one satisfies the condition; fails the test with the
    // description if none does in time, and returns the last one.
    Image waitForPicture(const std::string& description,
                         const std::function<bool(const Image&)>& condition) {
        Image last;
        const bool held = waitUntil([&] {
            last = x_->screenshot(window_);
            return !last.empty() && condition(last);
        });
        recent_.push_back({description, last});
        if (recent_.size() > keptScreenshots) {
            recent_.pop_front();
        }
        EXPECT_TRUE(held) << "timed out waiting for: " << description;
        return last;
    }

    static bool isModel(const Image& image) {
        return countPixels(image, Layout(image.width, image.height).sun, isSun) >= sunShown;
    }
    static int sunAtCentre(const Image& image) {
        return countPixels(image, Layout(image.width, image.height).sun, isSun);
    }
    static Rect whole(const Image& image) { return {0, 0, image.width, image.height}; }
    // The introduction is a page of white text; the help page's text is all
    // blue. Neither has the Sun at the centre.
    static bool isIntro(const Image& image) {
        return sunAtCentre(image) == 0 && countPixels(image, whole(image), isWhite) >= introWhite;
    }
    static bool isHelp(const Image& image) {
        return sunAtCentre(image) == 0 && countPixels(image, whole(image), isWhite) == 0 &&
               countPixels(image, whole(image), isOrbWire) >= helpBlue;
    }

    Image waitForModel() { return waitForPicture("the model", isModel); }
    Image waitForHelp() { return waitForPicture("the help page", isHelp); }

    // From the introduction to the model at its reset pose; with the clock
    // at speed 0 unless asked otherwise, so that every body holds its place.
    Image openModel(bool still = true) {
        type("x");
        waitForHelp();
        if (still) {
            type("/");
        }
        type("h");
        return waitForModel();
    }

    // Hides and shows the Sun again and waits for both frames: every key sent
    // before has been handled, and frames have been drawn since. The Sun may
    // be anywhere in the window.
    void roundTrip() {
        const Rect place = x_->geometry(window_);
        const Rect all{0, 0, place.width, place.height};
        type("k");
        waitForPicture("the Sun hidden",
                       [&](const Image& i) { return countPixels(i, all, isSun) <= sunStray; });
        type("k");
        waitForPicture("the Sun shown again",
                       [&](const Image& i) { return countPixels(i, all, isSun) >= sunShown; });
    }

    Window window_ = 0;
    std::unique_ptr<Program>& program() { return program_; }
    XDriver& x() { return *x_; }

  private:
    static constexpr std::size_t keptScreenshots = 6;

    void keepScreenshots() {
        int n = 0;
        for (const auto& [label, image] : recent_) {
            std::string name;
            for (char c : label) {
                name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '-';
            }
            writePpm(image, outputDir_ + "/" + std::to_string(n++) + "-" + name + ".ppm");
        }
        std::cout << "Screenshots of the failed run: " << outputDir_ << std::endl;
    }

    std::string outputDir_;
    std::unique_ptr<VirtualDisplay> display_;
    std::unique_ptr<XDriver> x_;
    std::unique_ptr<Program> program_;
    std::deque<std::pair<std::string, Image>> recent_;
};

TEST_F(Giraceu, WindowOpensTitledAtItsPlaceAndReshapesItsPicture) {
    EXPECT_EQ(x().title(window_), windowTitle);
    const Rect place = x().geometry(window_);
    EXPECT_EQ(place.left, startX);
    EXPECT_EQ(place.top, startY);
    EXPECT_EQ(place.width, startWidth);
    EXPECT_EQ(place.height, startHeight);

    openModel();
    constexpr int newWidth = 1000, newHeight = 500;
    x().resize(window_, newWidth, newHeight);
    const Layout layout(newWidth, newHeight);
    // The Sun at the new centre and the Earth where the new aspect puts it:
    // the projection and the viewport follow the window.
    const Image image = waitForPicture("the model centred in 1000 x 500", [&](const Image& i) {
        return i.width == newWidth && i.height == newHeight &&
               countPixels(i, layout.sun, isSun) >= sunShown &&
               countPixels(i, layout.earth, isEarth) >= earthShown;
    });
    // The large orb spans nearly the whole new height, top to bottom.
    EXPECT_GT(countPixels(image, {newWidth / 2 - 40, 15, 80, 40}, isOrbWire), 0);
    EXPECT_GT(countPixels(image, {newWidth / 2 - 40, newHeight - 55, 80, 40}, isOrbWire), 0);
    // The part of the window beyond the old size is cleared, not left as it was.
    const Rgb corner = image.at(newWidth - 5, 5);
    EXPECT_TRUE(corner.r <= 4 && std::abs(corner.g - 26) <= 4 && std::abs(corner.b - 26) <= 4);
}

TEST_F(Giraceu, PagesFollowTheKeys) {
    waitForPicture("the introduction", isIntro);
    type("x");
    waitForHelp();
    type("h");
    waitForModel();
    type("h");
    waitForHelp();
    type("h");
    waitForModel();
}

TEST_F(Giraceu, ResetOnHelpShowsTheModelWithTheClockStoppedUntilHelpIsLeft) {
    const Layout layout;
    const Image running = openModel(false);
    waitForPicture("the Earth turning", [&](const Image& i) {
        return changedPixels(running, i, layout.earth) >= moved;
    });
    type("h");
    waitForHelp();
    // The tick that finds help up has run by the time the page is redrawn.
    waitForHelp();
    type("r");
    const Image stopped = waitForModel();
    // A faster clock would show at once; a stopped one shows nothing.
    typeRepeated('.', 20);
    roundTrip();
    const Image later = shot("after reset on help");
    EXPECT_LE(changedPixels(stopped, later, layout.earth), still);
    EXPECT_LE(changedPixels(stopped, later, layout.moon), still);
    EXPECT_LE(changedPixels(stopped, later, layout.orb), still);

    type("h");
    waitForHelp();
    type("h");
    waitForPicture("the Earth turning again", [&](const Image& i) {
        return isModel(i) && changedPixels(stopped, i, layout.earth) >= moved;
    });
}

struct BodyToggle {
    char key;
    const char* body;
    Rect Layout::*place;
    bool (*test)(const Rgb&);
    int shown;
    int hidden;
};

TEST_F(Giraceu, BodiesStandInPlaceAndTheirTogglesHideAndShowThem) {
    const BodyToggle toggles[] = {
        {'k', "Sun", &Layout::sun, isSun, sunShown, sunHidden},
        {'t', "Earth", &Layout::earth, isEarth, earthShown, earthHidden},
        {'l', "Moon", &Layout::moon, isMoon, moonShown, moonHidden},
    };
    const Layout layout;
    const Image model = openModel();
    for (const BodyToggle& toggle : toggles) {
        EXPECT_GE(countPixels(model, layout.*toggle.place, toggle.test), toggle.shown)
            << toggle.body << " is not where it belongs";
    }
    for (const BodyToggle& toggle : toggles) {
        const Rect place = layout.*toggle.place;
        type(std::string(1, toggle.key));
        const Image hidden = waitForPicture(
            std::string(toggle.body) + " hidden",
            [&](const Image& i) { return countPixels(i, place, toggle.test) <= toggle.hidden; });
        for (const BodyToggle& other : toggles) {
            if (other.key != toggle.key) {
                EXPECT_GE(countPixels(hidden, layout.*other.place, other.test), other.shown)
                    << toggle.key << " also hid the " << other.body;
            }
        }
        type(std::string(1, toggle.key));
        waitForPicture(std::string(toggle.body) + " shown again", [&](const Image& i) {
            return countPixels(i, place, toggle.test) >= toggle.shown;
        });
    }
}

TEST_F(Giraceu, TheEarthTurnsAndTheOrbAdvances) {
    const Layout layout;
    openModel();
    // Without the orbit's turn and the Moon, only the Earth's spin can change
    // the Earth's place on screen.
    type("fl.");
    type(".");
    const Image start = shot("speed 1, orbit motion off");
    waitForPicture("the Earth turning",
                   [&](const Image& i) { return changedPixels(start, i, layout.earth) >= moved; });
    EXPECT_LE(changedPixels(start, shot("the orb without orbit motion"), layout.orb), still);
    type("f");
    waitForPicture("the orb turning",
                   [&](const Image& i) { return changedPixels(start, i, layout.orb) >= moved; });
}

TEST_F(Giraceu, SpeedKeysChangeThePaceAndSlashStopsIt) {
    const Layout layout;
    const Image stopped = openModel();
    roundTrip();
    const Image still0 = shot("speed 0");
    EXPECT_LE(changedPixels(stopped, still0, layout.earth), still);
    EXPECT_LE(changedPixels(stopped, still0, layout.orb), still);

    // At half a degree per tick the day counter never moves, so the Earth
    // turns while the orb stands.
    type(".");
    waitForPicture("the Earth turning at speed 0.5", [&](const Image& i) {
        return changedPixels(stopped, i, layout.earth) >= moved;
    });
    roundTrip();
    EXPECT_LE(changedPixels(stopped, shot("speed 0.5"), layout.orb), still);

    // From 361 degrees per tick on, every tick is a day: the Earth races
    // along its orbit.
    typeRepeated('.', 721);
    const std::optional<Point> home = centroid(stopped, layout.earth, isEarthBlue);
    ASSERT_TRUE(home);
    waitForPicture("the Earth carried along its orbit", [&](const Image& i) {
        const std::optional<Point> now = centroid(i, layout.earth, isEarthBlue, 0);
        return !now || std::hypot(now->x - home->x, now->y - home->y) > 3.0;
    });

    type("/");
    roundTrip();
    const Image halted = shot("stopped by /");
    roundTrip();
    EXPECT_LE(changedPixels(halted, shot("still stopped by /"), {0, 0, startWidth, startHeight}),
              still);

    // Slowing down stops at 0: a negative speed would turn the model back.
    type(".<<<");
    roundTrip();
    const Image slowed = shot("slowed to 0");
    roundTrip();
    EXPECT_LE(changedPixels(slowed, shot("still slowed to 0"), {0, 0, startWidth, startHeight}),
              still);
}

TEST_F(Giraceu, WalkingKeysMoveTheView) {
    openModel();
    type("l");  // the Moon would pass in front of the Earth
    const double f = test::pixelsPerUnit(eyeDistance, startHeight);
    const Rect band{0, startHeight / 2 - 12, startWidth, 25};
    auto sunX = [&](const Image& i) {
        const std::optional<Point> c = centroid(i, band, isSun);
        return c ? c->x : -1.0;
    };
    const Rect earthBand{startWidth / 2 + 150, startHeight / 2 - 12, 200, 25};
    auto earthX = [&](const Image& i) {
        const std::optional<Point> c = centroid(i, earthBand, isEarth);
        return c ? c->x : -1.0;
    };
    const Image start = waitForPicture("the Moon hidden", [&](const Image& i) {
        return countPixels(i, Layout().moon, isMoon) == 0;
    });
    const double sun0 = sunX(start), earth0 = earthX(start);
    ASSERT_GT(sun0, 0.0);
    ASSERT_GT(earth0, 0.0);

    // Three steps of 3 units to the right carry the picture to the left.
    type("ddd");
    waitForPicture("the view 9 units to the right",
                   [&](const Image& i) { return std::abs(sunX(i) - (sun0 - 9.0 * f)) <= 2.0; });
    type("aaa");
    waitForPicture("the view back",
                   [&](const Image& i) { return std::abs(sunX(i) - sun0) <= 1.0; });

    // Five steps of 6 units forwards: the Earth, 100 units off the line of
    // sight, spreads outwards from the centre.
    const double nearer =
        startWidth / 2.0 + earthOrbitRadius * test::pixelsPerUnit(290.0, startHeight);
    type("wwwww");
    waitForPicture("the view 30 units nearer", [&](const Image& i) {
        return std::abs(earthX(i) - nearer) <= 3.0 && std::abs(sunX(i) - sun0) <= 1.0;
    });
    type("sssss");
    waitForPicture("the view back from the Sun",
                   [&](const Image& i) { return std::abs(earthX(i) - earth0) <= 1.5; });
}

TEST_F(Giraceu, NavigationTurnsTheViewTowardsThePointer) {
    openModel();
    const Rect band{0, startHeight / 2 - 12, startWidth, 25};
    auto sunX = [&](const Image& i) {
        const std::optional<Point> c = centroid(i, band, isSun);
        return c ? c->x : -1.0;
    };
    const double centre = sunX(shot("before navigation"));
    ASSERT_GT(centre, 0.0);

    // The pointer at the centre holds the view.
    type(" ");
    roundTrip();
    roundTrip();
    EXPECT_NEAR(sunX(shot("navigation, pointer at the centre")), centre, 0.5);

    // Right of centre: the view turns right, so the Sun drifts left, frame
    // after frame.
    pointAt(startWidth / 2 + 20, startHeight / 2);
    waitForPicture("the view turning right",
                   [&](const Image& i) { return sunX(i) > 0.0 && sunX(i) < centre - 10.0; });
    const double turned = sunX(shot("turned right"));
    waitForPicture("the view still turning right",
                   [&](const Image& i) { return sunX(i) > 0.0 && sunX(i) < turned - 10.0; });

    pointAtCentre();
    roundTrip();
    const double held = sunX(shot("pointer back at the centre"));
    ASSERT_GT(held, 0.0);
    roundTrip();
    roundTrip();
    EXPECT_NEAR(sunX(shot("still held")), held, 0.5);
}

TEST_F(Giraceu, EscEndsTheProgramWithStatusZero) {
    type(std::string(1, 27));
    EXPECT_EQ(program()->waitForExit(), 0);
}

TEST_F(Giraceu, EscEndsTheModelWithStatusZeroAfterThirtyPluses) {
    const Layout layout;
    const Image coarse = openModel();
    typeRepeated('+', 30);
    waitForPicture("a finer orb",
                   [&](const Image& i) { return changedPixels(coarse, i, layout.orb) >= moved; });
    roundTrip();
    EXPECT_TRUE(isModel(shot("the finest orb")));
    type(std::string(1, 27));
    EXPECT_EQ(program()->waitForExit(), 0);
}

TEST_F(Giraceu, ClosingTheWindowEndsTheProgramWithStatusZero) {
    openModel(false);
    x().sendDeleteWindow(window_);
    EXPECT_EQ(program()->waitForExit(), 0);
}

// The introduction's corners where the globes spin, and the rest of the
// page, where only text stands.
constexpr Rect leftGlobe{255, 0, 50, 40};
constexpr Rect rightGlobe{500, 0, 60, 40};
constexpr Rect introText{0, 60, startWidth, startHeight - 60};

// Keys that reach no callback of the program: arrows, function and editing keys.
constexpr unsigned long specialKeys[] = {XK_Left, XK_Right, XK_Up,      XK_Down, XK_F1,
                                         XK_F5,   XK_F12,   XK_Page_Up, XK_Home, XK_Insert};

// Started and left alone, the program turns its globes from the first
// seconds on, while the text stands still.
TEST_F(Giraceu, IntroductionGlobesTurnFromTheStart) {
    const Image first = waitForPicture("the introduction", isIntro);
    const Image turned = waitForPicture("both globes turned", [&](const Image& i) {
        return isIntro(i) && changedPixels(first, i, leftGlobe) >= moved &&
               changedPixels(first, i, rightGlobe) >= moved;
    });
    EXPECT_LE(changedPixels(first, turned, introText), still);
}

// Arrow and function keys leave the introduction up: the page that a resize
// redraws after them is still the introduction.
TEST_F(Giraceu, SpecialKeysLeaveTheIntroductionUp) {
    waitForPicture("the introduction", isIntro);
    for (const unsigned long key : specialKeys) {
        x().pressKeySym(key);
    }
    constexpr int newWidth = 900, newHeight = 650;
    x().resize(window_, newWidth, newHeight);
    // The server resizes the window at once; the corner beyond the old size
    // shows the background only once the program has drawn a frame for the
    // new size, after the keys that came before.
    const Image after = waitForPicture("redrawn at 900 x 650", [&](const Image& i) {
        if (i.width != newWidth || i.height != newHeight) {
            return false;
        }
        const Rgb corner = i.at(newWidth - 5, newHeight - 5);
        return corner.r <= 4 && std::abs(corner.g - 26) <= 4 && std::abs(corner.b - 26) <= 4;
    });
    EXPECT_TRUE(isIntro(after));
}

// In navigation mode, moving the pointer with a button held reports no
// passive motion, and no button or special key reaches the program: the
// view stays still. Let go, the same offset turns the view.
TEST_F(Giraceu, ButtonsDraggingAndSpecialKeysChangeNothingInTheModel) {
    const Layout layout;
    openModel();
    type(" ");
    roundTrip();
    const Image before = shot("navigation on, pointer at the centre");

    x().setButton(1, true);
    pointAt(startWidth / 2 + 150, startHeight / 2 + 100);
    x().setButton(3, true);
    x().setButton(3, false);
    for (const unsigned long key : specialKeys) {
        x().pressKeySym(key);
    }
    roundTrip();
    roundTrip();
    const Image dragged = shot("dragged with a button held");
    EXPECT_LE(changedPixels(before, dragged, whole(before)), still);
    EXPECT_GE(sunAtCentre(dragged), sunShown);

    x().setButton(1, false);
    pointAt(startWidth / 2 + 151, startHeight / 2 + 100);
    waitForPicture("the view turning once the button is up",
                   [&](const Image& i) { return sunAtCentre(i) < sunShown; });
}

}  // namespace
}  // namespace giraceu::e2e
