// SPDX-License-Identifier: GPL-3.0-or-later
// The window's opening as each of its callers asks for it: the toolkit's
// calls are logged and not made (ld --wrap), so no display is needed and
// the toolkit may start in every case. The toolkit's own option is taken
// out of the command line as freeglut takes -display.
#include <gtest/gtest.h>

#include <cstdarg>
#include <string>
#include <vector>

#include "app/window_opening.h"

namespace giraceu {
namespace {

// Checks the exact sequence of toolkit calls that openWindow makes for different start options.
// The __wrap_ functions stand in for the toolkit and append a line to this log, while the accept
// functions store the argument count they were given in argumentsSeen. The test runs each case
// through openWindow and compares the log and the count with what the case expects. Both variables
// are shared by all cases, so they must be reset before each one.
std::vector<std::string> calls;
int argumentsSeen = -1;

// Never called here; only its address matters, as one that differs from ignoreToolkitWarning and
// so is logged as "another".
void recordNothing(const char*, va_list) {}

bool acceptNone(int argc, char**) {
    argumentsSeen = argc;
    return false;
}

bool acceptAll(int argc, char**) {
    argumentsSeen = argc;
    return true;
}

}  // namespace
}  // namespace giraceu

using giraceu::calls;

extern "C" {
// The linker matches wrapped functions by plain symbol name, so these need C linkage. The handler
// is told apart by its address.
void __wrap_glutInitWarningFunc(void (*f)(const char*, va_list)) {
    calls.push_back(f == giraceu::ignoreToolkitWarning ? "glutInitWarningFunc ignore"
                                                       : "glutInitWarningFunc another");
}
// Takes out one option in place: {giraceu, -sync, out.pam} with a count of 3 becomes {giraceu,
// out.pam} with 2. Only one later argument is moved down, which is enough for the command line
// used below.
void __wrap_glutInit(int* argc, char** argv) {
    calls.push_back("glutInit");
    if (*argc > 1 && std::string(argv[1]) == "-sync") {
        argv[1] = argv[2];
        --*argc;
    }
}
void __wrap_glutInitDisplayMode(unsigned int mode) {
    calls.push_back("glutInitDisplayMode " + std::to_string(mode));
}
void __wrap_glutInitWindowPosition(int x, int y) {
    calls.push_back("glutInitWindowPosition " + std::to_string(x) + " " + std::to_string(y));
}
void __wrap_glutInitWindowSize(int width, int height) {
    calls.push_back("glutInitWindowSize " + std::to_string(width) + " " + std::to_string(height));
}
int __wrap_glutCreateWindow(const char* title) {
    calls.push_back(std::string("glutCreateWindow ") + title);
    return 1;
}
}

namespace giraceu {
namespace {

// An empty position means that no glutInitWindowPosition call is expected.
struct Case {
    const char* name;
    std::optional<WindowPosition> position;
    ToolkitStart start;
    bool opened;
    std::vector<std::string> expected;
};

TEST(WindowOpening, MakesEachCallersCallsInTheToolkitsOrder) {
    // A null handler leaves the toolkit's own in place, so no glutInitWarningFunc call is
    // expected; a default ToolkitStart expects the ignoring one.
    ToolkitStart own;
    own.warnings = nullptr;
    ToolkitStart recorded;
    recorded.warnings = recordNothing;
    ToolkitStart refused;
    refused.acceptArguments = acceptNone;
    ToolkitStart accepted;
    accepted.acceptArguments = acceptAll;
    const Case cases[] = {
        {"the program's window",
         programWindowPosition,
         {},
         true,
         {"glutInitWarningFunc ignore", "glutInit", "glutInitDisplayMode 18",
          "glutInitWindowPosition 100 100", "glutInitWindowSize 640 480",
          "glutCreateWindow Modelo Copernicano"}},
        {"the toolkit's own warnings",
         programWindowPosition,
         own,
         true,
         {"glutInit", "glutInitDisplayMode 18", "glutInitWindowPosition 100 100",
          "glutInitWindowSize 640 480", "glutCreateWindow Modelo Copernicano"}},
        {"warnings kept",
         programWindowPosition,
         recorded,
         true,
         {"glutInitWarningFunc another", "glutInit", "glutInitDisplayMode 18",
          "glutInitWindowPosition 100 100", "glutInitWindowSize 640 480",
          "glutCreateWindow Modelo Copernicano"}},
        {"placed by the window manager",
         std::nullopt,
         accepted,
         true,
         {"glutInitWarningFunc ignore", "glutInit", "glutInitDisplayMode 18",
          "glutInitWindowSize 640 480", "glutCreateWindow Modelo Copernicano"}},
        {"a command line refused",
         programWindowPosition,
         refused,
         false,
         {"glutInitWarningFunc ignore", "glutInit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        // No real count is -1, so a check that was never run cannot pass for one that saw 2
        // arguments.
        argumentsSeen = -1;
        // Built afresh for each case, because glutInit changes both argv and argc; arrays, because
        // argv needs writable strings.
        char program[] = "giraceu", option[] = "-sync", output[] = "out.pam";
        char* argv[] = {program, option, output, nullptr};
        int argc = 3;
        EXPECT_EQ(openWindow(argc, argv, {640, 480}, c.position, windowTitle, c.start), c.opened);
        // Compares whole lists, so a missing, extra or reordered call fails.
        EXPECT_EQ(calls, c.expected);
        // The check sees the command line without the toolkit's option.
        if (c.start.acceptArguments != nullptr) {
            EXPECT_EQ(argumentsSeen, 2);
        }
        // The shortened count must reach the caller too, even when the command line is refused.
        EXPECT_EQ(argc, 2);
    }
}

}  // namespace
}  // namespace giraceu
