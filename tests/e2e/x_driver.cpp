// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/e2e/x_driver.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

// Starts a private X server and the program under test as child processes, feeds the program input
// through XTEST, and measures what its windows show. The display comes first: its name goes to
// Program and its connection to XDriver, so it has to outlive both. Screenshots become plain Image
// values, which the pixel functions read without touching X again. Input calls return once the X
// server has handled them, not once the program has reacted, so a caller has to poll for the
// effect with waitUntil, as findWindow and waitForExit do for theirs.
extern char** environ;

namespace giraceu::e2e {

namespace {

using Clock = std::chrono::steady_clock;

// How often a wait looks again; the wait itself is bounded by its time-out.
constexpr std::chrono::milliseconds pollInterval{10};

// A window that vanished between a query and its use is not a failure of the
// driver; the checks that follow see that the window is gone.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

// Copies the current environment minus the overridden variables, then appends the overrides, so no
// overridden name appears twice. Each override must have the form NAME=value.
std::vector<std::string> environmentWith(const std::vector<std::string>& overrides) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        bool replaced = false;
        for (const std::string& override : overrides) {
            // The key keeps its '=': "DISPLAY=:5" gives "DISPLAY=", which does not match a longer
            // name such as "DISPLAY_X=1".
            const std::string key = override.substr(0, override.find('=') + 1);
            if (text.compare(0, key.size(), key) == 0) {
                replaced = true;
            }
        }
        if (!replaced) {
            result.push_back(text);
        }
    }
    result.insert(result.end(), overrides.begin(), overrides.end());
    return result;
}

// The child gets exactly the environment in env, and argv[0] is looked up in PATH if it holds no
// slash. argv must not be empty. The caller owns the returned pid and has to reap it.
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
            posix_spawn_file_actions_t* actions) {
    // These arrays only point into the strings of argv and env, and both need a null pointer as
    // their end mark.
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : env) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], actions, nullptr, args.data(), envp.data()) != 0) {
        throw std::runtime_error("cannot start " + argv[0]);
    }
    return pid;
}

// Blocks until the child has ended, since waitpid also reaps it and leaves no zombie. The pid
// check matters: kill with -1, the value of a pid not yet set, would signal every process the user
// may signal.
void stopProcess(pid_t pid, int signal) {
    if (pid > 0) {
        kill(pid, signal);
        waitpid(pid, nullptr, 0);
    }
}

// Returns whatever the file holds at this moment, so output of a running program may be partial. A
// file that cannot be opened reads as empty text.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
    int fds[2];
    if (pipe(fds) != 0) {
        throw std::runtime_error("pipe failed");
    }
    // Only the read end is closed on exec. The server has to inherit the write end, whose number
    // it gets through -displayfd.
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    server_ = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24",
                     "-nolisten", "tcp", "-noreset"},
                    environmentWith({}), &actions);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy closed, the server holds the write end; if it dies early, read
    // returns 0 and the loop below stops at once instead of waiting for the deadline.
    close(fds[1]);

    // Xvfb writes its display number and a newline once it accepts clients.
    std::string number;
    const auto deadline = Clock::now() + defaultTimeout;
    // The number may arrive in pieces, so only the newline proves it complete. Poll waits at most
    // 100 ms a round, which keeps the deadline in force while nothing arrives.
    while (number.find('\n') == std::string::npos && Clock::now() < deadline) {
        pollfd readable{fds[0], POLLIN, 0};
        if (poll(&readable, 1, 100) > 0) {
            char buffer[32];
            const ssize_t n = read(fds[0], buffer, sizeof buffer);
            if (n <= 0) {
                break;
            }
            number.append(buffer, static_cast<std::size_t>(n));
        }
    }
    close(fds[0]);
    if (number.find('\n') == std::string::npos) {
        stopProcess(server_, SIGKILL);
        throw std::runtime_error("Xvfb did not start");
    }
    // Output of "5\n" becomes the display name ":5".
    name_ = ":" + number.substr(0, number.find('\n'));
    // The handler applies to the whole process. Xlib's default one would end the test process on
    // the first error, such as a query on a window that has just gone.
    XSetErrorHandler(ignoreXError);
    connection_ = XOpenDisplay(name_.c_str());
    if (connection_ == nullptr) {
        stopProcess(server_, SIGKILL);
        throw std::runtime_error("cannot open display " + name_);
    }
}

