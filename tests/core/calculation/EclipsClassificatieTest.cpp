// Eclipse class of a syzygy from the ephemeris' report, the latitude estimate, and the
// rulership resolver's value equality.
#include "core/calculation/EclipsClassificatie.h"

#include "core/base/Record.h"
#include "core/calculation/HeerserResolver.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using E = EclipsClassificatie;
using K = PrenataalEclipsKlasse;

// New moon selects the solar classes and full moon the lunar ones. A RingTotaal eclipse counts as
// total. Kinds that do not belong to the syzygy, such as Penumbraal at new moon or Ringvormig at
// full moon, give Geen, as do an empty report and the unknown value 17.
TEST(EclipsClassificatie, ClassFromTheReportedKind)
{
    struct Case {
        bool nieuweMaan;
        std::optional<EclipsSoort> soort;
        K klasse;
    };
    const Case cases[] = {
        {true, std::nullopt, K::Geen},
        {true, EclipsSoort::Totaal, K::ZonsTotaal},
        {true, EclipsSoort::RingTotaal, K::ZonsTotaal},
        {true, EclipsSoort::Ringvormig, K::ZonsRingvormig},
        {true, EclipsSoort::Partieel, K::ZonsGedeeltelijk},
        {true, EclipsSoort::Penumbraal, K::Geen},
        {false, std::nullopt, K::Geen},
        {false, EclipsSoort::Totaal, K::MaansTotaal},
        {false, EclipsSoort::Partieel, K::MaansGedeeltelijk},
        {false, EclipsSoort::Penumbraal, K::Geen},
        {false, EclipsSoort::Ringvormig, K::Geen},
        {true, static_cast<EclipsSoort>(17), K::Geen},
    };
    for (const auto& c : cases)
        EXPECT_EQ(E::Bepaal(c.nieuweMaan, c.soort), c.klasse)
            << c.nieuweMaan << " " << (c.soort ? NaamOfGetal(*c.soort) : "-");
}

// The upper edges are inclusive: 0.56 is still central and 0.5601 partial, 1.57 still partial and
// 1.5701 nothing. At full moon the edges are 0.89 and 1.02.
TEST(EclipsClassificatie, LatitudeEstimateBands)
{
    struct Case {
        bool nieuweMaan;
        double latitude, afstand;
        K klasse;
    };
    // Distance only separates total from annular within the central band: at latitude 0.56, 0.0025
    // is total and 0.00257 annular. Outside that band the class follows from latitude alone.
    const Case cases[] = {
        {true, 0.56, 0.0025, K::ZonsTotaal},         {true, 0.56, 0.00257, K::ZonsRingvormig},
        {true, 0.0, 0.0027, K::ZonsRingvormig},      {true, 0.5601, 0.0025, K::ZonsGedeeltelijk},
        {true, 1.57, 0.0025, K::ZonsGedeeltelijk},   {true, 1.5701, 0.0025, K::Geen},
        {false, 0.89, 0.0025, K::MaansTotaal},       {false, 0.8901, 0.0025, K::MaansGedeeltelijk},
        {false, 1.02, 0.0025, K::MaansGedeeltelijk}, {false, 1.0201, 0.0025, K::Geen},
    };
    for (const auto& c : cases)
        EXPECT_EQ(E::SchatUitBreedte(c.nieuweMaan, c.latitude, c.afstand), c.klasse) << c.latitude << " " << c.afstand;
}

TEST(HeerserResolver, ComparesAndHashesBySettings)
{
    const HeersersInstellingen standaard;
    HeersersInstellingen ander;
    ander.BuitenplanetenAlsHeersers = true;

    // Built separately from the same settings, so equality of a and b cannot come from being one
    // object.
    const HeerserResolver a(standaard);
    const HeerserResolver b(standaard);
    const HeerserResolver c(ander);
    EXPECT_EQ(a, b);
    EXPECT_EQ(HashWaarde(a), HashWaarde(b));
    // The resolver's hash is that of its settings, with nothing added.
    EXPECT_EQ(HashWaarde(a), HashWaarde(standaard));
    EXPECT_FALSE(a == c);
    // Different values may in general share a hash; this line only demands that this one setting
    // influences it.
    EXPECT_NE(HashWaarde(a), HashWaarde(c));
    EXPECT_TRUE(c.Instellingen().BuitenplanetenAlsHeersers);
}

} // namespace
} // namespace vdv
