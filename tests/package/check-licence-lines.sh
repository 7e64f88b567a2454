#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file that git tracks names the program's licence in an SPDX line
# near its top, so a file copied out of the tree still says how it may be used.
#   check-licence-lines.sh SOURCE_DIR
set -euo pipefail
cd "$1"
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "not a git checkout: nothing to check"
    exit 0
fi
tag='SPDX-License-Identifier: GPL-3.0-or-later'
missing=0
while IFS= read -r file; do
    if ! head -n 3 "$file" | grep -qF "$tag"; then
        echo "no licence line: $file"
        missing=1
    fi
done < <(git ls-files '*.cpp' '*.h' '*.py' '*.sh' '*.js' '*.css' '*.html' '*.cmake' \
    'CMakeLists.txt' '*/CMakeLists.txt' '.ci/run')
exit "$missing"
