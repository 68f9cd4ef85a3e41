#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when the committed translation catalogues are not what lupdate makes of the current
# sources, or when a German, Spanish, French, Italian or Portuguese message is left untranslated.
#
# Usage: check_catalogues.sh <lupdate> <source dir>
#
# To refresh the catalogues after the source texts changed, run from the source dir
#   lupdate -locations none -no-obsolete src qml -ts resources/translations/pelomar_de.ts \
#       resources/translations/pelomar_es.ts resources/translations/pelomar_fr.ts \
#       resources/translations/pelomar_it.ts resources/translations/pelomar_pt.ts
# and translate every message it marks type="unfinished".
#
# pelomar_en.ts (English is the source language) and pelomar.ts (the last fallback of the
# locale lookup) are kept without messages, so lupdate is never run on them.

set -u

if [ $# -ne 2 ]; then
    echo "usage: $0 <lupdate> <source dir>" >&2
    exit 2
fi
lupdate=$1
srcdir=$2
tsdir=$srcdir/resources/translations
translated="pelomar_de.ts pelomar_es.ts pelomar_fr.ts pelomar_it.ts pelomar_pt.ts"
failed=0

fail() {
    echo "FAIL: $*" >&2
    failed=1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for ts in $translated; do
    if [ ! -f "$tsdir/$ts" ]; then
        fail "$tsdir/$ts is missing"
        continue
    fi
    cp "$tsdir/$ts" "$work/$ts"
done
[ $failed -eq 0 ] || exit 1

copies=()
for ts in $translated; do copies+=("$work/$ts"); done
if ! (cd "$srcdir" && "$lupdate" -silent -locations none -no-obsolete src qml -ts "${copies[@]}") \
    >"$work/lupdate.log" 2>&1; then
    cat "$work/lupdate.log" >&2
    fail "lupdate failed"
    exit 1
fi

for ts in $translated; do
    if ! diff -u "$tsdir/$ts" "$work/$ts" >"$work/$ts.diff"; then
        fail "$ts is out of date with the source texts of src/ and qml/ (lupdate changes it):"
        cat "$work/$ts.diff" >&2
    fi
    # Every message of the shipped languages must carry a finished, non-empty translation.
    if grep -n -B2 'type="\(unfinished\|vanished\|obsolete\)"' "$tsdir/$ts" >"$work/$ts.open"; then
        fail "$ts has messages that are unfinished or no longer in the sources:"
        cat "$work/$ts.open" >&2
    fi
    if grep -n -B2 '<translation></translation>\|<translation/>' "$tsdir/$ts" >"$work/$ts.empty"; then
        fail "$ts has empty translations:"
        cat "$work/$ts.empty" >&2
    fi
    if ! grep -q '<message>' "$tsdir/$ts"; then
        fail "$ts holds no messages"
    fi
done

# The English catalogue declares its language (so lrelease writes its plural rules) and the
# fallback catalogue declares none; neither holds a message.
for ts in pelomar_en.ts pelomar.ts; do
    if [ ! -f "$tsdir/$ts" ]; then
        fail "$tsdir/$ts is missing"
    elif grep -q '<message' "$tsdir/$ts"; then
        fail "$ts must hold no messages"
    fi
done
if [ -f "$tsdir/pelomar_en.ts" ] && ! grep -q '<TS [^>]*language="en"' "$tsdir/pelomar_en.ts"; then
    fail 'pelomar_en.ts must declare language="en"'
fi
if [ -f "$tsdir/pelomar.ts" ] && grep -q '<TS [^>]*language=' "$tsdir/pelomar.ts"; then
    fail "pelomar.ts must declare no language"
fi

if [ $failed -ne 0 ]; then
    echo "Refresh: cd $srcdir && $lupdate -locations none -no-obsolete src qml -ts" \
        "$(for ts in $translated; do printf 'resources/translations/%s ' "$ts"; done)and" \
        "translate every unfinished message." >&2
    exit 1
fi
echo "translation catalogues are up to date and complete"
