#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the program's icon with its own scene code on a virtual X server and
# writes the PNG sizes of the hicolor theme under data/icons/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

sizes=(16 22 24 32 48 64 128 256)
cmake --preset desktop >/dev/null
cmake --build --preset desktop --target giraceu_icon -j "${GIRACEU_JOBS:-$(nproc)}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tests/run-on-xvfb.sh build/packaging/giraceu_icon "$work/icon.pam"
for size in "${sizes[@]}"; do
    mkdir -p "data/icons/${size}x${size}"
    # -strip leaves out the time stamps, so an unchanged icon gives the same file.
    convert "$work/icon.pam" -filter Lanczos -resize "${size}x${size}" -strip \
        "png32:data/icons/${size}x${size}/giraceu.png"
done
echo "Icons written to data/icons/."
