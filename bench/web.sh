#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web edition and measures it in Chromium, Firefox and WebKitGTK
# (bench/web_bench.py): page size, time to the first frame, frame rates and
# the work of a frame in each engine.
# On demand only: no test depends on it. Options go to bench/web_bench.py.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --packages chromium chromium-driver python3-selenium python3-pil \
    firefox-esr webkit2gtk-driver nodejs npm xvfb
scripts/web.sh >/dev/null
exec /usr/bin/python3 bench/web_bench.py "$@"
