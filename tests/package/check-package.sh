#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as it is released (packaging/build-package.sh),
# with the web page and without it, unpacks each into a scratch root and checks
# what it installs: the files and their folders, both menu entries and AppStream
# components, the manual pages, the licence, the dependencies; starts the
# installed program on a virtual X server up to its first frame, opens the
# installed page in the page tests' browser up to the running model, runs the
# page's launcher, runs lintian, and installs and purges the package with dpkg
# in a scratch root, which must then hold nothing of it. Asked for a page that
# is missing, the package build must fail and say so.
# Usage: check-package.sh SOURCE_DIR SCRATCH_DIR PAGE VERSION
set -euo pipefail
source=$1
scratch=$2
page=$3
version=$4
app_id=io.github.giraceu.giraceu
page_id=io.github.giraceu.aula

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ -f "$page" ] || fail "no web page at $page: build the web edition first (cmake --build --preset web)"
rm -rf "$scratch"
mkdir -p "$scratch"

# Builds the package into $scratch/NAME with the page given (or none).
build() {
    local name=$1 given=$2
    "$source/packaging/build-package.sh" "$source" "$scratch/$name-tree" "$scratch/$name" "$given" \
        >"$scratch/$name.log" 2>&1
}

# Unpacks the one package in $scratch/NAME into $scratch/NAME-root; prints its path.
unpack() {
    local name=$1 debs
    debs=("$scratch/$name"/giraceu_*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one giraceu .deb, found: ${debs[*]}"
    [ "$(basename "${debs[0]}")" = "giraceu_${version}_amd64.deb" ] ||
        fail "the package is $(basename "${debs[0]}"), not version $version"
    dpkg-deb -x "${debs[0]}" "$scratch/$name-root"
    echo "${debs[0]}"
}

# Exactly the files listed, nothing of the build or the tests, and the folders
# that hold them; the programs executable, every other file not, all root's.
check_files() {
    local deb=$1 root=$2
    shift 2
    local expected=("$@") dir
    diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . -type f -printf '%P\n' | sort) ||
        fail "the package's files differ from the expected list (< expected, > packaged)"
    diff <(for file in "${expected[@]}"; do
               dir=$(dirname "$file")
               while [ "$dir" != . ]; do echo "$dir"; dir=$(dirname "$dir"); done
           done | sort -u) \
         <(cd "$root" && find . -mindepth 1 -type d -printf '%P\n' | sort) ||
        fail "the package's folders differ from those of its files (< expected, > packaged)"
    dpkg-deb -c "$deb" | awk '$2 != "root/root" { bad = 1; print "not root'"'"'s: " $0 } END { exit bad }' ||
        fail "the package holds files not owned by root"
    while IFS= read -r line; do
        mode=${line%% *}
        path=${line#* }
        case "$path" in
            usr/bin/*) want=-rwxr-xr-x ;;
            *) want=-rw-r--r-- ;;
        esac
        [ "$mode" = "$want" ] || fail "$path has mode $mode, not $want"
    done < <(cd "$root" && find . -type f -printf '%M %P\n')
}

# Every text a menu shows, in English and in Portuguese ([pt]).
check_desktop_entry() {
    local desktop=$1 name=$2 name_pt=$3 exec=$4 key
    desktop-file-validate "$desktop" >"$scratch/desktop.log" 2>&1 ||
        { cat "$scratch/desktop.log"; fail "desktop-file-validate rejects $desktop"; }
    grep -qx "Name=$name" "$desktop" || fail "$desktop is not titled $name"
    grep -qx "Name\[pt\]=$name_pt" "$desktop" || fail "$desktop is not titled $name_pt in Portuguese"
    for key in Name GenericName Comment Keywords; do
        ! grep -q "^$key=" "$desktop" || grep -q "^$key\[pt\]=" "$desktop" ||
            fail "$desktop has $key in English only"
    done
    grep -qx "Exec=$exec" "$desktop" || fail "$desktop does not start $exec"
    grep -qx 'Icon=giraceu' "$desktop" || fail "$desktop does not name the icon"
    categories=$(sed -n 's/^Categories=//p' "$desktop")
    for category in Education Science; do
        [[ ";$categories" == *";$category;"* ]] || fail "$desktop is not in $category"
    done
}

# A component valid for AppStream, launched by its desktop entry, whose
# releases begin with this version, dated as NEWS's newest entry is.
check_metainfo() {
    local metainfo=$1 desktop_id=$2
    appstreamcli validate --no-net "$metainfo" >"$scratch/appstream.log" 2>&1 ||
        { cat "$scratch/appstream.log"; fail "appstreamcli rejects $metainfo"; }
    grep -q "<launchable type=\"desktop-id\">$desktop_id</launchable>" "$metainfo" ||
        fail "$metainfo is not launched by $desktop_id"
    grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
        fail "$metainfo names no GPL-3.0-or-later licence"
    [ "$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1)" = "<release version=\"$version\"" ] ||
        fail "the newest release in $metainfo is not $version"
    grep -q '<release version="1.0.0" date="2026-12-22">' "$metainfo" || fail "$metainfo lost the 1.0.0 release"
    # Each text a software centre shows, in English and in Portuguese.
    local tag english portuguese
    for tag in name summary p caption keyword; do
        english=$(sed -n '/<releases>/,/<\/releases>/!p' "$metainfo" | grep -c "<$tag>" || true)
        portuguese=$(grep -c "<$tag xml:lang=\"pt\">" "$metainfo" || true)
        [ "$english" -gt 0 ] || [ "$tag" != name ] || fail "$metainfo has no English name"
        [ "$portuguese" -gt 0 ] || [ "$english" -eq 0 ] || fail "$metainfo has no <$tag> in Portuguese"
        [ "$tag" = keyword ] || [ "$english" -eq "$portuguese" ] ||
            fail "$metainfo has $english <$tag> in English and $portuguese in Portuguese"
    done
}

# A manual page that man reads without a warning, with its section and version.
check_manual() {
    local manual=$1 section=$2
    # A fixed locale and width, so that man's own complaints about either do not count.
    man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null)
    [ -z "$man_warnings" ] || fail "man warns about $manual: $man_warnings"
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$manual" 2>/dev/null >"$scratch/manual.txt"
    grep -q "^$section" "$scratch/manual.txt" || fail "$manual has no section $section"
    grep -q "giraceu $version" "$scratch/manual.txt" || fail "$manual does not say version $version"
}

check_lintian() {
    local deb=$1
    lintian --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 ||
        { cat "$scratch/lintian.log"; fail "lintian reports errors or warnings on $(basename "$deb")"; }
}

# Installs and purges the package with dpkg in a root of its own, which must
# then hold nothing but dpkg's own records.
check_purge() {
    local deb=$1 root=$scratch/dpkg-root admin
    admin=$root/var/lib/dpkg
    mkdir -p "$admin/info" "$admin/updates" "$admin/triggers"
    touch "$admin/status" "$admin/available"
    local dpkg=(dpkg --root="$root" --force-depends --force-not-root --force-script-chrootless
        --log=/dev/null)
    "${dpkg[@]}" -i "$deb" >"$scratch/dpkg.log" 2>&1 ||
        { cat "$scratch/dpkg.log"; fail "dpkg could not install the package"; }
    [ -f "$root/usr/bin/giraceu" ] || fail "dpkg installed no program"
    "${dpkg[@]}" -P giraceu >>"$scratch/dpkg.log" 2>&1 ||
        { cat "$scratch/dpkg.log"; fail "dpkg could not purge the package"; }
    left=$(cd "$root" && find . -mindepth 1 -not -path './var' -not -path './var/lib' \
        -not -path './var/lib/dpkg' -not -path './var/lib/dpkg/*' -printf '%P\n')
    [ -z "$left" ] || fail "purging the package left behind: $left"
    left=$(cd "$admin/info" && find . -name 'giraceu*' -printf '%P\n')
    [ -z "$left" ] || fail "purging the package left dpkg's records of it: $left"
    grep -q '^Package: giraceu$' "$admin/status" && fail "dpkg still lists the package after purging it"
    # Caches are the triggers' to refresh: the package runs no script of its own.
    [ -z "$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -Ev '^\./(control|md5sums)?$')" ] ||
        fail "the package has maintainer scripts: $(dpkg-deb --ctrl-tarfile "$deb" | tar -t | tr '\n' ' ')"
    rm -rf "$root"
}

icon_files=()
icon_sizes=()
for dir in "$source"/data/icons/*x*/; do
    size=$(basename "$dir")
    icon_sizes+=("$size")
    icon_files+=("usr/share/icons/hicolor/$size/apps/giraceu.png")
done
[[ " ${icon_sizes[*]} " == *" 48x48 "* ]] || fail "no 48x48 icon"
desktop_files=(
    usr/bin/giraceu
    "usr/share/applications/$app_id.desktop"
    "usr/share/metainfo/$app_id.metainfo.xml"
    usr/share/man/man1/giraceu.1.gz
    usr/share/man/pt/man1/giraceu.1.gz
    usr/share/doc/giraceu/changelog.gz
    usr/share/doc/giraceu/copyright
    "${icon_files[@]}"
)

# ---- The desktop program alone -------------------------------------------
build desktop "" || { cat "$scratch/desktop.log"; fail "the desktop-only package did not build"; }
deb=$(unpack desktop)
root=$scratch/desktop-root
check_files "$deb" "$root" "${desktop_files[@]}"
depends=$(dpkg-deb -f "$deb" Depends)
[[ "$depends" != *xdg-utils* ]] || fail "the desktop-only package depends on xdg-utils: $depends"
for manual in man1 pt/man1; do
    ! LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$root/usr/share/man/$manual/giraceu.1.gz" 2>/dev/null |
        grep -q 'giraceu\.html' || fail "the desktop-only $manual manual page names a page it does not install"
done
check_lintian "$deb"

# ---- Asked for a page that is not there ------------------------------------
if build missing "$scratch/no-such/giraceu.html"; then
    fail "the package built although the page it was asked for is missing"
fi
# CMake wraps its messages: read the log as one line.
tr -s ' \n' '  ' <"$scratch/missing.log" |
    grep -qF "GIRACEU_PACKAGE_PAGE names $scratch/no-such/giraceu.html, which is missing: build the web edition first" ||
    { cat "$scratch/missing.log"; fail "a missing page fails without saying so"; }
[ -z "$(find "$scratch/missing" -name '*.deb')" ] || fail "a package was written without its page"

# ---- The program and the page ----------------------------------------------
build page "$page" || { cat "$scratch/page.log"; fail "the package with the page did not build"; }
deb=$(unpack page)
root=$scratch/page-root
check_files "$deb" "$root" "${desktop_files[@]}" \
    usr/bin/giraceu-aula \
    usr/share/giraceu/giraceu.html \
    "usr/share/applications/$page_id.desktop" \
    "usr/share/metainfo/$page_id.metainfo.xml" \
    usr/share/man/man1/giraceu-aula.1.gz \
    usr/share/man/pt/man1/giraceu-aula.1.gz
cmp -s "$page" "$root/usr/share/giraceu/giraceu.html" || fail "the packaged page is not $page"

for size in "${icon_sizes[@]}"; do
    icon=$root/usr/share/icons/hicolor/$size/apps/giraceu.png
    [ "$(identify -format '%m %wx%h' "$icon")" = "PNG $size" ] || fail "$icon is not a $size PNG"
done

check_desktop_entry "$root/usr/share/applications/$app_id.desktop" 'Modelo Copernicano' \
    'Modelo Copernicano' giraceu
check_desktop_entry "$root/usr/share/applications/$page_id.desktop" 'Seasons lesson (web browser)' \
    'Aula das estações (navegador)' giraceu-aula
check_metainfo "$root/usr/share/metainfo/$app_id.metainfo.xml" "$app_id.desktop"
check_metainfo "$root/usr/share/metainfo/$page_id.metainfo.xml" "$page_id.desktop"
# The package's changelog says the same releases, the newest first.
zcat "$root/usr/share/doc/giraceu/changelog.gz" | head -n 1 | grep -qx "giraceu ($version) unstable; urgency=medium" ||
    fail "the changelog does not begin with $version"
zcat "$root/usr/share/doc/giraceu/changelog.gz" | grep -qx 'giraceu (1.0.0) unstable; urgency=medium' ||
    fail "the changelog lost 1.0.0"

# One licence, stated alike in the copyright file, the metadata and the source
# tree; the copyright file also covers what the page embeds.
copyright=$root/usr/share/doc/giraceu/copyright
[ "$(head -n 1 "$copyright")" = 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ] ||
    fail "the copyright file is not in the machine-readable format"
grep -qx 'License: GPL-3+' "$copyright" || fail "the copyright file does not grant GPL-3+"
grep -qx 'Files: usr/share/giraceu/giraceu.html' "$copyright" || fail "the copyright file does not cover the page"
for licence in Expat NCSA 'Apache-2.0 with LLVM exception' CC0-1.0 MIT/X11; do
    grep -qx "License: $licence" "$copyright" || fail "the copyright file lacks the licence $licence"
done
cmp -s "$source/LICENSE" /usr/share/common-licenses/GPL-3 || fail "LICENSE is not the text of the GPL version 3"

check_manual "$root/usr/share/man/man1/giraceu.1.gz" KEYS
grep -q '/usr/share/giraceu/giraceu.html' "$scratch/manual.txt" || fail "giraceu(1) does not say where the page is"
check_manual "$root/usr/share/man/man1/giraceu-aula.1.gz" FILES
check_manual "$root/usr/share/man/pt/man1/giraceu.1.gz" TECLAS
grep -q '/usr/share/giraceu/giraceu.html' "$scratch/manual.txt" || fail "giraceu(1) in Portuguese does not say where the page is"
check_manual "$root/usr/share/man/pt/man1/giraceu-aula.1.gz" ARQUIVOS
# The lesson is described without counts of steps or minutes, which the page
# alone keeps (the release notes tell what each release had).
for text in "$root/usr/share/man/man1/giraceu-aula.1.gz" "$root/usr/share/man/pt/man1/giraceu-aula.1.gz" \
    "$root/usr/share/metainfo/$page_id.metainfo.xml"; do
    ! zcat -f "$text" | sed '/<releases>/,/<\/releases>/d' |
        grep -Eiq -- '(six|[0-9]+)-(step|minute)|[0-9]+ (passos|minutos|steps)' ||
        fail "$text counts the lesson's steps or minutes"
done

# Dependencies computed from the binary, not written by hand, and the launcher's.
depends=$(dpkg-deb -f "$deb" Depends)
for dependency in libc6 libglut xdg-utils; do
    [[ "$depends" == *"$dependency"* ]] || fail "Depends lacks $dependency: $depends"
done

# The launcher hands the installed page to xdg-open, here a stand-in that notes it.
mkdir -p "$scratch/fake-bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"%s/xdg-open.args"\n' "$scratch" >"$scratch/fake-bin/xdg-open"
chmod +x "$scratch/fake-bin/xdg-open"
PATH=$scratch/fake-bin:$PATH "$root/usr/bin/giraceu-aula" || fail "giraceu-aula failed"
[ "$(cat "$scratch/xdg-open.args")" = "$(readlink -f "$root/usr/share/giraceu/giraceu.html")" ] ||
    fail "giraceu-aula opened $(cat "$scratch/xdg-open.args"), not the installed page"

"$source/tests/run-on-xvfb.sh" "$source/tests/package/first-frame.sh" "$root/usr/bin/giraceu" "$scratch" ||
    fail "the installed program did not draw its first frame"
PYTHONDONTWRITEBYTECODE=1 "$source/tests/package/check-page.py" "$root/usr/share/giraceu/giraceu.html" "$version" ||
    fail "the installed page did not reach the running model"

check_lintian "$deb"
check_purge "$deb"
echo "package: $(basename "$deb") checked, with its page and without it"
