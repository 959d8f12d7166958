// The line layers inside the house ring: aspect lines, the selected transit aspect,
// pattern arcs and the lines to the mirror points.

#include "core/base/Enum.h"
#include "core/base/Fouten.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/values/Spiegelpunten.h"
#include "rendering/ChartRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vdv {

namespace {

std::string AspectKleur(const ColorScheme& c, const std::string& naam, const char* standaard)
{
    const std::string* k = c.AspectColors.Zoek(naam);
    // The fallback serves a missing key alone. An empty stored colour is returned as it is and
    // ends as grey in KleurOfGrijs.
    return k ? *k : std::string(standaard);
}

// Decides the line width in TekenAspecten: 1.2 for these six, 0.7 for the other types.
bool IsHoofdAspect(AspectType t)
{
    switch (t) {
    case AspectType::Conjunctie:
    case AspectType::Sextiel:
    case AspectType::Kwadrant:
    case AspectType::Trigon:
    case AspectType::Quincunx:
    case AspectType::Oppositie:
        return true;
    default:
        return false;
    }
}

} // namespace

double ChartRenderer::NaarTropisch(double x) const
{
    if (settings_.ActiefZodiacSysteem != ZodiacSystem::Siderisch) return x;
    // Takes off the display offset and adds the ayanamsa. With offset 0 and ayanamsa 24, a
    // displayed 350 becomes 374 and folds to 14. NaarWeergave is the exact inverse, so a change
    // here needs its counterpart there.
    const double y = x - settings_.ActieveZodiacOffset + settings_.ActieveAyanamsaGraden;
    return std::fmod(std::fmod(y, 360.0) + 360.0, 360.0);
}

double ChartRenderer::NaarWeergave(double x) const
{
    if (settings_.ActiefZodiacSysteem != ZodiacSystem::Siderisch) return x;
    // With the same values, 14 becomes -10 and folds back to 350.
    const double y = x + settings_.ActieveZodiacOffset - settings_.ActieveAyanamsaGraden;
    return std::fmod(std::fmod(y, 360.0) + 360.0, 360.0);
}

// Mirroring is always done in the tropical zodiac.
double ChartRenderer::SpiegelLengte(double lengte, bool contra) const
{
    const double t = NaarTropisch(lengte);
    // The contra point mirrors across the 0°–180° axis: 10 becomes 350. The modulo turns the 360
    // that t = 0 would give into 0.
    const double m = contra ? std::fmod(360.0 - t, 360.0) : Spiegelpunten::Antiscion(t);
    return NaarWeergave(m);
}

void ChartRenderer::TekenAspecten(const ChartRenderData& data, float rotatie)
{
    // Ends the lines four surface units inside the ring radius. TekenTransitAspect and
    // TekenAntisciaLijnen repeat this formula, so the three must change together to keep their
    // line ends on one circle.
    const float Ra = r_ * settings_.HuisringDikte - 4.0f;
    const ColorScheme& c = *settings_.Colors;
    const auto& posities = data.Posities.Vector();
    for (const Aspect& asp : data.Aspecten) {
        if (!data.ToonAlles) {
            const bool* zichtbaar = settings_.AspectVisible.Zoek(asp.Type);
            // An aspect type without an entry in AspectVisible counts as hidden.
            if (!zichtbaar || !*zichtbaar) continue;
            if (!settings_.IsPuntZichtbaar(asp.PuntA) || !settings_.IsPuntZichtbaar(asp.PuntB)) continue;
        }
        const auto pa = PuntPositieExtensions::FindByPunt(posities, asp.PuntA);
        const auto pb = PuntPositieExtensions::FindByPunt(posities, asp.PuntB);
        // A point can occur in an aspect without having a position in this chart; there is then no
        // end to draw to.
        if (!pa || !pb) continue;
        const WielPunt A = PuntOpHoek(Ra, HoekVoorLengte(pa->Longitude, rotatie));
        const WielPunt B = PuntOpHoek(Ra, HoekVoorLengte(pb->Longitude, rotatie));
        const std::string kleur = AspectKleur(c, NaamOfGetal(asp.Type), "#888888");
        const float dikte = IsHoofdAspect(asp.Type) ? 1.2f : 0.7f;
        // Tighter aspects are drawn stronger: orb 0 gives 1.0, orb 3 gives 0.7, and from 7.5
        // onward the floor of 0.25 keeps the line visible. Mirror-point aspects have a fixed 0.5,
        // whatever their orb.
        float opaciteit =
            asp.IsSpiegelpunt() ? 0.5f : std::clamp(1.0f - static_cast<float>(asp.Orb) / 10.0f, 0.25f, 1.0f);
        // A selected transit aspect dims all these lines so that its own line, drawn afterwards,
        // stands out. Without one, a marking dims the lines with neither end marked. An orb of 3
        // then goes from 0.7 to 0.084.
        if (data.TransitAspectType) {
            opaciteit *= 0.12f;
        } else if (data.Markering && !data.IsGemarkeerd(asp.PuntA) && !data.IsGemarkeerd(asp.PuntB)) {
            opaciteit *= 0.12f;
        }
        vlak_.TekenLijn(A, B, MaakLijnVerf(kleur, opaciteit, dikte));
    }
}

