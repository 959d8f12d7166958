# Writes the seed fonts of the font-reader fuzz harnesses (fuzz/korpus/sfnt, cmap and cff):
# two tiny fonts drawn here with fontTools' FontBuilder, one with TrueType outlines (a simple
# and a composite glyph, short loca) and one with CFF outlines (local and global subroutines,
# hint masks), their cmap and CFF tables on their own, a format-6 cmap, and the program's own
# glyph font (data/fonts/SternwaldAstro.ttf) with its cmap. Small on purpose: the fuzzers
# mutate them byte by byte.
#   python3 tools/fonts/maak_fuzz_korpus.py   (from the repository root)
import os
import struct

from fontTools.cffLib import SubrsIndex
from fontTools.fontBuilder import FontBuilder
from fontTools.misc.psCharStrings import T2CharString
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "fuzz", "korpus")
NAMES = {"familyName": "Korpus", "styleName": "Regular"}
CMAP = {0x41: "A", 0x42: "B", 0xE9: "eacute", 0x2609: "sun"}
ORDER = [".notdef", "A", "B", "eacute", "sun"]


def square(pen, x0, y0, x1, y1):
    pen.moveTo((x0, y0))
    pen.lineTo((x1, y0))
    pen.lineTo((x1, y1))
    pen.lineTo((x0, y1))
    pen.closePath()


def truetype():
    fb = FontBuilder(1000, isTTF=True)
    fb.setupGlyphOrder(ORDER)
    fb.setupCharacterMap(CMAP)
    glyphs = {}
    for name, box in {".notdef": (50, 0, 450, 700), "A": (0, 0, 600, 700), "B": (100, 0, 500, 700),
                      "sun": (0, 0, 800, 800)}.items():
        pen = TTGlyphPen(None)
        square(pen, *box)
        glyphs[name] = pen.glyph()
    pen = TTGlyphPen(glyphs)
    pen.addComponent("A", (1, 0, 0, 1, 0, 0))
    pen.addComponent("B", (1, 0, 0.5, 1, 20, 300))
    glyphs["eacute"] = pen.glyph()
    fb.setupGlyf(glyphs)
    fb.setupHorizontalMetrics({n: (600, 0) for n in ORDER})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable(NAMES)
    fb.setupOS2(sTypoAscender=800, sTypoDescender=-200, sCapHeight=700)
    fb.setupPost()
    fb.font["head"].indexToLocFormat = 0
    return fb.font


def cff():
    fb = FontBuilder(1000, isTTF=False)
    fb.setupGlyphOrder(ORDER)
    fb.setupCharacterMap(CMAP)
    charstrings = {}
    for name, box in {".notdef": (50, 0, 450, 700), "A": (0, 0, 600, 700), "B": (100, 0, 500, 700),
                      "eacute": (0, 0, 500, 900), "sun": (0, 0, 800, 800)}.items():
        pen = T2CharStringPen(600, None)
        square(pen, *box)
        charstrings[name] = pen.getCharString()
    fb.setupCFF("Korpus-Regular", {"FullName": "Korpus Regular"}, charstrings, {})
    fb.setupHorizontalMetrics({n: (600, 0) for n in ORDER})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable(NAMES)
    fb.setupOS2(sTypoAscender=800, sTypoDescender=-200, sCapHeight=700)
    fb.setupPost()
    # Subroutines, a hint and a hint mask: the closure and the mask walk have work to do.
    top = fb.font["CFF "].cff.topDictIndex[0]
    private = top.Private
    gsubrs = fb.font["CFF "].cff.GlobalSubrs
    gsubrs.append(T2CharString(program=[0, 100, "rlineto", "return"]))
    private.Subrs = SubrsIndex()
    private.Subrs.append(T2CharString(program=[100, 0, "rlineto", -107, "callgsubr", "return"]))
    top.CharStrings["A"].program = [600, 0, 20, "hstem", "hintmask", bytes([0x80]), 10, 10, "rmoveto", -107,
                                    "callsubr", "endchar"]
    return fb.font


def write(folder, name, data):
    os.makedirs(os.path.join(ROOT, folder), exist_ok=True)
    with open(os.path.join(ROOT, folder, name), "wb") as out:
        out.write(data)


def save(font, path):
    font.save(path)
    return open(path, "rb").read()


tt = save(truetype(), "/tmp/korpus.ttf")
ot = save(cff(), "/tmp/korpus.otf")
for folder in ("sfnt", "cmap"):
    write(folder, "korpus.ttf", tt)
    write(folder, "korpus.otf", ot)
write("cff", "korpus.otf", ot)
for font, name in ((TTFont("/tmp/korpus.ttf"), "korpus-ttf"), (TTFont("/tmp/korpus.otf"), "korpus-otf")):
    write("cmap", name + ".cmap", font.reader["cmap"])
write("cff", "korpus.cff", TTFont("/tmp/korpus.otf").reader["CFF "])
# A cmap of one Macintosh record with a format-6 subtable ('A' to 'E'), and the program's own
# glyph font, whose cmap holds a format-0 subtable besides format 4.
format6 = struct.pack(">HHHHH", 6, 10 + 2 * 5, 0, 0x41, 5) + struct.pack(">5H", 1, 2, 3, 4, 0)
write("cmap", "format6.cmap", struct.pack(">HHHHI", 0, 1, 1, 0, 12) + format6)
sternwald = open(os.path.join(ROOT, "..", "..", "data", "fonts", "SternwaldAstro.ttf"), "rb").read()
write("sfnt", "SternwaldAstro.ttf", sternwald)
write("cmap", "sternwald.cmap", TTFont(os.path.join(ROOT, "..", "..", "data", "fonts", "SternwaldAstro.ttf")).reader["cmap"])
