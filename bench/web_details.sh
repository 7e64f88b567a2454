#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web edition and checks that its page survives every wire detail
# in Chromium, Firefox and WebKitGTK, in two window sizes
# (bench/web_details.py), or with --class, a lesson as a class uses it: the
# lesson and the sky in view, the city changed every second, restarts
# (bench/web_class.py). On demand only, and long: no test depends on it.
# Options go to the script (--runs, --seconds, --windows, --engines; and
# --details, or --restart-every).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --packages chromium chromium-driver python3-selenium python3-pil \
    firefox-esr webkit2gtk-driver nodejs npm xvfb
scripts/web.sh >/dev/null
if [ "${1:-}" = --class ]; then
    shift
    exec /usr/bin/python3 bench/web_class.py "$@"
fi
exec /usr/bin/python3 bench/web_details.py "$@"
