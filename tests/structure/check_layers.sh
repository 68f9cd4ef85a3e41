#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a native source includes a project header from a layer it may not use. From
# the base up: model (equations, steps, tasks); explain (mistakes and texts), formula (the
# formula item) and record (score file, history) on model; progress on record and explain;
# play (the task cycle) on all of those but formula, since it knows nothing of the window;
# classserver (the class server's configuration, connection and statements) on record;
# classview (the teacher's class overview) on progress, classserver and what they use; style
# (what the window's look draws natively) on nothing; app (start-up) on everything. Read from
# the include lines, so a new file is checked without a list, and a new folder fails until it
# is listed.
#
# Usage: check_layers.sh <source dir>
set -u
src=$1/src
declare -A allowed=(
    [model]="model"
    [explain]="model explain"
    [formula]="model formula"
    [record]="model record"
    [progress]="model explain record progress"
    [play]="model explain record progress play"
    [classserver]="model record classserver"
    [classview]="model explain record progress classserver classview"
    [style]="style"
    [app]="model explain formula record progress play classserver classview style app"
)
layers=$(cd "$src" && ls -d */ | tr -d /)
faults=0
for layer in $layers; do
    if [[ -z "${allowed[$layer]+set}" ]]; then
        echo "src/$layer: a folder the layer rules do not know"
        faults=$((faults + 1))
    fi
done
for layer in "${!allowed[@]}"; do
    while IFS= read -r file; do
        while IFS=' ' read -r delim target; do
            case "$target" in
            moc_*.cpp) continue ;;
            */*) top=${target%%/*} ;;
            *)
                # <QString>, <random>: libraries. "Name.h": a header beside the file.
                [[ "$delim" == "<" || -e "$(dirname "$file")/$target" ]] && continue
                top="$target (not beside the file)"
                ;;
            esac
            # <QtCore/QString> and the like are libraries too.
            if [[ "$delim" == "<" ]] && ! grep -qx -- "$top" <<<"$layers"; then
                continue
            fi
            if ! grep -qwx -- "$top" < <(tr ' ' '\n' <<<"${allowed[$layer]}"); then
                echo "${file#"$1"/}: includes $target, outside ${allowed[$layer]// / and }"
                faults=$((faults + 1))
            fi
        done < <(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*(["<])([^">]+)[">].*/\1 \2/p' "$file")
    done < <(find "$src/$layer" -name '*.cpp' -o -name '*.h' | sort)
done
if ((faults > 0)); then
    echo "$faults include(s) point upward"
    exit 1
fi
echo "includes point one way"
