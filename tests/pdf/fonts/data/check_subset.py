# Checks a subset font file taken out of a written PDF against the font it came from, with
# fontTools:
#   python3 check_subset.py ORIGINAL SUBSET TEXT
# The glyphs that must be kept are glyph 0 and the glyphs of TEXT's characters in the
# original's Windows Unicode cmap (for glyf fonts with the components of composite glyphs,
# followed here through fontTools). The subset must load with its table checksums verified,
# have the file checksum 0xB1B0AFBA, keep the glyph count and the numbering, hold the kept
# glyphs' outlines unchanged and no outline for any other glyph. Prints one line per fault
# and "OK" when there is none; exits 1 on a fault.
import struct
import sys

from fontTools.pens.recordingPen import RecordingPen
from fontTools.ttLib import TTFont

original_path, subset_path, text = sys.argv[1], sys.argv[2], sys.argv[3]
faults = []
original = TTFont(original_path)
data = open(subset_path, "rb").read()
try:
    subset = TTFont(subset_path, checkChecksums=2)
    subset.ensureDecompiled()
except Exception as error:  # noqa: BLE001 - every failure to load is the finding
    print("does not load:", error)
    sys.exit(1)

padded = data + b"\0" * (-len(data) % 4)
total = sum(struct.unpack(">%dI" % (len(padded) // 4), padded)) & 0xFFFFFFFF
if total != 0xB1B0AFBA:
    faults.append("file checksum %08X" % total)
if subset["maxp"].numGlyphs != original["maxp"].numGlyphs:
    faults.append("glyph count %d, expected %d" % (subset["maxp"].numGlyphs, original["maxp"].numGlyphs))
if sorted(subset.keys()) != sorted(original.keys()):
    faults.append("tables %s, expected %s" % (sorted(subset.keys()), sorted(original.keys())))
for tag in original.keys():
    if tag in ("glyf", "loca", "CFF ", "head", "GlyphOrder"):
        continue
    if original.reader[tag] != subset.reader[tag]:
        faults.append("table %s changed" % tag)

cmap = original["cmap"].getcmap(3, 1).cmap
order = original.getGlyphOrder()
kept = {0} | {original.getGlyphID(cmap[ord(c)]) for c in text if ord(c) in cmap}
if "glyf" in original:
    glyf = original["glyf"]
    work = list(kept)
    while work:
        glyph = glyf[order[work.pop()]]
        if glyph.isComposite():
            for component in glyph.getComponentNames(glyf):
                gid = original.getGlyphID(component)
                if gid not in kept:
                    kept.add(gid)
                    work.append(gid)


def outline(font, name):
    pen = RecordingPen()
    font.getGlyphSet()[name].draw(pen)
    return pen.value


for gid, name in enumerate(order):
    drawn = outline(subset, subset.getGlyphOrder()[gid])
    if gid in kept:
        if drawn != outline(original, name):
            faults.append("glyph %d (%s) differs from the original" % (gid, name))
    elif drawn:
        faults.append("glyph %d (%s) is not kept but has an outline" % (gid, name))
if "CFF " in original:
    name = subset["CFF "].cff.fontNames[0]
    if "+" not in name or name.split("+", 1)[1] != original["CFF "].cff.fontNames[0]:
        faults.append("CFF font name %s" % name)
print("\n".join(faults) if faults else "OK")
sys.exit(1 if faults else 0)
