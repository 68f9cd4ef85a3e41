#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Packs the built program into its Debian package and checks it: the files it installs,
# lintian without errors, dependencies that cover every shared library the program links
# and every QML module it loads, and that the program starts from the unpacked package.
#   check_package.sh <source dir> <build dir>     (needs a display)
set -euo pipefail
source_dir=$1
build_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package check: $*"; exit 1; }

deb=$(bash "$source_dir/scripts/package.sh" "$build_dir" "$work/out")
version=$("$build_dir/pelomar" --version)
version=${version#pelomar }
[[ "$(basename "$deb")" == "pelomar_${version}_$(dpkg --print-architecture).deb" ]] ||
    fail "unexpected package name $deb"
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

# Packed again from the same build, the package is the same to the byte: no time stamp of
# the packing is in it.
again=$(bash "$source_dir/scripts/package.sh" "$build_dir" "$work/again")
cmp -s "$deb" "$again" || fail "two packings of the same build differ"

# What the package tells a packager and an administrator.
description=$(dpkg-deb -f "$deb" Description)
for part in "four" "Expert" "Progress page" "CSV" "Spanish" "Italian"; do
    grep -q -- "$part" <<<"$description" || fail "the Description does not mention $part"
done

# Exactly these files, no stray ones.
id=org.pelomar.Pelomar
expected=$(printf '%s\n' ./usr/bin/pelomar "./usr/share/applications/$id.desktop" \
    "./usr/share/metainfo/$id.metainfo.xml" "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
    ./usr/share/doc/pelomar/copyright ./usr/share/doc/pelomar/changelog.gz \
    ./usr/share/man/man1/pelomar.1.gz | sort)
actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
[[ "$actual" == "$expected" ]] || fail "contents differ:"$'\n'"$(diff <(echo "$expected") <(echo "$actual"))"
dpkg-deb -c "$deb" | awk '$6 == "./usr/bin/pelomar" && $1 != "-rwxr-xr-x" { exit 1 }' ||
    fail "the program is not executable for all"

lintian --fail-on error "$deb" 2>&1 | grep -v '^running with root' || true
lintian --fail-on error "$deb" >/dev/null 2>&1 || fail "lintian reports errors"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# The package names in Depends, alternatives included.
named=$(tr ',|' '\n\n' <<<"$depends" | sed -E 's/\(.*\)//; s/[[:space:]]//g' | grep -v '^$' | sort -u)
owner() {
    local path=$1 candidate
    for candidate in "$path" "$(readlink -f "$path")" "${path#/usr}" "/usr$path"; do
        dpkg-query -S "$candidate" 2>/dev/null | head -1 | cut -d: -f1 && return 0
    done
    return 1
}
needs() { grep -qx -- "$1" <<<"$named" || fail "Depends lacks $1, which provides $2"; }

dpkg-deb -x "$deb" "$work/root"
# The copyright file names each licence in a paragraph of its own, GPL-3+ with Debian's copy.
copyright="$work/root/usr/share/doc/pelomar/copyright"
grep -qx 'License: GPL-3+' "$copyright" || fail "copyright has no stand-alone GPL-3+ paragraph"
grep -q '/usr/share/common-licenses/GPL-3' "$copyright" || fail "copyright does not point to GPL-3"
# The manual page names every file the program keeps.
manual=$(zcat "$work/root/usr/share/man/man1/pelomar.1.gz")
for file in score.json score.json.lock pelomar-history.sqlite pelomar-history.sqlite-journal; do
    grep -qF -- "$file" <<<"$manual" || fail "the manual page does not name $file"
done
program="$work/root/usr/bin/pelomar"
# The libraries the program links directly: dpkg-shlibdeps must have named their packages.
libraries=$(ldd "$program")
while read -r soname; do
    # ldd names the dynamic loader by its path alone ("/lib64/ld-linux-x86-64.so.2 (0x…)"),
    # needed once the program uses thread-local storage of the loader's.
    library=$(awk -v n="$soname" '$1 == n && $3 ~ /^\// { print $3 }
        $1 ~ /^\// && $2 ~ /^\(/ { k = split($1, p, "/"); if (p[k] == n) print $1 }' <<<"$libraries")
    [[ -n "$library" ]] || fail "$soname not found"
    needs "$(owner "$library")" "$library"
done < <(readelf -d "$program" | sed -nE 's/.*\(NEEDED\).*\[(.*)\]/\1/p')

# The toolkit's own catalogues (its file dialog in the learner's language) are read at start.
needs "$(owner "$(qmake -query QT_INSTALL_TRANSLATIONS 2>/dev/null || echo /usr/share/qt5/translations)/qtbase_de.qm")" \
    "the toolkit's catalogues"

# Qt SQL loads its SQLite driver only at the first recorded answer: its package must be named too.
if grep -q 'libQt5Sql' <<<"$libraries"; then
    plugins=$(qmake -query QT_INSTALL_PLUGINS 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt5/plugins)
    needs "$(owner "$plugins/sqldrivers/libqsqlite.so")" "the SQLite driver of Qt SQL"
fi

# Started from the unpacked package, in a folder of its own; once its window is up, the QML
# modules it has loaded must come from packages named in Depends.
mkdir "$work/run"
cd "$work/run"
"$program" >"$work/log" 2>&1 &
pid=$!
sleep 4
if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" || true
    fail "the packaged program did not keep running: $(cat "$work/log")"
fi
modules=$(awk '$6 ~ /\/qt5\/qml\// { print $6 }' "/proc/$pid/maps" | sort -u)
kill "$pid"
wait "$pid" || true
[[ -n "$modules" ]] || fail "no QML module seen in the running program"
echo "QML modules loaded:" $(sed -E 's|.*/qml/||; s|/[^/]*$||' <<<"$modules")
while read -r module; do
    needs "$(owner "$module")" "$module"
done <<<"$modules"
# Modules that only a later dialog might load: every import of the QML documents, found
# where the engine looks for it (a major version on any one part of the name, or none). A
# name without a qmldir of its own (QtQuick.Controls.Material.impl) comes with its parent.
qml_dir=$(qmake -query QT_INSTALL_QML 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt5/qml)
# The modules the program registers itself (qmlRegisterType and its kin) come with it.
own_modules=$(grep -rhoE 'qmlRegister[A-Za-z]*Type<[^>]+>\("[A-Za-z][A-Za-z0-9.]*"' \
    "$source_dir/src" | sed -E 's/.*\("//; s/"$//' | sort -u)
while read -r name major; do
    grep -qxF -- "$name" <<<"$own_modules" && continue
    IFS=. read -ra parts <<<"$name"
    found=""
    for ((i = ${#parts[@]} - 1; i >= -1; i--)); do
        path=""
        for ((j = 0; j < ${#parts[@]}; j++)); do
            path+="${path:+/}${parts[j]}"
            ((j == i)) && path+=".$major"
        done
        if [[ -f "$qml_dir/$path/qmldir" ]]; then
            found="$qml_dir/$path/qmldir"
            break
        fi
    done
    if [[ -z "$found" && ${#parts[@]} -gt 1 ]]; then
        parent=${name%.*}
        sed -nE "s/^import[[:space:]]+${parent//./\\.}[[:space:]]+[0-9].*/x/p" \
            "$source_dir"/qml/*.qml | grep -q x ||
            fail "QML module $name $major has no qmldir, and $parent is not imported"
        continue
    fi
    [[ -n "$found" ]] || fail "QML module $name $major is not installed here"
    needs "$(owner "$found")" "$name $major"
done < <(sed -nE 's/^import[[:space:]]+([A-Za-z][A-Za-z0-9.]*)[[:space:]]+([0-9]+)\..*/\1 \2/p' \
    "$source_dir"/qml/*.qml | sort -u)

[[ -f "$work/run/score.json" ]] || fail "no score.json written: $(cat "$work/log")"
if grep -E "qrc:/|QML" "$work/log"; then
    fail "the packaged program wrote QML warnings"
fi
echo "package check passed"
