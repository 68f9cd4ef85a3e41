#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Merges the translations of two branches' catalogues, message by message.

Usage: ts-merge.py TARGET.ts BASE.ts OURS.ts THEIRS.ts

Git merges catalogues line by line, and two branches that both added texts to one context
conflict. Instead: merge the sources, run lupdate on TARGET (any of the three versions; lupdate
makes its set of messages that of the merged sources) and then run this, which gives every
message of TARGET its translation from a three-way choice: the side that changed it from BASE
wins, ours when both did. A message is matched by its context, source text and comment.
Messages left without a translation are listed on stderr. Run lupdate once more afterwards:
it restores its own layout.
"""

import sys
import xml.etree.ElementTree as ET


def key(context, message):
    return (context.findtext("name") or "", message.findtext("source") or "",
            message.findtext("comment") or "")


def translations(path):
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("obsolete", "vanished"):
                continue
            if translation.get("type") == "unfinished":
                continue
            found[key(context, message)] = ET.tostring(translation, encoding="unicode").strip()
    return found


def choose(base, ours, theirs):
    if ours is not None and ours != base:
        return ours
    if theirs is not None:
        return theirs
    return ours


def main(argv):
    if len(argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    target_path, base_path, ours_path, theirs_path = argv[1:]
    base, ours, theirs = (translations(p) for p in (base_path, ours_path, theirs_path))

    tree = ET.parse(target_path)
    missing = []
    for context in tree.getroot().iter("context"):
        for message in context.iter("message"):
            k = key(context, message)
            chosen = choose(base.get(k), ours.get(k), theirs.get(k))
            old = message.find("translation")
            if chosen is None:
                if old is None or old.get("type") == "unfinished":
                    missing.append(k)
                continue
            replacement = ET.fromstring(chosen)
            if old is not None:
                replacement.tail = old.tail
                message.remove(old)
            message.append(replacement)

    body = ET.tostring(tree.getroot(), encoding="unicode")
    with open(target_path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n")
    for context, source, _ in missing:
        print(f"{target_path}: untranslated in {context}: {source[:70]}", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
