#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# During a merge of BRANCH into the current branch, once the sources are resolved: makes each
# translated catalogue what lupdate makes of the merged sources, with every translation taken
# three-way from the merge base, ours and theirs (tools/ts-merge.py).
#
# Usage: tools/merge-catalogues.sh BRANCH
set -euo pipefail
cd "$(dirname "$0")/.."
branch=$1
lupdate=${LUPDATE:-/usr/lib/qt5/bin/lupdate}
base=$(git merge-base HEAD "$branch")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for lang in de es fr it pt; do
    ts=resources/translations/pelomar_$lang.ts
    git show "$base:$ts" >"$work/base.ts"
    git show "HEAD:$ts" >"$work/ours.ts"
    git show "$branch:$ts" >"$work/theirs.ts"
    cp "$work/ours.ts" "$ts"
    "$lupdate" -silent -locations none -no-obsolete src qml -ts "$ts"
    python3 tools/ts-merge.py "$ts" "$work/base.ts" "$work/ours.ts" "$work/theirs.ts"
    "$lupdate" -silent -locations none -no-obsolete src qml -ts "$ts"
    git add "$ts"
done
