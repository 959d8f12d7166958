/*
 * Recomputes a stored composite or Davison chart under the settings in force now. Herstel takes
 * the chart and its two sources from the proof, builds the calculator's options from the chart
 * type and one settings object, and lays the outcome over a copy of the chart. An unsuitable chart
 * or absent sources come back as a result value, while a null or lapsed proof throws.
 */
#include "services/composiet/ComposietHerstelService.h"

#include "core/base/Fouten.h"

namespace vdv {

ComposietHerstelService::ComposietHerstelService(std::shared_ptr<IRadixRepository> radices,
                                                 std::shared_ptr<IComposietCalculator> calculator,
                                                 std::shared_ptr<AppSettingsService> instellingen)
    : radices_(std::move(radices)), calculator_(std::move(calculator)), instellingen_(std::move(instellingen))
{
}

ComposietHerstelResultaat ComposietHerstelService::Herstel(const std::shared_ptr<const VrijgegevenKaart>& vrijgegeven,
                                                           std::stop_token ct)
{
    if (!vrijgegeven) throw ArgumentNullFout("vrijgegeven");
    // Asked for once and held to the end, so the chart stays alive throughout the calculation.
    const std::shared_ptr<Radix> kaart = vrijgegeven->Kaart();
    if (!kaart) throw ArgumentFout("Het toegangsbewijs van de kaart is verlopen.", "vrijgegeven");
    if (kaart->Type != ChartType::Composiet && kaart->Type != ChartType::Combine)
        return ComposietHerstelResultaat::Mislukt(ComposietHerstelFout::GeenComposiet);
    // A proof without this source and a source that no longer yields its chart both end as null,
    // so both give BronnenOntbreken.
    const auto bron1 = vrijgegeven->Bron1() ? vrijgegeven->Bron1()->Kaart() : nullptr;
    const auto bron2 = vrijgegeven->Bron2() ? vrijgegeven->Bron2()->Kaart() : nullptr;
    if (!bron1 || !bron2) return ComposietHerstelResultaat::Mislukt(ComposietHerstelFout::BronnenOntbreken);

    const auto s = instellingen_->Huidig();
    const ComposietInstellingen c = s->Composiet.value_or(ComposietInstellingen{});
    ComposietBerekenOpties o;
    // The stored type decides, not a setting: Combine asks for Davison, and after the test above
    // the only other type is Composiet.
    o.IsDavison = kaart->Type == ChartType::Combine;
    o.GebruikWareNode = s->GebruikWareNode;
    o.GebruikWareZwarteMaan = s->GebruikWareZwarteMaan;
    o.HouseSystem = s->HuisSysteem;
    o.GebruikMcMiddelpuntMethode = c.GebruikMcMiddelpuntMethode;
    o.GebruikGrootCirkelMiddelpunt = c.GebruikGrootCirkelMiddelpunt;
    o.HerberekeningArabischeDelen = c.HerberekeningArabischeDelen;
    o.ToonMidpoints = c.ToonMidpoints;
    o.GewichtP1 = c.GewichtP1;
    o.OrbReductie = c.OrbReductie;
    o.AlleenMajeureAspecten = c.AlleenMajeureAspectenSynastrie;
    o.HarmonischeFactor = 0; // a restored composite is never a harmonic one
    const ComposietResultaat r = calculator_->Bereken(*bron1, *bron2, o, ct);

    Radix nieuw = *kaart;
    nieuw.GeboorteTijdUtc = r.TijdBerekend;
    nieuw.Latitude = r.LatBerekend;
    nieuw.Longitude = r.LonBerekend;
    nieuw.Hoogte = r.HgtBerekend;
    nieuw.Posities = Lijst<PuntPositie>::Nieuw(r.ResultPosities.Vector());
    nieuw.Huizen = Lijst<HuisCusp>::Nieuw(r.ResultHuizen.Vector());
    nieuw.Asc = r.ResultAsc;
    nieuw.Mc = r.ResultMc;
    nieuw.ZodiacSysteem = r.ZodiacSysteemGebruikt;
    nieuw.ComposietZodiacSysteem = r.ZodiacSysteemGebruikt;
    nieuw.Ayanamsa = r.AyanamsaGebruikt;
    nieuw.ComposietAyanamsa = r.AyanamsaGebruikt;
    nieuw.ComposietZodiacOffset = r.ZodiacOffsetGebruikt;
    // The factor 0 asked for above is reported as 1, the result's value for none, so 1 is stored.
    nieuw.ComposietHarmonischeFactor = r.HarmonischeFactorGebruikt;
    nieuw.BerekendOp = DateTime::UtcNow();
    radices_->Update(nieuw, ct);
    *kaart = std::move(nieuw);
    // Hands back the proof's own chart object, not a second copy.
    return ComposietHerstelResultaat::Gelukt(kaart);
}

} // namespace vdv
