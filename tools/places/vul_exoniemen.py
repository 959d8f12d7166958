#!/usr/bin/env python3
"""Fills the GeoNames ids of the exonym table and completes its blocking rows, from the
GeoNames gazetteer that the places builder reads (cities1000.txt).

    tools/places/vul_exoniemen.py <cities1000.txt> <data/exonyms/exoniemen.tsv>

The table is rewritten in place (through a .tmp file beside it); rows keep their order,
new blocking rows are appended in the order of the rule below.

GeoNames id of a row: the id it has when that place still has one of the row's names, lies
in its country and within its radius; otherwise, among the gazetteer's places of the row's country whose name, ASCII
name or one of whose alternative names folds to the row's own name (column naam), the one
nearest to the row's position, when it lies within the row's radius (3 + 0.02 * sqrt(pop)
km); failing that, the same with any of the row's names (naam, nl, en, de, fr, variants),
within at most 10 km, so that a region never takes the id of a town named after it. A row
that matches nothing keeps 0: the countries and regions, which the gazetteer does not list.
When the gazetteer's own name of the place (the name the places database shows and asks a
label for) is none of the row's names, it is added as a variant.

Blocking rows: a blocking row names a place that shares its name with a better-known
place. Here that is every gazetteer place P, not itself in the table, whose own name folds
to the name or to one of the four language names of a listed place L (not a blocking row,
with a GeoNames id), with fewer inhabitants than L's place, and either in L's country (a
lookup by name and country alone would otherwise give P the exonym of L) or with at least
10000 inhabitants (a namesake known in its own right); places of unknown population
(0 in the gazetteer) are left out. Its row has P's id, country,
position (two decimals), population and name, and no other names.

Folding is that of the table's index: canonical decomposition, non-spacing marks dropped,
lower case, letters and decimal digits only.
"""

import math
import os
import sys
import unicodedata

DREMPEL_INWONERS = 10000
MAX_KM_ANDERE_NAAM = 10.0


def vouw(tekst):
    tekst = unicodedata.normalize("NFD", tekst)
    tekst = "".join(c for c in tekst if unicodedata.category(c) != "Mn").lower()
    return "".join(c for c in tekst if unicodedata.category(c)[0] == "L" or unicodedata.category(c) == "Nd")


def afstand_km(lat1, lon1, lat2, lon2):
    r = math.pi / 180.0
    a = math.sin((lat2 - lat1) * r / 2) ** 2 + math.cos(lat1 * r) * math.cos(lat2 * r) * math.sin(
        (lon2 - lon1) * r / 2) ** 2
    return 12742.0 * math.asin(math.sqrt(a))


def straal_km(inwoners):
    return 3.0 + 0.02 * math.sqrt(inwoners)


def lees_gazetteer(pad):
    plaatsen = []
    with open(pad, encoding="utf-8") as f:
        for regel in f:
            v = regel.rstrip("\n").split("\t")
            if len(v) < 19:
                continue
            try:
                p = {
                    "id": int(v[0]), "naam": v[1], "ascii": v[2], "alt": v[3], "lat": float(v[4]),
                    "lon": float(v[5]), "land": v[8], "pop": int(v[14] or 0),
                }
            except ValueError:
                continue
            plaatsen.append(p)
    alle_namen = {}  # fold of name, ASCII name or alternative name -> places
    eigen_naam = {}  # fold of the name alone -> places
    for p in plaatsen:
        sleutels = {vouw(p["naam"]), vouw(p["ascii"])} | {vouw(a) for a in p["alt"].split(",") if a}
        for s in sleutels:
            if s:
                alle_namen.setdefault(s, []).append(p)
        s = vouw(p["naam"])
        if s:
            eigen_naam.setdefault(s, []).append(p)
    return plaatsen, alle_namen, eigen_naam


def is_blokkeer(v):
    return not (v[6] or v[7] or v[8] or v[9])


def namen(v, met_varianten):
    n = [v[5], v[6], v[7], v[8], v[9]]
    if met_varianten and v[10]:
        n += v[10].split("|")
    return [x for x in n if x]


