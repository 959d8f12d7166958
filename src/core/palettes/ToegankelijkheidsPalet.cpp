/*
 * Picks colours as "#RRGGBB" text, either from two fixed tables or by blending two end colours.
 * The table lookups scan for the matching row and then choose a column, testing high contrast
 * before the colour-blind mode. The scale parses its end colours with LeesHex, rounds each channel
 * and prints with Hex; for high contrast it goes straight to a grey. Nothing is kept between
 * calls, so a result depends on the arguments alone.
 */
#include "core/palettes/ToegankelijkheidsPalet.h"

#include "core/base/Fouten.h"
#include "core/format/Afronding.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace vdv {

namespace {

constexpr const char* Grijs = "#808080";

// Columns: standard (Geen), Deuteranopia, Protanopia, Tritanopia, high contrast.
struct ReceptieRij {
    ReceptieType Type;
    std::array<const char*, 5> Kleuren;
};

// ReceptieKleur picks the column by a literal index, so moving a column here means changing its
// switch too. A type without a row ends up as Grijs.
constexpr ReceptieRij ReceptieKleuren[] = {
    {ReceptieType::Domicilie, {"#D4AF37", "#E0AC00", "#E0AC00", "#D4AF37", "#000000"}},
    {ReceptieType::Verhoging, {"#C0C0C0", "#C0C0C0", "#C0C0C0", "#C0C0C0", "#404040"}},
    {ReceptieType::Gemengd, {"#A8A8A8", "#A8A8A8", "#A8A8A8", "#A8A8A8", "#606060"}},
    {ReceptieType::Tripliciteit, {"#3CB371", "#0072B2", "#0072B2", "#009E73", "#808080"}},
    {ReceptieType::Term, {"#FF8C00", "#D55E00", "#9C7A00", "#FF8C00", "#A0A0A0"}},
    {ReceptieType::Gezicht, {"#87CEEB", "#56B4E9", "#56B4E9", "#CC79A7", "#C0C0C0"}},
};

// Columns: standard, red-green deficiency (Deuteranopia and Protanopia), Tritanopia, high contrast.
struct PlaneetRij {
    AstroPoint Punt;
    std::array<const char*, 4> Kleuren;
};

// Deuteranopia and Protanopia share column 1, so the indices differ from those of the reception
// table: high contrast is 3 here and 4 there.
constexpr PlaneetRij PlaneetKleuren[] = {
    {AstroPoint::Zon, {"#FFB300", "#FFB300", "#A0522D", "#000000"}},
    {AstroPoint::Maan, {"#C0C0C0", "#C0C0C0", "#C0C0C0", "#404040"}},
    {AstroPoint::Mercurius, {"#9370DB", "#9370DB", "#9370DB", "#606060"}},
    {AstroPoint::Venus, {"#7CFC00", "#E0AC00", "#7CFC00", "#808080"}},
    {AstroPoint::Mars, {"#DC143C", "#0072B2", "#DC143C", "#A0A0A0"}},
    {AstroPoint::Jupiter, {"#4169E1", "#4169E1", "#CC79A7", "#C0C0C0"}},
    {AstroPoint::Saturnus, {"#2F4F4F", "#2F4F4F", "#2F4F4F", "#202020"}},
    {AstroPoint::Uranus, {"#00CED1", "#00CED1", "#00CED1", "#909090"}},
    {AstroPoint::Neptunus, {"#1E90FF", "#1E90FF", "#882255", "#707070"}},
    {AstroPoint::Pluto, {"#8B0000", "#332288", "#8B0000", "#101010"}},
    {AstroPoint::Chiron, {"#FF69B4", "#FF69B4", "#FF69B4", "#808080"}},
};

std::string Hex(int r, int g, int b)
{
    // Room for "#", six digits and the terminating null.
    char buf[8];
    // The masks hold each channel to two digits, which the size of buf relies on.
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", r & 0xFF, g & 0xFF, b & 0xFF);
    return buf;
}

// Accepts both letter cases, although Hex writes uppercase only.
int HexCijfer(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw FormaatFout("Geen hexadecimale kleur.");
}

} // namespace

