#include "core/utilities/GraadDelen.h"

#include <gtest/gtest.h>
#include <limits>

namespace vdv {
namespace {

// d°m's" of a sign as a longitude: the hand values of the cases below.
constexpr double Lengte(int teken, double graden, double minuten, double seconden)
{
    return teken * 30.0 + graden + minuten / 60.0 + seconden / 3600.0;
}

TEST(GraadDelen, EenLengteWordtEerstAfgerondEnDanGesplitstMetOverdrachtInHetVolgendeTeken)
{
    struct Geval {
        double lengte;
        Boogprecisie precisie;
        LengteDelen verwacht;
    };
    using enum Boogprecisie;
    const Geval gevallen[] = {
        {0.0, Seconde, {Zodiac::Ram, 0, 0, 0}},
        // 29°59'59.4" Virgo keeps its sign; 29°59'59.6" rounds to 30°00'00" = 0° Libra.
        {Lengte(5, 29, 59, 59.4), Seconde, {Zodiac::Maagd, 29, 59, 59}},
        {Lengte(5, 29, 59, 59.6), Seconde, {Zodiac::Weegschaal, 0, 0, 0}},
        // 29°59'59.5" Virgo is 647999.5": the tie goes to the even 648000" = 0° Libra (every
        // sign boundary is an even count of seconds, so a tie there always crosses it).
        {Lengte(5, 29, 59, 59.5), Seconde, {Zodiac::Weegschaal, 0, 0, 0}},
        // 359.9999° = 359°59'59.64" rounds to 360° = 0° Aries.
        {359.9999, Seconde, {Zodiac::Ram, 0, 0, 0}},
        // 359.99999° = 1295999.964" -> 1296000" = 0° Aries.
        {359.99999, Seconde, {Zodiac::Ram, 0, 0, 0}},
        // 123.456789° = 444444.4404" -> 444444" = 123°27'24" = Leo 3°27'24".
        {123.456789, Seconde, {Zodiac::Leeuw, 3, 27, 24}},
        // 1.4° = 1°24'00"; its minutes come out as 23.999... in binary.
        {1.4, Seconde, {Zodiac::Ram, 1, 24, 0}},
        // A negative longitude is brought into the circle first: -0.5° = 359.5° = Pisces 29°30'.
        {-0.5, Seconde, {Zodiac::Vissen, 29, 30, 0}},
        {725.0, Seconde, {Zodiac::Ram, 5, 0, 0}},
        // A half second goes to the even neighbour: 0.5" -> 0", 1.5" -> 2".
        {0.5 / 3600.0, Seconde, {Zodiac::Ram, 0, 0, 0}},
        {1.5 / 3600.0, Seconde, {Zodiac::Ram, 0, 0, 2}},
        // To the minute: 29°59'29" of Virgo stays, 29°59'31" is 0° Libra; seconds stay 0.
        {Lengte(5, 29, 59, 29), Minuut, {Zodiac::Maagd, 29, 59, 0}},
        {Lengte(5, 29, 59, 31), Minuut, {Zodiac::Weegschaal, 0, 0, 0}},
        {Lengte(11, 29, 59, 45), Minuut, {Zodiac::Ram, 0, 0, 0}},
        {Lengte(2, 14, 7, 40), Minuut, {Zodiac::Tweelingen, 14, 8, 0}},
        // To the whole degree: 29.4° Aries stays, 29.7° is 0° Taurus, 359.6° is 0° Aries; a
        // half degree goes to the even neighbour (14.5° -> 14°, 15.5° -> 16°).
        {29.4, Graad, {Zodiac::Ram, 29, 0, 0}},
        {29.7, Graad, {Zodiac::Stier, 0, 0, 0}},
        {359.6, Graad, {Zodiac::Ram, 0, 0, 0}},
        {14.5, Graad, {Zodiac::Ram, 14, 0, 0}},
        {Lengte(3, 15, 30, 0), Graad, {Zodiac::Kreeft, 16, 0, 0}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.lengte);
        const auto d = GraadDelen::VanLengte(g.lengte, g.precisie);
        ASSERT_TRUE(d);
        EXPECT_EQ(*d, g.verwacht) << static_cast<int>(d->Teken) << " " << d->Graden << " " << d->Minuten << " "
                                  << d->Seconden;
    }
}

TEST(GraadDelen, DeAfgerondeLengteIsDieVanDeGetoondeDelen)
{
    // 29°59'59.6" Virgo reads 0° Libra: 180°; 3°27'24.44" Leo reads 3°27'24": 123.4566667°.
    EXPECT_EQ(GraadDelen::VanLengte(Lengte(5, 29, 59, 59.6))->AlsLengte(), 180.0);
    EXPECT_DOUBLE_EQ(GraadDelen::VanLengte(123.456789)->AlsLengte(), 123.0 + 27.0 / 60 + 24.0 / 3600);
}

TEST(GraadDelen, EenBoogWordtAfgerondNietAfgekapt)
{
    struct Geval {
        double boog;
        Boogprecisie precisie;
        BoogDelen verwacht;
    };
    using enum Boogprecisie;
    const Geval gevallen[] = {
        // 0.345° = 20.7' = 20'42".
        {12.345, Seconde, {false, 12, 20, 42}},
        // 0.0166666° = 0'59.99976" -> 1'00".
        {-2.0166666, Seconde, {true, 2, 1, 0}},
        // 7.999999° = 7°59'59.9964" -> 8°00'00".
        {7.999999, Seconde, {false, 8, 0, 0}},
        {150.0, Seconde, {false, 150, 0, 0}},
        {400.25, Seconde, {false, 400, 15, 0}},
        // -0.0001° = -0.36" rounds to zero and has no sign.
        {-0.0001, Seconde, {false, 0, 0, 0}},
        // Declinations to the minute: 23.9999° = 23°59.994' -> 24°00'; 23.4567° = 23°27.402'.
        {23.9999, Minuut, {false, 24, 0, 0}},
        {-23.4567, Minuut, {true, 23, 27, 0}},
        // Whole degrees: 247.6° -> 248°, 112.4° -> 112°, 246.5° -> 246° (even).
        {247.6, Graad, {false, 248, 0, 0}},
        {112.4, Graad, {false, 112, 0, 0}},
        {246.5, Graad, {false, 246, 0, 0}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.boog);
        const auto d = GraadDelen::VanBoog(g.boog, g.precisie);
        ASSERT_TRUE(d);
        EXPECT_EQ(*d, g.verwacht) << d->Negatief << " " << d->Graden << " " << d->Minuten << " " << d->Seconden;
    }
}

TEST(GraadDelen, WatGeenGetalIsHeeftGeenDelen)
{
    for (double x : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity()}) {
        EXPECT_FALSE(GraadDelen::VanLengte(x));
        EXPECT_FALSE(GraadDelen::VanBoog(x));
    }
    EXPECT_FALSE(GraadDelen::VanBoog(1e9)); // its degrees would not fit
}

} // namespace
} // namespace vdv
