#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program in the desktop tree and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --run-only
cmake --preset desktop >/dev/null
cmake --build --preset desktop --target giraceu -j "${GIRACEU_JOBS:-$(nproc)}"
exec build/giraceu "$@"
