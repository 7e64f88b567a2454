#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What one frame of the web edition asks of each engine's WebGL.

Wraps every method of the page's WebGL 2 context before the page runs, and
for each engine and wireDetail counts, per frame drawn: the GL calls, the
draws and their vertices, the bytes handed to buffers and textures, the state
changes (programs, vertex arrays, buffers, framebuffers, textures, viewport,
capabilities, uniforms) and the flushes; and times, on the page's main
thread, the GL calls (each one, and by name) and the whole animation-frame
callback. Chromium and Firefox carry most GL calls out in another process,
so there a call's time is only its hand-over; WebKitGTK carries them out in
the page's own task, so there the times are the engine's work. Prints
Markdown. Run by bench/web.sh --profile.
"""

import argparse
import os
import statistics
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))

from browser import ENGINES, RECORD_OUTPUT, Browser, with_scripts  # noqa: E402

SPACE, KEY_H, MORE_DETAIL = 32, ord("h"), ord("+")
UNCAPPED = {"chromium": {"extra_flags": ["--disable-gpu-vsync", "--disable-frame-rate-limit"]},
            "firefox": {"prefs": {"layout.frame_rate": 0}},
            "webkit": {}}

# Counts and times every WebGL 2 call; window.glProfile.take() returns the
# totals since the last take and starts again.
PRELUDE = r"""
(() => {
  const STATE = /^(useProgram|bindVertexArray|bindBuffer|bindBufferBase|bindFramebuffer|bindRenderbuffer|bindTexture|activeTexture|viewport|enable|disable|depthFunc|clearColor|uniform.*)$/;
  const proto = WebGL2RenderingContext.prototype;
  let totals;
  function reset() {
    totals = {calls: 0, draws: 0, vertices: 0, uploadBytes: 0, stateChanges: 0, flushes: 0,
              glMs: 0, byName: {}, callbackMs: 0, frames: 0};
  }
  reset();
  let depth = 0;
  for (const name of Object.getOwnPropertyNames(proto)) {
    const descriptor = Object.getOwnPropertyDescriptor(proto, name);
    if (!descriptor || typeof descriptor.value !== 'function' || name === 'constructor') continue;
    const original = descriptor.value;
    proto[name] = function (...args) {
      if (depth > 0) return original.apply(this, args);
      depth += 1;
      const start = performance.now();
      try {
        return original.apply(this, args);
      } finally {
        const ms = performance.now() - start;
        depth -= 1;
        totals.calls += 1;
        totals.glMs += ms;
        const entry = totals.byName[name] || (totals.byName[name] = {calls: 0, ms: 0});
        entry.calls += 1;
        entry.ms += ms;
        if (name === 'drawArrays' || name === 'drawElements') {
          totals.draws += 1;
          totals.vertices += args[name === 'drawArrays' ? 2 : 1];
        } else if (name === 'bufferData' || name === 'bufferSubData') {
          // (target, data, usage, offset, length) and (target, at, data, offset, length).
          const data = args[name === 'bufferData' ? 1 : 2];
          const length = args[4];
          totals.uploadBytes += typeof data === 'number' ? 0
              : (length !== undefined ? length * (data.BYTES_PER_ELEMENT || 1) : data.byteLength);
        } else if (name === 'texImage2D' || name === 'texSubImage2D') {
          const data = args[args.length - 1];
          if (data && data.byteLength !== undefined) totals.uploadBytes += data.byteLength;
        } else if (name === 'flush' || name === 'finish') {
          totals.flushes += 1;
        }
        if (STATE.test(name)) totals.stateChanges += 1;
      }
    };
  }
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = function (callback) {
    return request(function (time) {
      const start = performance.now();
      callback(time);
      totals.callbackMs += performance.now() - start;
      totals.frames += 1;
    });
  };
  window.glProfile = {take() { const t = totals; reset(); return t; }};
})();
"""


def profile(engine, page, detail, warm_up, seconds):
    options = dict(UNCAPPED[engine])
    with Browser(1600, 1400, options.pop("extra_flags", ()), engine=engine, **options) as browser:
        browser.open(page)
        browser.wait_for("!!window.giraceuModule")
        for code in [SPACE, KEY_H] + [MORE_DETAIL] * (detail - 1):
            browser.run_async("window.giraceuModule.glwebKey(arguments[0]);"
                              "requestAnimationFrame(arguments[arguments.length - 1]);", code)
        time.sleep(warm_up)
        browser.run("window.glProfile.take();")
        start = time.monotonic()
        time.sleep(seconds)
        totals = browser.run("return window.glProfile.take();")
        totals["fps"] = totals["frames"] / (time.monotonic() - start)
        return totals


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build-web"))
    parser.add_argument("--seconds", type=float, default=3.0)
    parser.add_argument("--warm-up", type=float, default=1.5)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--details", default="1,4,16")
    parser.add_argument("--engines", default=",".join(ENGINES))
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="giraceu-web-profile-")
    page = with_scripts(os.path.join(args.build, "giraceu.html"), [RECORD_OUTPUT, PRELUDE], work)

    print("Per frame, medians of the runs:")
    print()
    print("| Engine | wireDetail | fps | GL calls | draws | vertices | bytes uploaded | "
          "state changes | flushes | ms in GL calls | ms in the callback | dearest calls (ms) |")
    print("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---|")
    for engine in args.engines.split(","):
        for detail in (int(d) for d in args.details.split(",")):
            runs = [profile(engine, page, detail, args.warm_up, args.seconds)
                    for _ in range(args.runs)]

            def per_frame(key):
                return statistics.median(r[key] / max(r["frames"], 1) for r in runs)

            names = {}
            for r in runs:
                for name, entry in r["byName"].items():
                    names.setdefault(name, []).append(entry["ms"] / max(r["frames"], 1))
            dearest = sorted(names.items(), key=lambda item: -statistics.median(item[1]))[:4]
            print(f"| {engine} | {detail} | {statistics.median(r['fps'] for r in runs):.0f} | "
                  f"{per_frame('calls'):.0f} | {per_frame('draws'):.0f} | "
                  f"{per_frame('vertices'):,.0f} | {per_frame('uploadBytes'):,.0f} | "
                  f"{per_frame('stateChanges'):.0f} | {per_frame('flushes'):.1f} | "
                  f"{per_frame('glMs'):.2f} | {per_frame('callbackMs'):.2f} | "
                  + ", ".join(f"{n} {statistics.median(v):.2f}" for n, v in dearest) + " |",
                  flush=True)


if __name__ == "__main__":
    main()
