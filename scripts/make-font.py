#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Regenerates pelomar's embedded font, resources/fonts/fonts/Caroni-Regular.ttf.

Caroni is Andika Regular (SIL International, SIL Open Font License 1.1) with two changes:

* the family is renamed "Caroni". "Andika" is a Reserved Font Name under the OFL, so a
  modified version may not carry it; the new name also keeps an installed Andika from
  shadowing the embedded font;
* U+0095, the program's multiplication sign, is mapped to a new glyph "uni0095": a small
  filled round dot, centred in its advance width and at half the height of a digit.

Everything else (outlines, metrics, hinting, OpenType layout) is left as it is.

Usage, from anywhere (the build never runs this; the generated TTF is committed):

    sudo apt-get install fonts-sil-andika python3-fonttools
    /usr/bin/python3 scripts/make-font.py [--source PATH/TO/Andika-Regular.ttf]

It also rewrites resources/fonts/OFL.txt from the Debian package's copyright file. The
output depends only on the input font (no time stamps are updated), so running it again
on the same Andika release gives the same bytes.
"""

import argparse
import math
import os
import re
import sys

from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables import ttProgram

SOURCE_FONT = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf"
SOURCE_COPYRIGHT = "/usr/share/doc/fonts-sil-andika/copyright"
REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUTPUT_FONT = os.path.join(REPO, "resources", "fonts", "fonts", "Caroni-Regular.ttf")
OUTPUT_LICENCE = os.path.join(REPO, "resources", "fonts", "OFL.txt")

FAMILY = "Caroni"
STYLE = "Regular"
POSTSCRIPT_NAME = "Caroni-Regular"

CODEPOINT = 0x0095
DOT_GLYPH = "uni0095"
# In font units of Andika (2048 per em): a little smaller than Andika Bold's period (350)
# and larger than the regular one (270), so the sign reads clearly at text sizes.
DOT_DIAMETER = 340
# Andika's operators (plus, minus, multiply) are as wide as its digits (1200); a dot that
# wide would stand apart from its factors, one as narrow as a period would crowd them.
DOT_ADVANCE = 900


def digit_middle(font):
    """Half the height of a digit: the vertical centre of the outline of "zero"."""
    glyph = font["glyf"]["zero"]
    glyph.recalcBounds(font["glyf"])
    return (glyph.yMin + glyph.yMax) / 2.0


def dot_glyph(font, cx, cy, radius):
    """A filled circle as one TrueType (quadratic) contour.

    On-curve points sit at the four extremes; each quarter is two quadratic arcs of 45
    degrees whose joint is implied between their off-curve points. The contour runs
    clockwise, as TrueType wants for filled outlines.
    """
    off = radius / math.cos(math.radians(22.5))

    def at(angle, r):
        a = math.radians(angle)
        return (round(cx + r * math.cos(a)), round(cy + r * math.sin(a)))

    pen = TTGlyphPen(None)
    pen.moveTo(at(90, radius))
    for quarter_start in (90, 0, -90, -180):
        pen.qCurveTo(
            at(quarter_start - 22.5, off),
            at(quarter_start - 67.5, off),
            at(quarter_start - 90, radius),
        )
    pen.closePath()
    glyph = pen.glyph()
    glyph.program = ttProgram.Program()
    glyph.program.fromBytecode(b"")
    glyph.recalcBounds(font["glyf"])
    return glyph


def add_dot(font):
    glyf = font["glyf"]
    if DOT_GLYPH in glyf:
        sys.exit("make-font: the source font already has a glyph named " + DOT_GLYPH)
    middle = digit_middle(font)
    glyph = dot_glyph(font, DOT_ADVANCE / 2.0, middle, DOT_DIAMETER / 2.0)

    order = font.getGlyphOrder()
    font.setGlyphOrder(order + [DOT_GLYPH])
    glyf.glyphOrder = font.getGlyphOrder()
    glyf[DOT_GLYPH] = glyph
    font["hmtx"][DOT_GLYPH] = (DOT_ADVANCE, glyph.xMin)
    gdef = font["GDEF"].table if "GDEF" in font else None
    if gdef is not None and gdef.GlyphClassDef is not None:
        gdef.GlyphClassDef.classDefs[DOT_GLYPH] = 1  # base glyph

    # Every Unicode subtable: FreeType and Qt prefer the full-range format 12 (3,10),
    # fontconfig and other readers may use the BMP format 4 ones.
    # (Subtables stored at one offset share one mapping object, so check them all first.)
    unicode_tables = [t for t in font["cmap"].tables if t.isUnicode()]
    if not unicode_tables:
        sys.exit("make-font: the source font has no Unicode cmap subtable")
    if any(CODEPOINT in t.cmap for t in unicode_tables):
        sys.exit("make-font: U+%04X is already mapped in the source font" % CODEPOINT)
    for table in unicode_tables:
        table.cmap[CODEPOINT] = DOT_GLYPH
    return middle, glyph


def rename(font):
    name = font["name"]
    original_version = name.getDebugName(5) or "unknown version"
    original_family = name.getDebugName(1)
    records = {
        1: FAMILY,
        2: STYLE,
        3: "%s: %s %s: derived from %s %s" % (POSTSCRIPT_NAME, FAMILY, STYLE,
                                             original_family, original_version),
        4: "%s %s" % (FAMILY, STYLE),
        5: "%s; %s %s modified for pelomar" % (original_version, original_family, STYLE),
        6: POSTSCRIPT_NAME,
        8: "Modified for pelomar from %s by SIL International" % original_family,
        10: ("%s is a modified version of %s %s by SIL International: renamed, and U+0095 "
             "drawn as a centred multiplication dot." % (FAMILY, original_family,
                                                        original_version)),
    }
    # The copyright (0), trademark notice (7), designers (9), designer URL (12), licence
    # (13) and licence URL (14) stay as the authors wrote them, as the OFL asks. The
    # vendor URL (11) would point at a vendor this version does not come from.
    name.removeNames(nameID=11)
    # Typographic and WWS names, if a source release has them, would bring the old
    # family name back.
    for name_id in (16, 17, 18, 21, 22):
        name.removeNames(nameID=name_id)
    for record in list(name.names):
        if record.nameID in records:
            name.setName(records[record.nameID], record.nameID, record.platformID,
                         record.platEncID, record.langID)
    for name_id, text in records.items():
        if name.getName(name_id, 3, 1, 0x409) is None:
            name.setName(text, name_id, 3, 1, 0x409)
    font["OS/2"].achVendID = "NONE"
    leftover = [r for r in name.names
                if r.nameID not in (0, 3, 5, 7, 8, 10, 13) and original_family in r.toUnicode()]
    if leftover:
        sys.exit("make-font: the old family name is still in name records %s"
                 % sorted({r.nameID for r in leftover}))


def licence_text(copyright_path):
    """The OFL with its copyright notice, as the Debian copyright file quotes it."""
    with open(copyright_path, encoding="utf-8") as stream:
        text = stream.read()
    match = re.search(r"^License: OFL-1\.1-RFN\n((?: .*\n?)+)", text, re.MULTILINE)
    if not match:
        sys.exit("make-font: no OFL-1.1-RFN licence paragraph in " + copyright_path)
    lines = []
    for line in match.group(1).splitlines():
        line = line[1:]
        lines.append("" if line == "." else line)
    return "\n".join(lines).rstrip() + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", default=SOURCE_FONT, help="Andika-Regular.ttf to start from")
    parser.add_argument("--copyright", default=SOURCE_COPYRIGHT,
                        help="Debian copyright file that quotes the licence")
    parser.add_argument("--output", default=OUTPUT_FONT)
    parser.add_argument("--licence-output", default=OUTPUT_LICENCE)
    args = parser.parse_args()

    font = TTFont(args.source, recalcTimestamp=False)
    font.ensureDecompiled()
    middle, glyph = add_dot(font)
    rename(font)
    font.save(args.output)

    with open(args.licence_output, "w", encoding="utf-8") as stream:
        stream.write(licence_text(args.copyright))

    print("make-font: wrote %s (dot %s..%s x %s..%s in advance %d, digit middle %.1f)"
          % (args.output, glyph.xMin, glyph.xMax, glyph.yMin, glyph.yMax, DOT_ADVANCE, middle))
    print("make-font: wrote %s" % args.licence_output)


if __name__ == "__main__":
    main()
