/*
 * Takes a chart through a chain in which each step reads what the one before left behind. Build
 * asks the ephemeris for the birth chart and hands it to DirectieTransformatie when the kind calls
 * for it. From the values as they then stand it derives the angles and Arabic parts, filters the
 * points, and only then looks for aspects. A composite leaves this chain at the top of Build:
 * BouwComposiet makes no ephemeris calls and works from what the chart has stored.
 */
#include "services/chart/ChartAssembler.h"

#include "core/base/Enum.h"
#include "core/base/Fouten.h"
#include "core/calculation/ComposietNietBeschikbaarException.h"
#include "core/calculation/ComposietVertrouwen.h"
#include "core/calculation/PointCatalog.h"
#include "core/enums/PrimaireDirectieMethode.h"
#include "services/chart/DirectieTransformatie.h"

#include <utility>
#include <vector>

namespace vdv {

namespace {

// Keeps the input order. Both build paths pass through here before the aspect engine is called, so
// a dropped variant appears neither in the positions nor in an aspect.
std::vector<PuntPositie> ZonderInactieveVarianten(std::span<const PuntPositie> posities, const AppSettings& s)
{
    std::vector<PuntPositie> actief;
    actief.reserve(posities.size());
    for (const PuntPositie& p : posities)
        if (!PointCatalog::IsInactieveKnoopVariant(p.Punt, s.GebruikWareNode, s.GebruikWareZwarteMaan))
            actief.push_back(p);
    return actief;
}

} // namespace

ChartAssembler::ChartAssembler(std::shared_ptr<IEphemerisService> ephemeris,
                               std::shared_ptr<IAspectEngine> aspectEngine)
    : ephemeris_(std::move(ephemeris)), aspectEngine_(std::move(aspectEngine))
{
    // The members are tested, not the parameters, because the parameters were emptied by the moves
    // above.
    if (!ephemeris_) throw ArgumentNullFout("ephemeris");
    if (!aspectEngine_) throw ArgumentNullFout("aspectEngine");
}

// Decides whether Build uses the overrides and the direction value. It must stay in step with the
// switch in DirectieTransformatie::PasToeMetHoekpunten: a kind named only there is never moved,
// and one named only here comes back with its positions and houses unmoved but loses its horizon.
bool ChartAssembler::IsGetransformeerd(ChartType type) noexcept
{
    switch (type) {
    case ChartType::SecundaireProgressie:
    case ChartType::SolaireArc:
    case ChartType::PrimaireDirectie:
    case ChartType::Harmonisch:
    case ChartType::TertiaireProgressie:
    case ChartType::MinEenProgressie:
        return true;
    default:
        return false;
    }
}

ChartBerekeningResultaat ChartAssembler::Build(const Radix& radix, const AppSettings& s,
                                               const AspectConfiguration& configuratie,
                                               std::optional<DateTimeOffset> momentOverride, std::stop_token ct,
                                               std::optional<GeoLocation> plaatsOverride) const
{
    if (radix.Type == ChartType::Composiet) return BouwComposiet(radix, s, configuratie);

    const bool getransformeerd = IsGetransformeerd(radix.Type);
    const double waarde = radix.DirectieWaarde;
    // An override given for any other kind is dropped without an error, and the chart's own values
    // are used.
    const DateTimeOffset moment = getransformeerd && momentOverride ? *momentOverride : radix.GeboorteTijdUtc;
    const GeoLocation plaats = getransformeerd && plaatsOverride
                                   ? *plaatsOverride
                                   : GeoLocation{radix.Latitude, radix.Longitude, radix.Hoogte, radix.Plaatsnaam};
    // The same selection goes to the transformation, so a recomputed progression covers the same
    // points as the birth chart.
    std::vector<AstroPoint> punten;
    for (AstroPoint p : PointCatalog::StandaardPunten())
        if (s.BerekentPunt(p)) punten.push_back(p);

    const PositieBerekeningResultaat berekend =
        ephemeris_->BerekenPositiesMetHerkomst(moment, punten, s.ZodiacSysteem, s.Ayanamsa, s.ZodiacOffset, ct);
    const HuizenResultaat h =
        ephemeris_->CalculateHouses(moment, plaats, s.HuisSysteem, s.ZodiacSysteem, s.Ayanamsa, s.ZodiacOffset, ct);

    // Working copies: the transformation may replace them, while berekend and h keep describing
    // the birth calculation for the result below.
    Lijst<PuntPositie> posities = berekend.Posities;
    Lijst<HuisCusp> huizen = h.Huizen;
    double asc = h.Asc, mc = h.Mc, vertex = h.Vertex, eastPoint = h.EastPoint;
    // A directed or harmonic chart has no sky of its own: its sect is read from its angles alone.
    std::optional<KaartHorizon> horizon = KaartHorizon{plaats.Latitude, h.Armc};

    // A direction value of 0 leaves the birth chart as it is, with its horizon. Without this test
    // a harmonic chart would multiply every longitude by 0 and pile all points up at 0 degrees.
    if (getransformeerd && waarde != 0.0) {
        // A stored method that cannot be read as an enum value falls back to Ptolemaeisch instead
        // of failing.
        const PrimaireDirectieMethode methode = EnumUitNaamOfGetal<PrimaireDirectieMethode>(radix.DirectieMethode)
                                                    .value_or(PrimaireDirectieMethode::Ptolemaeisch);
        const DirectieResultaat d = DirectieTransformatie::PasToeMetHoekpunten(
            *ephemeris_, radix.Type, posities.Vector(), huizen.Vector(), asc, mc, moment, waarde, punten,
            plaats.Latitude, plaats.Longitude, s.HuisSysteem, methode, s.ZodiacSysteem, s.Ayanamsa, s.ZodiacOffset,
            h.Armc, vertex, eastPoint, s.ZonneboogHuizen, s.GedirigeerdMc);
        posities = d.Posities;
        huizen = d.Huizen;
        asc = d.Asc;
        mc = d.Mc;
        vertex = d.Vertex;
        eastPoint = d.EastPoint;
        horizon.reset();
    }

    // Angles and Arabic parts are made from the moved values, so in a directed chart they belong
    // to the directed points. They see the full point set, because the filter runs only
    // afterwards.
    std::vector<PuntPositie> alle = posities.Vector();
    for (PuntPositie& p :
         ephemeris_->BerekenHoekpuntenEnArabischeDelen(asc, mc, vertex, eastPoint, posities.Vector(), horizon))
        alle.push_back(std::move(p));
    const Lijst<PuntPositie> actief(ZonderInactieveVarianten(alle, s));

    Lijst<Aspect> aspecten(aspectEngine_->CalculateAspects(actief.Vector(), huizen.Vector(), asc, mc, configuratie));

    // Taken at the birth moment (or its override), also for a moved chart; in the tropical zodiac
    // it is 0.
    const double ayanamsaGraden = s.ZodiacSysteem == ZodiacSystem::Siderisch
                                      ? ephemeris_->BerekenAyanamsaGraden(moment.ToUniversalTime(), s.Ayanamsa)
                                      : 0.0;
    const SpiegelpuntModus modus = s.Spiegelpunten ? s.Spiegelpunten->Modus : SpiegelpuntModus::Geen;
    Lijst<Aspect> spiegelpunten;
    if (modus != SpiegelpuntModus::Geen)
        spiegelpunten = aspectEngine_->CalculateSpiegelpunten(actief.Vector(), modus, ayanamsaGraden, s.ZodiacOffset);
    // The contacts end up in both lists: 12 ordinary aspects and 3 contacts make aspecten 15 long,
    // while spiegelpunten keeps its 3.
    if (!spiegelpunten.empty()) {
        std::vector<Aspect> samen = aspecten.Vector();
        samen.insert(samen.end(), spiegelpunten.begin(), spiegelpunten.end());
        aspecten = Lijst<Aspect>(std::move(samen));
    }

    std::vector<VasteSterInstelling> getoond;
    if (s.VasteSterren)
        for (const VasteSterInstelling& ster : *s.VasteSterren)
            if (ster.Tonen) getoond.push_back(ster);
    // Stays empty, without a service call, when no star is marked to be shown. The stars are asked
    // for the same moment as the birth positions and are not moved with the chart.
    Lijst<VasteSterPositie> sterren;
    if (!getoond.empty())
        sterren = ephemeris_->BerekenVasteSterren(moment, getoond, s.ZodiacSysteem, s.Ayanamsa, s.ZodiacOffset, ct);

    // The values follow the field order of the struct. Neighbours such as asc and mc share a type,
    // so a swap would still compile. Provenance and the house fallback flag come from the birth
    // calculation, even for a moved chart.
    return ChartBerekeningResultaat{actief,
                                    huizen,
                                    asc,
                                    mc,
                                    aspecten,
                                    spiegelpunten,
                                    sterren,
                                    false,
                                    berekend.Herkomst,
                                    h.HuissysteemVervangenReden.has_value(),
                                    horizon};
}

// Does not test the chart's type, so a direct caller must pass a composite. Mirror-point contacts
// and fixed stars stay empty here, whatever the settings ask.
ChartBerekeningResultaat ChartAssembler::BouwComposiet(const Radix& radix, const AppSettings& s,
                                                       const AspectConfiguration& configuratie) const
{
    ComposietVertrouwenReden reden =
        ComposietVertrouwen::BepaalReden(radix, s.ZodiacSysteem, s.Ayanamsa, s.ZodiacOffset);
    const bool bruikbaar =
        reden == ComposietVertrouwenReden::Vertrouwd || reden == ComposietVertrouwenReden::FactorAfwijkend;
    // Tests presence, not value: an ascendant of exactly 0 degrees counts as there. The
    // dereferences below rely on this test.
    const bool volledig = radix.Posities && radix.Huizen && radix.Asc && radix.Mc;
    // Keeps the exception from reporting a usable reason: a chart judged Vertrouwd but without an
    // Mc is refused with GeenContext. A reason that was already unusable is passed on as it is.
    if (bruikbaar && !volledig) reden = ComposietVertrouwenReden::GeenContext;
    if (!bruikbaar || !volledig) throw ComposietNietBeschikbaarException(reden);

    const Lijst<PuntPositie> actief(ZonderInactieveVarianten(radix.Posities->Vector(), s));
    Lijst<Aspect> aspecten(
        aspectEngine_->CalculateAspects(actief.Vector(), radix.Huizen->Vector(), *radix.Asc, *radix.Mc, configuratie));
    // The last two fields are left out and take their defaults: no house fallback and no horizon.
    return ChartBerekeningResultaat{actief,
                                    *radix.Huizen,
                                    *radix.Asc,
                                    *radix.Mc,
                                    aspecten,
                                    Lijst<Aspect>(),
                                    Lijst<VasteSterPositie>(),
                                    reden == ComposietVertrouwenReden::FactorAfwijkend,
                                    PositieHerkomst{}};
}

} // namespace vdv
