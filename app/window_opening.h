// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's start and the opening of a window as the program opens its
// own, written once for the program and for every tool and test that draws
// as it does. The program's OpenGL state is set apart (initGraphics), since
// not every caller wants it, nor at once.
#pragma once

#include <cstdarg>
#include <optional>

namespace giraceu {

constexpr char windowTitle[] = "Modelo Copernicano";

struct WindowSize {
    int width;   // pixels
    int height;  // pixels
};

struct WindowPosition {
    int x;  // pixels from the screen's left edge
    int y;  // pixels from the screen's top edge
};

// Where the program's window first stands.
constexpr WindowPosition programWindowPosition{100, 100};

// Drops a toolkit warning: the program prints nothing, nor does the toolkit for it.
void ignoreToolkitWarning(const char* format, va_list arguments);

// What the toolkit starts with besides the command line.
struct ToolkitStart {
    // Where the toolkit's warnings go; nullptr leaves its own, which prints them.
    void (*warnings)(const char* format, va_list arguments) = ignoreToolkitWarning;
    // Asked once the toolkit has taken its own options (such as -display) out
    // of the command line, before any window opens; nullptr takes any.
    bool (*acceptArguments)(int argc, char** argv) = nullptr;
};

// Starts the toolkit on the command line and opens a window of the program's
// kind (RGB, double-buffered, with depth) of this size and title, at this
// position or, with none, where the window manager puts it; the window is
// current. Returns false, with no window open, when start.acceptArguments
// refuses what the toolkit left of the command line.
bool openWindow(int& argc, char** argv, WindowSize size, std::optional<WindowPosition> position,
                const char* title, const ToolkitStart& start = {});

}  // namespace giraceu
