#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The web edition's frame rates in each browser engine, beside the desktop's.

Prints, in Markdown: the size of the module and of the page (raw and
gzipped), the time from opening the page to the end of its first frame, and,
in rounds (--rounds; at least 5 for the figures to mean much), the frames per
second of the model at each wireDetail of --details in the desktop program
(giraceu-bench on a private Xvfb, Mesa's llvmpipe) and in each engine, with
each engine's bare page (an 800 x 600 canvas that is only cleared and
presented, in the same window: the engine's own ceiling). Within a round the
desktop's runs come between the engines' turns, and the engines' order turns
by one every round, so that a round's ratios share one state of the machine;
every ratio is the median of the rounds' ratios. Then the goals, and the cost
of a frame at each detail.

Then where an engine's frame goes, by taking the page apart: the bare page;
the copy page (the bare page that also clears a framebuffer of its own and
copies it into the canvas, flipped, as the program presents its frames); the
module page (nothing but the canvas and the program, as the parity tests run
it); and the page itself (the program with the lesson, the sky and the
buttons). Their differences are the copy, the program's drawing and the page
around it, set beside the desktop program's own frame less its bare loop
(giraceu-bench fps bare).

A frame counts once the GPU has finished it (a fence after each animation
frame), and no more than two frames are unfinished at a time (the page's next
callback waits): uncapped Chromium would otherwise run its animation frames
ever further ahead of what its GPU process draws, and counting callbacks would
count frames not drawn yet. Chromium
and Firefox run with their frame-rate limit off; WebKitGTK has no such switch
and is held to its display's 60 Hz. The work per frame is the main thread's
time in the page's animation-frame callback: Chromium and Firefox carry the GL
calls out in another process, WebKitGTK in that task. Run by bench/web.sh.
"""

import argparse
import gzip
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))

from browser import (ENGINES, RECORD_OUTPUT, Browser, VirtualDisplay, with_scripts,  # noqa: E402
                     write_module_page)

# How each engine is told to draw as fast as it can, where it can be.
UNCAPPED = {"chromium": {"extra_flags": ["--disable-gpu-vsync", "--disable-frame-rate-limit"]},
            "firefox": {"prefs": {"layout.frame_rate": 0}},
            "webkit": {}}
SPACE, KEY_H, MORE_DETAIL = 32, ord("h"), ord("+")
WINDOW = (1600, 1400)  # CSS pixels
# The goals: WebKitGTK's ceiling below its 60 Hz display, in frames per
# second, and the shares of the desktop's rate and of the bare page's.
WEBKIT_CAP_FPS = 55
DESKTOP_SHARE = 0.95
BARE_SHARE = 0.9
# The page's frame against each engine's floor, at most (a ratio of
# milliseconds per frame): Chromium's and Firefox's floor is the bare page
# plus the desktop's own drawing, WebKitGTK's its module page, whose bare
# page alone costs more than the program's drawing.
FLOOR_SHARE = {"firefox": 1.10, "chromium": 1.20, "webkit": 1.10}

# Wraps the page's animation-frame callbacks: times each, and after each puts
# a fence in the canvas's WebGL context; a frame counts once its fence has
# signalled, and while two frames are unfinished the page's next callback
# waits for the next animation frame. Also notes when the first frame ends.
PRELUDE = """
window.framesDone = 0;
window.callbacks = 0;
window.workMs = 0;
window.firstFrameEnd = null;
(() => {
  const pending = [];
  let gl = null;
  const request = window.requestAnimationFrame.bind(window);
  // Frames let in flight before the page's next callback is held back: a
  // display's back-pressure, which uncapped Chromium lacks.
  const inFlight = 2;
  function poll() {
    while (gl && pending.length > 0 &&
           gl.getSyncParameter(pending[0], gl.SYNC_STATUS) === gl.SIGNALED) {
      gl.deleteSync(pending.shift());
      window.framesDone += 1;
    }
  }
  // A frame held this long goes ahead all the same (milliseconds).
  const longestHold = 1000;
  let heldSince = null;
  window.requestAnimationFrame = function (callback) {
    return request(function held(time) {
      poll();
      if (pending.length >= inFlight) {
        if (heldSince === null) heldSince = time;
        if (time - heldSince < longestHold) {
          // Asks the GPU process to go on, so that the fences' state is fresh.
          gl.flush();
          request(held);
          return;
        }
      }
      heldSince = null;
      const start = performance.now();
      callback(time);
      window.workMs += performance.now() - start;
      window.callbacks += 1;
      if (window.firstFrameEnd === null) window.firstFrameEnd = performance.now();
      if (!gl) {
        const canvas = document.getElementById('frame');
        gl = canvas ? canvas.getContext('webgl2') : null;
        if (!gl) return;
      }
      const fence = gl.fenceSync(gl.SYNC_GPU_COMMANDS_COMPLETE, 0);
      if (fence) pending.push(fence);
      gl.flush();
    });
  };
})();
"""

# A page of one 800 x 600 canvas with the program's context attributes, and
# a script that draws with it (gl).
CANVAS_PAGE = """<!doctype html>
<html><head><meta charset="utf-8"><title>%(title)s</title></head>
<body style="margin:0">
<canvas id="frame" width="800" height="600"></canvas>
<script>
const gl = document.getElementById('frame').getContext('webgl2', {
  alpha: false, depth: false, stencil: false, antialias: false,
  premultipliedAlpha: false, preserveDrawingBuffer: false});
%(script)s
</script>
</body></html>
"""

# The engine's ceiling: the same canvas, context and window, cleared and
# presented on every animation frame.
BARE_PAGE = CANVAS_PAGE % {"title": "bare", "script": """
function frame() {
  gl.clearColor(0, 0, 0, 1);
  gl.clear(gl.COLOR_BUFFER_BIT);
  requestAnimationFrame(frame);
}
requestAnimationFrame(frame);
"""}

# The bare page with the program's way of presenting: the frame drawn into a
# framebuffer of its own (colour and depth), copied into the canvas flipped.
COPY_PAGE = CANVAS_PAGE % {"title": "copy", "script": """
const width = 800, height = 600;
const frame = gl.createFramebuffer();
const colour = gl.createRenderbuffer(), depth = gl.createRenderbuffer();
gl.bindRenderbuffer(gl.RENDERBUFFER, colour);
gl.renderbufferStorage(gl.RENDERBUFFER, gl.RGBA8, width, height);
gl.bindRenderbuffer(gl.RENDERBUFFER, depth);
gl.renderbufferStorage(gl.RENDERBUFFER, gl.DEPTH_COMPONENT24, width, height);
gl.bindFramebuffer(gl.FRAMEBUFFER, frame);
gl.framebufferRenderbuffer(gl.FRAMEBUFFER, gl.COLOR_ATTACHMENT0, gl.RENDERBUFFER, colour);
gl.framebufferRenderbuffer(gl.FRAMEBUFFER, gl.DEPTH_ATTACHMENT, gl.RENDERBUFFER, depth);
function draw() {
  gl.bindFramebuffer(gl.FRAMEBUFFER, frame);
  gl.clearColor(0, 0, 0, 1);
  gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
  gl.bindFramebuffer(gl.READ_FRAMEBUFFER, frame);
  gl.bindFramebuffer(gl.DRAW_FRAMEBUFFER, null);
  gl.blitFramebuffer(0, 0, width, height, 0, height, width, 0, gl.COLOR_BUFFER_BIT, gl.NEAREST);
  gl.bindFramebuffer(gl.FRAMEBUFFER, null);
  requestAnimationFrame(draw);
}
requestAnimationFrame(draw);
"""}


def sizes(path):
    with open(path, "rb") as f:
        data = f.read()
    return len(data), len(gzip.compress(data, 9))


def open_engine(engine):
    options = dict(UNCAPPED[engine])
    return Browser(*WINDOW, options.pop("extra_flags", ()), engine=engine, **options)


def first_frame_ms(page):
    with open_engine("chromium") as browser:
        browser.open(page)
        browser.wait_for("window.firstFrameEnd !== null")
        return browser.run("return window.firstFrameEnd;")


def count_frames(browser, warm_up, seconds):
    """Frames finished per second and milliseconds of work per callback."""
    time.sleep(warm_up)
    done, callbacks, work = browser.run(
        "return [window.framesDone, window.callbacks, window.workMs];")
    start = time.monotonic()
    time.sleep(seconds)
    done_end, callbacks_end, work_end = browser.run(
        "return [window.framesDone, window.callbacks, window.workMs];")
    elapsed = time.monotonic() - start
    return (done_end - done) / elapsed, (work_end - work) / max(callbacks_end - callbacks, 1)


def engine_round(engine, pages, details, warm_up, seconds):
    """One browser: the bare and the copy page, then the model at each detail
    on the module page and on the page, each opened afresh.
    {"bare", "copy", detail or ("module", detail): (fps, ms of work per frame)}."""
    figures = {}
    with open_engine(engine) as browser:
        for name in ("bare", "copy"):
            browser.open(pages[name])
            figures[name] = count_frames(browser, warm_up, seconds)
        for detail in details:
            for name, key in (("module", ("module", detail)), ("page", detail)):
                browser.open(pages[name])
                browser.wait_for("!!window.giraceuModule")
                # One key per animation frame, as a person types them.
                for code in [SPACE, KEY_H] + [MORE_DETAIL] * (detail - 1):
                    browser.run_async(
                        "window.giraceuModule.glwebKey(arguments[0]);"
                        "requestAnimationFrame(arguments[arguments.length - 1]);", code)
                figures[key] = count_frames(browser, warm_up, seconds)
    return figures


def desktop_fps(driver, display, detail, seconds, scene="model"):
    """The desktop program's model at a detail: giraceu-bench's own count."""
    environment = dict(display.environment(), LIBGL_ALWAYS_SOFTWARE="1", GALLIUM_DRIVER="llvmpipe")
    result = subprocess.run([driver, "fps", scene, str(detail), str(seconds)],
                            capture_output=True, text=True, env=environment, timeout=600)
    if result.returncode != 0:
        sys.exit(f"{driver} failed ({result.returncode}): {result.stderr}")
    for line in result.stdout.splitlines():
        name, _, value = line.partition(" ")
        if name == "fps":
            return float(value)
    sys.exit(f"{driver} printed no fps")


def median(values):
    return statistics.median(values) if values else float("nan")


def goal(engine, fps_ratio_desktop, fps, desktop, bare):
    """The goal for an engine at one detail, and whether its medians meet it."""
    if engine == "webkit":
        target = min(DESKTOP_SHARE * desktop, WEBKIT_CAP_FPS)
        return f"{target:.0f} fps", fps >= target
    if bare < DESKTOP_SHARE * desktop:
        return f"{BARE_SHARE:g} x bare", fps >= BARE_SHARE * bare
    return f"{DESKTOP_SHARE:g} x desktop", fps_ratio_desktop >= DESKTOP_SHARE


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build-web"))
    parser.add_argument("--desktop-driver",
                        default=os.path.join(ROOT, "build-bench", "bench", "giraceu-bench"))
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--seconds", type=float, default=3.0)
    parser.add_argument("--warm-up", type=float, default=1.0)
    parser.add_argument("--start-runs", type=int, default=3)
    parser.add_argument("--details", default="1,4,16")
    parser.add_argument("--engines", default=",".join(ENGINES),
                        help="comma-separated, of " + ", ".join(ENGINES))
    args = parser.parse_args()
    details = [int(d) for d in args.details.split(",")]
    engines = args.engines.split(",")

    # The page as people open it, with the counters run before its own scripts.
    work = tempfile.mkdtemp(prefix="giraceu-web-bench-")
    page = with_scripts(os.path.join(args.build, "giraceu.html"), [RECORD_OUTPUT, PRELUDE], work)
    pages = {"page": page}
    for name, text in (("bare", BARE_PAGE), ("copy", COPY_PAGE)):
        path = os.path.join(work, name + ".html")
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        os.makedirs(os.path.join(work, name))
        pages[name] = with_scripts(path, [PRELUDE], os.path.join(work, name))
    pages["module"] = write_module_page(os.path.join(work, "module.html"),
                                        os.path.join(args.build, "giraceu.js"), prelude=PRELUDE)

    print("| File | bytes | gzipped bytes |")
    print("|---|---:|---:|")
    for name in ("giraceu.js", "giraceu.html"):
        path = os.path.join(args.build, name)
        if os.path.exists(path):
            raw, packed = sizes(path)
            print(f"| {name} | {raw:,} | {packed:,} |")
    print()
    if args.start_runs > 0:
        starts = [first_frame_ms(page) for _ in range(args.start_runs)]
        print(f"Opening the page to the end of the first frame (Chromium): "
              f"{statistics.median(starts):.0f} ms (median of {args.start_runs})")
        print()

    # rounds[r]["desktop"][detail] = fps; rounds[r][engine][detail or "bare"] = (fps, ms)
    rounds = []
    display = VirtualDisplay()
    try:
        for number in range(args.rounds):
            figures = {"desktop": {}}
            # The desktop's run at each detail comes between two engines' turns;
            # the engines' order turns by one every round.
            order = engines[number % len(engines):] + engines[:number % len(engines)]
            for index, engine in enumerate(order):
                if index < len(details):
                    detail = details[index]
                    figures["desktop"][detail] = desktop_fps(args.desktop_driver, display, detail,
                                                             args.seconds)
                figures[engine] = engine_round(engine, pages, details, args.warm_up,
                                               args.seconds)
            for detail in details[len(order):]:
                figures["desktop"][detail] = desktop_fps(args.desktop_driver, display, detail,
                                                         args.seconds)
            figures["desktop"]["bare"] = desktop_fps(args.desktop_driver, display, 1,
                                                     args.seconds, scene="bare")
            rounds.append(figures)
            print(f"  round {number + 1}/{args.rounds} done", file=sys.stderr, flush=True)
    finally:
        display.stop()

    def fps(r, engine, key):
        return r[engine][key][0]

    print(f"Frames per second, medians of {args.rounds} rounds; ratios taken within a round, "
          "then their median:")
    print()
    print("| Engine | wireDetail | fps | desktop fps | ratio to desktop | bare page fps | "
          "ratio to bare | ms of work per frame | goal | met |")
    print("|---|---:|---:|---:|---:|---:|---:|---:|---|---|")
    for detail in details:
        desktop = median([r["desktop"][detail] for r in rounds])
        print(f"| desktop | {detail} | {desktop:.0f} | | | | | | | |")
        for engine in engines:
            rate = median([fps(r, engine, detail) for r in rounds])
            to_desktop = median([fps(r, engine, detail) / r["desktop"][detail] for r in rounds])
            bare_rate = median([fps(r, engine, "bare") for r in rounds])
            to_bare = median([fps(r, engine, detail) / max(fps(r, engine, "bare"), 1e-9)
                              for r in rounds])
            work_ms = median([r[engine][detail][1] for r in rounds])
            target, met = goal(engine, to_desktop, rate, desktop, bare_rate)
            print(f"| {engine} | {detail} | {rate:.0f} | {desktop:.0f} | {to_desktop:.2f} | "
                  f"{bare_rate:.0f} | {to_bare:.2f} | {work_ms:.2f} | {target} | "
                  f"{'yes' if met else 'no'} |", flush=True)
    print()
    print("Milliseconds per frame (1000 / median fps):")
    print()
    print("| | " + " | ".join(f"wireDetail {d}" for d in details) + " | bare page |")
    print("|---|" + "---:|" * (len(details) + 1))
    row = [f"{1000 / median([r['desktop'][d] for r in rounds]):.1f}" for d in details]
    print("| desktop | " + " | ".join(row) + " | |")
    for engine in engines:
        row = [f"{1000 / max(median([fps(r, engine, d) for r in rounds]), 1e-9):.1f}"
               for d in details]
        bare_ms = 1000 / max(median([fps(r, engine, "bare") for r in rounds]), 1e-9)
        print(f"| {engine} | " + " | ".join(row) + f" | {bare_ms:.1f} |")
    print()
    print("Where the frame goes, milliseconds per frame (1000 / median fps of each page),"
          " and the differences:")
    print()
    print("| Engine | wireDetail | bare | copy page | module page | page | the copy | "
          "the program's drawing | desktop's drawing | the page around it |")
    print("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|")

    def ms(engine, key):
        return 1000 / max(median([fps(r, engine, key) for r in rounds]), 1e-9)

    desktop_bare = 1000 / max(median([r["desktop"]["bare"] for r in rounds]), 1e-9)

    def floor(r, engine, detail):
        """One round's floor for the page, milliseconds per frame."""
        if engine == "webkit":
            return 1000 / max(fps(r, engine, ("module", detail)), 1e-9)
        drawing = 1000 / r["desktop"][detail] - 1000 / r["desktop"]["bare"]
        return 1000 / max(fps(r, engine, "bare"), 1e-9) + drawing
    for engine in engines:
        for detail in details:
            bare_ms, copy_ms = ms(engine, "bare"), ms(engine, "copy")
            module_ms, page_ms = ms(engine, ("module", detail)), ms(engine, detail)
            desktop_ms = 1000 / max(median([r["desktop"][detail] for r in rounds]), 1e-9)
            print(f"| {engine} | {detail} | {bare_ms:.1f} | {copy_ms:.1f} | {module_ms:.1f} | "
                  f"{page_ms:.1f} | {copy_ms - bare_ms:+.1f} | {module_ms - copy_ms:+.1f} | "
                  f"{desktop_ms - desktop_bare:+.1f} | {page_ms - module_ms:+.1f} |")
    print()
    print(f"(The desktop's bare loop: {desktop_bare:.1f} ms per frame.)")
    print()
    print("The page against each engine's floor (the bare page plus the desktop's own drawing"
          " of the same frame; for WebKitGTK its module page), milliseconds per frame"
          " (1000 / median fps) and the median of the rounds' ratios:")
    print()
    print("| Engine | wireDetail | page, ms | floor, ms | page / floor | goal | met |")
    print("|---|---:|---:|---:|---:|---|---|")
    for engine in engines:
        for detail in details:
            page_ms, floor_ms, ratios = [], [], []
            for r in rounds:
                page_ms.append(1000 / max(fps(r, engine, detail), 1e-9))
                floor_ms.append(floor(r, engine, detail))
                ratios.append(page_ms[-1] / floor_ms[-1])
            ratio = median(ratios)
            limit = FLOOR_SHARE.get(engine)
            target = f"at most {limit:.2f}" if limit else ""
            met = ("yes" if ratio <= limit else "no") if limit else ""
            print(f"| {engine} | {detail} | {ms(engine, detail):.1f} | {median(floor_ms):.1f} | "
                  f"{ratio:.2f} | {target} | {met} |")
    print()
    print("Every round's frames per second (desktop, then each engine's bare page, copy page,"
          " and each detail's module page / page):")
    print()
    for number, r in enumerate(rounds):
        parts = ["desktop bare " + f"{r['desktop']['bare']:.0f}, " +
                 ", ".join(f"{d}: {r['desktop'][d]:.0f}" for d in details)]
        for engine in engines:
            parts.append(f"{engine} bare {fps(r, engine, 'bare'):.0f}, "
                         f"copy {fps(r, engine, 'copy'):.0f}, " +
                         ", ".join(f"{d}: {fps(r, engine, ('module', d)):.0f} / "
                                   f"{fps(r, engine, d):.0f}" for d in details))
        print(f"- round {number + 1}: " + "; ".join(parts))


if __name__ == "__main__":
    main()
