#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence line at the top of every source, QML, script and CMake file that lacks
# it (after a #! line), in the file's comment syntax; with --check, only lists the files
# without it and fails if there are any. Data (catalogues, JSON, images, the fuzz corpus)
# and the font, which keeps its own licence, carry no such line.
#   spdx.sh [--check] [SOURCE_DIR]
set -euo pipefail
check=false
if [[ "${1:-}" == --check ]]; then
    check=true
    shift
fi
cd "${1:-$(dirname "$0")/..}"
id="SPDX-License-Identifier: GPL-3.0-or-later"

# The files under version control, or, outside a clone, those on disk but the builds.
list_files() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files
    else
        find . -path './build*' -prune -o -path ./.git -prune -o -type f -print | sed 's|^\./||'
    fi
}

# The comment that carries the line, or nothing for a file that needs none.
comment_for() {
    case "$1" in
    resources/fonts/*) ;;
    *.cpp | *.h | *.qml) echo "//" ;;
    *.sh | *.py | *.cmake | CMakeLists.txt | */CMakeLists.txt) echo "#" ;;
    *) [[ "$(head -c 2 "$1")" == "#!" ]] && echo "#" ;;
    esac
    return 0
}

missing=0
while IFS= read -r file; do
    [[ -f "$file" ]] || continue
    comment=$(comment_for "$file")
    [[ -n "$comment" ]] || continue
    line="$comment $id"
    # The line belongs first, or second after a #! line.
    if head -n 2 "$file" | grep -qxF -- "$line"; then
        continue
    fi
    if $check; then
        echo "no licence line: $file"
        missing=$((missing + 1))
    elif [[ "$(head -c 2 "$file")" == "#!" ]]; then
        sed -i "1a $line" "$file"
    else
        sed -i "1i $line" "$file"
    fi
done < <(list_files)

if $check && ((missing > 0)); then
    echo "$missing file(s) without \"$id\"; scripts/spdx.sh adds it"
    exit 1
fi
