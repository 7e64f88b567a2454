#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs the benchmark's programs on the current X display and prints a table.

Every timed figure is the median of several runs, and the runs of all scenes
are interleaved round by round, so a slow patch of the machine falls on every
scene alike; ratios are taken within a round before their median is taken.
Instruction counts come from callgrind; memory and instructions do not depend
on the pace, so those runs go side by side, each on an X server of its own.
bench/run.sh builds everything and calls this on a private Xvfb server.
"""

import argparse
import collections
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

TABLE_DETAILS = (1, 4, 16)
PLOT_DETAILS = (1, 2, 3, 4, 6, 8, 10, 12, 14, 16)
PROFILE_SCENES = (("model", 1), ("model", 4), ("model", 16), ("help", 1), ("intro", 1))

# Runs side by side each get an X server of their own: the program's window
# always opens at the same place, and freeglut stops drawing a window that
# another covers.
OWN_SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                          "run-on-xvfb.sh")

# Libraries whose instructions are the toolkit's, not the program's. What is
# not listed (and not the C/C++ runtime) is the renderer: Mesa, LLVM and the
# code that llvmpipe compiles at run time, which callgrind cannot name.
TOOLKIT_GROUPS = (
    ("GLUT", re.compile(r"/libglut\.so")),
    ("GLU", re.compile(r"/libGLU\.so")),
    ("X", re.compile(r"/lib(X11|X11-xcb|xcb[-\w]*|Xext|Xi|Xrandr|Xxf86vm|Xrender|Xfixes|Xau|Xdmcp|xshmfence)\.so")),
)
RUNTIME = re.compile(r"/(libc|libm|libstdc\+\+|libgcc_s|ld-linux-x86-64)\.so")


def parse_lines(text):
    values = {}
    for line in text.splitlines():
        name, _, value = line.partition(" ")
        if value:
            values[name] = float(value)
    return values


def run_driver(build, *arguments):
    command = [os.path.join(build, "bench", "giraceu-bench"), *map(str, arguments)]
    result = subprocess.run(command, capture_output=True, text=True, timeout=3600)
    if result.returncode != 0:
        sys.exit(f"{' '.join(command)} failed ({result.returncode}): {result.stderr}")
    return parse_lines(result.stdout)


def measure_fps(args):
    """Rounds of one run per scene; the scene order turns every round."""
    scenes = [("bare", 1)] + [("model", d) for d in PLOT_DETAILS] + [("help", 1), ("intro", 1)]
    samples = collections.defaultdict(list)
    for round_number in range(args.runs):
        shift = round_number % len(scenes)
        for scene in scenes[shift:] + scenes[:shift]:
            samples[scene].append(
                run_driver(args.build, "fps", scene[0], scene[1], args.seconds))
        print(f"  fps round {round_number + 1}/{args.runs} done", file=sys.stderr)
    return samples


def measure_start(args):
    """Start to first frame, and peak memory after a thousand frames."""
    probe = os.path.join(args.build, "bench", "libgiraceu-frame-probe.so")
    programs = {
        "giraceu": os.path.join(args.build, "giraceu"),
        "bare": os.path.join(args.build, "bench", "giraceu-bare-window"),
    }
    samples = collections.defaultdict(list)
    with tempfile.TemporaryDirectory() as scratch:
        out = os.path.join(scratch, "probe")
        for _ in range(args.runs):
            for name, program in programs.items():
                env = dict(os.environ, LD_PRELOAD=probe, GIRACEU_PROBE_OUT=out,
                           GIRACEU_PROBE_FRAMES=str(args.start_frames))
                started = time.monotonic_ns()
                subprocess.run([program], env=env, check=True, timeout=600,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                with open(out) as f:
                    values = parse_lines(f.read())
                os.unlink(out)
                samples[name].append({
                    "start_ms": (values["first_frame_ns"] - started) / 1e6,
                    "peak_rss_kb": values["peak_rss_kb"],
                })
    return samples


def start_memory_runs(args):
    command = [os.path.join(args.build, "bench", "giraceu-bench"), "memory",
               str(args.memory_frames_low), str(args.memory_frames)]
    return [subprocess.Popen([OWN_SERVER, *command], stdout=subprocess.PIPE, text=True)
            for _ in range(args.runs)]


def finish_memory_runs(processes):
    samples = []
    for process in processes:
        out, _ = process.communicate()
        if process.returncode != 0:
            sys.exit("memory run failed")
        samples.append(parse_lines(out))
    return samples


class Callgrind:
    """Costs of one callgrind dump: each function's own instructions, and
    each call's count and inclusive instructions."""

    def __init__(self, path):
        self.self_cost = collections.Counter()  # (object, file, function) -> Ir
        self.calls = collections.defaultdict(lambda: [0, 0])  # (caller, callee object, callee) -> [n, Ir]
        names = {"ob": {}, "fl": {}, "fn": {}}
        table_of = {"ob": "ob", "cob": "ob", "fl": "fl", "fi": "fl", "fe": "fl", "cfi": "fl",
                    "cfl": "fl", "fn": "fn", "cfn": "fn"}

        def name(key, value):
            match = re.match(r"\((\d+)\)(?: (.*))?$", value)
            if not match:
                return value
            table = names[table_of[key]]
            if match.group(2) is not None:
                table[match.group(1)] = match.group(2)
            return table[match.group(1)]

        obj = file = function = None
        callee_object = callee = None
        in_call = False
        with open(path) as f:
            for line in f:
                line = line.rstrip("\n")
                if not line or line.startswith("#"):
                    continue
                first = line[0]
                if first.isdigit() or first in "+-*":
                    fields = line.split()
                    cost = int(fields[1]) if len(fields) > 1 else 0
                    if in_call:
                        self.calls[((obj, file, function), callee_object or obj, callee)][1] += cost
                        in_call = False
                        callee_object = None
                    else:
                        self.self_cost[(obj, file, function)] += cost
                    continue
                key, _, value = line.partition("=")
                if key == "ob":
                    obj = name(key, value)
                elif key == "fl":
                    file = name(key, value)
                elif key == "fn":
                    function = name(key, value)
                    callee_object = None
                elif key == "cob":
                    callee_object = name(key, value)
                elif key == "cfn":
                    callee = name(key, value)
                elif key in table_of:
                    name(key, value)
                elif key == "calls":
                    self.calls[((obj, file, function), callee_object or obj, callee)][0] += \
                        int(value.split()[0])
                    in_call = True

    def attribute(self, program):
        """Instructions by owner. The program's own are those of its functions
        and of the C/C++ runtime they call; the bench's counters are apart."""
        def owner(obj, file):
            if obj == program:
                return "bench" if file and "/bench/" in file else "program"
            for group, pattern in TOOLKIT_GROUPS:
                if pattern.search(obj or ""):
                    return group
            if RUNTIME.search(obj or ""):
                return "runtime"
            return "GL"

        owners = collections.Counter()
        for (obj, file, _), cost in self.self_cost.items():
            owners[owner(obj, file)] += cost
        for ((obj, file, _), callee_object, callee), (_, cost) in self.calls.items():
            # The C library's start-up calls back into everything else.
            if (owner(obj, file) == "program" and owner(callee_object, None) == "runtime"
                    and not callee.startswith("__libc_start")):
                owners["program"] += cost
                owners["runtime"] -= cost
        return owners

    def program_calls(self, program):
        """The toolkit calls made by each of the program's functions. OpenGL's
        entry points are stubs that the dispatch library writes at run time,
        which callgrind knows only by address."""
        calls = collections.Counter()
        for ((obj, file, caller), callee_object, callee), (count, _) in self.calls.items():
            if (obj == program and "/bench/" not in (file or "") and callee_object != program
                    and not callee.startswith("__libc_start")):
                calls[(caller, "OpenGL" if callee.startswith("0x") else callee)] += count
        return calls


