// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark's driver: the program's own callbacks on the real toolkit,
// started on one page or with one wire detail, counting frames, clock ticks
// and allocations. Prints "name value" lines for bench/bench.py.
//
//   giraceu-bench fps SCENE DETAIL SECONDS     frames per second after a warm-up
//   giraceu-bench memory FRAMES FRAMES         resident memory at two frame counts
//   giraceu-bench profile SCENE DETAIL WARMUP FRAMES
//                                              callgrind counts of FRAMES frames
//
// SCENE is bare (a loop that only clears and swaps), model, help or intro.
#include <GL/freeglut.h>
#include <valgrind/callgrind.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "app/callbacks.h"
#include "app/window.h"
#include "app/window_opening.h"
#include "bench/allocation_count.h"

namespace {

using giraceu::simulation;

// The scene decides how main prepares the state and which display callback GLUT gets; the mode
// decides what is measured. Once the GLUT loop runs, each drawn frame ends in afterFrame, which
// counts it, takes the starting mark after the warm-up, and at the end prints the results and
// exits the process.
enum class Scene { bare, model, help, intro };
enum class Mode { fps, memory, profile };

// The defaults stand in for arguments that a mode does not take: memory, for one, runs the model
// at wire detail 1.
struct Options {
    Mode mode = Mode::fps;
    Scene scene = Scene::model;
    int wireDetail = 1;
    double seconds = 1.0;
    long warmupFrames = 1;
    long measuredFrames = 0;
};

Options options;

// What a measurement starts from.
struct Mark {
    double seconds = 0.0;
    long frames = 0;
    // A whole number, so the difference between two marks loses nothing to rounding.
    std::int64_t spinHalfDegrees = 0;
    unsigned long allAllocations = 0;
    unsigned long ownAllocations = 0;
};

constexpr double warmupSeconds = 0.5;

long frames = 0;
double firstFrameSeconds = 0.0;
// In fps mode start.frames == 0 means that no mark has been taken yet. A mark is never taken there
// before the second frame, so a real one cannot look like that.
Mark start;

// The monotonic clock is not set back or forward with the time of day, so differences between two
// readings are true durations.
double now() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

Mark mark() {
    return {now(), frames, simulation.spinHalfDegrees, allAllocations(), ownAllocations()};
}

// Reads one number from the kernel's status file: for the name VmRSS a line "VmRSS:   5120 kB"
// gives 5120. The result is -1 if the file cannot be opened or has no such field.
long statusField(const char* name) {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) {
        return -1;
    }
    char line[256];
    long value = -1;
    const std::size_t length = std::strlen(name);
    while (std::fgets(line, sizeof line, status) != nullptr) {
        // The colon keeps a name from matching a longer field that merely begins with it. Once the
        // prefix has matched, line[length] is at worst the terminating zero.
        if (std::strncmp(line, name, length) == 0 && line[length] == ':') {
            // strtol skips the blanks after the colon and stops at the unit.
            value = std::strtol(line + length + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(status);
    return value;
}

// Everything printed is a difference from start, which leaves the warm-up out. With 100 frames at
// the start and 700 at the end, 5 seconds apart, it prints 600 frames and 120.000 fps.
void report(const Mark& end) {
    const long drawn = end.frames - start.frames;
    const double elapsed = end.seconds - start.seconds;
    std::printf("frames %ld\n", drawn);
    std::printf("seconds %.6f\n", elapsed);
    std::printf("fps %.3f\n", static_cast<double>(drawn) / elapsed);
    // At speed 1 every tick adds exactly one degree of spin.
    std::printf("ticks %lld\n",
                static_cast<long long>((end.spinHalfDegrees - start.spinHalfDegrees) /
                                       giraceu::halfDegreesPerDegree));
    std::printf("allocations %lu\n", end.allAllocations - start.allAllocations);
    std::printf("own_allocations %lu\n", end.ownAllocations - start.ownAllocations);
    // Output to a pipe is held in a buffer; flushing hands the lines to the reader at once.
    std::fflush(stdout);
}

// Runs after the swap, so the frame just shown is already included in the count, which begins at
// 1.
void afterFrame() {
    ++frames;
    switch (options.mode) {
        case Mode::fps:
            // The first frames build the toolkit's caches and the renderer's
            // shaders: the count starts once they have settled.
            if (frames == 1) {
                // The warm-up is timed from the end of the first frame, so the time taken to open
                // the window is no part of it.
                firstFrameSeconds = now();
            } else if (start.frames == 0 && now() - firstFrameSeconds >= warmupSeconds) {
                // Taken at the first frame that ends at least warmupSeconds after the first one.
                start = mark();
            } else if (start.frames != 0 && now() - start.seconds >= options.seconds) {
                // The run ends on a frame boundary and so lasts a little longer than asked. The
                // report therefore divides by the measured time, not by options.seconds.
                report(mark());
                std::exit(EXIT_SUCCESS);
            }
            break;
        case Mode::memory:
            // Both counts run from the start of the process: with 100 and 1000, memory is printed
            // after frame 100 and again after frame 1000, where the run ends.
            if (frames == options.warmupFrames) {
                std::printf("rss_kb_at_%ld %ld\n", frames, statusField("VmRSS"));
                std::fflush(stdout);
            } else if (frames == options.measuredFrames) {
                std::printf("rss_kb_at_%ld %ld\n", frames, statusField("VmRSS"));
                // VmHWM is the highest resident size so far, which may lie above the current one.
                std::printf("peak_rss_kb %ld\n", statusField("VmHWM"));
                std::fflush(stdout);
                std::exit(EXIT_SUCCESS);
            }
            break;
        case Mode::profile:
            if (frames == options.warmupFrames) {
                // Drops the cost of start-up and warm-up from callgrind's counters. With 10
                // warm-up and 50 measured frames, frames 11 to 60 are counted.
                CALLGRIND_ZERO_STATS;
                start = mark();
            } else if (frames == options.warmupFrames + options.measuredFrames) {
                // Dumped before the report, so that the cost of printing stays out of the counts.
                CALLGRIND_DUMP_STATS_AT("measured frames");
                report(mark());
                std::exit(EXIT_SUCCESS);
            }
            break;
    }
}

void displayFrame() {
    giraceu::onDisplay();
    afterFrame();
}

void displayBareFrame() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glutSwapBuffers();
    // Counted by the same function as the program's frames, so the figures of both loops can be
    // compared.
    afterFrame();
}

// Keeps the pages that stop the clock redrawing at the clock's own pace.
void pace(int value) {
    // Re-arms without a condition, unlike the clock's tick, so frames keep coming until afterFrame
    // ends the process.
    glutTimerFunc(giraceu::tickDelayMs, pace, value);
    glutPostRedisplay();
}

// Marked noreturn, which lets parseScene end in a call to it without returning a scene.
[[noreturn]] void usage() {
    std::fputs(
        "usage: giraceu-bench fps SCENE DETAIL SECONDS\n"
        "       giraceu-bench memory FRAMES FRAMES\n"
        "       giraceu-bench profile SCENE DETAIL WARMUP FRAMES\n"
        "SCENE: bare, model, help or intro\n",
        stderr);
    std::exit(2);
}

Scene parseScene(const std::string& name) {
    if (name == "bare") {
        return Scene::bare;
    }
    if (name == "model") {
        return Scene::model;
    }
    if (name == "help") {
        return Scene::help;
    }
    if (name == "intro") {
        return Scene::intro;
    }
    usage();
}

Options parseOptions(int argc, char** argv) {
    Options parsed;
    const std::string mode = argc > 1 ? argv[1] : "";
    // argc includes the program's name, so the three arguments after fps make 5.
    if (mode == "fps" && argc == 5) {
        parsed.scene = parseScene(argv[2]);
        parsed.wireDetail = std::atoi(argv[3]);
        parsed.seconds = std::atof(argv[4]);
    } else if (mode == "memory" && argc == 4) {
        parsed.mode = Mode::memory;
        parsed.warmupFrames = std::atol(argv[2]);
        parsed.measuredFrames = std::atol(argv[3]);
    } else if (mode == "profile" && argc == 6) {
        parsed.mode = Mode::profile;
        parsed.scene = parseScene(argv[2]);
        parsed.wireDetail = std::atoi(argv[3]);
        parsed.warmupFrames = std::atol(argv[4]);
        parsed.measuredFrames = std::atol(argv[5]);
    } else {
        usage();
    }
    // atol turns text that is not a number into 0, so a warm-up count of that kind ends in the
    // usage message too. In fps mode the default of 1 passes.
    if (parsed.wireDetail < giraceu::minWireDetail || parsed.wireDetail > giraceu::maxWireDetail ||
        parsed.warmupFrames < 1) {
        usage();
    }
    return parsed;
}

void prepareState(Scene scene, int wireDetail) {
    if (scene == Scene::intro) {
        // The introduction is measured with the state as constructed, so the wire detail is not
        // applied to it.
        return;
    }
    simulation.introActive = 0;
    giraceu::resetSimulation(simulation);
    // Help and wire detail are set after the reset, so that it cannot overwrite them.
    simulation.helpActive = scene == Scene::help ? 1 : 0;
    simulation.wireDetail = wireDetail;
}

}  // namespace

int main(int argc, char** argv) {
    options = parseOptions(argc, argv);
    prepareState(options.scene, options.wireDetail);

    // The program's own start-up, step by step; the benchmark's own
    // arguments are no toolkit options.
    int toolkitArgc = 1;
    giraceu::openWindow(toolkitArgc, argv, {simulation.windowWidth, simulation.windowHeight},
                        giraceu::programWindowPosition, giraceu::windowTitle);
    giraceu::initGraphics();

    if (options.scene == Scene::bare) {
        glutDisplayFunc(displayBareFrame);
        pace(0);
    } else {
        glutDisplayFunc(displayFrame);
        glutReshapeFunc(giraceu::onReshape);
        glutKeyboardFunc(giraceu::onKeyboard);
        glutPassiveMotionFunc(giraceu::onPassiveMotion);
        giraceu::startClock();
        if (options.scene == Scene::help) {
            pace(0);
        }
    }
    glutMainLoop();
    return 0;
}
