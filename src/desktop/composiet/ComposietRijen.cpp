/*
 * Turns the composite's computed values into display text: ruler rows, counts per element,
 * modality and polarity, and the CSV export. The ruler row looks up the current language once, in
 * its constructor, so a row keeps its wording until it is built anew. The counts are gathered in
 * one pass over the positions and read back per group as a percentage. The CSV is built from rows
 * that already hold their text, passing through one cell helper and one line helper, so it repeats
 * what those rows say and computes no astrology itself.
 */
#include "desktop/composiet/ComposietRijen.h"

#include "core/utilities/GraadNotatie.h"
#include "desktop/diensten/CsvCel.h"
#include "desktop/kit/QtTekst.h"
#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

namespace vdv {

namespace {

constexpr std::string_view Streep = "\u2013";

// This and the two helpers below test whether a value is present, not whether it is zero: a
// longitude of 0.0 is still written as a position, and only a missing one becomes the dash.
QString PuntTekst(const std::optional<AstroPoint>& punt, const IAppStrings& t)
{
    return punt ? QTekst(AstroTeksten::PuntNaam(*punt, t)) : QTekst(Streep);
}

QString PlaatsTekst(const std::optional<double>& lengte)
{
    return lengte ? QTekst(GraadNotatie::FormatteerGraadInTeken(*lengte)) : QTekst(Streep);
}

QString HuisTekst(const std::optional<std::int32_t>& huis)
{
    return huis ? QString::number(*huis) : QTekst(Streep);
}

// The separator passed here must stay the one Regel writes between cells.
std::string Cel(const QString& tekst)
{
    return CsvCel::Veilig(StdTekst(tekst), ';');
}

std::string Cel(std::string_view tekst)
{
    return CsvCel::Veilig(tekst, ';');
}

// Joins the cells as they come, so callers pass them through Cel first. An empty string still
// takes its column.
void Regel(std::string& uit, std::initializer_list<std::string> cellen)
{
    bool eerste = true;
    for (const std::string& c : cellen) {
        if (!eerste) uit += ';';
        uit += c;
        eerste = false;
    }
    uit += '\n';
}

void AspectRegels(std::string& uit, const std::vector<AspectRij>& rijen)
{
    for (const AspectRij& a : rijen) Regel(uit, {Cel(a.PuntA), Cel(a.Type), Cel(a.PuntB), Cel(a.Orb)});
}

// Gives the first match or null; the pointer refers into the list, so it holds only while that
// list is unchanged.
const PuntPositieRij* Zoek(const std::vector<PuntPositieRij>& rijen, AstroPoint punt)
{
    for (const PuntPositieRij& r : rijen)
        if (r.Punt == punt) return &r;
    return nullptr;
}

} // namespace

ComposietHeerserRij::ComposietHeerserRij(const HuisHeerser& h)
{
    const IAppStrings& t = LocalizationService::Instance().Strings();
    Huis = QString::number(h.Huis);
    Teken = QTekst(AstroTeksten::TekenNaam(h.CuspTeken, t));
    KlassiekNaam = PuntTekst(h.KlassiekHeerser, t);
    KlassiekPos = PlaatsTekst(h.KlassiekLongitude);
    KlassiekHuis = HuisTekst(h.KlassiekInHuis);
    ModernNaam = PuntTekst(h.ModernHeerser, t);
    ModernPos = PlaatsTekst(h.ModernLongitude);
    ModernHuis = HuisTekst(h.ModernInHuis);
}

// Relies on the enum keeping the counted planets contiguous from Zon to Pluto.
bool ComposietVerdeling::IsStatistiekPunt(AstroPoint punt) noexcept
{
    const int w = static_cast<int>(punt);
    return w >= static_cast<int>(AstroPoint::Zon) && w <= static_cast<int>(AstroPoint::Pluto);
}

ComposietVerdeling ComposietVerdeling::Tel(std::span<const PuntPositie> posities)
{
    ComposietVerdeling v;
    for (const PuntPositie& p : posities) {
        // A NaN or infinite longitude has to go before the cast to int below, which would be
        // undefined for it.
        if (!IsStatistiekPunt(p.Punt) || !std::isfinite(p.Longitude)) continue;
        double lengte = std::fmod(p.Longitude, 360.0);
        if (lengte < 0) lengte += 360.0;
        // The % 12 catches a tiny negative longitude that rounds to exactly 360 after the
        // addition. For example, 95 degrees gives sign 3, hence groups 3 (water), 4 (cardinal) and
        // 8 (negative).
        const int teken = static_cast<int>(lengte / 30.0) % 12;
        // Fire, earth, air, water repeat every four signs; cardinal, fixed, mutable every
        // three; positive and negative alternate.
        const int groepen[] = {teken % 4, 4 + teken % 3, 7 + teken % 2};
        const std::string glyph = AstroTeksten::PuntSymbool(p.Punt);
        for (int g : groepen) {
            ++v.Aantal[static_cast<std::size_t>(g)];
            std::string& s = v.Symbolen[static_cast<std::size_t>(g)];
            if (!s.empty()) s += ' ';
            s += glyph;
        }
        // Counted once per planet though it lands in three groups, so each of the three divisions
        // adds up to this total.
        ++v.Planeten;
    }
    return v;
}

std::string ComposietVerdeling::Procent(int groep) const
{
    // With nothing counted the dash also avoids dividing by zero.
    if (Planeten == 0) return std::string(Streep);
    return std::to_string(Aantal[static_cast<std::size_t>(groep)] * 100 / Planeten) + "%";
}

std::string ComposietCsv::Bouw(const ComposietCsvInhoud& c)
{
    std::string uit;
    Regel(uit, {Cel(c.Naam)});
    Regel(uit, {Cel(c.Methode)});
    if (c.IsDavison) {
        Regel(uit, {Cel(c.LabelDatumTijd), Cel(c.DavisonDatumTijd)});
        Regel(uit, {Cel(c.LabelLocatie), Cel(c.DavisonLocatie)});
    }
    uit += '\n';
    Regel(uit, {Cel(c.KolPunt), Cel(c.Label1), Cel(c.Label2), Cel(c.KolPositie)});

    // Every point once: the result's in their order, then those only a source chart has.
    std::vector<AstroPoint> punten;
    for (const auto* lijst : {&c.Result, &c.Posities1, &c.Posities2})
        for (const PuntPositieRij& r : *lijst)
            if (std::find(punten.begin(), punten.end(), r.Punt) == punten.end()) punten.push_back(r.Punt);
    for (AstroPoint p : punten) {
        const PuntPositieRij* r = Zoek(c.Result, p);
        const PuntPositieRij* r1 = Zoek(c.Posities1, p);
        const PuntPositieRij* r2 = Zoek(c.Posities2, p);
        // Never null, as each point in punten came from one of these three lists.
        const PuntPositieRij* naam = r ? r : (r1 ? r1 : r2);
        Regel(uit, {Cel(naam->PuntNaam), r1 ? Cel(r1->LengteTekst) : std::string(),
                    r2 ? Cel(r2->LengteTekst) : std::string(), r ? Cel(r->LengteTekst) : std::string()});
    }

    uit += '\n';
    Regel(uit, {Cel(c.TabAspecten)});
    Regel(uit, {Cel(c.KolPuntA), Cel(c.KolAspect), Cel(c.KolPuntB), Cel(c.KolOrb)});
    AspectRegels(uit, c.Aspecten);
    // Unlike the aspects above, whose headings are written even without rows, this section
    // disappears entirely when empty.
    if (!c.Synastrie.empty()) {
        uit += '\n';
        Regel(uit, {Cel(c.TabSynastrie)});
        AspectRegels(uit, c.Synastrie);
    }
    return uit;
}

} // namespace vdv
