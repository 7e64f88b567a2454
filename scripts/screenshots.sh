#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's pictures from the real program on a virtual X server:
# the introduction page, the help page and the model, into docs/images/.
set -euo pipefail
cd "$(dirname "$0")/.."

images=docs/images
title='^Modelo Copernicano$'

# Waits until the window shows a picture that differs from the file given (or,
# with none, from the plain background), and writes it to the second file.
wait_for_picture() {
    local window=$1 previous=$2 picture=$3 deadline=$((SECONDS + 60))
    while [ "$SECONDS" -lt "$deadline" ]; do
        xwd -silent -id "$window" | convert xwd:- -strip "png:$picture"
        if [ -z "$previous" ]; then
            [ "$(convert "$picture" -format '%k' info:)" -gt 1 ] && return 0
        elif ! compare -metric AE "$previous" "$picture" null: 2>/dev/null; then
            return 0
        fi
        sleep 0.1
    done
    echo "The window did not change within 60 s" >&2
    return 1
}

key() {
    xdotool key "$@"
}

# Presses a key the given number of times.
repeat() {
    local times=$1 name=$2 keys=()
    for _ in $(seq 1 "$times"); do keys+=("$name"); done
    xdotool key --delay 5 "${keys[@]}"
}

# The row of the Sun's centre in the window, or -1 if it is not in sight. The
# camera stays on the Sun's meridian, so only a strip round the middle
# column is read.
sun_row() {
    xwd -silent -id "$window" | convert xwd:- -crop 60x600+370+0 +repage -depth 8 txt:- |
        awk -F'[^0-9]+' 'NR > 1 && $3 > 150 && $4 > 150 && $5 < 100 { sum += $2; n++ }
                         END { print n ? int(sum / n) : -1 }'
}

# Turns the view up or down in navigation mode, with the pointer at the given
# row of the middle column (a few pixels off the centre turn it slowly), until
# the Sun's row passes the test given, or for at most 60 s.
pitch_until() {
    local pointer_row=$1 test=$2 target=$3 deadline=$((SECONDS + 60)) row
    xdotool mousemove --window "$window" 400 "$pointer_row"
    key space
    while [ "$SECONDS" -lt "$deadline" ]; do
        row=$(sun_row)
        [ "$row" -ge 0 ] && [ "$row" "$test" "$target" ] && break
    done
    key space
    xdotool mousemove --window "$window" 400 300
}

if [ "${1:-}" = "--on-display" ]; then
    build/giraceu &
    program=$!
    trap 'kill "$program" 2>/dev/null || true' EXIT
    window=$(timeout 60 xdotool search --sync --onlyvisible --name "$title" | head -n 1)
    # With no window manager, keyboard focus follows the pointer.
    xdotool mousemove --window "$window" 400 300

    # The introduction's globes turn: give them a moment to leave their start.
    wait_for_picture "$window" "" "$images/intro.png"
    sleep 1
    xwd -silent -id "$window" | convert xwd:- -strip "png:$images/intro.png"

    # The first key leads to the help page.
    key h
    wait_for_picture "$window" "$images/intro.png" "$images/help.png"

    # The model, a little later in the year, seen from above the orbit plane.
    key h
    wait_for_picture "$window" "$images/help.png" "$images/model.png"
    repeat 20 period
    # Back away, pitch the view up, fly up along it, then look down at the Sun.
    repeat 63 s
    pitch_until 295 -ge 521
    repeat 80 w
    pitch_until 305 -le 300
    sleep 2
    key slash
    sleep 0.5
    xwd -silent -id "$window" | convert xwd:- -strip "png:$images/model.png"
    key Escape
    wait "$program" || true
    trap - EXIT
    exit 0
fi

scripts/install-deps.sh
cmake --preset desktop >/dev/null
cmake --build --preset desktop --target giraceu -j "${GIRACEU_JOBS:-$(nproc)}"
mkdir -p "$images"
tests/run-on-xvfb.sh "$0" --on-display
echo "Pictures written to $images/."
