#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web page as it is released, in a Release web tree of its own that
# takes its native programs from a configured desktop tree; prints the page's path.
#   build-page.sh SOURCE_DIR HOST_TOOLS_DIR TREE_DIR
#   GIRACEU_JOBS=N   build jobs (default: the processor count)
set -euo pipefail
source=$(readlink -f "$1")
host_tools=$(readlink -f "$2")
tree=$3
jobs=${GIRACEU_JOBS:-$(nproc)}
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

mkdir -p "$tree"
tree=$(readlink -f "$tree")
cmake -S "$source" -B "$tree" -DCMAKE_TOOLCHAIN_FILE=$toolchain -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node -DGIRACEU_TESTS=OFF -DGIRACEU_WERROR=ON \
    "-DGIRACEU_HOST_TOOLS_DIR=$host_tools" >"$tree/configure.log" 2>&1 ||
    { cat "$tree/configure.log" >&2; exit 1; }
cmake --build "$tree" --target giraceu_page -j "$jobs" >"$tree/build.log" 2>&1 ||
    { cat "$tree/build.log" >&2; exit 1; }
echo "$tree/giraceu.html"
