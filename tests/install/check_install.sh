#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built program into a temporary prefix, validates its desktop entry and
# AppStream metainfo, and starts the installed program under the current display until its
# window has been up for a few seconds.
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$prefix" "$work"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
id=org.pelomar.Pelomar
for f in "bin/pelomar" "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
         "share/icons/hicolor/scalable/apps/$id.svg"; do
    [[ -e "$prefix/$f" ]] || { echo "missing after install: $f"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"

# Every language of the interface: a name and comment in the menu, a language in the metainfo.
desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
for language in de es fr it pt; do
    for key in GenericName Comment; do
        grep -q "^$key\[$language\]=" "$desktop" || { echo "desktop entry lacks $key[$language]"; exit 1; }
    done
done
for language in en de es fr it pt; do
    grep -q "<lang>$language</lang>" "$metainfo" || { echo "metainfo lacks language $language"; exit 1; }
done
# No address that leads nowhere, and the description of what the program does today.
if grep -qE '\.invalid|example\.(org|com)' "$metainfo"; then
    echo "metainfo points to an address that does not exist"; exit 1
fi
for part in "four difficulties" "Progress page" "CSV"; do
    grep -q "$part" "$metainfo" || { echo "metainfo does not mention $part"; exit 1; }
done

# The metainfo's newest release is the version the program reports.
version=$("$prefix/bin/pelomar" --version)
version=${version#pelomar }
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" ||
    { echo "metainfo has no release $version"; exit 1; }

# The installed program must start and keep running; it writes its score file into the
# folder it is started from.
cd "$work"
"$prefix/bin/pelomar" >"$work/log" 2>&1 &
pid=$!
sleep 4
if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" || true
    echo "the installed program did not keep running:"; cat "$work/log"; exit 1
fi
kill "$pid"; wait "$pid" || true
[[ -f "$work/score.json" ]] || { echo "no score.json written"; cat "$work/log"; exit 1; }
if grep -E "qrc:/|QML" "$work/log"; then
    echo "the installed program wrote QML warnings"; exit 1
fi
echo "install check passed"
