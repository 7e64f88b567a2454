#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web edition: installs what is missing, compiles the program to
# WebAssembly in build-web/giraceu.js, assembles the page when the page's
# assembler is present, and prints the page's path as its last line.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/install-deps.sh --packages emscripten pcf2bdf xfonts-base xfonts-75dpi python3 cmake make

# Debian's emscripten finds its node modules here.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
# Quiet unless it fails: emcmake announces every configuration.
if ! log=$(emcmake cmake -S web -B build-web -DCMAKE_BUILD_TYPE=Release -DGIRACEU_WERROR=ON "$@" 2>&1); then
    echo "$log" >&2
    exit 1
fi
cmake --build build-web -j "$(nproc)"

if [ -f web/page/assemble.py ]; then
    python3 web/page/assemble.py build-web/giraceu.js build-web/giraceu.html
    echo "$root/build-web/giraceu.html"
else
    echo "$root/build-web/giraceu.js"
fi
