// Transit event records and the summary event family: equality only within one kind,
// moments compared as instants, NaN longitudes, and the nested printed form.
#include "core/models/technieken/HuisIngresGebeurtenisItem.h"
#include "core/models/technieken/IngresGebeurtenis.h"
#include "core/models/technieken/IngresGebeurtenisItem.h"
#include "core/models/technieken/MaanFaseGebeurtenis.h"
#include "core/models/technieken/MaanFaseGebeurtenisItem.h"
#include "core/models/technieken/MundaanGebeurtenisItem.h"
#include "core/models/technieken/RetourGebeurtenisItem.h"
#include "core/models/technieken/StatieGebeurtenis.h"
#include "core/models/technieken/StatieGebeurtenisItem.h"
#include "core/models/technieken/TransitNatalGebeurtenis.h"
#include "core/models/technieken/TransitSamenvattingGebeurtenis.h"
#include "core/models/technieken/TransitVoortgang.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace vdv {
namespace {

// The offset of +01:00 is not zero, so the printed form also covers a moment whose clock time
// differs from UTC.
const DateTimeOffset kMoment(2024, 3, 20, 3, 6, 0, TimeSpan::FromHours(1));

// Every call returns a new event with the same values. Tests can then compare separately built
// records, or change one field and know that it is the only difference.
TransitGebeurtenis Trigoon()
{
    return TransitGebeurtenis{.Moment = kMoment,
                              .TransitPunt = AstroPoint::Maan,
                              .RadixPunt = AstroPoint::Zon,
                              .Aspect = AspectType::Trigon,
                              .Orb = 0.5,
                              .IsIngaand = true};
}

TEST(TransitSamenvattingGebeurtenis, KindsWithEqualSharedFieldsAreNeverEqual)
{
    // All three records share the moment and the category, so nothing in the base part can explain
    // a difference between them.
    const TransitNatalGebeurtenis natal(kMoment, TransitCategorie::Persoonlijk, Trigoon());
    const HuisIngresGebeurtenisItem huis(kMoment, TransitCategorie::Persoonlijk,
                                         HuisIngresGebeurtenis{.Moment = kMoment, .Punt = AstroPoint::Maan});
    const RetourGebeurtenisItem retour(kMoment, TransitCategorie::Persoonlijk, AstroPoint::Zon);

    // Going through base references selects the family's comparison, the one used when mixed
    // events sit together in one list.
    const TransitSamenvattingGebeurtenis& alsNatal = natal;
    const TransitSamenvattingGebeurtenis& alsHuis = huis;
    const TransitSamenvattingGebeurtenis& alsRetour = retour;
    EXPECT_FALSE(alsNatal == alsHuis);
    EXPECT_FALSE(alsHuis == alsNatal);
    EXPECT_FALSE(alsNatal == alsRetour);
    EXPECT_TRUE(alsNatal == alsNatal);
    // Equality alone does not require different hashes for different objects. This check pins the
    // stronger rule that the kind itself feeds the hash.
    EXPECT_NE(HashWaarde(alsNatal), HashWaarde(alsHuis)) << "the hash combines the concrete kind";
}

TEST(TransitSamenvattingGebeurtenis, SameKindComparesSharedThenOwnMembers)
{
    const TransitNatalGebeurtenis a(kMoment, TransitCategorie::Maan, Trigoon());
    const TransitNatalGebeurtenis b(kMoment, TransitCategorie::Maan, Trigoon());
    EXPECT_EQ(a, b);
    EXPECT_EQ(HashWaarde(a), HashWaarde(b));
    // Hashing through the base must give the same value as hashing the concrete type, otherwise
    // equal events would land in different buckets depending on the static type.
    EXPECT_EQ(HashWaarde(static_cast<const TransitSamenvattingGebeurtenis&>(a)), HashWaarde(b));

    TransitGebeurtenis anderOrb = Trigoon();
    // Only the nested event changes, from an orb of 0.5 to 0.6, so equality has to reach into the
    // kind's own member. The two checks after it vary the category and then the moment, again one
    // at a time.
    anderOrb.Orb = 0.6;
    EXPECT_NE(a, TransitNatalGebeurtenis(kMoment, TransitCategorie::Maan, anderOrb));
    EXPECT_NE(a, TransitNatalGebeurtenis(kMoment, TransitCategorie::Persoonlijk, Trigoon()));
    EXPECT_NE(a, TransitNatalGebeurtenis(kMoment.AddMinutes(1), TransitCategorie::Maan, Trigoon()));
}

TEST(TransitSamenvattingGebeurtenis, CopyKeepsKindAndMembers)
{
    const std::shared_ptr<const TransitSamenvattingGebeurtenis> origineel =
        std::make_shared<RetourGebeurtenisItem>(kMoment, TransitCategorie::Maan, AstroPoint::Maan);
    // The copy is made through a pointer to the base, where the caller does not know the kind. A
    // plain copy of the base part would lose the point that the record carries.
    const std::unique_ptr<TransitSamenvattingGebeurtenis> kopie = origineel->Kopie();

    ASSERT_NE(kopie->Als<RetourGebeurtenisItem>(), nullptr);
    // Casting to a kind the object does not have gives null, so callers can test one kind after
    // another.
    EXPECT_EQ(kopie->Als<TransitNatalGebeurtenis>(), nullptr);
    EXPECT_EQ(kopie->SoortNaam(), "RetourGebeurtenisItem");
    EXPECT_TRUE(*kopie == *origineel);
    EXPECT_NE(kopie.get(), origineel.get());
}

TEST(TransitSamenvattingGebeurtenis, PrintedFormShowsBaseMembersThenTheNestedEvent)
{
    const TransitNatalGebeurtenis natal(kMoment, TransitCategorie::Maan, Trigoon());
    // The moment's text is taken from its own ToString, so this test checks the layout of the
    // record and not the date format.
    const std::string m = kMoment.ToString();
    // The moment appears twice, once for the summary record and once for the event inside it, and
    // the two closing braces end the inner and then the outer record.
    const std::string verwacht =
        "TransitNatalGebeurtenis { Moment = " + m +
        ", Categorie = Maan, Gebeurtenis = TransitGebeurtenis { Moment = " + m +
        ", TransitPunt = Maan, RadixPunt = Zon, Aspect = Trigon, Orb = 0.5, IsIngaand = True } }";
    EXPECT_EQ(natal.ToString(), verwacht);

    const TransitSamenvattingGebeurtenis& basis = natal;
    std::ostringstream os;
    // The static type is the base here, so the stream operator must hand the work to the concrete
    // kind. Otherwise the nested event would be missing from the text.
    os << basis;
    EXPECT_EQ(os.str(), verwacht) << "printing through the base shows the concrete kind";

    const RetourGebeurtenisItem retour(kMoment, TransitCategorie::Persoonlijk, AstroPoint::Zon);
    EXPECT_EQ(retour.ToString(), "RetourGebeurtenisItem { Moment = " + m + ", Categorie = Persoonlijk, Punt = Zon }");
}

TEST(TransitSamenvattingGebeurtenis, EveryKindNamesItselfInItsPrintedForm)
{
    // The order must match the array of names below, because the loop pairs them by index. Default
    // events are enough here, since the test is about the kind and not the contents.
    const std::vector<std::shared_ptr<const TransitSamenvattingGebeurtenis>> lijst = {
        std::make_shared<TransitNatalGebeurtenis>(kMoment, TransitCategorie::Persoonlijk, Trigoon()),
        std::make_shared<MundaanGebeurtenisItem>(kMoment, TransitCategorie::Mundaan, MundaanAspectGebeurtenis{}),
        std::make_shared<HuisIngresGebeurtenisItem>(kMoment, TransitCategorie::Persoonlijk, HuisIngresGebeurtenis{}),
        std::make_shared<IngresGebeurtenisItem>(kMoment, TransitCategorie::Mundaan, IngresGebeurtenis{}),
        std::make_shared<StatieGebeurtenisItem>(kMoment, TransitCategorie::Mundaan, StatieGebeurtenis{}),
        std::make_shared<MaanFaseGebeurtenisItem>(kMoment, TransitCategorie::Maan, MaanFaseGebeurtenis{}),
        std::make_shared<RetourGebeurtenisItem>(kMoment, TransitCategorie::Maan, AstroPoint::Maan),
    };
    const char* namen[] = {"TransitNatalGebeurtenis", "MundaanGebeurtenisItem", "HuisIngresGebeurtenisItem",
                           "IngresGebeurtenisItem",   "StatieGebeurtenisItem",  "MaanFaseGebeurtenisItem",
                           "RetourGebeurtenisItem"};
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        EXPECT_EQ(lijst[i]->SoortNaam(), namen[i]);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. A name found further on, such as that of a nested event, does not count.
        EXPECT_EQ(lijst[i]->ToString().rfind(std::string(namen[i]) + " { Moment = ", 0), 0u) << lijst[i]->ToString();
        // All 49 ordered pairs are compared and only the 7 on the diagonal may be equal. Several
        // kinds share both moment and category, for example the three marked Mundaan, so for those
        // the kind alone must separate them.
        for (std::size_t j = 0; j < lijst.size(); ++j) EXPECT_EQ(*lijst[i] == *lijst[j], i == j) << i << " vs " << j;
    }
}

