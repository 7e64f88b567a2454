#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmark and runs it on a private virtual X server with Mesa's
# software renderer (llvmpipe), printing a table of medians and drawing the
# plot docs/images/frame-cost.png. On demand only: no test depends on it.
# Options go to bench/bench.py (--runs, --seconds, --memory-frames, ...).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

# What only the benchmark needs: the profiler, the plotter and the harness.
scripts/install-deps.sh --packages valgrind gnuplot-nox python3 fonts-dejavu-core

# The build the program ships with (scripts/run.sh), plus the bench's programs.
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGIRACEU_BENCH=ON >/dev/null
cmake --build build-bench -j "$(nproc)" >/dev/null

export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe
exec tests/run-on-xvfb.sh /usr/bin/python3 bench/bench.py --build build-bench "$@"
