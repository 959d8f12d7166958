/*
 * Looks up glyphs and angles in one constant table and decides whether an aspect is applying. The
 * two mirror-point contacts have no row, so each method that can meet them handles them apart. A
 * type without a row gives an empty glyph but makes the angle and the label throw.
 */
#include "core/calculation/AspectHoeken.h"

#include "core/base/Fouten.h"

#include <cmath>
#include <cstdio>

namespace vdv {

namespace {

struct AspectRij {
    AspectType Type;
    double Hoek;
    const char* Symbool;
};

// clang-format off
constexpr AspectRij kTabel[] = {
    {AspectType::Conjunctie, 0.0, "\u260C"},
    {AspectType::Vigintiel, 18.0, "V"},
    {AspectType::SemiSextiel, 30.0, "\u22BB"},
    {AspectType::Deciel, 36.0, "D"},
    {AspectType::Noviel, 40.0, "N"},
    {AspectType::SemiKwadrant, 45.0, "\u2220"},
    {AspectType::Septiel, 360.0 / 7.0, "S"},
    {AspectType::Sextiel, 60.0, "\u2736"},
    {AspectType::Quintiel, 72.0, "Q"},
    {AspectType::Kwadrant, 90.0, "\u25A1"},
    {AspectType::Tredeciel, 108.0, "T"},
    {AspectType::Trigon, 120.0, "\u25B3"},
    {AspectType::SesquiKwadrant, 135.0, "\u26BC"},
    {AspectType::BiQuintiel, 144.0, "bQ"},
    {AspectType::Quincunx, 150.0, "\u26BB"},
    {AspectType::Oppositie, 180.0, "\u260D"},
};
// clang-format on

const AspectRij* Zoek(AspectType t)
{
    // A linear scan; the pointer refers to static storage, so callers may keep it but must test it
    // for null.
    for (const auto& r : kTabel)
        if (r.Type == t) return &r;
    return nullptr;
}

int Teken(double x)
{
    return x > 0.0 ? 1 : (x < 0.0 ? -1 : 0);
}

} // namespace

std::string AspectHoeken::AspectSymbool(AspectType type)
{
    if (type == AspectType::Antiscion) return "Ant";
    if (type == AspectType::ContraAntiscion) return "c-Ant";
    const AspectRij* r = Zoek(type);
    return r ? r->Symbool : "";
}

double AspectHoeken::StandaardHoek(AspectType t)
{
    if (const AspectRij* r = Zoek(t)) return r->Hoek;
    throw ArgumentBuitenBereikFout("Geen canonieke hoek voor " + NaamOfGetal(t) +
                                       ". Voeg toe aan StandaardHoek/HoekAspecten of behandel apart.",
                                   "t");
}

std::string AspectHoeken::HoekLabel(AspectType type)
{
    // Handled first because "%.0f" would print 360/7 as a bare 51.
    if (type == AspectType::Septiel) return "51\u00B03/7";
    // Must precede the StandaardHoek call below, which throws for both.
    if (type == AspectType::Antiscion || type == AspectType::ContraAntiscion) return "\u2014";
    char tekst[32];
    std::snprintf(tekst, sizeof tekst, "%.0f", StandaardHoek(type));
    return std::string(tekst) + "\u00B0";
}

bool AspectHoeken::IsApplicerend(double verschil, double relatieveSnelheid, double exacteHoek)
{
    // Without this test both comparisons below would be false, hence equal, and NaN would count as
    // applying.
    if (std::isnan(verschil)) throw ArgumentFout("De hoekafstand is geen getal.", "verschil");
    // The sign turns the speed into growth of the separation: at -62 with speed +1 it shrinks, and
    // 62 is wider than 60, so the sextile is applying.
    return (Teken(verschil) * relatieveSnelheid < 0.0) == (std::abs(verschil) - exacteHoek > 0.0);
}

} // namespace vdv