TEST(TransitGebeurtenissen, NotANumberLongitudeIsValidAndEqualsItself)
{
    // Under the ordinary floating-point rules NaN is unequal to itself. A plain member-by-member
    // comparison would make such a record differ from its own copy.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const StatieGebeurtenis s1{.Moment = kMoment, .Punt = AstroPoint::Mercurius, .Longitude = nan};
    const StatieGebeurtenis s2 = s1;
    EXPECT_EQ(s1, s2);
    // Since the two records count as equal, the hash must also treat their NaN longitudes alike.
    EXPECT_EQ(HashWaarde(s1), HashWaarde(s2));
    // NaN equals only NaN and does not act as a wildcard: against a real longitude of 10.0 the
    // records differ.
    EXPECT_NE(s1, (StatieGebeurtenis{.Moment = kMoment, .Punt = AstroPoint::Mercurius, .Longitude = 10.0}));

    const MaanFaseGebeurtenis f1{.Moment = kMoment, .Fase = MaanKwartaalFase::VolleMaan, .MaanLon = nan};
    EXPECT_EQ(f1, (MaanFaseGebeurtenis{.Moment = kMoment, .Fase = MaanKwartaalFase::VolleMaan, .MaanLon = nan}));
}

TEST(TransitGebeurtenissen, MomentsCompareAsInstantsWhateverTheirOffsets)
{
    // 12:00 at +02:00 and 10:00 at +00:00 are the same instant.
    const DateTimeOffset zomertijd(2024, 6, 1, 12, 0, 0, TimeSpan::FromHours(2));
    const DateTimeOffset utc(2024, 6, 1, 10, 0, 0, TimeSpan::Zero());
    const IngresGebeurtenis a{
        .Moment = zomertijd, .Punt = AstroPoint::Mars, .VanTeken = Zodiac::Ram, .NaarTeken = Zodiac::Stier};
    // Copying first and then replacing only the moment leaves the offset as the single difference
    // between the two records.
    IngresGebeurtenis b = a;
    b.Moment = utc;
    EXPECT_EQ(a, b);
    // The hash has to come from the instant. Hashing the clock time would mix in 12 for one record
    // and 10 for the other, although they are equal.
    EXPECT_EQ(HashWaarde(a), HashWaarde(b));

    // 12:00 at +00:00 is two hours later than 12:00 at +02:00, which is 10:00 UTC.
    b.Moment = DateTimeOffset(2024, 6, 1, 12, 0, 0, TimeSpan::Zero());
    EXPECT_NE(a, b) << "the same clock time at another offset is another instant";
}

TEST(TransitVoortgang, AbsentCurrentPointPrintsAsNothing)
{
    // An absent point leaves an empty value, hence the two spaces before the closing brace. The
    // field name is still printed, so the layout stays the same with and without a point.
    EXPECT_EQ((TransitVoortgang{.Voltooid = 3, .Totaal = 10}).ToString(),
              "TransitVoortgang { Voltooid = 3, Totaal = 10, HuidigePlaneet =  }");
    EXPECT_EQ((TransitVoortgang{.Voltooid = 3, .Totaal = 10, .HuidigePlaneet = AstroPoint::Saturnus}).ToString(),
              "TransitVoortgang { Voltooid = 3, Totaal = 10, HuidigePlaneet = Saturnus }");
}

} // namespace
} // namespace vdv
