# Prints, as JSON, the fields of a font that the PDF writer reads, as fontTools reads them:
# an independent reading to compare the writer's sfnt and cmap readers with.
#   python3 font_facts.py FONT
import json
import sys

from fontTools.ttLib import TTFont

font = TTFont(sys.argv[1], lazy=False)
head, hhea, maxp, os2, post = font["head"], font["hhea"], font["maxp"], font["OS/2"], font["post"]
names = {}
for record in font["name"].names:
    if (record.platformID, record.platEncID, record.langID) == (3, 1, 0x409) and record.nameID in (1, 4, 6):
        names[str(record.nameID)] = record.toUnicode()
order = font.getGlyphOrder()
cmap = font["cmap"].getcmap(3, 1)
facts = {
    "unitsPerEm": head.unitsPerEm,
    "indexToLocFormat": head.indexToLocFormat,
    "ascender": hhea.ascent,
    "descender": hhea.descent,
    "lineGap": hhea.lineGap,
    "numberOfHMetrics": hhea.numberOfHMetrics,
    "numGlyphs": maxp.numGlyphs,
    "os2Version": os2.version,
    "fsType": os2.fsType,
    "typoAscender": os2.sTypoAscender,
    "typoDescender": os2.sTypoDescender,
    "typoLineGap": os2.sTypoLineGap,
    "capHeight": getattr(os2, "sCapHeight", None),
    "xHeight": getattr(os2, "sxHeight", None),
    "italicAngle": post.italicAngle,
    "isFixedPitch": post.isFixedPitch,
    "names": names,
    "advances": [font["hmtx"][name][0] for name in order],
    "cmap": sorted([code, font.getGlyphID(name)] for code, name in cmap.cmap.items() if font.getGlyphID(name) != 0),
}
json.dump(facts, sys.stdout)
