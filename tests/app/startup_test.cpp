// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own start-up, run up to the toolkit's event loop: the entry
// point is compiled under another name into this test, the toolkit's set-up
// calls are logged on their way to freeglut (ld --wrap), and the loop itself
// is not entered, so the test sees the real window the program made.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/callbacks.h"
#include "tests/app/window_title.h"
#include "tests/support/pump.h"

// Runs the program's entry point once inside the test process and checks the exact sequence of
// set-up calls it makes. Each wrapper adds a line to a shared log, and most then pass the call on
// through their __real_ counterpart, so a real window exists afterwards. The wrapped main loop
// only logs, which lets runProgram return to the test. The test then compares the log, queries the
// window and uses pumpUntil to let pending events and the armed timer run.
int runProgram(int argc, char** argv);

namespace giraceu {
namespace {

// Lines stand in call order and are not cleared, which is enough while a single test runs the
// program once.
std::vector<std::string> calls;
// Both pointers are kept as glutInit received them, so that the test can tell whether the program
// passed on its own arguments.
int* initArgc = nullptr;
char** initArgv = nullptr;

// Gives the shortest text of up to six decimals: 0.1f becomes 0.100000 and then 0.1, while 0
// becomes 0.000000, then "0." and finally 0.
std::string number(double value) {
    std::string text = std::to_string(value);
    // The decimal point stops the trimming, so the zeros of a whole number survive: 100.000000 is
    // cut to "100." and not to 1.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

// A template, because the callbacks differ in signature. Casting each to void* lets one table of
// addresses serve them all.
template <typename Function>
std::string nameOf(Function function) {
    const struct {
        void* address;
        const char* name;
    } known[] = {
        {reinterpret_cast<void*>(&onDisplay), "onDisplay"},
        {reinterpret_cast<void*>(&onReshape), "onReshape"},
        {reinterpret_cast<void*>(&onKeyboard), "onKeyboard"},
        {reinterpret_cast<void*>(&onPassiveMotion), "onPassiveMotion"},
        {reinterpret_cast<void*>(&onTimerTick), "onTimerTick"},
    };
    for (const auto& k : known) {
        if (reinterpret_cast<void*>(function) == k.address) {
            return k.name;
        }
    }
    // Null is told apart from an unknown function, so a failed comparison shows whether a callback
    // was cleared or replaced.
    return function == nullptr ? "none" : "another function";
}

void log(const std::string& call) { calls.push_back(call); }

}  // namespace
}  // namespace giraceu

using giraceu::log;
using giraceu::nameOf;
using giraceu::number;

extern "C" {
// With --wrap the linker sends calls of a symbol to its __wrap_ name and resolves its __real_ name
// to the toolkit's function. Both sets need C linkage, since mangled names would not match.
void __real_glutInit(int* argc, char** argv);
void __real_glutInitDisplayMode(unsigned int mode);
void __real_glutInitWindowPosition(int x, int y);
void __real_glutInitWindowSize(int width, int height);
int __real_glutCreateWindow(const char* title);
void __real_glClearColor(GLclampf r, GLclampf g, GLclampf b, GLclampf a);
void __real_glEnable(GLenum capability);
void __real_glShadeModel(GLenum mode);
void __real_glutDisplayFunc(void (*f)());
void __real_glutReshapeFunc(void (*f)(int, int));
void __real_glutKeyboardFunc(void (*f)(unsigned char, int, int));
void __real_glutPassiveMotionFunc(void (*f)(int, int));
void __real_glutTimerFunc(unsigned int ms, void (*f)(int), int value);

void __wrap_glutInit(int* argc, char** argv) {
    log("glutInit");
    // Saved before the real call, which may remove the options it recognises from the list. That
    // changes what the pointers lead to, not the pointers themselves.
    giraceu::initArgc = argc;
    giraceu::initArgv = argv;
    __real_glutInit(argc, argv);
}
void __wrap_glutInitDisplayMode(unsigned int mode) {
    log("glutInitDisplayMode " + std::to_string(mode));
    __real_glutInitDisplayMode(mode);
}
void __wrap_glutInitWindowPosition(int x, int y) {
    log("glutInitWindowPosition " + std::to_string(x) + " " + std::to_string(y));
    __real_glutInitWindowPosition(x, y);
}
void __wrap_glutInitWindowSize(int width, int height) {
    log("glutInitWindowSize " + std::to_string(width) + " " + std::to_string(height));
    __real_glutInitWindowSize(width, height);
}
int __wrap_glutCreateWindow(const char* title) {
    log(std::string("glutCreateWindow ") + title);
    return __real_glutCreateWindow(title);
}
void __wrap_glClearColor(GLclampf r, GLclampf g, GLclampf b, GLclampf a) {
    log("glClearColor " + number(r) + " " + number(g) + " " + number(b) + " " + number(a));
    __real_glClearColor(r, g, b, a);
}
void __wrap_glEnable(GLenum capability) {
    // Other capabilities are logged by number, so an unexpected one still appears in the
    // comparison.
    log(capability == GL_DEPTH_TEST ? "glEnable depth test"
                                    : "glEnable " + std::to_string(capability));
    __real_glEnable(capability);
}
void __wrap_glShadeModel(GLenum mode) {
    log(mode == GL_SMOOTH ? "glShadeModel smooth" : "glShadeModel " + std::to_string(mode));
    __real_glShadeModel(mode);
}
void __wrap_glutDisplayFunc(void (*f)()) {
    log("glutDisplayFunc " + nameOf(f));
    __real_glutDisplayFunc(f);
}
void __wrap_glutReshapeFunc(void (*f)(int, int)) {
    log("glutReshapeFunc " + nameOf(f));
    __real_glutReshapeFunc(f);
}
void __wrap_glutKeyboardFunc(void (*f)(unsigned char, int, int)) {
    log("glutKeyboardFunc " + nameOf(f));
    __real_glutKeyboardFunc(f);
}
void __wrap_glutPassiveMotionFunc(void (*f)(int, int)) {
    log("glutPassiveMotionFunc " + nameOf(f));
    __real_glutPassiveMotionFunc(f);
}
// Callbacks the program must not register: logged, and not registered.
void __wrap_glutMouseFunc(void (*f)(int, int, int, int)) { log("glutMouseFunc " + nameOf(f)); }
void __wrap_glutMotionFunc(void (*f)(int, int)) { log("glutMotionFunc " + nameOf(f)); }
void __wrap_glutSpecialFunc(void (*f)(int, int, int)) { log("glutSpecialFunc " + nameOf(f)); }
void __wrap_glutIdleFunc(void (*f)()) { log("glutIdleFunc " + nameOf(f)); }
void __wrap_glutCloseFunc(void (*f)()) { log("glutCloseFunc " + nameOf(f)); }
void __wrap_glutTimerFunc(unsigned int ms, void (*f)(int), int value) {
    log("glutTimerFunc " + std::to_string(ms) + " " + nameOf(f) + " " + std::to_string(value));
    // The timer is really armed here, but it can fire only once the test pumps the toolkit's
    // events.
    __real_glutTimerFunc(ms, f, value);
}
// The loop is left to the test.
void __wrap_glutMainLoop() { log("glutMainLoop"); }
}

namespace giraceu {
namespace {

using test::pumpUntil;

// One test: the toolkit starts once per process.
TEST(StartUp, OpensItsWindowSetsTheStateRegistersTheCallbacksAndArmsTheClock) {
    // A writable array, as the toolkit takes char** and not const strings. The list below ends in
    // a null pointer, as main's does.
    char name[] = "giraceu";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(runProgram(1, argv), 0);

    // The whole list is compared, so a changed order fails, and so does an extra line such as one
    // from glutMouseFunc.
    const std::vector<std::string> expected = {
        "glutInit",
        "glutInitDisplayMode 18",
        "glutInitWindowPosition 100 100",
        "glutInitWindowSize 800 600",
        "glutCreateWindow Modelo Copernicano",
        "glClearColor 0 0.1 0.1 0",
        "glEnable depth test",
        "glShadeModel smooth",
        "glutDisplayFunc onDisplay",
        "glutReshapeFunc onReshape",
        "glutKeyboardFunc onKeyboard",
        "glutPassiveMotionFunc onPassiveMotion",
        "glutTimerFunc 1 onTimerTick 1",
        "glutMainLoop",
    };
    EXPECT_EQ(calls, expected);
    // The command line goes to the toolkit as it came.
    ASSERT_NE(initArgc, nullptr);
    // The array outlives the run and can be compared. initArgc may point to a parameter of the
    // finished runProgram, so it is only checked against null and not read.
    EXPECT_EQ(initArgv, argv);

    // The window as the toolkit made it for the program.
    EXPECT_EQ(glutGet(GLUT_WINDOW_RGBA), 1);
    EXPECT_EQ(glutGet(GLUT_WINDOW_DOUBLEBUFFER), 1);
    // A lower bound, because the toolkit may be given a deeper buffer than the one asked for.
    EXPECT_GE(glutGet(GLUT_WINDOW_DEPTH_SIZE), 16);
    EXPECT_EQ(test::currentWindowTitle(), "Modelo Copernicano");
    EXPECT_TRUE(pumpUntil([] {
        // Polled and not read once, since the X server reports size and position through events
        // that arrive later.
        return glutGet(GLUT_WINDOW_WIDTH) == 800 && glutGet(GLUT_WINDOW_HEIGHT) == 600 &&
               glutGet(GLUT_WINDOW_X) == 100 && glutGet(GLUT_WINDOW_Y) == 100;
    }));

    // The loop, once running, fires the armed tick on the introduction page.
    EXPECT_TRUE(pumpUntil([] { return simulation.spinAngle > 0.0f; }));
    // Ticking alone must not leave the introduction.
    EXPECT_EQ(simulation.introActive, 1);
}

}  // namespace
}  // namespace giraceu
