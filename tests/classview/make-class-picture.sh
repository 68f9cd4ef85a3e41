#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's picture of the class overview (docs/screenshots/class.png): a class
# folder of pupils' folders, each filled by playing the program there (its Controller,
# answering like a pupil, writing score.json and the history as the window does), then the
# class overview of that folder at 1024x600, shrunk to 360 pixels wide.
#   make-class-picture.sh BUILD_DIR [OUTPUT]
set -euo pipefail
build=$(cd "$1" && pwd)
out=${2:-$(dirname "$0")/../../docs/screenshots/class.png}
class=$(mktemp -d)/7b
trap 'rm -rf "$(dirname "$class")"' EXIT
# name  answers  wrong first answers (%)  difficulty
while read -r name answers wrong difficulty; do
    mkdir -p "$class/$name"
    if ((answers > 0)); then
        (cd "$class/$name" && "$build/tests/tst_classbusy" --play "$answers" "$wrong" "$difficulty")
    fi
done <<'PUPILS'
Amira 420 10 2
Ben 60 45 0
Chloé 900 15 3
David 0 0 0
Elif 250 25 1
Finn 130 35 1
Greta 35 5 0
Hugo 600 20 2
PUPILS
# One pupil's history is damaged, as a disk can leave it.
mkdir -p "$class/Ines"
head -c 4096 /dev/zero | tr '\0' 'x' >"$class/Ines/pelomar-history.sqlite"
LANG=C.UTF-8 LC_ALL=C.UTF-8 bash "$(dirname "$0")/../support/with-display.sh" \
    "$build/tests/tst_classwindow" --picture "$class" "$out" 1024 600
# ImageMagick's own, where a stand-in of the same name comes first on the PATH.
convert=$(command -v /usr/bin/convert || command -v convert)
"$convert" "$out" -resize 360x -strip "$out"
echo "written: $out"