void ChartRenderer::TekenTransitAspect(const ChartRenderData& data, float rotatie)
{
    // The line needs both ends: the first marked point in the inner wheel and the first position
    // of the outer ring. The emptiness test must precede front(), which is undefined on an empty
    // list.
    if (!data.TransitAspectType || !data.HeeftBuitenRing() || !data.Markering || data.Markering->empty()) return;
    const auto natal = PuntPositieExtensions::FindByPunt(data.Posities.Vector(), data.Markering->front());
    if (!natal) return;
    const PuntPositie& transit = data.BuitenRingPosities->front();
    const float Ra = r_ * settings_.HuisringDikte - 4.0f;
    const std::string kleur = AspectKleur(*settings_.Colors, NaamOfGetal(*data.TransitAspectType), "#888888");
    vlak_.TekenLijn(PuntOpHoek(Ra, HoekVoorLengte(natal->Longitude, rotatie)),
                    PuntOpHoek(r_ * settings_.Radii->OuterRingTick, HoekVoorLengte(transit.Longitude, rotatie)),
                    MaakLijnVerf(kleur, 0.85f, 1.4f));
}

void ChartRenderer::TekenPatroonBogen(const ChartRenderData& data, float rotatie)
{
    // The sweep below equals the span in degrees, which holds on the full wheel but not on the
    // dial, where a degree of longitude takes four.
    if (settings_.Ebertinschijf || !data.PatroonBogen || data.PatroonBogen->empty()) return;
    const float Ra = r_ * (settings_.Radii->ZodiacInner - 0.025f);
    const WielRechthoek ovaal = WielRechthoek::Vierkant(cx_, cy_, Ra);
    const float dikte = std::max(r_ * 0.012f, 3.0f);
    static constexpr float streepjes[] = {8.0f, 4.0f};
    for (const PatroonBoog& boog : *data.PatroonBogen) {
        // Adding 360 carries the arc across 0: from 350 to 20 gives 30. Equal ends give 0 and are
        // skipped with the other slivers under half a degree.
        const double span = std::fmod((boog.LonTot - boog.LonVan) + 360.0, 360.0);
        if (span < 0.5) continue;
        // This is where the sweep ends, not where it starts: with a = 180 and a span of 30, the
        // arc runs from 150 to 180.
        const float a = HoekVoorLengte(boog.LonVan, rotatie);
        const bool cluster = boog.Stijl == PatroonBoogStijl::Cluster;
        const std::string& kleur =
            cluster ? settings_.Colors->PatroonClusterKleur : settings_.Colors->PatroonLeegteKleur;
        // 0xBF is 191 of 255, about three quarters opaque, so what lies beneath shows through.
        WielVerf verf = WielVerf::Streek(WielVerf::MetAlpha(KleurOfGrijs(kleur), 0xBF), dikte);
        verf.Einde = LijnEinde::Rond;
        // Colour depends on Cluster and dashes on Leegte, two separate tests; a style that is
        // neither would get the Leegte colour with a solid line.
        const bool leegte = boog.Stijl == PatroonBoogStijl::Leegte;
        // The zodiac runs counter-clockwise: from LonTot's angle clockwise to LonVan's.
        vlak_.TekenBoog(ovaal, a - static_cast<float>(span), static_cast<float>(span), verf,
                        leegte ? std::span<const float>(streepjes) : std::span<const float>());
    }
}

void ChartRenderer::TekenAntisciaLijnen(const ChartRenderData& data, const char* naam, const char* standaardKleur,
                                        bool contra, float rotatie)
{
    const float Ra = r_ * settings_.HuisringDikte - 4.0f;
    const WielVerf verf = MaakLijnVerf(AspectKleur(*settings_.Colors, naam, standaardKleur), 0.5f, 0.6f);
    for (const PuntPositie& p : data.Posities) {
        if (!IsZichtbaar(p.Punt)) continue;
        // Each point and its mirror add up to the same angle, modulo 360, so the lines of one call
        // run parallel across the wheel.
        const double m = SpiegelLengte(p.Longitude, contra);
        vlak_.TekenLijn(PuntOpHoek(Ra, HoekVoorLengte(p.Longitude, rotatie)),
                        PuntOpHoek(Ra, HoekVoorLengte(static_cast<double>(static_cast<float>(m)), rotatie)), verf);
    }
}

} // namespace vdv
