#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the time that dates a build of the source in SOURCE_DIR, in seconds
# since 1970, found as the CMake tree finds it (cmake/release_notes.cmake):
# SOURCE_DATE_EPOCH when set, else the time `git archive` wrote into
# cmake/commit-time.txt, else the time of git's last commit, else now. A copy
# of cmake/commit-time.txt not made by `git archive` still reads `$Format:%ct$`,
# which is no time. Except for SOURCE_DATE_EPOCH, it says on standard error
# where the time came from, so that a package dated now is never taken for one
# dated by its commit.
#   commit-time.sh SOURCE_DIR
set -euo pipefail
source=$1

if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    echo "$SOURCE_DATE_EPOCH"
    exit 0
fi
archived=$(tr -d '[:space:]' <"$source/cmake/commit-time.txt" 2>/dev/null || true)
if [[ "$archived" =~ ^[0-9]+$ ]]; then
    echo "dated by the commit archived, from cmake/commit-time.txt" >&2
    echo "$archived"
    exit 0
fi
# Only a checkout of this source: an archive unpacked inside another project's
# checkout is not dated by that project's commits.
top=$(git -C "$source" rev-parse --show-toplevel 2>/dev/null || true)
if [ -n "$top" ] && [ "$(readlink -f "$top")" = "$(readlink -f "$source")" ] &&
    time=$(git -C "$source" log -1 --format=%ct 2>/dev/null) && [[ "$time" =~ ^[0-9]+$ ]]; then
    echo "dated by git's last commit" >&2
    echo "$time"
    exit 0
fi
echo "no commit time (cmake/commit-time.txt holds none and $source is no git checkout): dated now" >&2
date +%s
