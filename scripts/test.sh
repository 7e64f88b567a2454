#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the three trees of CMakePresets.json and runs every test of each:
# the desktop build, the same with AddressSanitizer and UndefinedBehaviorSanitizer,
# and the web edition's page tests in the browsers, the frame-parity test against
# the desktop build's frames included. The tests start their own virtual X
# servers, so no display is needed. The three test sets run at the same time,
# each in parallel: the run takes about the builds plus the longest test.
#   GIRACEU_JOBS=N   build and test jobs per tree (default: the processor count)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=${GIRACEU_JOBS:-$(nproc)}
presets=(desktop sanitize web)
for preset in "${presets[@]}"; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
done

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
echo "Running the tests of ${presets[*]} at the same time; each log follows when all have ended."
pids=()
for preset in "${presets[@]}"; do
    # Each page test drives a whole browser: a third of the jobs keeps the
    # machine from being so loaded that a browser misses its deadlines, and
    # the page tests still end well before the longest desktop test.
    preset_jobs=$jobs
    [ "$preset" = web ] && preset_jobs=$(( (jobs + 2) / 3 ))
    ctest --preset "$preset" -j "$preset_jobs" >"$logs/$preset" 2>&1 &
    pids+=($!)
done
failed=()
for i in "${!presets[@]}"; do
    if ! wait "${pids[$i]}"; then
        failed+=("${presets[$i]}")
    fi
    echo "== ctest --preset ${presets[$i]}"
    cat "$logs/${presets[$i]}"
done
if [ ${#failed[@]} -ne 0 ]; then
    echo "Tests failed in: ${failed[*]}" >&2
    exit 1
fi
echo "All tests passed."
