// Significator and aspect records of the horary analysis: perfection flags, the Moon's
// favourable aspects, list identity in the fixed-star records.
#include "core/models/uurhoek/MaanVolgendAspect.h"
#include "core/models/uurhoek/MaanVorigAspect.h"
#include "core/models/uurhoek/ParsFortunaeInfo.h"
#include "core/models/uurhoek/SignificatorAspect.h"
#include "core/models/uurhoek/SignificatorInfo.h"
#include "core/models/uurhoek/VasteSterConjunctie.h"
#include "core/models/uurhoek/VasteSterHuisCusp.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

// Tests of the significator, Moon aspect, fixed star and Part of Fortune records. The static rules
// BepaalPerfectie, IsGunstig and BerekenLongitude work on their arguments alone and are checked
// against tables or hand calculations. The star records are compared as whole values, where a list
// member counts by instance and not by content. That makes equality narrower than it looks:
// records with identical text and numbers can still differ.
TEST(SignificatorInfo, ConditionDefaultsToNeutralWhenOnlyTheRequiredFieldsAreGiven)
{
    // The initializer stops after the eleven required fields; what is checked below comes from
    // member defaults.
    const SignificatorInfo s{
        AstroPoint::Mars, "Mars", "Vrager (heerser 1e huis)", 12.0, 0.7, "Ram", "Domicilie", 5, false, false, false};
    EXPECT_EQ(s.AccidenteelScore, 0);
    EXPECT_EQ(s.AccidenteelLabel, "Neutraal (acc.)");
    EXPECT_FALSE(s.IsInJoy || s.IsDetriment || s.IsVal || s.IsInSect || s.IsUnderSunBeams || s.IsOrientaal ||
                 s.IsOccidentaal);
    EXPECT_EQ(s.RolSoort, SignificatorRol::Overig);
    EXPECT_EQ(s.RolHuis, 0);
    EXPECT_FALSE(s.Digniteit.has_value());
}

TEST(SignificatorAspect, PerfectionExcludesRefranationAndAbscissionButNotReturn)
{
    struct Geval {
        bool Applicerend, Refranatie, Abscisie, Return, Verwacht;
    };
    // Each row has at most one of the last three inputs set, so a failure points at one rule. The
    // final row shows that a return perfects without application, so testing the applying flag
    // first and giving up would be wrong.
    const Geval gevallen[] = {
        {true, false, false, false, true}, {true, true, false, false, false},
        {true, false, true, false, false}, {false, false, false, false, false}, // separating
        {false, false, false, true, true}, // return perfection of a separating aspect
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(SignificatorAspect::BepaalPerfectie(g.Applicerend, g.Refranatie, g.Abscisie, g.Return), g.Verwacht)
            << g.Applicerend << g.Refranatie << g.Abscisie << g.Return;
}

TEST(MaanAspect, FavourableAspectsOfTheMoon)
{
    struct Geval {
        AstroPoint Punt;
        AspectType Type;
        bool Verwacht;
    };
    // The aspect type decides first, and the point matters for a conjunction: with Venus or the
    // Sun it is favourable, with Mars or Saturn not. A trine or sextile is good even with those
    // two, and a square or opposition is bad even with Jupiter or Venus.
    const Geval gevallen[] = {
        {AstroPoint::Jupiter, AspectType::Kwadrant, false},    {AstroPoint::Venus, AspectType::Conjunctie, true},
        {AstroPoint::Saturnus, AspectType::Conjunctie, false}, {AstroPoint::Mars, AspectType::Conjunctie, false},
        {AstroPoint::Mars, AspectType::Trigon, true},          {AstroPoint::Saturnus, AspectType::Sextiel, true},
        {AstroPoint::Venus, AspectType::Oppositie, false},     {AstroPoint::Zon, AspectType::Conjunctie, true},
        {AstroPoint::Jupiter, AspectType::Quincunx, false}, // not a major aspect
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(MaanVolgendAspect::IsGunstig(g.Punt, g.Type), g.Verwacht) << g.Punt << " " << g.Type;
        // The previous and the next aspect must follow the same rule, so both classes run through
        // one table.
        EXPECT_EQ(MaanVorigAspect::IsGunstig(g.Punt, g.Type), g.Verwacht) << g.Punt << " " << g.Type;
    }
}

TEST(VasteSterConjunctie, QualityPointsCompareByListInstance)
{
    const Lijst<AstroPoint> punten{AstroPoint::Mars, AstroPoint::Jupiter};
    const VasteSterConjunctie basis{"Regulus", "Mars/Jupiter", 150.1, AstroPoint::Zon, "Zon", 0.4, false, punten};

    // Copying the record keeps the same list instance, which is why the copy stays equal.
    VasteSterConjunctie zelfdeLijst = basis;
    EXPECT_EQ(basis, zelfdeLijst);

    VasteSterConjunctie andereLijst = basis;
    andereLijst.KwaliteitPunten = Lijst<AstroPoint>{AstroPoint::Mars, AstroPoint::Jupiter};
    EXPECT_NE(basis, andereLijst) << "same points in another list instance";

    VasteSterConjunctie zonder1 = basis, zonder2 = basis;
    // Two absent lists are equal to each other, but an absent list differs from a present one.
    zonder1.KwaliteitPunten.reset();
    zonder2.KwaliteitPunten.reset();
    EXPECT_EQ(zonder1, zonder2);
    EXPECT_NE(zonder1, basis);

    const VasteSterHuisCusp cusp1{"Algol", "Saturnus/Jupiter", 7, 0.2, true, punten};
    // Building a list from the vector's contents creates a new instance, unlike passing punten
    // itself as cusp1 does.
    const VasteSterHuisCusp cusp2{"Algol", "Saturnus/Jupiter", 7, 0.2, true, Lijst<AstroPoint>(punten.Vector())};
    EXPECT_NE(cusp1, cusp2);
}

TEST(ParsFortunaeInfo, DayAndNightFormulasWrapIntoTheCircle)
{
    // Asc 100, Sun 200, Moon 50: by day 100 + 50 - 200 = -50 -> 310; by night 100 + 200 - 50 = 250.
    EXPECT_DOUBLE_EQ(ParsFortunaeInfo::BerekenLongitude(100.0, 200.0, 50.0, true), 310.0);
    // The night formula swaps Sun and Moon. This result already lies within the circle, whereas
    // the day case needs 360 added: a floating-point remainder alone would leave -50 negative.
    EXPECT_DOUBLE_EQ(ParsFortunaeInfo::BerekenLongitude(100.0, 200.0, 50.0, false), 250.0);
    // Asc 350, Sun 10, Moon 40: by day 380 -> 20.
    EXPECT_DOUBLE_EQ(ParsFortunaeInfo::BerekenLongitude(350.0, 10.0, 40.0, true), 20.0);
}

} // namespace
} // namespace vdv
