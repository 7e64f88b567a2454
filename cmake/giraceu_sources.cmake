# SPDX-License-Identifier: GPL-3.0-or-later
# The program's source files, relative to the repository's root. The desktop
# build and the web build (web/CMakeLists.txt) both take them from here.

# The model's logic: state, clock, navigation and the key commands. No OpenGL.
set(GIRACEU_LOGIC_SOURCES
    simulation/simulation_state.cpp
    simulation/clock.cpp
    simulation/navigation.cpp
    simulation/landmarks.cpp
    app/keyboard_commands.cpp
    app/lesson_commands.cpp)

# Everything that draws: the frame, the bodies, the screens and the projection.
set(GIRACEU_RENDER_SOURCES
    app/window.cpp
    scene/material.cpp
    scene/gl_values.cpp
    scene/camera.cpp
    scene/lighting.cpp
    scene/bodies.cpp
    scene/frame.cpp
    screens/help_screen.cpp
    screens/intro_screen.cpp
    screens/status_line.cpp
    screens/text.cpp)

# The callbacks, kept apart from main so that tests can run the real loop.
set(GIRACEU_CALLBACK_SOURCES app/callbacks.cpp)

set(GIRACEU_MAIN_SOURCE app/main.cpp)
