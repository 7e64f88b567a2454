#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web edition and the desktop's benchmark driver, and measures the
# page in Chromium, Firefox and WebKitGTK beside the desktop program
# (bench/web_bench.py): page size, time to the first frame, frame rates
# against the desktop's and each engine's bare page, the work of a frame.
# With --profile first, counts and times one frame's WebGL calls in each
# engine instead (bench/web_profile.py).
# On demand only: no test depends on it. Options go to the Python program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --packages chromium chromium-driver python3-selenium python3-pil \
    firefox-esr webkit2gtk-driver nodejs npm xvfb
scripts/web.sh >/dev/null
if [ "${1:-}" = "--profile" ]; then
    shift
    exec /usr/bin/python3 bench/web_profile.py "$@"
fi
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGIRACEU_BENCH=ON >/dev/null
cmake --build build-bench -j "$(( $(nproc) < 6 ? $(nproc) : 6 ))" --target giraceu-bench >/dev/null
exec /usr/bin/python3 bench/web_bench.py "$@"
