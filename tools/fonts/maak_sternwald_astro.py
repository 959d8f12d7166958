#!/usr/bin/python3
"""Builds data/fonts/SternwaldAstro.ttf, the program's own glyph font (family
"VivorEdirezi"): the eleven private-use symbols U+E101..U+E10B that the chart wheel
draws for points without a Unicode symbol, and the two symbols U+1F504 and U+1F517 that
interface headings use and no other font of the program has.

Every glyph is drawn here as strokes and filled shapes in figure units: the glyph
centre is (0, 0), y points DOWN (as on screen), angles are degrees growing clockwise.
Strokes are turned into outlines by FontForge; each glyph is then scaled to fit and
centred on the wheel's text centre (0.35 em above the baseline).

Run with Debian's python3-fontforge:  /usr/bin/python3 tools/fonts/maak_sternwald_astro.py
The output is committed, so the build does not need FontForge.
"""

import math
import os
import sys

os.environ.setdefault("SOURCE_DATE_EPOCH", "1704067200")  # fixed time stamps: same bytes every run
import fontforge  # noqa: E402
import psMat  # noqa: E402

EM = 1000
ASCENT = 800
DESCENT = 200
CENTRUM_Y = 350        # the wheel puts a glyph's middle 0.35 em above the baseline
SCHAAL = 380           # font units per figure unit, at most
MAX_HOOGTE = 760
MAX_BREEDTE = 900
ADVANCE = 1000

HIER = os.path.dirname(os.path.abspath(__file__))
UIT = os.path.normpath(os.path.join(HIER, "..", "..", "data", "fonts", "SternwaldAstro.ttf"))


# ---- figures ------------------------------------------------------------------------

class Figuur:
    """Strokes (open or closed point lists with a width) and filled closed shapes."""

    def __init__(self):
        self.streken = []   # (points, closed, width, cap)
        self.vlakken = []   # closed point lists (non-zero fill)

    def lijn(self, a, b, w=0.10, cap="round"):
        self.streken.append(([a, b], False, w, cap))

    def polylijn(self, punten, w=0.10, gesloten=False, cap="round"):
        self.streken.append((list(punten), gesloten, w, cap))

    def cirkel(self, c, r, w=0.10):
        self.streken.append((boog_punten(c, r, r, 0, 360), True, w, "round"))

    def boog(self, c, r, start, sweep, w=0.10, ry=None):
        self.streken.append((boog_punten(c, r, r if ry is None else ry, start, sweep), False, w, "round"))

    def schijf(self, c, r):
        self.vlakken.append(boog_punten(c, r, r, 0, 360))

    def vlak(self, punten):
        self.vlakken.append(list(punten))


def boog_punten(c, rx, ry, start, sweep, stap=3.0):
    n = max(2, int(math.ceil(abs(sweep) / stap)) + 1)
    pts = []
    for i in range(n):
        a = math.radians(start + sweep * i / (n - 1))
        pts.append((c[0] + rx * math.cos(a), c[1] + ry * math.sin(a)))
    return pts


def roteer(p, om, graden):
    a = math.radians(graden)
    dx, dy = p[0] - om[0], p[1] - om[1]
    return (om[0] + dx * math.cos(a) - dy * math.sin(a), om[1] + dx * math.sin(a) + dy * math.cos(a))


# ---- the eleven symbols -------------------------------------------------------------

def priapus():
    f = Figuur()
    om = (0.0, -0.40)
    buiten = boog_punten(om, 0.52, 0.52, -90, -180)          # left half, top to bottom
    binnen = boog_punten(om, 0.24, 0.52, 90, 180)            # half ellipse, bottom back to top
    f.vlak([roteer(p, om, -45) for p in buiten + binnen])    # the crescent, turned 45° to the left
    k = 0.7071
    P = (0.52 * k, -0.40 + 0.52 * k)
    f.lijn(P, (P[0], P[1] + 0.48), w=0.09, cap="butt")
    f.vlak([(P[0], P[1] + 0.70), (P[0] - 0.26, P[1] + 0.48), (P[0] + 0.26, P[1] + 0.48)])
    return f


def pholus():
    f = Figuur()
    f.cirkel((0.0, 0.126), 0.42)
    f.lijn((0.0, -0.294), (0.0, -1.094))
    f.boog((0.40, -0.694), 0.40, -90, 180)
    return f


def nessus():
    f = Figuur()
    f.cirkel((0.0, 0.10), 0.40)
    f.polylijn([(-0.14, -0.30), (-0.14, -0.80), (0.14, -0.30), (0.14, -0.80)])
    return f


