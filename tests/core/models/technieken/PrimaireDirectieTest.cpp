// The primary-direction request's defaults, the rows' identity and the result's equality.
#include "core/models/technieken/PrimaireDirectieRij.h"
#include "core/models/technieken/PrimaireDirectieTabelResultaat.h"
#include "core/models/technieken/PrimaireDirectieTabelVerzoek.h"

#include <gtest/gtest.h>
#include <memory>

namespace vdv {
namespace {

TEST(PrimaireDirectieTabelVerzoek, OptionalMembersDefaultToTropicalLahiriAndAHundredAndTwentyYears)
{
    const DateTimeOffset geboorte(1980, 5, 17, 14, 30, 0, TimeSpan::Zero());
    // Both requests below are given this one list. The list compares by instance, so a separate
    // list for each would make them unequal even with the same position in it.
    const Lijst<PuntPositie> posities{PuntPositie{.Punt = AstroPoint::Zon, .Longitude = 56.4}};

    const PrimaireDirectieTabelVerzoek verzoek{.GeboorteTijdUtc = geboorte,
                                               .Posities = posities,
                                               .Armc = 212.0,
                                               .Breedtegraad = 52.37,
                                               .Methode = PrimaireDirectieMethode::Placidus};
    // The four checks read the defaults one by one, so a changed default is reported by name. The
    // comparison with the explicit request would only say that something differs.
    EXPECT_EQ(verzoek.MaxLeeftijd, 120.0);
    EXPECT_EQ(verzoek.Zodiac, ZodiacSystem::Tropisch);
    EXPECT_EQ(verzoek.Ayanamsa, Ayanamsa::Lahiri);
    EXPECT_EQ(verzoek.ZodiacOffset, 0.0);

    const PrimaireDirectieTabelVerzoek expliciet{.GeboorteTijdUtc = geboorte,
                                                 .Posities = posities,
                                                 .Armc = 212.0,
                                                 .Breedtegraad = 52.37,
                                                 .Methode = PrimaireDirectieMethode::Placidus,
                                                 .MaxLeeftijd = 120.0,
                                                 .Zodiac = ZodiacSystem::Tropisch,
                                                 .Ayanamsa = Ayanamsa::Lahiri,
                                                 .ZodiacOffset = 0.0};
    // Leaving the optional members out and writing their defaults must give the same request, with
    // the same hash, so both forms find the same entry when used as a key.
    EXPECT_EQ(verzoek, expliciet);
    EXPECT_EQ(HashWaarde(verzoek), HashWaarde(expliciet));

    // The copy starts equal to the original. Only its list is then replaced by a new one with the
    // same contents, so the list instance is the sole cause of the inequality.
    PrimaireDirectieTabelVerzoek anderePosities = verzoek;
    anderePosities.Posities = Lijst<PuntPositie>{PuntPositie{.Punt = AstroPoint::Zon, .Longitude = 56.4}};
    EXPECT_NE(verzoek, anderePosities) << "the positions list compares by instance";
}

TEST(PrimaireDirectieRij, RowsAreEqualOnlyToThemselves)
{
    const PrimaireDirectieRij a{.PromissorPunt = AstroPoint::Mars,
                                .SignificatorPunt = AstroPoint::Ascendant,
                                .AspectType = AspectType::Kwadrant,
                                .Kant = AspectKant::Dexter,
                                .Boog = 0.9856472222222221,
                                .Leeftijd = 1.0};
    // The copy has all six values of the first row but is another object, and that alone makes it
    // unequal. Code that looks for a row by comparison must hold on to the original object.
    const PrimaireDirectieRij b = a;
    EXPECT_TRUE(a == a);
    EXPECT_FALSE(a == b);
}

TEST(PrimaireDirectieTabelResultaat, EqualWhenHoldingTheSameRowListAndCount)
{
    // The list holds shared pointers to constant rows. Both results below copy the list and still
    // refer to the same list instance and the same row object, which their equality depends on.
    const Lijst<std::shared_ptr<const PrimaireDirectieRij>> rijen{std::make_shared<const PrimaireDirectieRij>(
        PrimaireDirectieRij{.Boog = 10.0, .Leeftijd = 10.0 / 0.9856472222222221})};
    const PrimaireDirectieTabelResultaat a{.Rijen = rijen, .CircumpolairOvergeslagen = 4};
    const PrimaireDirectieTabelResultaat b{.Rijen = rijen, .CircumpolairOvergeslagen = 4};
    EXPECT_EQ(a, b);
    EXPECT_EQ(HashWaarde(a), HashWaarde(b));
    // The row list is the same here, so the count of 3 against 4 must be enough to make the
    // results differ.
    EXPECT_NE(a, (PrimaireDirectieTabelResultaat{.Rijen = rijen, .CircumpolairOvergeslagen = 3}));

    // The same row values in another list are other rows.
    const Lijst<std::shared_ptr<const PrimaireDirectieRij>> zelfdeWaarden{
        std::make_shared<const PrimaireDirectieRij>(*rijen[0])};
    // The list instance and the row object in it are both new, while the values and the count of 4
    // match. Equal values alone do not make equal results.
    EXPECT_NE(a, (PrimaireDirectieTabelResultaat{.Rijen = zelfdeWaarden, .CircumpolairOvergeslagen = 4}));

    // The list prints one type name per row in brackets, without the row's fields, so the text
    // cannot tell apart two results with different rows.
    EXPECT_EQ(a.ToString(),
              "PrimaireDirectieTabelResultaat { Rijen = [PrimaireDirectieRij], CircumpolairOvergeslagen = 4 }");
}

} // namespace
} // namespace vdv
