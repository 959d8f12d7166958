#!/usr/bin/python3
"""Prints the advance-width tables of the standard fonts, laid out by WinAnsiEncoding.

The widths come from the AFM files of Debian's fonts-urw-base35, whose faces are metric
clones of the standard Helvetica and Times faces; the code-to-glyph layout is Windows code
page 1252 (Python's cp1252 codec) with the Adobe Glyph List names from fontTools. Codes 127
and the five that WinAnsiEncoding leaves unassigned measure 0; 160 measures as the space and
173 as the hyphen. The output is pasted into src/pdf/fonts/Standard14Metrics.cpp.
"""
from fontTools import agl

AFM = "/usr/share/fonts/type1/urw-base35/{}.afm"
FACES = [("Helvetica", "NimbusSans-Regular"), ("HelveticaBold", "NimbusSans-Bold"),
         ("TimesRoman", "NimbusRoman-Regular"), ("TimesBold", "NimbusRoman-Bold"),
         ("TimesItalic", "NimbusRoman-Italic"), ("TimesBoldItalic", "NimbusRoman-BoldItalic")]


def widths(path):
    out = {}
    for line in open(path, encoding="latin-1"):
        if not line.startswith("C "):
            continue
        fields = dict(f.strip().split(" ", 1) for f in line.split(";") if f.strip())
        out[fields["N"]] = int(float(fields["WX"]))
    return out


NAMES = {}
for glyph, uvs in agl.LEGACY_AGL2UV.items():
    for uv in uvs:
        NAMES.setdefault(uv, []).append(glyph)

for label, face in FACES:
    table = widths(AFM.format(face))
    row = []
    for code in range(32, 256):
        if code == 127 or code in (0x81, 0x8D, 0x8F, 0x90, 0x9D):
            row.append(0)
            continue
        if code == 0xA0:
            name = "space"
        elif code == 0xAD:
            name = "hyphen"
        else:
            uv = ord(bytes([code]).decode("cp1252"))
            name = next(n for n in NAMES[uv] if n in table)
        row.append(table[name])
    print(f"// {label}")
    for i in range(0, 224, 16):
        print("    " + ", ".join(str(w) for w in row[i:i + 16]) + ",")