def lilith_basis(f):
    f.cirkel((0.0, 0.25), 0.30)
    f.boog((0.0, -0.28), 0.34, 180, 180)
    f.lijn((0.0, -0.05), (0.0, 0.06))


def zwarte_maan_gecorrigeerd():
    f = Figuur()
    lilith_basis(f)
    f.lijn((-0.18, -0.77), (0.18, -0.77))
    f.lijn((-0.18, -0.91), (0.18, -0.91))
    return f


def witte_maan():
    # An open crescent (outline only) over a cross: the white counterpart of the Black Moon.
    f = Figuur()
    c = (0.0, -0.38)
    buiten = boog_punten(c, 0.42, 0.42, 60, 240)
    binnen = boog_punten((0.20, -0.38), 0.30, 0.30, -75, -210)
    f.polylijn(buiten + binnen, w=0.09, gesloten=True)
    f.lijn((0.0, 0.06), (0.0, 0.72))
    f.lijn((-0.24, 0.42), (0.24, 0.42))
    return f


def vertex():
    f = Figuur()
    f.polylijn([(-0.62, -0.50), (-0.30, 0.50), (0.02, -0.50)], w=0.11)
    f.lijn((0.16, 0.02), (0.60, 0.50), w=0.09)
    f.lijn((0.60, 0.02), (0.16, 0.50), w=0.09)
    return f


def anti_vertex():
    f = Figuur()
    f.polylijn([(-1.02, 0.50), (-0.74, -0.50), (-0.46, 0.50)], w=0.11)
    f.lijn((-0.92, 0.15), (-0.56, 0.15), w=0.10)
    f.polylijn([(-0.36, -0.50), (-0.08, 0.50), (0.20, -0.50)], w=0.11)
    f.lijn((0.32, 0.06), (0.72, 0.50), w=0.09)
    f.lijn((0.72, 0.06), (0.32, 0.50), w=0.09)
    return f


def nacht_pars():
    f = Figuur()
    r = 0.85
    f.vlak([(0.0, 0.0), (0.0, -r)] + boog_punten((0.0, 0.0), r, r, -90, -90))
    f.vlak([(0.0, 0.0), (0.0, r)] + boog_punten((0.0, 0.0), r, r, 90, -90))
    f.cirkel((0.0, 0.0), r, w=0.12)
    f.lijn((-r, 0.0), (r, 0.0), w=0.12)
    f.lijn((0.0, -r), (0.0, r), w=0.12)
    return f


def haumea():
    # An upright ellipse (the elongated body) crossed by its equator, on a short stem.
    f = Figuur()
    f.streken.append((boog_punten((0.0, -0.12), 0.30, 0.52, 0, 360), True, 0.10, "round"))
    f.lijn((-0.58, -0.12), (0.58, -0.12))
    f.lijn((0.0, 0.40), (0.0, 0.78))
    f.lijn((-0.22, 0.62), (0.22, 0.62))
    return f


def makemake():
    # An M of two peaks standing on a bar, with a stem below.
    f = Figuur()
    f.polylijn([(-0.52, 0.30), (-0.52, -0.55), (0.0, 0.02), (0.52, -0.55), (0.52, 0.30)], w=0.10)
    f.lijn((-0.62, 0.30), (0.62, 0.30))
    f.lijn((0.0, 0.30), (0.0, 0.72))
    return f


def lilith_asteroide():
    # A filled crescent cup over a cross (the asteroid, not the Black Moon).
    f = Figuur()
    buiten = boog_punten((0.0, -0.50), 0.40, 0.40, 0, 180)
    binnen = boog_punten((0.0, -0.62), 0.34, 0.28, 180, -180)
    f.vlak(buiten + binnen)
    f.lijn((0.0, -0.10), (0.0, 0.70))
    f.lijn((-0.26, 0.36), (0.26, 0.36))
    return f


# ---- two symbols of the interface ---------------------------------------------------
# Headings of the tradition histories begin with them, and no other font the program
# carries has them.

def kringpijlen():
    # Two arcs of one circle turning anticlockwise, each ending in an arrowhead.
    f = Figuur()
    r = 0.55
    for start in (200.0, 20.0):
        sweep = -140.0
        f.boog((0.0, 0.0), r, start, sweep, w=0.11)
        a = math.radians(start + sweep)
        punt = (r * math.cos(a), r * math.sin(a))
        raak = (math.sin(a), -math.cos(a))      # onwards along the circle
        straal = (math.cos(a), math.sin(a))
        f.vlak([(punt[0] + raak[0] * 0.26, punt[1] + raak[1] * 0.26),
                (punt[0] + straal[0] * 0.19, punt[1] + straal[1] * 0.19),
                (punt[0] - straal[0] * 0.19, punt[1] - straal[1] * 0.19)])
    return f


