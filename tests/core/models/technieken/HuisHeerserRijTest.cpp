// House rulership rows (a family: equal only within one variant), lot terms and the
// per-lot tradition choices.
#include "core/models/technieken/HuisHeerserRijAlmuten.h"
#include "core/models/technieken/HuisHeerserRijHellenistisch.h"
#include "core/models/technieken/HuisHeerserRijKlassiek.h"
#include "core/models/technieken/LotTerm.h"
#include "core/models/technieken/UurhoekLotTradities.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace vdv {
namespace {

// Each call builds a fresh row from the same fixed values, so two calls can differ only in the
// tooltip. Comparing two calls therefore tests value equality, not identity.
HuisHeerserRijKlassiek KlassiekeRij(std::optional<std::string> tooltip = std::nullopt)
{
    return HuisHeerserRijKlassiek(8, 215.5, Zodiac::Schorpioen, AstroPoint::Mars, std::nullopt, AstroPoint::Mars, false,
                                  std::move(tooltip));
}

TEST(HuisHeerserRij, VariantsWithEqualSharedFieldsAreNotEqual)
{
    const HuisHeerserRijKlassiek klassiek = KlassiekeRij();
    // The first six arguments repeat those of the classic row exactly. Only the concrete type and
    // its own trailing fields are left to tell the rows apart.
    const HuisHeerserRijHellenistisch hellenistisch(8, 215.5, Zodiac::Schorpioen, AstroPoint::Mars, std::nullopt,
                                                    AstroPoint::Mars, SectStatus::Neutraal, std::nullopt, false, false);
    const HuisHeerserRijAlmuten almuten(8, 215.5, Zodiac::Schorpioen, AstroPoint::Mars, std::nullopt, AstroPoint::Mars,
                                        0);
    // The base references make the comparisons below go through the base operator, which has to
    // notice at run time that the concrete variants differ.
    const HuisHeerserRij& a = klassiek;
    const HuisHeerserRij& b = hellenistisch;
    const HuisHeerserRij& c = almuten;
    // Both orders are checked, because a comparison that looked at the left operand's variant
    // alone could give different answers for a == b and b == a.
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(b == a);
    EXPECT_FALSE(a == c);
    EXPECT_FALSE(c == b);
    EXPECT_FALSE(almuten.Detail.has_value()) << "the rulership service builds the rows without a breakdown";
    EXPECT_TRUE(a == KlassiekeRij());
    // One side is hashed through the base reference and the other through the concrete type. Equal
    // rows must hash alike by either route, or a lookup in a hashed container would miss them.
    EXPECT_EQ(HashWaarde(a), HashWaarde(KlassiekeRij()));
}

TEST(HuisHeerserRij, OwnFieldsTakePartAndTheTooltipDefaultsToAbsent)
{
    EXPECT_FALSE(KlassiekeRij().AlmutenTooltipTekst.has_value());
    // The two rows differ only in absent against present tooltip, so this fails if equality covers
    // just the shared fields.
    EXPECT_NE(KlassiekeRij(), KlassiekeRij("Mars: domicilie 5"));
    EXPECT_EQ(KlassiekeRij("Mars: domicilie 5"), KlassiekeRij("Mars: domicilie 5"));

    // An absent optional prints as nothing after the equals sign. That gives "ModernHeerser = ,"
    // in the middle and two spaces before the closing brace at the end.
    EXPECT_EQ(KlassiekeRij().ToString(),
              "HuisHeerserRijKlassiek { HuisNummer = 8, CuspLongitude = 215.5, CuspTeken = Schorpioen, "
              "KlassiekHeerser = Mars, ModernHeerser = , AlmutenCusp = Mars, ToontReceptieIndicator = False, "
              "AlmutenTooltipTekst =  }");
}

TEST(HuisHeerserRij, CopyThroughTheBaseKeepsTheVariant)
{
    // The copy is taken from a temporary row that is gone after this statement, so it must own all
    // its data, the tooltip text included.
    const std::unique_ptr<HuisHeerserRij> kopie = KlassiekeRij("tip").Kopie();
    // This has to be a fatal check, since the next line dereferences the result of the same cast.
    ASSERT_NE(kopie->Als<HuisHeerserRijKlassiek>(), nullptr);
    EXPECT_EQ(kopie->Als<HuisHeerserRijKlassiek>()->AlmutenTooltipTekst, "tip");
    EXPECT_TRUE(*kopie == KlassiekeRij("tip"));
}

TEST(LotTerm, FactoriesFillOnlyTheMemberTheirKindUses)
{
    // Zon and 0 are the values a term carries in members its kind does not use. The extra
    // parentheses keep the preprocessor from splitting the braced value into several macro
    // arguments at its commas.
    EXPECT_EQ(LotTerm::Asc(), (LotTerm{LotTermSoort::Ascendant, AstroPoint::Zon, 0}));
    EXPECT_EQ(LotTerm::Fortuin(), (LotTerm{LotTermSoort::Fortuin, AstroPoint::Zon, 0}));
    EXPECT_EQ(LotTerm::Geest(), (LotTerm{LotTermSoort::Geest, AstroPoint::Zon, 0}));
    EXPECT_EQ(LotTerm::Van(AstroPoint::Venus), (LotTerm{LotTermSoort::Punt, AstroPoint::Venus, 0}));
    EXPECT_EQ(LotTerm::Cusp(7), (LotTerm{LotTermSoort::Cusp, AstroPoint::Zon, 7}));
    EXPECT_EQ(LotTerm::Heer(7), (LotTerm{LotTermSoort::HeerVanCusp, AstroPoint::Zon, 7}));
    // Both terms hold Zon and house 7, so the kind alone must make them unequal.
    EXPECT_NE(LotTerm::Cusp(7), LotTerm::Heer(7));
    EXPECT_EQ(LotTerm{LotTermSoort::Cusp}.Huis, 0);
}

TEST(UurhoekLotTradities, DefaultsAreVazudForFortuneAndArabicLatinForTheRest)
{
    const UurhoekLotTradities t;
    EXPECT_EQ(t.Gelukspunt, LotTraditie::Vazud);
    for (LotTraditie v : {t.Kinderen, t.Huwelijk, t.Reis, t.Vrienden, t.Vijanden})
        EXPECT_EQ(v, LotTraditie::ArabischLatijns);
}

TEST(UurhoekLotTradities, VoorReadsTheLotsOwnFieldAndArabicLatinForTheRest)
{
    // None of the six fields is set to ArabischLatijns. The fallback loop at the end can therefore
    // pass only through a real default, not by reading one of these fields by mistake.
    const UurhoekLotTradities t{.Gelukspunt = LotTraditie::Hermes,
                                .Kinderen = LotTraditie::Hellenistisch,
                                .Huwelijk = LotTraditie::Vazud,
                                .Reis = LotTraditie::Firmicus,
                                .Vrienden = LotTraditie::Davuvi,
                                .Vijanden = LotTraditie::Hermes};
    EXPECT_EQ(t.Voor(ArabischLotSoort::Kinderen), LotTraditie::Hellenistisch);
    EXPECT_EQ(t.Voor(ArabischLotSoort::Huwelijk), LotTraditie::Vazud);
    EXPECT_EQ(t.Voor(ArabischLotSoort::Reis), LotTraditie::Firmicus);
    EXPECT_EQ(t.Voor(ArabischLotSoort::Vrienden), LotTraditie::Davuvi);
    EXPECT_EQ(t.Voor(ArabischLotSoort::Vijanden), LotTraditie::Hermes);
    // Lots without a field of their own, and even the bare number 99 cast to the enum, must reach
    // the fallback. The lot is printed as a number, which also works for a value without a name.
    for (ArabischLotSoort lot : {ArabischLotSoort::Onbekend, ArabischLotSoort::Ziekte, ArabischLotSoort::Dood,
                                 ArabischLotSoort::Vader, static_cast<ArabischLotSoort>(99)})
        EXPECT_EQ(t.Voor(lot), LotTraditie::ArabischLatijns) << AlsGetal(lot);
}

TEST(UurhoekLotTradities, MetReplacesOnlyTheLotsFieldAndLeavesTheOriginal)
{
    const UurhoekLotTradities origineel;
    const UurhoekLotTradities reis = origineel.Met(ArabischLotSoort::Reis, LotTraditie::Davuvi);
    EXPECT_EQ(reis.Reis, LotTraditie::Davuvi);
    EXPECT_EQ(origineel.Reis, LotTraditie::ArabischLatijns);
    // Comparing the whole record shows that the other five fields kept their defaults, which the
    // single-field check above cannot show.
    EXPECT_EQ(reis, (UurhoekLotTradities{.Reis = LotTraditie::Davuvi}));

    // A lot without a field is ignored: the result equals the original, with no error and no other
    // field changed.
    EXPECT_EQ(origineel.Met(ArabischLotSoort::Ziekte, LotTraditie::Davuvi), origineel);
    EXPECT_EQ(origineel.Met(ArabischLotSoort::Onbekend, LotTraditie::Hermes), origineel)
        << "Gelukspunt has no lot kind, so nothing reaches it";
}

} // namespace
} // namespace vdv
