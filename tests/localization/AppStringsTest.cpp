/*
 * Checks that a language code selects the right texts and that a code without texts falls back to
 * Dutch.
 */
#include "localization/AppStrings.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

TEST(AppStrings, PlanetTooltipInTheFourLanguages)
{
    struct Case {
        const char* taal;
        const char* verwacht;
    };
    // Only the word for speed differs. The sign name and the decimal comma are passed in
    // ready-made and stay as they are, and French has a no-break space before the colon.
    for (const Case c :
         {Case{"nl", "Mars ℞\n12°34' Ram\nSnelheid: -0,12"}, Case{"en", "Mars ℞\n12°34' Ram\nSpeed: -0,12"},
          Case{"de", "Mars ℞\n12°34' Ram\nGeschw.: -0,12"}, Case{"fr", "Mars ℞\n12°34' Ram\nVitesse\u00A0: -0,12"}}) {
        EXPECT_EQ(AppStrings::VoorTaal(c.taal).PlaneetTooltip("Mars", "12°34' Ram", " ℞", "-0,12"), c.verwacht)
            << c.taal;
    }
}

TEST(AppStrings, UnknownCodesGiveDutchAndRegionsAreIgnored)
{
    EXPECT_EQ(AppStrings::VoorTaal("").TaalCode(), "nl");
    EXPECT_EQ(AppStrings::VoorTaal("pt").TaalCode(), "nl");
    // The region is cut off after a hyphen as well as after an underscore.
    EXPECT_EQ(AppStrings::VoorTaal("en-GB").TaalCode(), "en");
    EXPECT_EQ(AppStrings::VoorTaal("de_DE").TaalCode(), "de");
    EXPECT_EQ(AppStrings::VoorTaal("fr").Slangendrager(), "Serpentaire");
    EXPECT_EQ(AppStrings::VoorTaal("nl").ContraAntiscion(), "Contra-antiscion");
}

} // namespace
} // namespace vdv
