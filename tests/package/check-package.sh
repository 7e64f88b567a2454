#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, unpacks it into a scratch root, checks what it
# installs, starts the installed program on a virtual X server up to its first
# frame, checks the licence, and runs lintian on the package.
# Usage: check-package.sh BUILD_DIR SOURCE_DIR SCRATCH_DIR
set -euo pipefail
build=$1
source=$2
scratch=$3
app_id=io.github.giraceu.giraceu

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$scratch"
mkdir -p "$scratch"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log"; fail "cpack could not build the package"; }
debs=("$scratch"/giraceu_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one giraceu .deb, found: ${debs[*]}"
deb=${debs[0]}
root=$scratch/root
dpkg-deb -x "$deb" "$root"

# Exactly these files, nothing of the build or the tests.
expected=(
    usr/bin/giraceu
    "usr/share/applications/$app_id.desktop"
    "usr/share/metainfo/$app_id.metainfo.xml"
    usr/share/man/man1/giraceu.1.gz
    usr/share/doc/giraceu/changelog.gz
    usr/share/doc/giraceu/copyright
)
icon_sizes=()
for dir in "$source"/data/icons/*x*/; do
    size=$(basename "$dir")
    icon_sizes+=("$size")
    expected+=("usr/share/icons/hicolor/$size/apps/giraceu.png")
done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . -type f -printf '%P\n' | sort) ||
    fail "the package's files differ from the expected list (< expected, > packaged)"

[ -x "$root/usr/bin/giraceu" ] || fail "the program is not executable"
[[ " ${icon_sizes[*]} " == *" 48x48 "* ]] || fail "no 48x48 icon"
for size in "${icon_sizes[@]}"; do
    icon=$root/usr/share/icons/hicolor/$size/apps/giraceu.png
    [ "$(identify -format '%m %wx%h' "$icon")" = "PNG $size" ] || fail "$icon is not a $size PNG"
done

desktop=$root/usr/share/applications/$app_id.desktop
desktop-file-validate "$desktop" >"$scratch/desktop.log" 2>&1 ||
    { cat "$scratch/desktop.log"; fail "desktop-file-validate rejects the desktop entry"; }
grep -qx 'Name=Modelo Copernicano' "$desktop" || fail "the desktop entry is not titled Modelo Copernicano"
grep -qx 'Exec=giraceu' "$desktop" || fail "the desktop entry does not start giraceu"
grep -qx 'Icon=giraceu' "$desktop" || fail "the desktop entry does not name the icon"
categories=$(sed -n 's/^Categories=//p' "$desktop")
for category in Education Science; do
    [[ ";$categories" == *";$category;"* ]] || fail "the desktop entry is not in $category"
done

appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" >"$scratch/appstream.log" 2>&1 ||
    { cat "$scratch/appstream.log"; fail "appstreamcli rejects the metainfo"; }

# One licence, stated alike in the copyright file, the metadata and the source tree.
copyright=$root/usr/share/doc/giraceu/copyright
[ "$(head -n 1 "$copyright")" = 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ] ||
    fail "the copyright file is not in the machine-readable format"
grep -qx 'License: GPL-3+' "$copyright" || fail "the copyright file does not grant GPL-3+"
grep -q '<project_license>GPL-3.0-or-later</project_license>' \
    "$root/usr/share/metainfo/$app_id.metainfo.xml" || fail "the metainfo names no GPL-3.0-or-later licence"
cmp -s "$source/LICENSE" /usr/share/common-licenses/GPL-3 || fail "LICENSE is not the text of the GPL version 3"

# A fixed locale and width, so that man's own complaints about either do not count.
manual=$root/usr/share/man/man1/giraceu.1.gz
man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null)
[ -z "$man_warnings" ] || fail "man warns: $man_warnings"
LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$manual" 2>/dev/null | grep -q '^KEYS' ||
    fail "the man page has no section of keys"

# Dependencies computed from the binary, not written by hand.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libglut; do
    [[ "$depends" == *"$library"* ]] || fail "Depends lacks $library: $depends"
done

"$source/tests/run-on-xvfb.sh" "$source/tests/package/first-frame.sh" "$root/usr/bin/giraceu" "$scratch" ||
    fail "the installed program did not draw its first frame"

lintian --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 ||
    { cat "$scratch/lintian.log"; fail "lintian reports errors or warnings"; }
echo "package: $(basename "$deb") checked"
