#!/usr/bin/env bash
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

    # The model, a little later in the year and seen from nearer the Earth.
    key h
    wait_for_picture "$window" "$images/help.png" "$images/model.png"
    for _ in $(seq 1 20); do key period; done
    for _ in $(seq 1 25); do key w; done
    for _ in $(seq 1 12); do key d; done
    sleep 3
    key slash
    sleep 0.5
    xwd -silent -id "$window" | convert xwd:- -strip "png:$images/model.png"
    key Escape
    wait "$program" || true
    trap - EXIT
    exit 0
fi

scripts/install-deps.sh
cmake -S . -B build >/dev/null
cmake --build build --target giraceu -j "$(nproc)"
mkdir -p "$images"
tests/run-on-xvfb.sh "$0" --on-display
echo "Pictures written to $images/."