def start_profiles(args, scratch):
    """Callgrind runs of every profiled scene, all at once: counts do not
    depend on the pace. Now and then callgrind charges a few thousand of the
    toolkit's instructions to the function that called it, so these too are
    medians of several runs."""
    driver = os.path.join(args.build, "bench", "giraceu-bench-profile")
    # One thread: the rasteriser's work falls inside the frame that asked
    # for it, and the counts are the same on every machine.
    env = dict(os.environ, LP_NUM_THREADS="0")
    runs = []
    for scene, detail in PROFILE_SCENES:
        for run in range(args.profile_runs):
            out = os.path.join(scratch, f"callgrind.{scene}.{detail}.{run}")
            process = subprocess.Popen(
                [OWN_SERVER, "valgrind", "--tool=callgrind", "--dump-instr=no",
                 f"--callgrind-out-file={out}", driver, "profile", scene, str(detail),
                 str(args.profile_warmup), str(args.profile_frames)],
                env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            runs.append(((scene, detail), out, process))
    return runs


def finish_profiles(args, runs):
    """Per scene: the median of each owner's instructions per frame, and the
    toolkit calls of the program's functions per frame."""
    program = os.path.realpath(os.path.join(args.build, "bench", "giraceu-bench-profile"))
    owners = collections.defaultdict(list)
    calls = {}
    for scene, out, process in runs:
        if process.wait() != 0:
            sys.exit(f"callgrind run of {scene} failed")
        dump = Callgrind(out + ".1")
        owners[scene].append(dump.attribute(program))
        calls[scene] = dump.program_calls(program)
    result = {}
    for scene, samples in owners.items():
        keys = set().union(*samples)
        result[scene] = ({k: median([s[k] for s in samples]) / args.profile_frames for k in keys},
                         {k: v / args.profile_frames for k, v in calls[scene].items()})
    return result


def median(values):
    return statistics.median(values)


def write_plot(args, fps, path):
    data = path + ".dat"
    with open(data, "w") as f:
        f.write("# wireDetail  model_ms  bare_ms\n")
        bare_ms = median([1000.0 / s["fps"] for s in fps[("bare", 1)]])
        for detail in PLOT_DETAILS:
            model_ms = median([1000.0 / s["fps"] for s in fps[("model", detail)]])
            f.write(f"{detail} {model_ms:.4f} {bare_ms:.4f}\n")
    script = f"""
set terminal pngcairo size 800,500 font "DejaVu Sans,11"
set output "{path}"
set title "Giraceu: cost of one model frame (llvmpipe on Xvfb, 800x600)"
set xlabel "wireDetail"
set ylabel "milliseconds per frame (median of {args.runs} runs)"
set xrange [0:17]
set xtics 1,1,16
set yrange [0:*]
set grid
set key top left
plot "{data}" using 1:2 with linespoints lw 2 pt 7 title "model frame", \\
     "{data}" using 1:3 with lines lw 2 dt 2 title "bare loop (clear and swap)"
"""
    subprocess.run(["gnuplot"], input=script, text=True, check=True)
    os.unlink(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", default="build-bench")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--seconds", type=float, default=1.5, help="length of one fps run")
    parser.add_argument("--start-frames", type=int, default=1000)
    parser.add_argument("--memory-frames-low", type=int, default=1000)
    parser.add_argument("--memory-frames", type=int, default=100000)
    parser.add_argument("--profile-warmup", type=int, default=5)
    parser.add_argument("--profile-frames", type=int, default=10)
    parser.add_argument("--profile-runs", type=int, default=3)
    parser.add_argument("--plot", default="docs/images/frame-cost.png")
    args = parser.parse_args()

    print("Measuring frame rates...", file=sys.stderr)
    fps = measure_fps(args)
    print("Measuring start-up...", file=sys.stderr)
    start = measure_start(args)
    # Memory and instruction counts do not depend on the pace, so these run
    # side by side once the timed runs are over.
    print("Counting instructions and watching memory...", file=sys.stderr)
    memory_runs = start_memory_runs(args)
    with tempfile.TemporaryDirectory() as scratch:
        profiles = finish_profiles(args, start_profiles(args, scratch))
    memory = finish_memory_runs(memory_runs)

    os.makedirs(os.path.dirname(args.plot) or ".", exist_ok=True)
    write_plot(args, fps, args.plot)

    def ratio(scene):
        return median([s["fps"] / b["fps"] for s, b in zip(fps[scene], fps[("bare", 1)])])

    def fps_median(scene):
        return median([s["fps"] for s in fps[scene]])

    bare_fps = fps_median(("bare", 1))
    print()
    print(f"Each figure is the median of {args.runs} runs ({args.profile_runs} under callgrind).")
    print()
    print("| Frame | fps | bare loop fps | ratio | ms per frame | ticks per frame | allocations per frame (program's own) |")
    print("|---|---:|---:|---:|---:|---:|---:|")
    rows = [(f"model, wireDetail {d}", ("model", d)) for d in TABLE_DETAILS]
    rows += [("help page", ("help", 1)), ("introduction page", ("intro", 1))]
    for label, scene in rows:
        runs = fps[scene]
        ticks = ("%.2f" % median([s["ticks"] / s["frames"] for s in runs])
                 if scene[0] != "help" else "0 (clock stopped)")
        allocations = median([s["allocations"] / s["frames"] for s in runs])
        own = max(s["own_allocations"] for s in runs)
        print(f"| {label} | {fps_median(scene):.0f} | {bare_fps:.0f} | {ratio(scene):.3f} | "
              f"{1000.0 / fps_median(scene):.2f} | {ticks} | {allocations:.0f} ({own:.0f}) |")
    print()
    print("Frame cost against wireDetail (model):")
    print()
    print("| wireDetail | " + " | ".join(str(d) for d in PLOT_DETAILS) + " |")
    print("|---|" + "---:|" * len(PLOT_DETAILS))
    print("| ms per frame | " + " | ".join(
        "%.2f" % (1000.0 / fps_median(("model", d))) for d in PLOT_DETAILS) + " |")
    print()
    print("| Instructions per frame (callgrind) | total | program's own | share | GL (Mesa) | GLUT | GLU | X | C/C++ runtime |")
    print("|---|---:|---:|---:|---:|---:|---:|---:|---:|")
    for (scene, detail), (owners, _) in profiles.items():
        total = sum(v for k, v in owners.items() if k != "bench")
        label = f"model, wireDetail {detail}" if scene == "model" else f"{scene} page"
        cells = [owners.get(k, 0) for k in ("GL", "GLUT", "GLU", "X", "runtime")]
        print(f"| {label} | {total:,.0f} | {owners['program']:,.0f} | "
              f"{100.0 * owners['program'] / total:.3f} % | " +
              " | ".join(f"{c:,.0f}" for c in cells) + " |")
    print()
    print("| Start-up | to first frame (ms) | peak RSS (MiB) |")
    print("|---|---:|---:|")
    for name, label in (("giraceu", "giraceu"), ("bare", "bare freeglut window")):
        print(f"| {label} | {median([s['start_ms'] for s in start[name]]):.1f} | "
              f"{median([s['peak_rss_kb'] for s in start[name]]) / 1024:.1f} |")
    print()
    low, high = args.memory_frames_low, args.memory_frames
    rss_low = median([s[f"rss_kb_at_{low}"] for s in memory])
    rss_high = median([s[f"rss_kb_at_{high}"] for s in memory])
    print(f"| Memory (model, wireDetail 1) | RSS after {low:,} frames | after {high:,} frames | growth |")
    print("|---|---:|---:|---:|")
    print(f"| giraceu | {rss_low / 1024:.1f} MiB | {rss_high / 1024:.1f} MiB | "
          f"{rss_high - rss_low:+.0f} KiB |")
    print()
    print("Toolkit calls per frame by the program's functions (model, wireDetail 1):")
    print()
    _, calls = profiles[("model", 1)]
    for (caller, callee), count in sorted(calls.items()):
        print(f"    {count:5.1f}  {caller} -> {callee}")
    print()
    ticking = [s for scene, runs in fps.items() if scene[0] in ("model", "intro") for s in runs]
    ticks_ok = all(s["ticks"] == s["frames"] for s in ticking)
    own_ok = all(s["own_allocations"] == 0 for runs in fps.values() for s in runs)
    print(f"Check: one tick per drawn frame in every run of the model and the introduction: "
          f"{'yes' if ticks_ok else 'NO'}")
    print(f"Check: no allocation by the program's own code in any frame of any run: "
          f"{'yes' if own_ok else 'NO'}")
    print(f"Plot: {args.plot}")


if __name__ == "__main__":
    main()
