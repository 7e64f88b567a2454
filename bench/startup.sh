#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's start against an earlier build's, side by side in one run
# (bench/startup_bench.py): builds this tree's page and the page of REV
# (default: the last commit whose page still checked for WebGL 2 on a
# scratch canvas), installs Lighthouse into build-bench/, and measures both.
#   bench/startup.sh [REV] [options of bench/startup_bench.py]
# On demand only: no test depends on it.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
baseline=${1:-99dcf2f}
shift || true
scripts/install-deps.sh --packages chromium chromium-driver python3-selenium nodejs
# Debian's npm, unless the installed Node brings its own.
command -v npm >/dev/null || scripts/install-deps.sh --packages npm
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
page=$(scripts/web.sh | tail -n 1)

work=$root/build-bench
rm -rf "$work/baseline"
mkdir -p "$work/baseline"
git archive "$baseline" | tar -x -C "$work/baseline"
if [ -f "$work/baseline/CMakePresets.json" ]; then
    # A tree with presets builds its page itself.
    (cd "$work/baseline" && scripts/web.sh >/dev/null)
    cp "$work/baseline/build-web/giraceu.html" "$work/baseline/giraceu.html"
else
    # Before the presets, web/ was a project of its own and the page was assembled apart.
    emcmake cmake -S "$work/baseline/web" -B "$work/baseline/build-web" \
        -DCMAKE_BUILD_TYPE=Release >/dev/null 2>&1
    cmake --build "$work/baseline/build-web" -j "${GIRACEU_JOBS:-4}" >/dev/null
    python3 "$work/baseline/web/page/assemble.py" "$work/baseline/build-web/giraceu.js" \
        "$work/baseline/giraceu.html"
fi

# Lighthouse 12, the last to run on Debian 12's Node 18.
lighthouse=$work/lighthouse/node_modules/lighthouse/cli/index.js
if [ ! -f "$lighthouse" ]; then
    npm install --silent --no-audit --no-fund --prefix "$work/lighthouse" lighthouse@12.8.2
fi
exec /usr/bin/python3 bench/startup_bench.py --lighthouse "$lighthouse" "$@" \
    "before=$work/baseline/giraceu.html" "after=$page"
