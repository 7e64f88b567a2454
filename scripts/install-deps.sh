#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing need,
# skipping those already present. Runs apt-get through sudo when not root.
#   install-deps.sh                   everything the tests need
#   install-deps.sh --run-only        only what building and running need
#   install-deps.sh --packages P...   just the packages named
set -euo pipefail

packages=(
    # Build
    g++ cmake make pkgconf
    freeglut3-dev libglu1-mesa-dev libgl1-mesa-dev libgl1-mesa-dri libx11-dev libxtst-dev
    # Tests
    libgtest-dev xvfb xauth xdotool x11-apps imagemagick
    # The web edition and its tests
    emscripten python3 chromium chromium-driver python3-selenium
    python3-pil firefox-esr webkit2gtk-driver nodejs npm esbuild x11-xkb-utils poppler-utils
    # Packaging checks
    dpkg-dev lintian desktop-file-utils appstream man-db
    # Releases
    git
)
case "${1:-}" in
    # The desktop tree configures its tests too, so their libraries' headers come along.
    --run-only) packages=(g++ cmake make freeglut3-dev libglu1-mesa-dev libgl1-mesa-dev libgl1-mesa-dri
                          libx11-dev libxtst-dev libgtest-dev) ;;
    --packages) shift; packages=("$@") ;;
esac

missing=()
for package in "${packages[@]}"; do
    # A Node installed from elsewhere brings its own npm, which Debian's would conflict with.
    if { [ "$package" = nodejs ] && command -v node >/dev/null; } ||
        { [ "$package" = npm ] && command -v npm >/dev/null; }; then
        continue
    fi
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    if [ "$status" != "install ok installed" ]; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