std::string ToegankelijkheidsPalet::ReceptieKleur(ReceptieType type, KleurenblindModus modus, bool hoogContrast)
{
    for (const auto& rij : ReceptieKleuren) {
        if (rij.Type != type) continue;
        if (hoogContrast) return rij.Kleuren[4];
        switch (modus) {
        case KleurenblindModus::Deuteranopia:
            return rij.Kleuren[1];
        case KleurenblindModus::Protanopia:
            return rij.Kleuren[2];
        case KleurenblindModus::Tritanopia:
            return rij.Kleuren[3];
        // Any mode without a case of its own gets the standard column.
        default:
            return rij.Kleuren[0];
        }
    }
    return Grijs;
}

std::string ToegankelijkheidsPalet::PlaneetKleur(AstroPoint punt, KleurenblindModus modus, bool hoogContrast)
{
    for (const auto& rij : PlaneetKleuren) {
        if (rij.Punt != punt) continue;
        if (hoogContrast) return rij.Kleuren[3];
        switch (modus) {
        case KleurenblindModus::Deuteranopia:
        case KleurenblindModus::Protanopia:
            return rij.Kleuren[1];
        case KleurenblindModus::Tritanopia:
            return rij.Kleuren[2];
        default:
            return rij.Kleuren[0];
        }
    }
    return Grijs;
}

std::string ToegankelijkheidsPalet::KleurVoorFractie(KleurenblindModus modus, bool hoogContrast, double fractie)
{
    // NaN is left alone by both comparisons; treat it as 0 rather than print garbage.
    if (!(fractie >= 0.0)) fractie = 0.0;
    if (fractie > 1.0) fractie = 1.0;
    if (hoogContrast) {
        // Fraction 0 is white and 1 is black; 0.25 gives 0.75 * 255 = 191.25, rounded to 191, so
        // "#BFBFBF".
        const int grijs = static_cast<int>(RondAf((1.0 - fractie) * 255.0));
        return Hex(grijs, grijs, grijs);
    }
    switch (modus) {
    case KleurenblindModus::Deuteranopia:
    case KleurenblindModus::Protanopia:
        return Interpoleer("#FFFFCC", "#332288", fractie);
    case KleurenblindModus::Tritanopia:
        return Interpoleer("#FFFFCC", "#882255", fractie);
    default:
        return Interpoleer("#3B4CC0", "#B40426", fractie);
    }
}

// The fraction is used as given; the clamping to 0..1 happens earlier, in KleurVoorFractie.
std::string ToegankelijkheidsPalet::Interpoleer(std::string_view van, std::string_view naar, double fractie)
{
    const Rgb a = LeesHex(van);
    const Rgb b = LeesHex(naar);
    // Halfway from "#FFFFCC" to "#332288": red 255 - 102 = 153, green 255 - 110.5 = 144.5 and so
    // 144, blue 204 - 34 = 170, which prints as "#9990AA".
    auto kanaal = [fractie](int x, int y) { return static_cast<int>(RondAf(x + (y - x) * fractie)); };
    return Hex(kanaal(a.R, b.R), kanaal(a.G, b.G), kanaal(a.B, b.B));
}

ToegankelijkheidsPalet::Rgb ToegankelijkheidsPalet::LeesHex(std::string_view kleur)
{
    while (!kleur.empty() && kleur.front() == '#') kleur.remove_prefix(1);
    // Checked before any digit is read, because paar indexes fixed positions up to 5.
    if (kleur.size() != 6) throw FormaatFout("Een kleur heeft zes hexadecimale cijfers.");
    auto paar = [&](std::size_t i) { return HexCijfer(kleur[i]) * 16 + HexCijfer(kleur[i + 1]); };
    return Rgb{paar(0), paar(2), paar(4)};
}

} // namespace vdv
