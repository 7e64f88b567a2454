#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a giraceu binary on the current display, waits for its window and
# for a first frame that shows more than the background, then ends it with
# Esc and checks that it printed nothing and exited with status 0.
# Usage: first-frame.sh PROGRAM OUTPUT_DIR
set -euo pipefail
program=$1
out=$2

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$program" >"$out/program.stdout" 2>"$out/program.stderr" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Modelo Copernicano$' | head -n 1) ||
    fail "no window titled Modelo Copernicano"

# The window maps before the first frame is drawn; wait for a picture with
# more colours than the background alone, up to a generous time.
frame=$out/first-frame.png
drawn=0
deadline=$((SECONDS + 120))
while [ "$SECONDS" -lt "$deadline" ]; do
    if xwd -silent -id "$window" | convert xwd:- "png:$frame" 2>/dev/null &&
        [ "$(convert "$frame" -format '%k' info:)" -gt 1 ]; then
        drawn=1
        break
    fi
    kill -0 "$pid" 2>/dev/null || fail "the program ended before drawing"
    sleep 0.1
done
[ "$drawn" -eq 1 ] || fail "every screenshot shows only the background"

# With no window manager, keyboard focus follows the pointer.
xdotool mousemove --window "$window" 400 300
xdotool key Escape
status=0
deadline=$((SECONDS + 120))
while [ "$SECONDS" -lt "$deadline" ] && kill -0 "$pid" 2>/dev/null; do
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "Esc did not end the program"
wait "$pid" || status=$?
trap - EXIT
[ "$status" -eq 0 ] || fail "the program exited with status $status"
[ ! -s "$out/program.stdout" ] || fail "the program printed to stdout: $(cat "$out/program.stdout")"
[ ! -s "$out/program.stderr" ] || fail "the program printed to stderr: $(cat "$out/program.stderr")"
