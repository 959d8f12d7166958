// Record equality, hash and printed form, and the enumeration tables.
#include "core/base/Record.h"

#include "core/base/Enum.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

namespace vdv {
namespace {

// The values 0, 2 and 7 leave gaps, so a member's place in the table can't pass for its number:
// Blauw_Licht stands third but must give 7.
#define TEST_KLEUR_LEDEN(X) X(Rood, 0) X(Groen, 2) X(Blauw_Licht, 7)
VDV_ENUM(TestKleur, TEST_KLEUR_LEDEN)

struct Binnen {
    int Getal = 0;
    VDV_RECORD(Binnen, Getal)
};

// Holds one field for each kind the comparison and printing rules treat in their own way. The
// order in VDV_RECORD is the order PrintedForm expects, so moving a field there changes the
// expected text.
struct Voorbeeld {
    double Lengte = 0.0;
    std::optional<double> Breedte;
    std::string Naam;
    TestKleur Kleur = TestKleur::Rood;
    Binnen Genest;
    Lijst<int> Getallen;
    std::shared_ptr<int> Verwijzing;
    bool Vlag = false;
    VDV_RECORD(Voorbeeld, Lengte, Breedte, Naam, Kleur, Genest, Getallen, Verwijzing, Vlag)
};

TEST(Record, EqualityFollowsTheFieldRules)
{
    // Under plain == a NaN differs from itself, which would make a record unequal to its own copy.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Voorbeeld basis{.Lengte = nan, .Breedte = nan, .Naam = "Zon"};
    Voorbeeld kopie = basis;
    EXPECT_EQ(basis, kopie) << "NaN fields compare equal to NaN";
    EXPECT_EQ(HashWaarde(basis), HashWaarde(kopie));

    kopie.Genest.Getal = 3;
    EXPECT_NE(basis, kopie) << "nested records compare by value";

    Voorbeeld a{.Getallen = Lijst<int>{1, 2, 3}};
    Voorbeeld b{.Getallen = Lijst<int>{1, 2, 3}};
    EXPECT_NE(a, b) << "lists compare by instance";
    // The contents were already the same; only sharing one instance makes the records equal.
    // ZelfdeInhoud is the comparison by content.
    b.Getallen = a.Getallen;
    EXPECT_EQ(a, b);
    EXPECT_TRUE(Lijst<int>({1, 2}).ZelfdeInhoud(Lijst<int>({1, 2})));
    EXPECT_EQ(Voorbeeld{}, Voorbeeld{}) << "default empty lists are one shared instance";

    Voorbeeld c{.Verwijzing = std::make_shared<int>(1)};
    Voorbeeld d{.Verwijzing = std::make_shared<int>(1)};
    EXPECT_NE(c, d) << "references compare by instance";

    // The two zeros compare equal but differ in their sign bit, so a hash over the raw bits would
    // give equal records different hashes and break lookups in unordered containers.
    Voorbeeld nul{.Lengte = 0.0};
    Voorbeeld minNul{.Lengte = -0.0};
    EXPECT_EQ(nul, minNul);
    EXPECT_EQ(HashWaarde(nul), HashWaarde(minNul));

    std::unordered_set<Binnen, RecordHash> set{Binnen{1}, Binnen{1}, Binnen{2}};
    EXPECT_EQ(set.size(), 2u);
}

TEST(Record, PrintedForm)
{
    // Breedte and Verwijzing stay unset and print as nothing after the equals sign, while their
    // names remain.
    Voorbeeld v{.Lengte = 12.5,
                .Naam = "Maan",
                .Kleur = TestKleur::Blauw_Licht,
                .Genest = {4},
                .Getallen = Lijst<int>{1, 2},
                .Vlag = true};
    EXPECT_EQ(v.ToString(),
              "Voorbeeld { Lengte = 12.5, Breedte = , Naam = Maan, Kleur = Blauw_Licht, Genest = Binnen { Getal = 4 }, "
              "Getallen = [1, 2], Verwijzing = , Vlag = True }");
}

TEST(Enum, NamesAndValuesRoundTrip)
{
    EXPECT_EQ(AlsGetal(TestKleur::Blauw_Licht), 7);
    EXPECT_EQ(NaamVan(TestKleur::Groen), "Groen");
    EXPECT_EQ(EnumUitNaam<TestKleur>("Blauw_Licht"), TestKleur::Blauw_Licht);
    EXPECT_EQ(EnumUitNaam<TestKleur>("groen"), std::nullopt) << "names match case-sensitively";
    EXPECT_EQ(LedenVan<TestKleur>().size(), 3u);

    // A number outside the table survives a round trip as text: 42 prints as "42" and reads back
    // as the same value.
    const auto onbekend = static_cast<TestKleur>(42);
    EXPECT_FALSE(IsGedefinieerd(onbekend));
    EXPECT_EQ(NaamOfGetal(onbekend), "42");
    EXPECT_EQ(EnumUitNaamOfGetal<TestKleur>("42"), onbekend);
    EXPECT_EQ(EnumUitNaamOfGetal<TestKleur>("-3"), static_cast<TestKleur>(-3));
    // The whole text has to be a number: the leading 4 is not taken on its own.
    EXPECT_EQ(EnumUitNaamOfGetal<TestKleur>("4x"), std::nullopt);
    EXPECT_EQ(EnumUitNaamOfGetal<TestKleur>(""), std::nullopt);
}

} // namespace
} // namespace vdv
