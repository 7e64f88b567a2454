// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_opening.h"

#include <GL/freeglut.h>

namespace giraceu {

void ignoreToolkitWarning(const char*, va_list) {}

bool openWindow(int& argc, char** argv, WindowSize size, std::optional<WindowPosition> position,
                const char* title, const ToolkitStart& start) {
    // Installed before glutInit so that warnings raised while it starts up already reach this
    // handler.
    if (start.warnings != nullptr) {
        glutInitWarningFunc(start.warnings);
    }
    glutInit(&argc, argv);
    // Must follow glutInit, which edits argc and argv in place.
    if (start.acceptArguments != nullptr && !start.acceptArguments(argc, argv)) {
        return false;
    }
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    // These settings only take effect at glutCreateWindow; coming after glutInit, they override
    // its -geometry option.
    if (position) {
        glutInitWindowPosition(position->x, position->y);
    }
    glutInitWindowSize(size.width, size.height);
    glutCreateWindow(title);
    return true;
}

}  // namespace giraceu
