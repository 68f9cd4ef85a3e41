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
