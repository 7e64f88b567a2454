#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web page twice, from the source tree and from a copy of it, in two
# build folders, and checks that the two pages are the same bytes and name
# neither folder: a school can then check its copy against the release's sum.
# The two web trees take their native programs from the desktop tree given.
# Usage: check-page-reproducible.sh SOURCE_DIR HOST_TOOLS_DIR SCRATCH_DIR
#   GIRACEU_JOBS=N   build jobs (default: the processor count)
set -euo pipefail
source=$(readlink -f "$1")
host_tools=$(readlink -f "$2")
scratch=$3

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$scratch"
mkdir -p "$scratch/copy"
scratch=$(readlink -f "$scratch")
# The copy: every file git would take, as it stands in the working tree (or,
# from a source archive, every file but the build trees).
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$source" && git ls-files -z --cached --others --exclude-standard |
        xargs -0 cp --parents -t "$scratch/copy")
    export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$source" log -1 --format=%ct)}
else
    tar -C "$source" --exclude='./build*' --exclude=./dist -c . | tar -C "$scratch/copy" -x
fi

pages=()
for build in first:"$source" second:"$scratch/copy"; do
    name=${build%%:*}
    page=$("$source/packaging/build-page.sh" "${build#*:}" "$host_tools" "$scratch/$name-tree") ||
        fail "the $name web build failed"
    pages+=("$page")
done

cmp "${pages[0]}" "${pages[1]}" ||
    fail "two builds of the page differ: ${pages[0]} ${pages[1]}"
for folder in "$source" "$scratch" "$host_tools"; do
    ! grep -qF "$folder" "${pages[0]}" || fail "the page names the folder $folder"
done
echo "page: built twice, the same $(stat -c %s "${pages[0]}") bytes"