def schakels():
    # Two links of a chain, overlapping, at 45 degrees.
    f = Figuur()
    for cx in (-0.27, 0.27):
        h, r = 0.17, 0.19
        rand = boog_punten((cx + h, 0.0), r, r, -90, 180) + boog_punten((cx - h, 0.0), r, r, 90, 180)
        f.polylijn([roteer(p, (0.0, 0.0), -45) for p in rand], w=0.10, gesloten=True)
    return f


SYMBOLEN = [
    (0xE101, "priapus", priapus),
    (0xE102, "pholus", pholus),
    (0xE103, "nessus", nessus),
    (0xE104, "blackmoon.corrected", zwarte_maan_gecorrigeerd),
    (0xE105, "whitemoon", witte_maan),
    (0xE106, "vertex", vertex),
    (0xE107, "antivertex", anti_vertex),
    (0xE108, "lotfortune.night", nacht_pars),
    (0xE109, "haumea", haumea),
    (0xE10A, "makemake", makemake),
    (0xE10B, "lilith.asteroid", lilith_asteroide),
    (0x1F504, "u1F504", kringpijlen),
    (0x1F517, "u1F517", schakels),
]
INTERFACE = {0x1F504, 0x1F517}


# ---- glyph building -----------------------------------------------------------------

def naar_font(p, s):
    return (p[0] * s, -p[1] * s)


def contour(punten, s, gesloten):
    c = fontforge.contour()
    x, y = naar_font(punten[0], s)
    c.moveTo(x, y)
    for p in punten[1:]:
        x, y = naar_font(p, s)
        c.lineTo(x, y)
    c.closed = gesloten
    return c


def omvang(fig):
    xs, ys = [], []
    for punten, _, w, _ in fig.streken:
        for p in punten:
            xs += [p[0] - w / 2, p[0] + w / 2]
            ys += [p[1] - w / 2, p[1] + w / 2]
    for punten in fig.vlakken:
        for p in punten:
            xs.append(p[0])
            ys.append(p[1])
    return min(xs), max(xs), min(ys), max(ys)


def bouw(font, code, naam, maker):
    fig = maker()
    x0, x1, y0, y1 = omvang(fig)
    # The interface symbols stand in text at its own size, as large as the box allows.
    s = min(MAX_HOOGTE / (y1 - y0), MAX_BREEDTE / (x1 - x0))
    if code not in INTERFACE:
        s = min(s, SCHAAL)
    g = font.createChar(code, naam)
    g.clear()
    for punten, gesloten, w, cap in fig.streken:
        laag = fontforge.layer()
        laag += contour(punten, s, gesloten)
        laag.stroke("circular", w * s, cap, "round")
        g.foreground += laag
    for punten in fig.vlakken:
        laag = fontforge.layer()
        c = contour(punten, s, True)
        if not c.isClockwise():
            c.reverseDirection()
        laag += c
        g.foreground += laag
    g.removeOverlap()
    g.correctDirection()
    bx0, by0, bx1, by1 = g.boundingBox()
    g.transform(psMat.translate(ADVANCE / 2 - (bx0 + bx1) / 2, CENTRUM_Y - (by0 + by1) / 2))
    g.width = ADVANCE
    g.round()
    g.simplify()


def main():
    font = fontforge.font()
    font.encoding = "UnicodeFull"
    font.em = EM
    font.ascent = ASCENT
    font.descent = DESCENT
    font.familyname = "VivorEdirezi"
    font.fontname = "VivorEdirezi-Regular"
    font.fullname = "VivorEdirezi Regular"
    font.weight = "Regular"
    font.version = "1.000"
    font.copyright = "Vededuvezi project; drawn by tools/fonts/maak_sternwald_astro.py"
    font.appendSFNTName("English (US)", "SubFamily", "Regular")
    font.appendSFNTName("English (US)", "UniqueID", "VivorEdirezi-Regular-1.000")

    notdef = font.createChar(-1, ".notdef")
    notdef.width = ADVANCE
    spatie = font.createChar(0x20, "space")
    spatie.width = ADVANCE // 2
    for code, naam, maker in SYMBOLEN:
        bouw(font, code, naam, maker)

    os.makedirs(os.path.dirname(UIT), exist_ok=True)
    font.generate(UIT, flags=("opentype", "omit-instructions"))
    print("geschreven:", UIT, file=sys.stderr)


if __name__ == "__main__":
    main()
