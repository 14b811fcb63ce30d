#!/usr/bin/env python3
"""Makes the reports' fonts, data/fonts/FacetrixSans.ttf and FacetrixSans-Bold.ttf, from the
DejaVu Sans fonts of the system (Debian's fonts-dejavu-core) with fontTools:

    python3 data/tools/report_fonts.py [DEJAVU_FOLDER] [OUT_FOLDER]

The outlines, advances, kerning and ligatures stay as DejaVu Sans has them. What changes:
- only the characters a report shows are kept (Latin, Greek, punctuation, currency, arrows,
  mathematical signs, shapes, check marks, the f-ligatures); a text with others falls back to
  the system's fonts, character by character;
- the TrueType hinting is left out (a PDF embeds the outlines at the font's own size, where
  hinting only costs time, in every PDF), but for a control program of one no-op instruction
  that keeps FreeType from hinting the font with its auto-hinter;
- a character map of format 10 is added, which FreeType reads by place (a PDF asks each font
  for every character of the plane);
- the family is renamed "Facetrix Sans", as the fonts' licence asks of a modified font.
The files are committed; the build embeds them in the window module and needs no fontTools.
"""
import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

CHARACTERS = ",".join([
    "U+0000-024F",  # Latin, Latin-1, Latin Extended-A and -B
    "U+0370-03FF",  # Greek
    "U+2000-206F",  # general punctuation: dashes, quotes, ellipsis, bullets
    "U+20A0-20CF",  # currency
    "U+2100-214F",  # letterlike symbols
    "U+2190-21FF",  # arrows
    "U+2200-22FF",  # mathematical operators
    "U+25A0-25FF",  # geometric shapes
    "U+2713-2718",  # check marks and crosses
    "U+FB00-FB06",  # the f-ligatures the shaper puts in
])

FAMILY = "Facetrix Sans"


def rename(font, style):
    full = FAMILY if style == "Regular" else f"{FAMILY} {style}"
    postscript = FAMILY.replace(" ", "") + ("" if style == "Regular" else f"-{style}")
    names = {1: FAMILY, 2: style, 3: f"{postscript};report subset", 4: full, 6: postscript, 16: FAMILY, 17: style}
    table = font["name"]
    for record in list(table.names):
        if record.nameID in (1, 2, 3, 4, 6, 16, 17):
            table.removeNames(nameID=record.nameID)
    for name_id, text in names.items():
        table.setName(text, name_id, 3, 1, 0x409)
        table.setName(text, name_id, 1, 0, 0)


def direct_character_map(font):
    """Adds a character map of format 10 (3, 10): one entry per character from 0 to the last
    one kept, so that FreeType finds a character's glyph by its place instead of a search
    among some hundred ranges. A PDF asks each of its fonts for all 65,536 characters of the
    plane, in every PDF. FreeType and Qt take this map before the others; the maps of format
    4 stay for readers of that format."""
    import struct

    from fontTools.ttLib.tables._c_m_a_p import cmap_format_unknown

    best = font["cmap"].getBestCmap()
    order = {name: gid for gid, name in enumerate(font.getGlyphOrder())}
    count = max(best) + 1
    glyphs = [order[best[code]] if code in best else 0 for code in range(count)]
    length = 20 + 2 * count
    data = struct.pack(">HHIIII", 10, 0, length, 0, 0, count) + struct.pack(f">{count}H", *glyphs)
    direct = cmap_format_unknown(10)
    direct.platformID, direct.platEncID, direct.language = 3, 10, 0
    direct.data = data
    direct.cmap = {}
    table = font["cmap"]
    table.tables = [t for t in table.tables if (t.platformID, t.platEncID) != (3, 10)] + [direct]
    table.tables.sort(key=lambda t: (t.platformID, t.platEncID))


def no_op_hinting(font):
    """Gives the unhinted font a control program of one no-op instruction. FreeType hints a
    TrueType font that has no instructions at all with its own auto-hinter, whose first use of
    a face walks the whole character map; with a program, however small, it runs the font's
    own (empty) hinting instead, which changes no point."""
    from fontTools.ttLib import newTable
    from fontTools.ttLib.tables import ttProgram

    prep = newTable("prep")
    prep.program = ttProgram.Program()
    prep.program.fromBytecode(bytes([0xB0, 0x00, 0x21]))  # PUSHB[0] 0, POP
    font["prep"] = prep
    font["maxp"].maxStackElements = max(font["maxp"].maxStackElements, 1)


def make(source, target, style):
    options = subset.Options()
    options.unicodes = subset.parse_unicodes(CHARACTERS)
    options.hinting = False
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_legacy = True
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.recommended_glyphs = True
    options.legacy_kern = True
    options.drop_tables = subset.Options._drop_tables_default + ["FFTM"]
    font = TTFont(source, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=options.unicodes)
    subsetter.subset(font)
    rename(font, style)
    no_op_hinting(font)
    direct_character_map(font)
    font.save(target)


def main():
    source = Path(sys.argv[1] if len(sys.argv) > 1 else "/usr/share/fonts/truetype/dejavu")
    out = Path(sys.argv[2] if len(sys.argv) > 2 else Path(__file__).resolve().parent.parent / "fonts")
    out.mkdir(parents=True, exist_ok=True)
    make(source / "DejaVuSans.ttf", out / "FacetrixSans.ttf", "Regular")
    make(source / "DejaVuSans-Bold.ttf", out / "FacetrixSans-Bold.ttf", "Bold")


if __name__ == "__main__":
    main()
