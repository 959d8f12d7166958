// The lot table, day and night, against sums worked out by hand; the father's
// substitute rule at its 15° boundary; and the lot sum at 0°.
#include "services/klassiek/LotFormules.h"

#include "core/base/Fouten.h"
#include "services/klassiek/HuisHeerschappij.h"
#include "services/klassiek/KlassiekeKaart.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace vdv {
namespace {

using L = ArabischLotSoort;
using T = LotTraditie;
using P = AstroPoint;

TEST(LotFormules, LotSum)
{
    EXPECT_DOUBLE_EQ(LotFormules::Bereken(350, 20, 5), 5);
    EXPECT_DOUBLE_EQ(LotFormules::Bereken(10, 0, 20), 350);
    EXPECT_DOUBLE_EQ(LotFormules::Bereken(0, 0, 0), 0);
    EXPECT_DOUBLE_EQ(LotFormules::Bereken(100, 50, 200), 310);
    EXPECT_TRUE(std::isnan(LotFormules::Bereken(std::numeric_limits<double>::quiet_NaN(), 1, 2)));
    EXPECT_TRUE(std::isnan(LotFormules::Bereken(1, std::numeric_limits<double>::infinity(), 2)));
    EXPECT_TRUE(std::isnan(LotFormules::Bereken(1, 2, -std::numeric_limits<double>::infinity())));

    // A remainder just below zero would become 360 after adding 360; it is 0, and so it
    // lies in house 1 when a cusp stands at 0°, not in house 12.
    const double lot = LotFormules::Bereken(0, 0, 1e-14);
    EXPECT_EQ(lot, 0.0);
    EXPECT_EQ(HuisHeerschappij::BepaalHuis(test::GelijkeHuizen(0), nullptr, lot), 1);
}

TEST(LotFormules, TheTableByDayAndByNight)
{
    // Asc 100, Sun 10, Moon 50, Mercury 30, Venus 70, Mars 200, Jupiter 250, Saturn 300;
    // equal houses from the Ascendant: cusp 8 at 310, cusp 9 at 340 (Pisces, ruled by
    // Jupiter), cusp 12 at 70 (Gemini, ruled by Mercury). Saturn is 70° from the Sun.
    // Fortune by day 100 + 50 - 10 = 140, by night 60; Spirit by day 60, by night 140.
    const auto posities = test::Posities({{P::Zon, 10},
                                          {P::Maan, 50},
                                          {P::Mercurius, 30},
                                          {P::Venus, 70},
                                          {P::Mars, 200},
                                          {P::Jupiter, 250},
                                          {P::Saturnus, 300}});
    const auto huizen = test::GelijkeHuizen(100);
    struct Rij {
        L lot;
        T traditie;
        double dag, nacht;
    };
    const Rij rijen[] = {
        {L::Vader, T::ArabischLatijns, 30, 170},         // 100 + 300 - 10; 100 + 10 - 300
        {L::Kinderen, T::ArabischLatijns, 150, 50},      // 100 + 300 - 250; 100 + 250 - 300
        {L::Kinderen, T::Hellenistisch, 150, 150},       // not reversed
        {L::Kinderen, T::Vazud, 150, 150},               // 100 + 250 - 200
        {L::Ziekte, T::ArabischLatijns, 0, 200},         // 100 + 200 - 300; 100 + 300 - 200
        {L::Huwelijk, T::ArabischLatijns, 230, 230},     // 100 + 70 - 300
        {L::Huwelijk, T::Firmicus, 230, 330},            // 100 + 300 - 70 at night
        {L::Dood, T::ArabischLatijns, 200, 200},         // Saturn 300 + cusp 8 310 - Moon 50
        {L::Reis, T::ArabischLatijns, 190, 190},         // 100 + cusp 9 340 - Jupiter 250
        {L::Reis, T::Davuvi, 0, 0},                      // 100 + 200 - 300
        {L::Reis, T::Firmicus, 290, 290},                // 100 + 200 - 10
        {L::Carriere, T::ArabischLatijns, 210, 210},     // 100 + 50 - 300
        {L::Vrienden, T::ArabischLatijns, 80, 80},       // 100 + 30 - 50
        {L::Vrienden, T::Firmicus, 240, 320},            // 100 + 30 - 250; 100 + 250 - 30
        {L::Vijanden, T::ArabischLatijns, 0, 0},         // 100 + 200 - 300
        {L::Vijanden, T::Hermes, 140, 140},              // 100 + cusp 12 70 - Mercury 30
        {L::Geest, T::ArabischLatijns, 60, 140},         // 100 + 10 - 50; 100 + 50 - 10
        {L::HuwelijkManDavuvi, T::Davuvi, 160, 160},     // 100 + 70 - 10
        {L::LiefdeAlBiruni, T::ArabischLatijns, 20, 20}, // 100 + 60 - 140; 100 + 60 - 140
        {L::Geloof, T::ArabischLatijns, 80, 120},        // 100 + 30 - 50; 100 + 50 - 30
        {L::NoodzaakDavuvi, T::Davuvi, 180, 180},        // 100 + 140 - 60; 100 + 140 - 60
        {L::ErosPaulus, T::Hellenistisch, 110, 170},     // 100 + 70 - 60; 100 + 140 - 70
        {L::NoodzaakPaulus, T::Hellenistisch, 210, 70},  // 100 + 140 - 30; 100 + 30 - 60
    };
    ASSERT_EQ(LotFormules::Tabel().size(), std::size(rijen));
    for (std::size_t i = 0; i < std::size(rijen); ++i) {
        const Rij& r = rijen[i];
        EXPECT_EQ(LotFormules::Tabel()[i].Lot, r.lot) << i;
        EXPECT_EQ(LotFormules::Tabel()[i].Traditie, r.traditie) << i;
        EXPECT_FALSE(LotFormules::Tabel()[i].Bron.empty()) << i;
        const auto dag = LotFormules::BerekenUitkomst(r.lot, r.traditie, posities, huizen, true, 100);
        const auto nacht = LotFormules::BerekenUitkomst(r.lot, r.traditie, posities, huizen, false, 100);
        ASSERT_TRUE(dag && nacht) << i;
        EXPECT_NEAR(dag->Longitude, r.dag, 1e-9) << "row " << i + 1 << " by day";
        EXPECT_NEAR(nacht->Longitude, r.nacht, 1e-9) << "row " << i + 1 << " by night";
        EXPECT_EQ(nacht->Omgekeerd, LotFormules::Tabel()[i].NachtOmkeren) << i;
        EXPECT_FALSE(dag->Omgekeerd);
        EXPECT_EQ(dag->Definitie, LotFormules::Tabel()[i]);
    }

    // The lot of death keeps Saturn as its base; the spirit's night terms are swapped.
    const auto geest = LotFormules::BerekenUitkomst(L::Geest, T::ArabischLatijns, posities, huizen, false, 100);
    EXPECT_EQ(geest->Plus, LotTerm::Van(P::Maan));
    EXPECT_EQ(geest->Min, LotTerm::Van(P::Zon));
    EXPECT_EQ(geest->Basis, LotTerm::Asc());
    const auto dood = LotFormules::BerekenUitkomst(L::Dood, T::ArabischLatijns, posities, huizen, false, 100);
    EXPECT_EQ(dood->Basis, LotTerm::Van(P::Saturnus));

    // Without a ninth cusp the travel lot of the Arabic tradition cannot be cast.
    auto zonder9 = huizen;
    zonder9.erase(zonder9.begin() + 8);
    EXPECT_FALSE(LotFormules::BerekenUitkomst(L::Reis, T::ArabischLatijns, posities, zonder9, true, 100));
    EXPECT_FALSE(LotFormules::BerekenUitkomst(L::Reis, T::ArabischLatijns, posities, huizen, true,
                                              std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(
        LotFormules::BerekenUitkomst(L::Geest, T::ArabischLatijns, test::Posities({{P::Zon, 10}}), huizen, true, 100));
}

TEST(LotFormules, FathersSubstituteRule)
{
    const auto huizen = test::GelijkeHuizen(100);
    auto kaart = [](double saturnus) {
        return test::Posities({{P::Zon, 10}, {P::Maan, 50}, {P::Jupiter, 250}, {P::Saturnus, saturnus}});
    };
    // Saturn exactly 15° from the Sun: the ordinary formula.
    const auto vijftien = LotFormules::BerekenUitkomst(L::Vader, T::ArabischLatijns, kaart(25), huizen, true, 100);
    EXPECT_FALSE(vijftien->IsTerugval);
    EXPECT_DOUBLE_EQ(vijftien->Longitude, 115); // 100 + 25 - 10
    // 14.99° (also on the other side of the Sun and across 0°): Jupiter for Saturn,
    // whatever tradition was asked. By day 100 + 250 - 10 = 340.
    for (double saturnus : {24.99, 355.01}) {
        const auto dag = LotFormules::BerekenUitkomst(L::Vader, T::Hermes, kaart(saturnus), huizen, true, 100);
        EXPECT_TRUE(dag->IsTerugval) << saturnus;
        EXPECT_EQ(dag->Plus, LotTerm::Van(P::Jupiter));
        EXPECT_DOUBLE_EQ(dag->Longitude, 340);
        EXPECT_NE(dag->Bron, dag->Definitie.Bron);
    }
    // At night the substitute is reversed: Asc + Sun - Jupiter = 100 + 10 - 250 = 220.
    const auto nacht = LotFormules::BerekenUitkomst(L::Vader, T::ArabischLatijns, kaart(20), huizen, false, 100);
    EXPECT_TRUE(nacht->IsTerugval);
    EXPECT_TRUE(nacht->Omgekeerd);
    EXPECT_DOUBLE_EQ(nacht->Longitude, 220);
    // Without Saturn the rule cannot apply, and the ordinary lot needs Saturn.
    EXPECT_FALSE(
        LotFormules::BerekenUitkomst(L::Vader, T::ArabischLatijns, test::Posities({{P::Zon, 10}}), huizen, true, 100));
}

TEST(LotFormules, FindingTheFormula)
{
    // Davuvi has no lot of children: the first row (Arabic-Latin).
    EXPECT_EQ(&LotFormules::ZoekDefinitie(L::Kinderen, T::Davuvi), &LotFormules::Tabel()[1]);
    EXPECT_EQ(&LotFormules::ZoekDefinitie(L::Vijanden, T::Hermes), &LotFormules::Tabel()[15]);
    const auto reis = LotFormules::DefinitiesVoor(L::Reis);
    ASSERT_EQ(reis.size(), 3u);
    EXPECT_EQ(reis[0].Traditie, T::ArabischLatijns);
    EXPECT_EQ(reis[1].Traditie, T::Firmicus);
    EXPECT_EQ(reis[2].Traditie, T::Davuvi);
    EXPECT_TRUE(LotFormules::DefinitiesVoor(L::Onbekend).empty());
    EXPECT_THROW(LotFormules::ZoekDefinitie(L::Onbekend, T::ArabischLatijns), OngeldigeBewerkingFout);
    EXPECT_THROW(LotFormules::BerekenUitkomst(static_cast<L>(99), T::ArabischLatijns, {}, {}, true, 0),
                 OngeldigeBewerkingFout);
    EXPECT_NE(LotFormules::Tabel()[0].ToString().find("LotDefinitie { Lot = Vader, Traditie = ArabischLatijns"),
              std::string::npos);
}

} // namespace
} // namespace vdv
