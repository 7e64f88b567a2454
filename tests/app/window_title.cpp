// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/app/window_title.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

namespace giraceu::test {

// Fetches the current GLX drawable's name through Xlib and copies it into a string before
// releasing the buffer Xlib allocated.
std::string currentWindowTitle() {
    char* name = nullptr;
    if (XFetchName(glXGetCurrentDisplay(), glXGetCurrentDrawable(), &name) == 0 ||
        name == nullptr) {
        return {};
    }
    std::string title = name;
    XFree(name);
    return title;
}

}  // namespace giraceu::test
