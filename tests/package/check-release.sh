#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs scripts/release.sh (without the tests, which the suite runs itself) in a
# repository of its own that holds the working tree as one commit: it must
# refuse a tree with changes and leave nothing when a step fails; then make a
# whole release whose checksums hold, and refuse to make the same version again.
# Usage: check-release.sh SOURCE_DIR SCRATCH_DIR VERSION
set -euo pipefail
source=$(readlink -f "$1")
scratch=$2
version=$3
name=giraceu-$version

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$scratch"
mkdir -p "$scratch/repo" "$scratch/tmp"
scratch=$(readlink -f "$scratch")
repo=$scratch/repo
export TMPDIR=$scratch/tmp
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$source" && git ls-files -z --cached --others --exclude-standard |
        xargs -0 cp --parents -t "$repo")
else
    tar -C "$source" --exclude='./build*' --exclude=./dist -c . | tar -C "$repo" -x
fi
git -C "$repo" init -q
git -C "$repo" add -A
git -C "$repo" -c user.name=Giraceu -c user.email=giraceu@users.noreply.github.com \
    commit -q -m "The tree under test"

# Runs the release; its output goes to $scratch/NAME.log.
release() {
    local log=$1
    shift
    (cd "$repo" && "$@" scripts/release.sh --skip-tests) >"$scratch/$log.log" 2>&1
}

# Nothing of a release: no folder in dist/, no temporary folder left.
nothing_written() {
    [ -z "$(find "$repo" -path "$repo/.git" -prune -o -name "*$name*" -print)" ] ||
        fail "$1 left a release behind: $(find "$repo" -name "*$name*")"
    [ -z "$(ls -A "$TMPDIR")" ] || fail "$1 left temporary files: $(ls -A "$TMPDIR")"
}

echo "a change" >"$repo/stray.txt"
release dirty && fail "release.sh made a release of a tree with changes"
grep -q "the tree has changes that are not committed" "$scratch/dirty.log" ||
    { cat "$scratch/dirty.log"; fail "release.sh refused a tree with changes without saying why"; }
grep -q "stray.txt" "$scratch/dirty.log" || fail "release.sh did not name the change"
nothing_written "a tree with changes"
rm "$repo/stray.txt"

# A build that fails part way (make takes no such number of jobs).
release failing env GIRACEU_JOBS=none && fail "release.sh succeeded although its build failed"
grep -q "the first build failed" "$scratch/failing.log" ||
    { cat "$scratch/failing.log"; fail "a failing build was not reported"; }
nothing_written "a failing build"

release whole env GIRACEU_JOBS=2 || { cat "$scratch/whole.log"; fail "release.sh failed"; }
dist=$repo/dist/$name
expected=("$name.html" "$name.tar.gz" "giraceu_${version}_amd64.deb" LEIA-ME.txt SHA256SUMS)
diff <(printf '%s\n' "${expected[@]}" | sort) <(ls "$dist" | sort) ||
    fail "the release's files differ from the expected list (< expected, > released)"
(cd "$dist" && sha256sum --quiet -c SHA256SUMS) || fail "the release's checksums do not hold"
[ "$(awk '{ print $2 }' "$dist/SHA256SUMS" | sort | tr '\n' ' ')" = \
  "$(printf '%s\n' "${expected[@]}" | grep -vx SHA256SUMS | sort | tr '\n' ' ')" ] ||
    fail "SHA256SUMS does not cover every other file"
grep -qF "Abra $name.html em qualquer navegador atual; não precisa de internet." "$dist/LEIA-ME.txt" ||
    fail "LEIA-ME.txt does not say how to open the page"
! grep -q '@' "$dist/LEIA-ME.txt" || fail "LEIA-ME.txt keeps a placeholder: $(grep '@' "$dist/LEIA-ME.txt")"
for file in "${expected[@]}"; do
    [ "$file" = LEIA-ME.txt ] || grep -qF "$file" "$dist/LEIA-ME.txt" || fail "LEIA-ME.txt does not name $file"
done
grep -qF "certutil -hashfile $name.html SHA256" "$dist/LEIA-ME.txt" ||
    fail "LEIA-ME.txt does not say how to check a file on Windows"
cmp -s <(git -C "$repo" archive --format=tar --prefix="$name/" HEAD) <(gzip -dc "$dist/$name.tar.gz") ||
    fail "the source archive is not git archive of the commit"
dpkg-deb -c "$dist/giraceu_${version}_amd64.deb" >"$scratch/contents.txt"
grep -q ' \./usr/share/giraceu/giraceu\.html$' "$scratch/contents.txt" ||
    fail "the released package holds no page"
cmp -s "$dist/$name.html" <(dpkg-deb --fsys-tarfile "$dist/giraceu_${version}_amd64.deb" |
    tar -xO ./usr/share/giraceu/giraceu.html) || fail "the released page is not the package's"
grep -q "Giraceu $version<" "$dist/$name.html" || fail "the released page does not show version $version"
[ -z "$(ls -A "$TMPDIR")" ] || fail "the release left temporary files: $(ls -A "$TMPDIR")"

sums=$(cat "$dist/SHA256SUMS")
release again && fail "release.sh made version $version a second time"
grep -q "dist/$name already exists" "$scratch/again.log" ||
    { cat "$scratch/again.log"; fail "release.sh refused a released version without saying why"; }
[ "$(cat "$dist/SHA256SUMS")" = "$sums" ] && [ "$(ls "$dist" | wc -l)" -eq ${#expected[@]} ] ||
    fail "refusing a released version changed it"
echo "release: refused with changes, left nothing when a build failed, made $name, refused it again"