// The connection closes before the server stops, because Xlib ends the calling process when it
// finds its server gone.
VirtualDisplay::~VirtualDisplay() {
    if (connection_ != nullptr) {
        XCloseDisplay(connection_);
    }
    stopProcess(server_, SIGTERM);
}

// The directory must already exist; the two files are created, or emptied if left from an earlier
// run. Standard input is /dev/null, so a read there sees the end of input at once.
Program::Program(const std::string& display, const std::string& outputDir)
    : outPath_(outputDir + "/stdout.txt"), errPath_(outputDir + "/stderr.txt") {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // Mesa keeps allocations that LeakSanitizer cannot attribute; memory
    // errors are still reported, on stderr, which every test reads.
    pid_ = spawn({GIRACEU_BINARY},
                 environmentWith({"DISPLAY=" + display, "ASAN_OPTIONS=detect_leaks=0"}), &actions);
    posix_spawn_file_actions_destroy(&actions);
}

Program::~Program() {
    // running() also reaps a child that has already ended, so no signal goes to a pid the system
    // may have given to another process.
    if (running()) {
        stopProcess(pid_, SIGKILL);
    }
}

bool Program::running() {
    // A child can be reaped only once. Without the stored status, a second waitpid would fail and
    // the ended process would look as if it still ran.
    if (status_) {
        return false;
    }
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        // An exit with code 3 is stored as 3, an end by signal 11 as -11.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
        return false;
    }
    return true;
}

std::optional<int> Program::waitForExit(std::chrono::seconds timeout) {
    // The result can be ignored: running() fills status_ when the process ends, and after a
    // time-out status_ is still empty. The process is not stopped here.
    waitUntil([this] { return !running(); }, timeout);
    return status_;
}

std::string Program::standardOutput() const { return readFile(outPath_); }
std::string Program::standardError() const { return readFile(errPath_); }

