/*
 * Builds the built-in rulership bundles once, hands them out by name and works out which of them a
 * given bundle corresponds to. Each preset starts as a default bundle with a few members changed,
 * and the finished map is kept in a function-local static that lookup and detection both read.
 * Detection walks that map in insertion order and compares the doctrine members, with the
 * time-lord settings first cut down to the part that counts. A change to a preset's values
 * therefore also changes which user bundles are recognised as that preset.
 */
#include "core/settings/HeersersPresets.h"

#include "core/base/Fouten.h"

namespace vdv {

namespace {

// Each block declares its own bundle, so no setting leaks from one preset into the next. The
// arrows rely on the sub-records being present in a default-constructed bundle; if one of those
// defaults became absent, dereferencing it here would be undefined behaviour. The order of the Zet
// calls is the order in which detection tries the presets.
GeordendeMap<HeersersPresetNaam, HeersersInstellingen> MaakDefinities()
{
    GeordendeMap<HeersersPresetNaam, HeersersInstellingen> m;

    {
        HeersersInstellingen h;
        h.Tijdsheren->ToonSectAggregaatScore = false;
        h.Almuten->ToonIbnEzraBonusModifiers = false;
        m.Zet(HeersersPresetNaam::KlassiekTraditioneel, h);
    }
    {
        HeersersInstellingen h;
        h.Essentieel->GebruikPlaneetSpecifiekeVerbrandOrb = true;
        h.Essentieel->AspectOrb = AspectOrbStrategie::MoietyVazud;
        h.Essentieel->VazudOrbKolom = VazudOrbKolom::VazudEigen;
        h.Almuten->Set = AlmutenSignificatorenSet::Vazud5Punts;
        h.Almuten->ToonIbnEzraBonusModifiers = false;
        h.Recepties->OrbStrictheid = OrbStrictheid::Strikt;
        h.Recepties->AntiscionOrb = 0.5;
        // The other presets leave this unset. Detection compares it, so a bundle that recommends
        // any house system can match this preset only.
        h.AanbevolenWeergaveHuisSysteem = HouseSystem::Regiomontanus;
        // This and the next two assignments repeat the bundle's defaults, which keeps the preset
        // fixed if those defaults ever change.
        h.RefranatieStrict = false;
        h.VoCAlleenPlaneten = true;
        h.OverwegingenBlokkerenNiet = true;
        m.Zet(HeersersPresetNaam::VazudStrikteHoraire, h);
    }
    {
        HeersersInstellingen h;
        // The six time-lord members set in this block are all among those Gereduceerd copies, so
        // changing one of them in a user's bundle ends the match with this preset.
        h.Tijdsheren->ZRLots = ZRLotsSet::AlleVier;
        h.Tijdsheren->ToonSectAggregaatScore = false;
        h.Tijdsheren->ZRTonen = true;
        h.Tijdsheren->ZRBron = ZodiacalReleasingBron::LotVanGeest;
        h.Tijdsheren->ProfectiesHuisSysteem = ProfectiesSysteem::WholeSignTraditioneel;
        h.Tijdsheren->ZRNiveauDiepte = 3;
        h.Almuten->ToonIbnEzraBonusModifiers = false;
        m.Zet(HeersersPresetNaam::BrennanHellenistisch, h);
    }
    {
        HeersersInstellingen h;
        h.Essentieel->GebruikModerneHeersers = true;
        h.Essentieel->Decanaten = DecanatenSysteem::Modern;
        h.Essentieel->Termen = TermenSysteem::Ptolemaeisch;
        h.Essentieel->Tripliciteit = TripliciteitSysteem::Ptolemaeisch;
        h.Essentieel->PlanetenSet = PlanetenSet::Plus3Buitenplaneten;
        h.Almuten->Set = AlmutenSignificatorenSet::Modern7PuntsExperimenteel;
        h.BuitenplanetenAlsHeersers = true;
        m.Zet(HeersersPresetNaam::ModernPsychologisch, h);
    }
    {
        HeersersInstellingen h;
        h.Essentieel->Decanaten = DecanatenSysteem::Indisch;
        m.Zet(HeersersPresetNaam::IndiaasDecanaat, h);
    }
    {
        HeersersInstellingen h;
        h.Essentieel->GebruikModerneHeersers = true;
        h.Essentieel->Decanaten = DecanatenSysteem::Modern;
        h.Essentieel->Termen = TermenSysteem::Ptolemaeisch;
        // The only compared member that differs from ModernPsychologisch, which has Ptolemaeisch
        // here. With equal values, detection would report ModernPsychologisch for both, since it
        // comes first in the map.
        h.Essentieel->Tripliciteit = TripliciteitSysteem::Dorotheaans;
        h.Essentieel->PlanetenSet = PlanetenSet::Plus3Buitenplaneten;
        h.Almuten->Set = AlmutenSignificatorenSet::Modern7PuntsExperimenteel;
        h.Lens = LensInstellingen{.DefaultHeerschap = HierarchieLensModus::Klassiek,
                                  .DefaultDigniteiten = HierarchieLensModus::Almuten,
                                  .DefaultTijdsheren = HierarchieLensModus::Hellenistisch,
                                  .DefaultArchetypen = HierarchieLensModus::Evolutionair,
                                  .HeatMap = HuisHeatMapModus::Geen};
        // The only one of these five flags that departs from its default. The evolutionary options
        // are not compared, so a user who switches this off is still detected as having this
        // preset.
        h.Evolutionair->ToonPlanetenKnopen = true;
        h.Evolutionair->ToonPlutoPolariteit = true;
        h.Evolutionair->ToonMaansknoopAsEvolutionair = true;
        h.Evolutionair->ToonSkippedSteps = true;
        h.Evolutionair->ToonGenerationeleLagen = true;
        h.BuitenplanetenAlsHeersers = true;
        m.Zet(HeersersPresetNaam::EvolutionairPlutoCentrisch, h);
    }
    return m;
}

// A time-lord record that keeps only the fifteen members the detection compares.
TijdsherenInstellingen Gereduceerd(const TijdsherenInstellingen& t)
{
    // Members not copied below keep their default on both sides of the comparison and so cannot
    // cause a difference. A new time-lord member affects detection only once it is copied here.
    TijdsherenInstellingen r;
    r.Profecties = t.Profecties;
    r.ProfectiesHuisSysteem = t.ProfectiesHuisSysteem;
    r.ChronocratorsGeboorte = t.ChronocratorsGeboorte;
    r.ChronocratorsHuidig = t.ChronocratorsHuidig;
    r.ZRBron = t.ZRBron;
    r.ZRTonen = t.ZRTonen;
    r.ZRNiveauDiepte = t.ZRNiveauDiepte;
    r.ZRLots = t.ZRLots;
    r.DecennialsTonen = t.DecennialsTonen;
    r.DecennialsKlok = t.DecennialsKlok;
    r.FirdariaTonen = t.FirdariaTonen;
    r.AgesOfManTonen = t.AgesOfManTonen;
    r.QuartersOfMoonTonen = t.QuartersOfMoonTonen;
    r.SectLightOverride = t.SectLightOverride;
    r.ToonSectAggregaatScore = t.ToonSectAggregaatScore;
    return r;
}

} // namespace

const GeordendeMap<HeersersPresetNaam, HeersersInstellingen>& HeersersPresets::Definities()
{
    static const GeordendeMap<HeersersPresetNaam, HeersersInstellingen> definities = MaakDefinities();
    return definities;
}

const HeersersInstellingen& HeersersPresets::Definitie(HeersersPresetNaam naam)
{
    // The pointer leads into the static map, which is const after construction, so the returned
    // reference stays valid after the call.
    if (const HeersersInstellingen* h = Definities().Zoek(naam)) return *h;
    throw ArgumentBuitenBereikFout("Geen ingebouwde heersersinstelling voor " + NaamOfGetal(naam), "naam");
}

std::optional<HeersersPresetNaam> HeersersPresets::DetecteerActief(const HeersersInstellingen& huidig)
{
    // A bundle with RefranatieStrict set to true, for example, runs through the whole loop and
    // yields nothing, because every preset has false there.
    for (const auto& [naam, preset] : Definities())
        if (InstellingenGelijkAanPreset(huidig, preset)) return naam;
    return std::nullopt;
}

bool HeersersPresets::InstellingenGelijkAanPreset(const HeersersInstellingen& huidig,
                                                  const HeersersInstellingen& preset)
{
    // Must come before the dereferences at the end of the comparison. It also makes two bundles
    // that both lack time-lord settings unequal, where comparing the optionals would call them
    // equal.
    if (!huidig.Tijdsheren || !preset.Tijdsheren) return false;
    // Compares member by member instead of whole bundles, because bundle equality also covers the
    // evolutionary options and compares the custom preset list by identity. An absent sub-record
    // equals only another absent one, so a bundle without Essentieel, Almuten, Recepties or Lens
    // matches no built-in preset.
    return huidig.Essentieel == preset.Essentieel && huidig.Almuten == preset.Almuten &&
           huidig.Recepties == preset.Recepties && huidig.Lens == preset.Lens &&
           huidig.BuitenplanetenAlsHeersers == preset.BuitenplanetenAlsHeersers &&
           huidig.GebruikSectGewichten == preset.GebruikSectGewichten &&
           huidig.GebruikDebilities == preset.GebruikDebilities && huidig.RefranatieStrict == preset.RefranatieStrict &&
           huidig.VoCAlleenPlaneten == preset.VoCAlleenPlaneten &&
           huidig.OverwegingenBlokkerenNiet == preset.OverwegingenBlokkerenNiet &&
           huidig.AanbevolenWeergaveHuisSysteem == preset.AanbevolenWeergaveHuisSysteem &&
           Gereduceerd(*huidig.Tijdsheren) == Gereduceerd(*preset.Tijdsheren);
}

} // namespace vdv
