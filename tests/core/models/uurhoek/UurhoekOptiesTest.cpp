// Options of the horary analysis: defaults, the computed Part-of-Fortune choice, derived
// houses and the printed form.
#include "core/models/uurhoek/UurhoekAnalyseOpties.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace vdv {
namespace {

// Tests of the option record: its defaults, the two answers it computes from its members, its
// equality and hash, and its text form. GebruikVazudParsFortunae derives from LotTradities, and
// BeoordeeldHuis from AfgeleidVanafHuis. Both members are optional, and leaving them empty is a
// meaningful choice that the tests keep apart from a filled-in one. A changed default alters the
// outcome for callers that pass no options, so each default is pinned here.
TEST(UurhoekAnalyseOpties, DefaultIsTheStandardRuleSet)
{
    const UurhoekAnalyseOpties o;
    EXPECT_FALSE(o.GebruikModerneHeersers);
    EXPECT_FALSE(o.InclusiefBuitenplaneten);
    EXPECT_FALSE(o.InclusiefMinorAspecten);
    EXPECT_FALSE(o.InclusiefChiron);
    EXPECT_TRUE(o.SoepeleRefranatie);
    EXPECT_FALSE(o.GebruikPtolemaeischeTripliciteit);
    EXPECT_FALSE(o.InclusiefDeclinatieParallellen);
    EXPECT_EQ(o.OrbDeclinatieParallel, 1.0);
    EXPECT_FALSE(o.GebruikIndischeDecanaten);
    EXPECT_FALSE(o.GebruikTopicGewogenTestimonies);
    EXPECT_TRUE(o.VoCUitzonderingenKlassiek);
    EXPECT_TRUE(o.GebruikNatuurlijkeSignificatoren);
    EXPECT_TRUE(o.OmsingelingDoorReceptieMitigeren);
    EXPECT_TRUE(o.TimingVerfijnenPerHuis);
    EXPECT_FALSE(o.TimingVerfijnenPerSnelheid);
    EXPECT_TRUE(o.UitgebreidVasteSterren);
    EXPECT_FALSE(o.GebruikGelijkheidReceptie);
    EXPECT_EQ(o.OrbStrategie, AspectOrbStrategie::Vast);
    EXPECT_FALSE(o.AfgeleidVanafHuis.has_value());
    EXPECT_TRUE(o.TranslatorStrict);
    EXPECT_FALSE(o.ViaCombustaIncludeArcturus);
    EXPECT_TRUE(o.VoCAlleenPlaneten);
    EXPECT_TRUE(o.OverwegingenBlokkerenNiet);
    EXPECT_EQ(o.VazudOrbKolom, VazudOrbKolom::VazudEigen);
    EXPECT_FALSE(o.LotTradities.has_value());
    EXPECT_TRUE(o.GebruikVazudParsFortunae()) << "no tradition set reads the default set: Fortune after Vazud";
}

// The choice depends on the Gelukspunt tradition; the rows vary that member and leave the other
// lots at their defaults.
TEST(UurhoekAnalyseOpties, UniformFortuneFormulaForEveryTraditionButArabicLatin)
{
    const struct {
        LotTraditie Traditie;
        bool Verwacht;
    } gevallen[] = {
        {LotTraditie::ArabischLatijns, false}, {LotTraditie::Hellenistisch, true}, {LotTraditie::Vazud, true},
        {LotTraditie::Firmicus, true},         {LotTraditie::Davuvi, true},        {LotTraditie::Hermes, true},
    };
    for (const auto& g : gevallen) {
        UurhoekAnalyseOpties o;
        o.LotTradities = UurhoekLotTradities{.Gelukspunt = g.Traditie};
        EXPECT_EQ(o.GebruikVazudParsFortunae(), g.Verwacht) << g.Traditie;
    }
}

TEST(UurhoekAnalyseOpties, NullTraditionsDifferFromDefaultTraditions)
{
    const UurhoekAnalyseOpties zonder;
    const UurhoekAnalyseOpties standaard{.LotTradities = UurhoekLotTradities{}};
    // An absent set and a default set choose the same formula but are different values. Code that
    // compares or hashes options will therefore treat them as two distinct keys.
    EXPECT_NE(zonder, standaard);
    EXPECT_EQ(zonder.GebruikVazudParsFortunae(), standaard.GebruikVazudParsFortunae());
    EXPECT_EQ(standaard, UurhoekAnalyseOpties{.LotTradities = UurhoekLotTradities{}});
    // Two separately built records must hash alike, since they compare equal.
    EXPECT_EQ(HashWaarde(standaard), HashWaarde(UurhoekAnalyseOpties{.LotTradities = UurhoekLotTradities{}}));
}

TEST(UurhoekAnalyseOpties, DerivedHouseCountsFromTheGivenHouse)
{
    // The base house counts as the first, hence the -2 before the modulo and the +1 after it. For
    // the 12th from the 2nd: (12 + 2 - 2) mod 12 = 0, plus 1 gives house 1. The out-of-range rows
    // show why both inputs need a range check: base 0 would turn house 5 into 4, and asking for
    // house 0 from the 7th would give 6.
    const struct {
        std::optional<int> Vanaf;
        int Gevraagd;
        int Verwacht;
    } gevallen[] = {
        {7, 5, 11}, // the 5th from the 7th: ((5 + 7 - 2) mod 12) + 1
        {12, 1, 12},
        {2, 12, 1},
        {10, 10, 7},
        {2, 1, 2},
        // no derivation
        {std::nullopt, 5, 5},
        {1, 5, 5},
        {0, 5, 5},
        {13, 5, 5},
        {-3, 5, 5},
        // an asked house outside 1..12 is not turned into a real one
        {7, 0, 0},
        {7, 13, 13},
    };
    for (const auto& g : gevallen) {
        UurhoekAnalyseOpties o;
        o.AfgeleidVanafHuis = g.Vanaf;
        EXPECT_EQ(o.BeoordeeldHuis(g.Gevraagd), g.Verwacht) << g.Vanaf.value_or(-99) << " / " << g.Gevraagd;
    }
}

TEST(UurhoekAnalyseOpties, PrintedFormEndsWithTheComputedMember)
{
    UurhoekAnalyseOpties o;
    o.LotTradities = UurhoekLotTradities{.Gelukspunt = LotTraditie::ArabischLatijns};
    const std::string tekst = o.ToString();
    // Searching backwards from position 0 can match at the start alone, so this is a prefix check.
    EXPECT_EQ(tekst.rfind("UurhoekAnalyseOpties { GebruikModerneHeersers = False, InclusiefBuitenplaneten = False", 0),
              0u)
        << tekst;
    // The computed value is printed last, after the stored members. Setting Gelukspunt leaves the
    // five other lots at ArabischLatijns, which is their default.
    const std::string staart = ", VazudOrbKolom = VazudEigen, LotTradities = UurhoekLotTradities { Gelukspunt = "
                               "ArabischLatijns, Kinderen = ArabischLatijns, Huwelijk = ArabischLatijns, Reis = "
                               "ArabischLatijns, Vrienden = ArabischLatijns, Vijanden = ArabischLatijns }, "
                               "GebruikVazudParsFortunae = False }";
    // The sizes are unsigned, so a text shorter than the tail would wrap the subtraction below and
    // make substr throw.
    ASSERT_GE(tekst.size(), staart.size());
    EXPECT_EQ(tekst.substr(tekst.size() - staart.size()), staart) << tekst;
    // An empty optional prints as nothing between the equals sign and the comma.
    EXPECT_NE(UurhoekAnalyseOpties{}.ToString().find("LotTradities = , GebruikVazudParsFortunae = True }"),
              std::string::npos);
}

} // namespace
} // namespace vdv
