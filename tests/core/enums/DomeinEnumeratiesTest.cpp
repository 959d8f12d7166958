/*
 * Checks the member tables of the domain's enumerations and the conversions between value, name
 * and number that rest on them. A template gathers the facts for one enumeration into a plain
 * record, and a single test walks the records and compares them with counts typed in by hand. The
 * later tests pin what such a generic pass cannot see: the exact number behind selected members,
 * the exact spelling of selected names, and how undeclared numbers behave. The last one covers the
 * orb factor for each strictness, including values outside the enumeration.
 */
#include "core/enums/Enums.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vdv {
namespace {

// The findings for one enumeration, free of its type, so that different enumerations fit in one
// vector and one loop can check them. Aantal fills it by position, so the order of the fields
// matters.
struct TabelFeit {
    std::string Naam;
    // The hand count from the test's list; Gedeclareerd is the size of the real member table.
    // Keeping both lets a failure print the two numbers.
    std::size_t Verwacht;
    std::size_t Gedeclareerd;
    bool NamenUniek;
    // False as soon as two members share a number, so an alias for an existing value is not
    // allowed in these tables.
    bool WaardenUniek;
    bool NaamRondreis;  // every name maps back to its own value, and the value to that name
    bool GetalRondreis; // NaamOfGetal / EnumUitNaamOfGetal reproduce every member
};

// Records what it finds and does not assert, which leaves the reporting to the caller's loop. The
// name is passed as text and serves only to label failures; nothing ties it to E.
template <VdvEnum E> TabelFeit Aantal(std::string naam, std::size_t verwacht)
{
    // The four flags start true and the loop can only lower them with &=, so one bad member is
    // enough and a later good one cannot hide it.
    TabelFeit feit{naam, verwacht, LedenVan<E>().size(), true, true, true, true};
    // The set holds views and not copies, so the names must stay alive for the length of the loop.
    std::set<std::string_view> namen;
    std::set<std::int32_t> waarden;
    for (const auto& lid : LedenVan<E>()) {
        // The second part of insert's result is false when the element was already there, which
        // makes the insertion itself the duplicate test.
        feit.NamenUniek &= namen.insert(lid.Naam).second;
        feit.WaardenUniek &= waarden.insert(AlsGetal(lid.Waarde)).second;
        // EnumUitNaam gives std::nullopt for a name it doesn't know. That never equals a member,
        // so a failed lookup lowers the flag without a separate check.
        feit.NaamRondreis &= EnumUitNaam<E>(lid.Naam) == lid.Waarde && NaamVan(lid.Waarde) == lid.Naam;
        // The reader must accept both spellings of a member. For AspectType::Oppositie these are
        // the text "Oppositie" and the text "180".
        feit.GetalRondreis &= EnumUitNaamOfGetal<E>(NaamOfGetal(lid.Waarde)) == lid.Waarde &&
                              EnumUitNaamOfGetal<E>(std::to_string(AlsGetal(lid.Waarde))) == lid.Waarde;
    }
    return feit;
}

// Member counts as the domain defines them (the tables of the domain model, counted by hand).
TEST(DomeinEnumeraties, ElkeTabelHeeftZijnLedenEnRondreistDoorZijnNamen)
{
    // Adding or removing a member of one of these enumerations means changing its count here. A
    // new enumeration needs its own row as well as a higher total below, since nothing finds it by
    // itself.
    const std::vector<TabelFeit> feiten = {
        Aantal<AstroPoint>("AstroPoint", 58),
        Aantal<AspectType>("AspectType", 18),
        Aantal<ChartType>("ChartType", 19),
        Aantal<Zodiac>("Zodiac", 12),
        Aantal<Element>("Element", 4),
        Aantal<Modaliteit>("Modaliteit", 3),
        Aantal<ZodiacSystem>("ZodiacSystem", 2),
        Aantal<Ayanamsa>("Ayanamsa", 6),
        Aantal<MotionType>("MotionType", 3),
        Aantal<AspectKant>("AspectKant", 3),
        Aantal<HuisType>("HuisType", 3),
        Aantal<HoekSoort>("HoekSoort", 4),
        Aantal<SpiegelpuntModus>("SpiegelpuntModus", 3),
        Aantal<IngresSeizoene>("IngresSeizoene", 4),
        Aantal<MaansknoopVariant>("MaansknoopVariant", 2),
        Aantal<ZwarteMaanVariant>("ZwarteMaanVariant", 3),
        Aantal<OrbStrictheid>("OrbStrictheid", 3),
        Aantal<AspectOrbStrategie>("AspectOrbStrategie", 2),
        Aantal<VazudOrbKolom>("VazudOrbKolom", 2),
        Aantal<AspectTerminologie>("AspectTerminologie", 2),
        Aantal<DigniteitType>("DigniteitType", 5),
        Aantal<ReceptieType>("ReceptieType", 6),
        Aantal<TermenSysteem>("TermenSysteem", 4),
        Aantal<TripliciteitSysteem>("TripliciteitSysteem", 2),
        Aantal<DecanatenSysteem>("DecanatenSysteem", 3),
        Aantal<GezichtenWeergave>("GezichtenWeergave", 3),
        Aantal<GrensZodiak>("GrensZodiak", 2),
        Aantal<HeersersPresetNaam>("HeersersPresetNaam", 7),
        Aantal<HierarchieLensModus>("HierarchieLensModus", 6),
        Aantal<HuisHeatMapModus>("HuisHeatMapModus", 4),
        Aantal<AlmutenSignificatorenSet>("AlmutenSignificatorenSet", 3),
        Aantal<SectLightOverride>("SectLightOverride", 3),
        Aantal<SectStatus>("SectStatus", 3),
        Aantal<AccidenteelNiveau>("AccidenteelNiveau", 6),
        Aantal<PrimaireDirectieMethode>("PrimaireDirectieMethode", 3),
        Aantal<DirectieCoordinaat>("DirectieCoordinaat", 3),
        Aantal<DirectieRichting>("DirectieRichting", 2),
        Aantal<GedirigeerdMcMethode>("GedirigeerdMcMethode", 2),
        Aantal<ZonneboogHuizenMethode>("ZonneboogHuizenMethode", 2),
        Aantal<ProfectiesSysteem>("ProfectiesSysteem", 2),
        Aantal<ProfectiesResolutie>("ProfectiesResolutie", 3),
        Aantal<ZodiacalReleasingBron>("ZodiacalReleasingBron", 2),
        Aantal<ZRLotsSet>("ZRLotsSet", 2),
        Aantal<DecennialsKlok>("DecennialsKlok", 2),
        Aantal<CircumambulatieModus>("CircumambulatieModus", 2),
        Aantal<CircumambulatieLoslater>("CircumambulatieLoslater", 6),
        Aantal<CircumambulatieSleutel>("CircumambulatieSleutel", 3),
        Aantal<PartnerStralen>("PartnerStralen", 2),
        Aantal<LeeftijdPeriode>("LeeftijdPeriode", 3),
        Aantal<LunatiePhase>("LunatiePhase", 8),
        Aantal<MaanFaseType>("MaanFaseType", 8),
        Aantal<MaanKwartaalFase>("MaanKwartaalFase", 4),
        Aantal<SyzygyType>("SyzygyType", 2),
        Aantal<SyzygyOppositieRegel>("SyzygyOppositieRegel", 2),
        Aantal<PrenataleVariant>("PrenataleVariant", 3),
        Aantal<PrenataalEclipsKlasse>("PrenataalEclipsKlasse", 6),
        Aantal<EclipsSoort>("EclipsSoort", 5),
        Aantal<MoonVruchtbaarheidSoort>("MoonVruchtbaarheidSoort", 3),
        Aantal<PlanetenSet>("PlanetenSet", 4),
        Aantal<PlanetenKnopenSet>("PlanetenKnopenSet", 3),
        Aantal<PlutoKnoopConfig>("PlutoKnoopConfig", 4),
        Aantal<PlutoVierkantOrbModus>("PlutoVierkantOrbModus", 3),
        Aantal<WereldcyclusFase>("WereldcyclusFase", 7),
        Aantal<LevenslijnOnbeschikbaarReden>("LevenslijnOnbeschikbaarReden", 2),
        Aantal<TransitCategorie>("TransitCategorie", 3),
        Aantal<TransitFilterKeuze>("TransitFilterKeuze", 4),
        Aantal<StatieType>("StatieType", 2),
        Aantal<PeriodeKeuze>("PeriodeKeuze", 5),
        Aantal<DagGroepering>("DagGroepering", 2),
        Aantal<DagBucket>("DagBucket", 5),
        Aantal<LotTraditie>("LotTraditie", 6),
        Aantal<LotTermSoort>("LotTermSoort", 6),
        Aantal<SignificatorRol>("SignificatorRol", 7),
        Aantal<OordeelSectieSoort>("OordeelSectieSoort", 5),
        Aantal<ExtraTestimonieCategorie>("ExtraTestimonieCategorie", 4),
        Aantal<VerdictSoort>("VerdictSoort", 9),
        Aantal<AspecPatroonType>("AspecPatroonType", 24),
        Aantal<JonesType>("JonesType", 10),
        Aantal<KleurenblindModus>("KleurenblindModus", 4),
        Aantal<DashboardStatistiekStijl>("DashboardStatistiekStijl", 2),
        Aantal<DashboardWielKleurPreset>("DashboardWielKleurPreset", 3),
        Aantal<LayoutModus>("LayoutModus", 2),
        Aantal<BackupReden>("BackupReden", 6),
        Aantal<DatabaseStatus>("DatabaseStatus", 6),
        Aantal<IntegriteitResultaat>("IntegriteitResultaat", 3),
        Aantal<PointCategory>("PointCategory", 12),
        Aantal<HouseSystem>("HouseSystem", 16),
        Aantal<MijlpaalType>("MijlpaalType", 32),
        Aantal<ArabischLotSoort>("ArabischLotSoort", 17),
        Aantal<RadicaliteitCheckSoort>("RadicaliteitCheckSoort", 15),
    };
    // Guards the list itself, so that a row lost in an edit doesn't pass unnoticed.
    ASSERT_EQ(feiten.size(), 90u);
    for (const auto& f : feiten) {
        // Adds the enumeration's name to each failure; the checks below share their lines for all
        // rows and would otherwise not say which table is wrong.
        SCOPED_TRACE(f.Naam);
        // The count also catches an empty table: its loop in Aantal never runs, so the four flags
        // below would still be true.
        EXPECT_EQ(f.Gedeclareerd, f.Verwacht);
        EXPECT_TRUE(f.NamenUniek);
        EXPECT_TRUE(f.WaardenUniek);
        EXPECT_TRUE(f.NaamRondreis);
        EXPECT_TRUE(f.GetalRondreis);
    }
}

// A renumbering that keeps all values different would pass the table test above, because names and
// numbers would still agree with each other. These literal numbers and spellings are what would
// fail.
TEST(DomeinEnumeraties, BetekenisvolleWaardenEnAfwijkendeSpellingen)
{
    // Values that are not positions carry meaning.
    EXPECT_EQ(AlsGetal(AstroPoint::ZuidknoopWaar), 13);
    EXPECT_EQ(AlsGetal(AstroPoint::WitteMaan), 34);
    EXPECT_EQ(AlsGetal(AstroPoint::Lilith), 62);
    EXPECT_EQ(AlsGetal(AstroPoint::Descendant), 101);
    EXPECT_EQ(AlsGetal(AstroPoint::Midhemel), 102);
    EXPECT_EQ(AlsGetal(AstroPoint::ParsVirtutis), 216);
    // Not the successor of 216: the numbers 217 and 218 are undeclared, as the test on the gaps
    // shows.
    EXPECT_EQ(AlsGetal(AstroPoint::ParsSpiritusnacht), 219);
    EXPECT_EQ(AlsGetal(AstroPoint::Caduceuspunt), 305);
    EXPECT_EQ(AlsGetal(AspectType::Septiel), 51);
    EXPECT_EQ(AlsGetal(AspectType::Antiscion), 151);
    EXPECT_EQ(AlsGetal(AspectType::ContraAntiscion), 152);
    EXPECT_EQ(AlsGetal(AspectType::Oppositie), 180);
    // HoekSoort has Midhemel before Descendant, while AstroPoint has them the other way round at
    // 102 and 101. Converting between the two by adding or subtracting 100 would swap the points,
    // so they have to be mapped by member.
    EXPECT_EQ(AlsGetal(HoekSoort::Midhemel), 1);
    EXPECT_EQ(AlsGetal(HoekSoort::Descendant), 2);
    EXPECT_EQ(AlsGetal(IngresSeizoene::Herfstpunt), 180);
    EXPECT_EQ(AlsGetal(IngresSeizoene::Winterpunt), 270);
    // WereldcyclusFase has seven members, so a table of seven entries cannot be indexed with this
    // value.
    EXPECT_EQ(AlsGetal(WereldcyclusFase::Onbekend), 99);
    // These last five each equal the member count minus one, for example 18 with 19 chart types
    // and 31 with 32 milestones. A member inserted before one of them without its own number would
    // shift it and fail here.
    EXPECT_EQ(AlsGetal(ChartType::PrenatalEclips), 18);
    EXPECT_EQ(AlsGetal(MijlpaalType::FirdariaPeriode), 31);
    EXPECT_EQ(AlsGetal(RadicaliteitCheckSoort::AscHeerserVerbrand), 14);
    EXPECT_EQ(AlsGetal(ArabischLotSoort::Vader), 16);
    EXPECT_EQ(AlsGetal(HouseSystem::Sripati), 15);

    // Persisted names keep their underscores and odd spellings.
    EXPECT_EQ(EnumUitNaam<Ayanamsa>("Fagan_Bradley"), Ayanamsa::Fagan_Bradley);
    EXPECT_EQ(EnumUitNaam<Ayanamsa>("Usha_Shashi"), Ayanamsa::Usha_Shashi);
    EXPECT_EQ(EnumUitNaam<HouseSystem>("Polich_Page"), HouseSystem::Polich_Page);
    EXPECT_EQ(EnumUitNaam<HouseSystem>("Pullen_SD"), HouseSystem::Pullen_SD);
    EXPECT_EQ(EnumUitNaam<HouseSystem>("Pullen_SR"), HouseSystem::Pullen_SR);
    EXPECT_EQ(NaamOfGetal(SyzygyType::NieuweManen), "NieuweManen");
    EXPECT_EQ(NaamOfGetal(AspecPatroonType::Vliegerdelta), "Vliegerdelta");
    EXPECT_EQ(NaamOfGetal(CircumambulatieSleutel::Ptolemeisch), "Ptolemeisch");
    EXPECT_EQ(NaamOfGetal(LunatiePhase::Gibbeus), "Gibbeus");
    // Without its underscore the name is not found. The lookup does not repair spellings, so
    // stored text must match the member's name.
    EXPECT_EQ(EnumUitNaam<Ayanamsa>("FaganBradley"), std::nullopt);
}

TEST(DomeinEnumeraties, GatenInAstroPointZijnGeenPunten)
{
    // The numbers lie between and beyond the declared points, so a range check from lowest to
    // highest is not enough to decide whether a number is a point.
    const int gaten[] = {14, 19, 23,  29,  35,  39,  43,  49,  54,  59,  63,  69,
                         73, 99, 104, 199, 205, 209, 217, 218, 220, 299, 306, 1000};
    for (int g : gaten) {
        SCOPED_TRACE(g);
        const auto punt = static_cast<AstroPoint>(g);
        EXPECT_FALSE(IsGedefinieerd(punt));
        // An undeclared value survives a round trip as its number.
        EXPECT_EQ(NaamOfGetal(punt), std::to_string(g));
        // The reader returns undeclared numbers as well. A result from it is therefore no proof of
        // a declared point; code that needs one must also ask IsGedefinieerd.
        EXPECT_EQ(EnumUitNaamOfGetal<AstroPoint>(NaamOfGetal(punt)), punt);
    }
}

TEST(DomeinEnumeraties, OrbFactorPerStrictheid)
{
    struct Geval {
        OrbStrictheid Strictheid;
        double Factor;
    };
    // The last two rows lie outside the enumeration, one above and one below. Both get 1.0, the
    // factor of Standaard, so an unknown strictness leaves the orb unscaled.
    const Geval gevallen[] = {{OrbStrictheid::Strikt, 0.5},
                              {OrbStrictheid::Standaard, 1.0},
                              {OrbStrictheid::Soepel, 1.5},
                              {static_cast<OrbStrictheid>(7), 1.0},
                              {static_cast<OrbStrictheid>(-1), 1.0}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(AlsGetal(g.Strictheid));
        // Exact comparison is sound here because 0.5, 1.0 and 1.5 have exact binary forms. The
        // second call must give the same answer as the free function.
        EXPECT_EQ(OrbFactor(g.Strictheid), g.Factor);
        EXPECT_EQ(OrbStrictheidExtensions::OrbFactor(g.Strictheid), g.Factor);
    }
    // Evaluated while compiling, so OrbFactor has to stay constexpr; otherwise this file no longer
    // builds.
    static_assert(OrbFactor(OrbStrictheid::Strikt) == 0.5);
}

} // namespace
} // namespace vdv
