// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into an unchanged program: notes the moment its first frame has
// been swapped and its peak resident memory after GIRACEU_PROBE_FRAMES
// frames, writes both to the file GIRACEU_PROBE_OUT and ends the process.
#include <GL/glx.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

using SwapBuffers = void (*)(Display*, GLXDrawable);

long long monotonicNanoseconds() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<long long>(time.tv_sec) * 1000000000LL + time.tv_nsec;
}

long peakResidentKilobytes() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) {
        return -1;
    }
    char line[256];
    long value = -1;
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            value = std::strtol(line + 6, nullptr, 10);
        }
    }
    std::fclose(status);
    return value;
}

long frames = 0;
long long firstFrame = 0;

}  // namespace

extern "C" void glXSwapBuffers(Display* display, GLXDrawable drawable) {
    static const auto swap = reinterpret_cast<SwapBuffers>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
    static const char* target = std::getenv("GIRACEU_PROBE_FRAMES");
    static const long lastFrame = target != nullptr ? std::atol(target) : 1;
    swap(display, drawable);
    ++frames;
    if (frames == 1) {
        firstFrame = monotonicNanoseconds();
    }
    if (frames >= lastFrame) {
        const char* path = std::getenv("GIRACEU_PROBE_OUT");
        std::FILE* out = path != nullptr ? std::fopen(path, "w") : nullptr;
        if (out != nullptr) {
            std::fprintf(out, "first_frame_ns %lld\npeak_rss_kb %ld\nframes %ld\n", firstFrame,
                         peakResidentKilobytes(), frames);
            std::fclose(out);
        }
        _exit(0);
    }
}
