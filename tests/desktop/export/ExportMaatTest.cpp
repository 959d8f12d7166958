// The size choices of the export screens: their bounds, their steps and the clamping of a
// value written to them, against the bounds the screens' settings keep (hand-checked).
#include "desktop/rapport/ExportMaat.h"

#include <gtest/gtest.h>
#include <limits>

namespace vdv {
namespace {

TEST(ExportMaat, EachSizeHasItsBoundsStepAndDefault)
{
    struct Geval {
        const char* Naam;
        ExportMaat Maat;
        double Min, Max, Stap, Standaard;
    };
    // The outer ring's default of 0 lies below its own minimum of 6: it marks a size that is not
    // set, and is reported as it is, not clamped. The two wheels start at their maximum of 400.
    const Geval gevallen[] = {
        {"chart wheel", ExportMaten::KaartWiel, 150, 520, 5, 480},
        {"transits wheel", ExportMaten::TransitsWiel, 150, 500, 5, 350},
        {"two wheels", ExportMaten::TweeWielenWiel, 150, 400, 5, 400},
        {"symbols", ExportMaten::Symbool, 8, 28, 1, 16},
        {"signs", ExportMaten::Teken, 10, 48, 1, 26},
        {"outer ring", ExportMaten::BuitenRingSymbool, 6, 28, 1, 0},
        {"aspect grid", ExportMaten::DashboardAspectgrid, 150, 400, 10, 185},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(g.Maat.Min(), g.Min) << g.Naam;
        EXPECT_EQ(g.Maat.Max(), g.Max) << g.Naam;
        EXPECT_EQ(g.Maat.Stap(), g.Stap) << g.Naam;
        EXPECT_EQ(g.Maat.Standaard(), g.Standaard) << g.Naam;
    }
}

TEST(ExportMaat, AValueOutOfRangeIsClampedAndOneThatIsNoNumberTakesTheDefault)
{
    const ExportMaat symbool = ExportMaten::Symbool;
    struct Geval {
        double In, Uit;
    };
    // Clamping does not round to the step: 12.25 stays 12.25 although symbols step by 1. Zero is
    // an ordinary value below the minimum here and becomes 8. The infinities go to the nearest
    // bound, but NaN compares false with both bounds, so it needs its own rule and takes the
    // default of 16.
    const Geval gevallen[] = {{16, 16},
                              {8, 8},
                              {28, 28},
                              {7.99, 8},
                              {28.5, 28},
                              {-3, 8},
                              {1000, 28},
                              {12.25, 12.25},
                              {0, 8},
                              {std::numeric_limits<double>::infinity(), 28},
                              {-std::numeric_limits<double>::infinity(), 8},
                              {std::numeric_limits<double>::quiet_NaN(), 16}};
    for (const Geval& g : gevallen) EXPECT_EQ(symbool.Begrens(g.In), g.Uit) << g.In;

    // Whole points for the wheel.
    const ExportMaat wiel = ExportMaten::KaartWiel;
    EXPECT_EQ(wiel.Begrens(100), 150);
    EXPECT_EQ(wiel.Begrens(521), 520);
    EXPECT_EQ(wiel.Begrens(333), 333);
    // 480, the default of the single chart wheel, is too large when two wheels are printed.
    EXPECT_EQ(ExportMaten::TweeWielenWiel.Begrens(480), 400);
}

TEST(ExportMaat, TheStepsKeepToTheBounds)
{
    const ExportMaat wiel = ExportMaten::TransitsWiel;
    EXPECT_EQ(wiel.Groter(350), 355);
    // A step that would pass a bound ends on it: 497 + 5 = 502 becomes 500, and below, 152 - 5 =
    // 147 becomes 150.
    EXPECT_EQ(wiel.Groter(497), 500);
    EXPECT_EQ(wiel.Groter(500), 500);
    EXPECT_EQ(wiel.Kleiner(152), 150);
    EXPECT_EQ(wiel.Kleiner(150), 150);
    // A value written beyond a bound steps to that bound.
    EXPECT_EQ(wiel.Groter(700), 500);
    EXPECT_EQ(wiel.Kleiner(90), 150);

    const ExportMaat grid = ExportMaten::DashboardAspectgrid;
    // This size steps by 10: 185 becomes 195, 395 + 10 = 405 is cut to 400, and 155 - 10 = 145 is
    // raised to 150.
    EXPECT_DOUBLE_EQ(grid.Groter(185.0), 195.0);
    EXPECT_DOUBLE_EQ(grid.Groter(395.0), 400.0);
    EXPECT_DOUBLE_EQ(grid.Kleiner(155.0), 150.0);
    // The outer ring's unset size of 0.85 × 16 steps from 13.6.
    EXPECT_NEAR(ExportMaten::BuitenRingSymbool.Groter(13.6), 14.6, 1e-12);
    EXPECT_NEAR(ExportMaten::BuitenRingSymbool.Kleiner(6.5), 6.0, 1e-12);
}

} // namespace
} // namespace vdv
