#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web edition: installs what is missing, configures the desktop
# tree, whose native programs the web build runs (the web build brings them up
# to date there: the glyph tables' tool, the desktop program and the parity
# renderer), compiles the program to WebAssembly, assembles the one-file page
# and prints the page's path as its last line. Arguments go to the web tree's
# configuration (cmake --preset web).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --run-only
scripts/install-deps.sh --packages emscripten python3

jobs=${GIRACEU_JOBS:-$(nproc)}
cmake --preset desktop >/dev/null
cmake --preset web "$@" >/dev/null
cmake --build --preset web -j "$jobs"
echo "$(pwd)/build-web/giraceu.html"
