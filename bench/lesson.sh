#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web page and measures the model's frame rate with the seasons
# panel, the city's sky, the shadow through the day and the names shown
# against the lesson hidden
# (bench/lesson_bench.py). On demand
# only: no test depends on it. Options go to bench/lesson_bench.py.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --packages chromium chromium-driver python3-selenium
scripts/web.sh >/dev/null
exec /usr/bin/python3 bench/lesson_bench.py "$@"