Rgb Image::at(int x, int y) const {
    // Rows lie one after another, three bytes a pixel: with width 100, pixel (2, 1) starts at (100
    // + 2) * 3 = 306. Nothing checks the range, so callers clip first.
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

namespace {

// Left -5 with width 20 becomes left 0 with width 15. A rectangle wholly outside gets width or
// height 0, so the loops over it do not run.
Rect clip(const Image& image, const Rect& rect) {
    const int left = std::max(rect.left, 0);
    const int top = std::max(rect.top, 0);
    const int right = std::min(rect.left + rect.width, image.width);
    const int bottom = std::min(rect.top + rect.height, image.height);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

bool close(const Rgb& a, const Rgb& b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

}  // namespace

int countPixels(const Image& image, const Rect& rect, const PixelTest& test) {
    const Rect r = clip(image, rect);
    int count = 0;
    for (int y = r.top; y < r.top + r.height; ++y) {
        for (int x = r.left; x < r.left + r.width; ++x) {
            count += test(image.at(x, y)) ? 1 : 0;
        }
    }
    return count;
}

std::optional<Point> centroid(const Image& image, const Rect& rect, const PixelTest& test,
                              int minimum) {
    const Rect r = clip(image, rect);
    double sx = 0.0, sy = 0.0;
    int count = 0;
    for (int y = r.top; y < r.top + r.height; ++y) {
        for (int x = r.left; x < r.left + r.width; ++x) {
            if (test(image.at(x, y))) {
                sx += x;
                sy += y;
                ++count;
            }
        }
    }
    // The test for zero protects the division below when minimum is 0 or less.
    if (count == 0 || count < minimum) {
        return std::nullopt;
    }
    return Point{sx / count, sy / count};
}

// Each pixel of a looks for a match among up to nine pixels of b, so the order of the images
// matters. If a is all white and b has one black dot, the result is 0, as white neighbours match;
// swapped, the dot finds no match and the result is 1.
int changedPixels(const Image& a, const Image& b, const Rect& rect, int tolerance) {
    if (a.width != b.width || a.height != b.height) {
        // Images of different sizes cannot be compared by place, so the whole rectangle counts as
        // changed, without clipping.
        return rect.width * rect.height;
    }
    const Rect r = clip(a, rect);
    int changed = 0;
    for (int y = r.top; y < r.top + r.height; ++y) {
        for (int x = r.left; x < r.left + r.width; ++x) {
            bool matched = false;
            for (int dy = -1; dy <= 1 && !matched; ++dy) {
                for (int dx = -1; dx <= 1 && !matched; ++dx) {
                    const int bx = x + dx, by = y + dy;
                    if (bx >= 0 && by >= 0 && bx < b.width && by < b.height) {
                        matched = close(a.at(x, y), b.at(bx, by), tolerance);
                    }
                }
            }
            changed += matched ? 0 : 1;
        }
    }
    return changed;
}

// The pixel bytes already have the layout of binary PPM, so they follow the header unchanged. The
// result is false if the file could not be opened.
bool writePpm(const Image& image, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << image.width << ' ' << image.height << "\n255\n";
    out.write(reinterpret_cast<const char*>(image.rgb.data()),
              static_cast<std::streamsize>(image.rgb.size()));
    return static_cast<bool>(out);
}

// The connection is borrowed and never closed here.
XDriver::XDriver(Display* display) : display_(display) {}

std::optional<Window> XDriver::findWindow(const std::string& wanted, std::chrono::seconds timeout) {
    std::optional<Window> found;
    waitUntil(
        [&] {
            Window root = 0, parent = 0;
            Window* children = nullptr;
            unsigned int count = 0;
            // Without a window manager, no frame is put around a window, so top-level windows are
            // direct children of the root. A failed query just leads to another try.
            if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children,
                           &count) == 0) {
                return false;
            }
            for (unsigned int i = 0; i < count && !found; ++i) {
                XWindowAttributes attributes;
                if (XGetWindowAttributes(display_, children[i], &attributes) != 0 &&
                    attributes.map_state == IsViewable && title(children[i]) == wanted) {
                    found = children[i];
                }
            }
            if (children != nullptr) {
                XFree(children);
            }
            return found.has_value();
        },
        timeout);
    return found;
}

std::string XDriver::title(Window window) {
    char* name = nullptr;
    std::string result;
    if (XFetchName(display_, window, &name) != 0 && name != nullptr) {
        result = name;
        XFree(name);
    }
    return result;
}

// Attributes give a position relative to the parent, so the window's origin is translated to root
// coordinates. A window that is gone yields an all-zero rectangle, which screenshot takes as
// failure.
Rect XDriver::geometry(Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display_, window, &attributes) == 0) {
        return {};
    }
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

void XDriver::movePointer(Window window, int x, int y) {
    const Rect place = geometry(window);
    // XTEST wants root coordinates: point (10, 20) of a window at (100, 50) is sent as (110, 70).
    // Screen -1 means the one the pointer is on.
    XTestFakeMotionEvent(display_, -1, place.left + x, place.top + y, CurrentTime);
    XSync(display_, False);
}

