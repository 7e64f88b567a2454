#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the icon with giraceu_icon and checks it against the committed one, so
# that a change to the scene's drawers cannot leave data/icons/ stale unseen.
# Usage: check-icon.sh ICON_TOOL SOURCE_DIR SCRATCH_DIR
set -euo pipefail
tool=$1
source=$2
scratch=$3

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$scratch"
mkdir -p "$scratch"
"$source/tests/run-on-xvfb.sh" "$tool" "$scratch/icon.pam" || fail "giraceu_icon failed"
convert "$scratch/icon.pam" -filter Lanczos -resize 256x256 -strip "png32:$scratch/icon.png"

# Part drawn, part transparent: the Earth and its axis on nothing.
opaque=$(convert "$scratch/icon.png" -alpha extract -format '%[fx:mean]' info:)
awk -v f="$opaque" 'BEGIN { exit !(f > 0.1 && f < 0.9) }' ||
    fail "the icon covers a fraction $opaque of its square"

# Renderers differ in the last bits of a pixel; a changed drawing differs by far more.
committed=$source/data/icons/256x256/giraceu.png
# compare's status tells only whether the images differ at all.
difference=$({ compare -metric RMSE "$committed" "$scratch/icon.png" null: 2>&1 || true; } |
    sed -n 's/.*(\(.*\)).*/\1/p')
[ -n "$difference" ] || fail "could not compare the icon with $committed"
awk -v d="$difference" 'BEGIN { exit !(d < 0.01) }' ||
    fail "the drawn icon differs from $committed (RMSE $difference): run scripts/icons.sh"
