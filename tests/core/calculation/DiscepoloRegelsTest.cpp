// Return-location vocabulary: the rule orbs, the printed rule content and the
// finder's unavailability error.
#include "core/calculation/DiscepoloRegels.h"

#include "core/calculation/DiscepoloRegelTekst.h"
#include "core/calculation/LocatieZoekerNietBeschikbaarException.h"
#include "core/calculation/LunaarReturnResultaat.h"
#include "core/calculation/NataleReceivers.h"

#include <gtest/gtest.h>
#include <string>

namespace vdv {
namespace {

// The value 999 stands for a point without an entry and gets 2. Chiron and Ascendant expect the
// same 2, so these rows do not show whether they have entries of their own or use that default.
TEST(DiscepoloRegels, OrbPerPunt)
{
    struct Rij {
        AstroPoint P;
        double Orb;
    };
    const Rij tabel[] = {{AstroPoint::Zon, 5},
                         {AstroPoint::Maan, 5},
                         {AstroPoint::Mercurius, 5},
                         {AstroPoint::Venus, 5},
                         {AstroPoint::Mars, 5},
                         {AstroPoint::Jupiter, 3},
                         {AstroPoint::Saturnus, 3},
                         {AstroPoint::Uranus, 2},
                         {AstroPoint::Neptunus, 2},
                         {AstroPoint::Pluto, 1},
                         {AstroPoint::Chiron, 2},
                         {AstroPoint::Ascendant, 2},
                         {static_cast<AstroPoint>(999), 2}};
    for (const auto& r : tabel) EXPECT_EQ(DiscepoloRegels::OrbVoor(r.P), r.Orb) << NaamOfGetal(r.P);
}

// The printed form includes fields that were not set, with their defaults. Punt2 therefore reads
// Zon although no second point was given, so that name in the text does not prove that a rule
// concerns the Sun. Booleans are printed as True and False with a capital.
TEST(DiscepoloRegels, RegelTekstGedrukteVorm)
{
    const DiscepoloRegelTekst t{.Soort = DiscepoloRegelSoort::BenefiekConjunctMc,
                                .Punt = AstroPoint::Venus,
                                .Graden = 2.5,
                                .OnderdruktDoorR33 = true};
    EXPECT_EQ(t.ToString(),
              "DiscepoloRegelTekst { Soort = BenefiekConjunctMc, Huis = 0, Aantal = 0, Aantal2 = 0, Punt = Venus, "
              "Punt2 = Zon, Graden = 2.5, Graden2 = 0, Thema = Geen, OnderdruktDoorR33 = True }");
    EXPECT_NE(t.ToString().find("OnderdruktDoorR33 = True"), std::string::npos);
    EXPECT_NE(DiscepoloRegelTekst{}.ToString().find("OnderdruktDoorR33 = False"), std::string::npos);
}

// Two kinds of equality meet here. NataleReceivers compares its four numbers, in order, so 3, 4
// and 4, 3 differ. LunaarReturnResultaat compares its list by instance.
TEST(DiscepoloRegels, ReceiversOpWaardeEnResultaatLijstOpInstantie)
{
    EXPECT_EQ((NataleReceivers{1, 2, 3, 4}), (NataleReceivers{1, 2, 3, 4}));
    EXPECT_NE((NataleReceivers{1, 2, 3, 4}), (NataleReceivers{1, 2, 4, 3}));

    const Lijst<LocatieScore> top{LocatieScore{.TotaalScore = 7}};
    const DateTimeOffset moment(2024, 3, 1, 12, 0, 0, TimeSpan::Zero());
    // Both results are built from the same top, and passing it on keeps its identity, so they are
    // equal.
    EXPECT_EQ((LunaarReturnResultaat{1, moment, top}), (LunaarReturnResultaat{1, moment, top}));
    // The second list has the same single score of 7 but was built separately, which makes the
    // results unequal. Code that looks for changed results will see a recalculated list as a
    // change.
    EXPECT_NE((LunaarReturnResultaat{1, moment, top}),
              (LunaarReturnResultaat{1, moment, Lijst<LocatieScore>{LocatieScore{.TotaalScore = 7}}}));
}

// As the two cases show, the message is the fixed prefix plus the name of the reason, and Reden()
// returns the enum value itself.
TEST(DiscepoloRegels, LocatieZoekerNietBeschikbaar)
{
    const LocatieZoekerNietBeschikbaarException fout(LocatieZoekerOnbeschikbaarReden::OngeverifieerdeContext);
    EXPECT_EQ(std::string(fout.what()), "Locatiezoeker niet beschikbaar: OngeverifieerdeContext");
    EXPECT_EQ(fout.Reden(), LocatieZoekerOnbeschikbaarReden::OngeverifieerdeContext);
    EXPECT_EQ(std::string(
                  LocatieZoekerNietBeschikbaarException(LocatieZoekerOnbeschikbaarReden::GeenGenererendMoment).what()),
              "Locatiezoeker niet beschikbaar: GeenGenererendMoment");
}

} // namespace
} // namespace vdv