void XDriver::typeCharacter(char character) {
    // Printable ASCII characters have the same values as their keysyms; Esc does not and needs its
    // own.
    const KeySym symbol = character == 27 ? XK_Escape : static_cast<KeySym>(character);
    const KeyCode code = XKeysymToKeycode(display_, symbol);
    if (code == 0) {
        throw std::runtime_error(std::string("no key types ") + character);
    }
    // Levels 0 and 1 are the key without and with Shift. For 'A' level 0 gives 'a' and level 1
    // gives 'A', so Shift is held; for 'a' level 0 already matches.
    const bool shifted = XkbKeycodeToKeysym(display_, code, 0, 0) != symbol &&
                         XkbKeycodeToKeysym(display_, code, 0, 1) == symbol;
    const KeyCode shift = XKeysymToKeycode(display_, XK_Shift_L);
    if (shifted) {
        XTestFakeKeyEvent(display_, shift, True, CurrentTime);
    }
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    // Shift must come up again, or it would alter the characters that follow.
    if (shifted) {
        XTestFakeKeyEvent(display_, shift, False, CurrentTime);
    }
    XSync(display_, False);
}

void XDriver::typeText(const std::string& text) {
    for (char character : text) {
        typeCharacter(character);
    }
}

// Unlike typeCharacter, this never holds Shift, so a keysym on a shifted level would produce the
// key's plain symbol.
void XDriver::pressKeySym(unsigned long keysym) {
    const KeyCode code = XKeysymToKeycode(display_, static_cast<KeySym>(keysym));
    if (code == 0) {
        throw std::runtime_error("no key for keysym " + std::to_string(keysym));
    }
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    XSync(display_, False);
}

// Press and release are separate calls, so a drag is a press, some movePointer calls and a
// release.
void XDriver::setButton(unsigned int button, bool down) {
    XTestFakeButtonEvent(display_, button, down ? True : False, CurrentTime);
    XSync(display_, False);
}

void XDriver::resize(Window window, int width, int height) {
    XResizeWindow(display_, window, static_cast<unsigned int>(width),
                  static_cast<unsigned int>(height));
    XSync(display_, False);
}

void XDriver::sendDeleteWindow(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server sends the event to the client that created the window.
    // That client decides whether to close.
    XSendEvent(display_, window, False, NoEventMask, &event);
    XSync(display_, False);
}

Image XDriver::screenshot(Window window) {
    Image image;
    const Rect place = geometry(window);
    // On failure the image keeps size 0, so callers can tell by empty().
    if (place.width <= 0 || place.height <= 0) {
        return image;
    }
    XImage* shot = XGetImage(display_, window, 0, 0, static_cast<unsigned int>(place.width),
                             static_cast<unsigned int>(place.height), AllPlanes, ZPixmap);
    if (shot == nullptr) {
        return image;
    }
    image.width = place.width;
    image.height = place.height;
    image.rgb.resize(static_cast<std::size_t>(image.width) * image.height * 3);
    // Shifts the mask down to bit 0 and scales the value to 0..255. Mask 0xff0000 gives shift 16
    // and leaves 8-bit values as they are; a 5-bit value of 16 becomes 16 * 255 / 31 = 131. A zero
    // mask yields 0 without dividing by zero.
    auto channel = [](unsigned long pixel, unsigned long mask) {
        int shift = 0;
        while (mask != 0 && (mask & 1) == 0) {
            mask >>= 1;
            ++shift;
        }
        return static_cast<std::uint8_t>(((pixel >> shift) & mask) * 255 / (mask == 0 ? 1 : mask));
    };
    std::size_t i = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const unsigned long pixel = XGetPixel(shot, x, y);
            image.rgb[i++] = channel(pixel, shot->red_mask);
            image.rgb[i++] = channel(pixel, shot->green_mask);
            image.rgb[i++] = channel(pixel, shot->blue_mask);
        }
    }
    XDestroyImage(shot);
    return image;
}

// The condition is tested before the clock, so it runs at least once even with a zero time-out,
// and once more after the last sleep. A slow condition is not interrupted and can overrun the
// limit.
bool waitUntil(const std::function<bool()>& condition, std::chrono::seconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (true) {
        if (condition()) {
            return true;
        }
        if (Clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(pollInterval);
    }
}

}  // namespace giraceu::e2e
