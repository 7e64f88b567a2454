#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as it is released: from a Release tree of its own
# (no debug information, so no build path in the program's build ID, and
# prefix maps for whatever else might name one), dated by the commit
# (packaging/commit-time.sh), with the web page when one is given. Two runs
# of one commit give the same bytes.
#   build-package.sh SOURCE_DIR TREE_DIR OUT_DIR [PAGE]
#   GIRACEU_JOBS=N   build jobs (default: the processor count)
set -euo pipefail
source=$(readlink -f "$1")
tree=$2
out=$3
page=${4:-}
jobs=${GIRACEU_JOBS:-$(nproc)}

# Set once here, so that CMake and CPack date everything alike.
SOURCE_DATE_EPOCH=$("$source/packaging/commit-time.sh" "$source")
export SOURCE_DATE_EPOCH
mkdir -p "$tree" "$out"
tree=$(readlink -f "$tree")
out=$(readlink -f "$out")

cmake -S "$source" -B "$tree" -DCMAKE_BUILD_TYPE=Release -DGIRACEU_TESTS=OFF -DGIRACEU_WERROR=ON \
    "-DCMAKE_CXX_FLAGS=-ffile-prefix-map=$source=. -ffile-prefix-map=$tree=." \
    "-DGIRACEU_PACKAGE_PAGE:FILEPATH=$page" >"$tree/configure.log"
cmake --build "$tree" --target giraceu giraceu_docs -j "$jobs" >"$tree/build.log"
# A fixed umask, so that the files' modes do not depend on the caller's.
umask 022
cpack --config "$tree/CPackConfig.cmake" -G DEB -B "$out" >"$tree/cpack.log" 2>&1 ||
    { cat "$tree/cpack.log" >&2; exit 1; }
rm -rf "$out/_CPack_Packages"
