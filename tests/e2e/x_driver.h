// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the real program from outside: a private Xvfb server, the program as
// a child process, real input through XTEST and screenshots with XGetImage.
// The driver never creates a GL context, so it may start processes freely.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace giraceu::e2e {

// Generous, so that a loaded 2-core machine passes as a fast one does.
constexpr std::chrono::seconds defaultTimeout{90};

// A virtual X server of its own, with no window manager.
class VirtualDisplay {
  public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    const std::string& name() const { return name_; }
    Display* connection() const { return connection_; }

  private:
    pid_t server_ = -1;
    std::string name_;
    Display* connection_ = nullptr;
};

// The program under test, with its stdout and stderr captured in files.
class Program {
  public:
    Program(const std::string& display, const std::string& outputDir);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The exit status, or nothing if the process has not ended in time (or
    // ended by a signal, which is reported as -signal).
    std::optional<int> waitForExit(std::chrono::seconds timeout = defaultTimeout);
    bool running();
    std::string standardOutput() const;
    std::string standardError() const;

  private:
    pid_t pid_ = -1;
    std::optional<int> status_;
    std::string outPath_;
    std::string errPath_;
};

struct Rgb {
    int r = 0, g = 0, b = 0;
};

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};

struct Point {
    double x = 0.0, y = 0.0;
};

// A screenshot of the window; (0, 0) is its top-left corner.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    Rgb at(int x, int y) const;
    bool empty() const { return width == 0 || height == 0; }
};

using PixelTest = std::function<bool(const Rgb&)>;

// Pixels inside the rectangle (clipped to the image) that pass the test.
int countPixels(const Image& image, const Rect& rect, const PixelTest& test);
// Their centroid, or nothing if fewer than minimum pass.
std::optional<Point> centroid(const Image& image, const Rect& rect, const PixelTest& test,
                              int minimum = 10);
// Pixels of the rectangle whose colour differs by more than tolerance in
// some channel from every pixel within one pixel of the same place in the
// other image: a one-pixel shift of an unchanged picture counts as nothing.
int changedPixels(const Image& a, const Image& b, const Rect& rect, int tolerance = 24);

bool writePpm(const Image& image, const std::string& path);

// Real input and screenshots on one X display.
class XDriver {
  public:
    explicit XDriver(Display* display);

    // The visible top-level window with the title, once it is mapped.
    std::optional<Window> findWindow(const std::string& title,
                                     std::chrono::seconds timeout = defaultTimeout);
    std::string title(Window window);
    // The window's place on the root window and its size.
    Rect geometry(Window window);

    // Moves the pointer to a point of the window (XTEST motion).
    void movePointer(Window window, int x, int y);
    // Presses and releases the key that types the character (with Shift
    // where the keymap needs it): printable ASCII and Esc (27).
    void typeCharacter(char character);
    void typeText(const std::string& text);
    // Presses and releases the key of a keysym, such as an arrow or F1.
    void pressKeySym(unsigned long keysym);
    // Presses or releases a pointer button where the pointer stands.
    void setButton(unsigned int button, bool down);
    void resize(Window window, int width, int height);
    // Asks the window to close as a window manager does.
    void sendDeleteWindow(Window window);

    Image screenshot(Window window);

  private:
    Display* display_;
};

// Polls until the condition holds or the time is up; true if it held.
bool waitUntil(const std::function<bool()>& condition,
               std::chrono::seconds timeout = defaultTimeout);

}  // namespace giraceu::e2e
