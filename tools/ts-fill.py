#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fills the unfinished messages of a translation catalogue from other catalogues.

Usage: ts-fill.py TARGET.ts SOURCE.ts [SOURCE.ts ...]

After two branches each added texts to the same catalogue, take one side's file, run lupdate
on it (which adds the other side's texts as unfinished) and fill those from the other side's
file: a message is matched by its context, source text and comment. Messages that stay
unfinished are listed on stderr.
"""

import sys
import xml.etree.ElementTree as ET


def key(context, message):
    source = message.findtext("source") or ""
    comment = message.findtext("comment") or ""
    return (context.findtext("name") or "", source, comment)


def finished(message):
    translation = message.find("translation")
    if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
        return None
    return translation


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    target_path, sources = argv[1], argv[2:]
    known = {}
    for path in sources:
        for context in ET.parse(path).getroot().iter("context"):
            for message in context.iter("message"):
                translation = finished(message)
                if translation is not None:
                    known.setdefault(key(context, message), translation)

    with open(target_path, encoding="utf-8") as f:
        text = f.read()
    tree = ET.ElementTree(ET.fromstring(text))
    filled, missing = 0, []
    for context in tree.getroot().iter("context"):
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") != "unfinished":
                continue
            found = known.get(key(context, message))
            if found is None:
                missing.append(key(context, message))
                continue
            message.remove(translation)
            copy = ET.fromstring(ET.tostring(found))
            copy.tail = translation.tail
            message.append(copy)
            filled += 1

    # lupdate reads back what ElementTree writes; the next lupdate run restores its own
    # layout (quotes and apostrophes escaped as it escapes them).
    body = ET.tostring(tree.getroot(), encoding="unicode")
    with open(target_path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n")
    print(f"{target_path}: {filled} filled, {len(missing)} still unfinished", file=sys.stderr)
    for context, source, _ in missing:
        print(f"  {context}: {source[:70]}", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
