#!/usr/bin/env python3
"""The folder graph of the desktop program and its cycles.

A node is a folder directly below src/desktop/ (kit, kaart, hoofdvenster ...); an edge a -> b
is a line `#include "desktop/b/..."` (or `Q_MOC_INCLUDE("desktop/b/...")`, an include of the
code moc generates) in a file anywhere below src/desktop/a/. The strongly
connected components of that graph with more than one folder are its cycles: each folder of
such a component reaches every other one of it through includes.

    scripts/mapgraaf.py            the cycles, one component a line, largest first
    scripts/mapgraaf.py --randen   every edge with its number of includes

scripts/check-lagen reads the same graph (Graaf) to hold the layers.
"""

import os
import re
import sys
from collections import defaultdict

INCLUDE = re.compile(r'^\s*(?:#\s*include\s+|Q_MOC_INCLUDE\(\s*)"desktop/([A-Za-z0-9_]+)/([^"]+)"')


def Wortel():
    return os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def Mappen(wortel):
    basis = os.path.join(wortel, "src", "desktop")
    return sorted(n for n in os.listdir(basis) if os.path.isdir(os.path.join(basis, n)))


def Includes(wortel):
    """Every include of another folder: (folder, file relative to the root, line, target folder, target path)."""
    basis = os.path.join(wortel, "src", "desktop")
    uit = []
    for map_ in Mappen(wortel):
        for pad, _, bestanden in os.walk(os.path.join(basis, map_)):
            for naam in sorted(bestanden):
                if not naam.endswith((".h", ".cpp")):
                    continue
                bestand = os.path.join(pad, naam)
                with open(bestand, encoding="utf-8", errors="replace") as f:
                    for nummer, regel in enumerate(f, 1):
                        m = INCLUDE.match(regel)
                        if m and m.group(1) != map_:
                            uit.append((map_, os.path.relpath(bestand, wortel), nummer, m.group(1), m.group(2)))
    return uit


def Graaf(wortel):
    """The folders and the edges between them, each with its number of includes."""
    randen = defaultdict(lambda: defaultdict(int))
    for van, _, _, naar, _ in Includes(wortel):
        randen[van][naar] += 1
    return Mappen(wortel), randen


def Componenten(knopen, randen):
    """The strongly connected components (Tarjan, without recursion), each sorted."""
    index, laag, op_stapel = {}, {}, set()
    stapel, uit, teller = [], [], [0]
    for begin in knopen:
        if begin in index:
            continue
        werk = [(begin, iter(sorted(randen.get(begin, {}))))]
        index[begin] = laag[begin] = teller[0]
        teller[0] += 1
        stapel.append(begin)
        op_stapel.add(begin)
        while werk:
            knoop, buren = werk[-1]
            verder = False
            for buur in buren:
                if buur not in index:
                    index[buur] = laag[buur] = teller[0]
                    teller[0] += 1
                    stapel.append(buur)
                    op_stapel.add(buur)
                    werk.append((buur, iter(sorted(randen.get(buur, {})))))
                    verder = True
                    break
                if buur in op_stapel:
                    laag[knoop] = min(laag[knoop], index[buur])
            if verder:
                continue
            werk.pop()
            if werk:
                ouder = werk[-1][0]
                laag[ouder] = min(laag[ouder], laag[knoop])
            if laag[knoop] == index[knoop]:
                component = []
                while True:
                    w = stapel.pop()
                    op_stapel.discard(w)
                    component.append(w)
                    if w == knoop:
                        break
                uit.append(sorted(component))
    return uit


def Cycli(knopen, randen):
    return sorted((c for c in Componenten(knopen, randen) if len(c) > 1), key=lambda c: (-len(c), c))


def main(argumenten):
    wortel = Wortel()
    knopen, randen = Graaf(wortel)
    if "--randen" in argumenten:
        for van in knopen:
            for naar, aantal in sorted(randen.get(van, {}).items()):
                print(f"{van} -> {naar} {aantal}")
        return 0
    cycli = Cycli(knopen, randen)
    print(f"{len(knopen)} folders, {sum(len(r) for r in randen.values())} edges, {len(cycli)} cycles")
    for c in cycli:
        print(f"  {len(c)}: {' '.join(c)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
