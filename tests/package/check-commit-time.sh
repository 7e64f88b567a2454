#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# packaging/commit-time.sh, in copies of a source tree made the ways a release
# meets them: given SOURCE_DATE_EPOCH, unpacked from `git archive` (the time in
# cmake/commit-time.txt), a git checkout, and a copy that holds no time (the
# file unexpanded, no git, or unpacked inside another project's checkout),
# which is dated now and says so.
#   check-commit-time.sh SOURCE_DIR SCRATCH_DIR
set -euo pipefail
script=$1/packaging/commit-time.sh
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
unset SOURCE_DATE_EPOCH
failed=0

# A source tree at DIR whose cmake/commit-time.txt holds TEXT.
tree() {
    mkdir -p "$1/cmake"
    printf '%s\n' "$2" >"$1/cmake/commit-time.txt"
}
# A git checkout at DIR with one commit dated TIME.
checkout() {
    git -C "$1" init -q
    git -C "$1" add -A
    GIT_COMMITTER_DATE="@$2 +0000" GIT_AUTHOR_DATE="@$2 +0000" \
        git -C "$1" -c user.name=t -c user.email=t@t commit -q --allow-empty -m tree
}

unexpanded='$Format:%ct$'
tree "$scratch/archive" 1700000000
tree "$scratch/copy" "$unexpanded"
tree "$scratch/checkout" "$unexpanded"
checkout "$scratch/checkout" 1600000000
mkdir -p "$scratch/other"
checkout "$scratch/other" 1500000000
tree "$scratch/other/unpacked" "$unexpanded"
tree "$scratch/empty" ""

# Each case: name, tree, SOURCE_DATE_EPOCH (or -), the time expected (now:
# within the run), and a text the note on standard error must hold (or -: none).
cases=(
    "given|archive|1234|1234|-"
    "archived|archive|-|1700000000|cmake/commit-time.txt"
    "git checkout|checkout|-|1600000000|git's last commit"
    "unexpanded, no git|copy|-|now|dated now"
    "empty file, no git|empty|-|now|dated now"
    "inside another checkout|other/unpacked|-|now|dated now"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r name dir given expected note <<<"$entry"
    before=$(date +%s)
    if [ "$given" = - ]; then
        time=$("$script" "$scratch/$dir" 2>"$scratch/note") || { echo "FAIL $name: exit $?"; failed=1; continue; }
    else
        time=$(SOURCE_DATE_EPOCH=$given "$script" "$scratch/$dir" 2>"$scratch/note") ||
            { echo "FAIL $name: exit $?"; failed=1; continue; }
    fi
    after=$(date +%s)
    if [ "$expected" = now ]; then
        [[ "$time" =~ ^[0-9]+$ ]] && [ "$time" -ge "$before" ] && [ "$time" -le "$after" ] ||
            { echo "FAIL $name: $time is not now ($before to $after)"; failed=1; }
    elif [ "$time" != "$expected" ]; then
        echo "FAIL $name: $time, not $expected"
        failed=1
    fi
    if [ "$note" = - ]; then
        [ ! -s "$scratch/note" ] || { echo "FAIL $name: a note: $(cat "$scratch/note")"; failed=1; }
    elif ! grep -qF "$note" "$scratch/note"; then
        echo "FAIL $name: the note \"$(cat "$scratch/note")\" does not say \"$note\""
        failed=1
    fi
done
rm -rf "$scratch"
exit "$failed"