def zoek_id(v, alle_namen, per_id):
    lat, lon, pop = float(v[2]), float(v[3]), int(v[4])
    # An id the row already has stays while it still names the place: so a second run
    # changes nothing, also where the gazetteer lists a place twice.
    eigen = per_id.get(int(v[0])) if v[0].isdigit() else None
    if eigen and eigen["land"] == v[1] and afstand_km(lat, lon, eigen["lat"], eigen["lon"]) <= straal_km(pop):
        sleutels = {vouw(eigen["naam"]), vouw(eigen["ascii"])} | {vouw(a) for a in eigen["alt"].split(",") if a}
        if sleutels & {vouw(n) for n in namen(v, True)}:
            return eigen
    for sleutels, grens in (({vouw(v[5])}, straal_km(pop)),
                            ({vouw(n) for n in namen(v, True)}, min(straal_km(pop), MAX_KM_ANDERE_NAAM))):
        kandidaten = {}
        for s in sleutels:
            for p in alle_namen.get(s, []):
                if p["land"] == v[1]:
                    kandidaten[p["id"]] = p
        if not kandidaten:
            continue
        beste = min(kandidaten.values(), key=lambda p: (afstand_km(lat, lon, p["lat"], p["lon"]), p["id"]))
        if afstand_km(lat, lon, beste["lat"], beste["lon"]) <= grens:
            return beste
    return None


def main():
    if len(sys.argv) != 3:
        sys.exit("gebruik: vul_exoniemen.py <cities1000.txt> <exoniemen.tsv>")
    gazetteer, tabel = sys.argv[1], sys.argv[2]
    plaatsen, alle_namen, eigen_naam = lees_gazetteer(gazetteer)
    per_id = {p["id"]: p for p in plaatsen}

    with open(tabel, encoding="utf-8") as f:
        regels = f.read().split("\n")
    if regels and regels[-1] == "":
        regels.pop()
    kop = [r for r in regels if r.startswith("#")]
    rijen = [r.split("\t") for r in regels if r and not r.startswith("#")]

    aangevuld = 0
    for v in rijen:
        p = zoek_id(v, alle_namen, per_id)
        v[0] = str(p["id"]) if p else "0"
        # The places search asks for a label by the gazetteer's own name of the place: that
        # name must be one of the row's names, else the row is never found for it.
        if p and vouw(p["naam"]) not in {vouw(n) for n in namen(v, True)}:
            v[10] = v[10] + "|" + p["naam"] if v[10] else p["naam"]
            aangevuld += 1
    ids = [v[0] for v in rijen if v[0] != "0"]
    dubbel = {i for i in ids if ids.count(i) > 1}
    if dubbel:
        sys.exit("exoniemen: meer dan een rij voor geonameid " + ", ".join(sorted(dubbel)))

    bekend = {int(v[0]) for v in rijen if v[0] != "0"}
    nieuw = {}
    for v in rijen:
        if is_blokkeer(v) or v[0] == "0":
            continue
        eigen = per_id[int(v[0])]
        for s in {vouw(n) for n in namen(v, False)}:
            for p in eigen_naam.get(s, []):
                if p["id"] in bekend or p["pop"] <= 0 or p["pop"] >= eigen["pop"]:
                    continue
                if p["land"] != v[1] and p["pop"] < DREMPEL_INWONERS:
                    continue
                nieuw.setdefault(p["id"], p)
    for p in sorted(nieuw.values(), key=lambda p: (-p["pop"], p["id"])):
        rijen.append([str(p["id"]), p["land"], "%.2f" % p["lat"], "%.2f" % p["lon"], str(p["pop"]), p["naam"], "",
                      "", "", "", ""])

    tmp = tabel + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="\n") as f:
        for r in kop:
            f.write(r + "\n")
        for v in rijen:
            f.write("\t".join(v) + "\n")
    os.replace(tmp, tabel)
    print("exoniemen: %d rijen, %d met geonameid, %d blokkeerrijen (%d nieuw), %d namen van de gazetteer als variant" %
          (len(rijen), sum(1 for v in rijen if v[0] != "0"), sum(1 for v in rijen if is_blokkeer(v)), len(nieuw),
           aangevuld))


if __name__ == "__main__":
    main()
