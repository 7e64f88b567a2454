#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and runs every test twice: in the plain build, and again
# in a build with AddressSanitizer and UndefinedBehaviorSanitizer. The tests
# start their own virtual X servers, so no display is needed. Then builds the
# web edition and runs its tests in headless Chromium, the frame-parity test
# against the plain build's frames and axe-core's accessibility checks included.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
run_suite() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -DGIRACEU_TESTS=ON -DGIRACEU_WERROR=ON "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 900
}

run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_suite build-sanitize -DCMAKE_BUILD_TYPE=Debug -DGIRACEU_SANITIZE=ON

scripts/web.sh
# The page tests' accessibility checker, at a pinned version, into the build tree.
npm install --prefix build-web --save-exact --no-audit --no-fund --loglevel=error \
    axe-core@4.10.3 >/dev/null
/usr/bin/python3 -m unittest discover -s tests/web -p '*_test.py' -t tests/web
echo "All tests passed."
