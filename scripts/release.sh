#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a release of the commit checked out: from a clean tree, passes every
# test (scripts/test.sh), then builds the release twice, each time from its own
# `git archive` of the commit in its own folder, checks that the two builds are
# the same bytes, and writes dist/giraceu-VERSION/:
#   giraceu-VERSION.html        the web edition, one offline page
#   giraceu_VERSION_amd64.deb   the Debian package, the program and the page
#   giraceu-VERSION.tar.gz      the source: `git archive` of the commit
#   LEIA-ME.txt                 a note in Portuguese for the teacher who copies the page
#   SHA256SUMS                  the checksums of every other file
# Everything is dated by the commit (SOURCE_DATE_EPOCH), so the same commit
# gives the same files wherever and whenever it is built. The release is built
# in a temporary folder and moved into dist/ only once it is whole.
#   release.sh               the release, after every test
#   release.sh --skip-tests  the same without the tests: only for trying this script out
#   GIRACEU_JOBS=N           build and test jobs (default: the processor count)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

fail() {
    echo "release.sh: $*" >&2
    exit 1
}

run_tests=1
case "${1:-}" in
    "") ;;
    --skip-tests) run_tests=0 ;;
    *) echo "usage: scripts/release.sh [--skip-tests]" >&2; exit 2 ;;
esac

# ---- What is released, checked before anything is written -----------------
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || fail "$root is not a git checkout"
changes=$(git status --porcelain --untracked-files=all)
[ -z "$changes" ] ||
    fail "the tree has changes that are not committed; a release is made of a commit only:
$changes"
version=$(sed -n 's/^project(giraceu VERSION \([0-9][0-9.]*\) .*/\1/p' CMakeLists.txt)
[ -n "$version" ] || fail "no project version in CMakeLists.txt"
grep -qx "Giraceu $version\(, .*\)\?" NEWS || fail "NEWS has no entry for Giraceu $version"
name=giraceu-$version
release=$root/dist/$name
[ ! -e "$release" ] ||
    fail "dist/$name already exists: version $version is released; raise the version in CMakeLists.txt and NEWS for a new release"
commit=$(git rev-parse HEAD)
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct "$commit")
export SOURCE_DATE_EPOCH
jobs=${GIRACEU_JOBS:-$(nproc)}
export GIRACEU_JOBS=$jobs

scripts/install-deps.sh
if [ "$run_tests" -eq 1 ]; then
    scripts/test.sh || fail "the tests failed: no release"
else
    echo "release.sh: --skip-tests: the tests are not run; this is not a release to publish" >&2
fi
# The tests must have left the tree as the commit has it.
[ -z "$(git status --porcelain --untracked-files=all)" ] || fail "the tests changed the tree"

work=$(mktemp -d "${TMPDIR:-/tmp}/giraceu-release.XXXXXX")
staging=
cleanup() {
    rm -rf "$work"
    [ -z "$staging" ] || rm -rf "$staging"
}
trap cleanup EXIT

# One whole build of the release in a folder of its own, from an archive of
# the commit. Called in a condition, where `set -e` does not hold: every step
# says when it fails.
build() {
    local dir=$work/$1 source page
    source=$dir/$name
    mkdir -p "$source" "$dir/out" || return 1
    git archive --format=tar --prefix="$name/" "$commit" | gzip -9 -n >"$dir/out/$name.tar.gz" || return 1
    tar -xzf "$dir/out/$name.tar.gz" -C "$dir" || return 1
    echo "Building the release in $dir"
    # The desktop tree whose native programs the web build runs.
    cmake -S "$source" -B "$dir/host" -DCMAKE_BUILD_TYPE=Release -DGIRACEU_TESTS=OFF >"$dir/host.log" 2>&1 ||
        { cat "$dir/host.log" >&2; return 1; }
    page=$("$source/packaging/build-page.sh" "$source" "$dir/host" "$dir/web") || return 1
    cp "$page" "$dir/out/$name.html" || return 1
    "$source/packaging/build-package.sh" "$source" "$dir/package" "$dir/deb" "$page" || return 1
    mv "$dir/deb/giraceu_${version}_amd64.deb" "$dir/out/"
}

build one || fail "the first build failed"
# Another folder, another time: the same bytes.
sleep 1
build two || fail "the second build failed"
for file in "$name.html" "giraceu_${version}_amd64.deb" "$name.tar.gz"; do
    cmp -s "$work/one/out/$file" "$work/two/out/$file" ||
        fail "two builds of $file differ: the release is not reproducible"
done

out=$work/one/out
# No build folder named inside anything released.
dpkg-deb --fsys-tarfile "$out/giraceu_${version}_amd64.deb" >"$work/data.tar"
for file in "$out/$name.html" "$work/data.tar"; do
    ! grep -qaF -e "$work" -e "$root" "$file" || fail "$(basename "$file") names a build folder"
done

# The note for whoever copies the release, written once in data/.
sed -e "s/@VERSION@/$version/g" -e "s/@NAME@/$name/g" "$work/one/$name/data/LEIA-ME.txt.in" >"$out/LEIA-ME.txt"
(cd "$out" && LC_ALL=C sha256sum -- $(LC_ALL=C ls) >SHA256SUMS)
touch -d "@$SOURCE_DATE_EPOCH" "$out"/*

# Moved into place whole, in one step on the same file system.
mkdir -p dist
staging=$(mktemp -d "dist/.$name.XXXXXX")
cp -p "$out"/* "$staging/"
chmod 755 "$staging"
mv -T "$staging" "$release"
staging=
echo "Release $version of commit $commit written to dist/$name:"
(cd "$release" && cat SHA256SUMS)
