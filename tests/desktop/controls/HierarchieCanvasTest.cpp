#include "desktop/controls/HierarchieCanvas.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vdv {
namespace {

// The degree label under a planet of the ruler tree: degrees, sign glyph, minutes, rounded to
// the minute before the split so that it carries into the next sign.
TEST(HierarchieCanvasTest, TheDegreeLabelRoundsToTheMinuteBeforeItSplits)
{
    const struct {
        double Lengte;
        const char* Label;
    } gevallen[] = {
        {15.5, "15\u264830"},    // 15°30' Aries
        {29.999, "00\u264900"},  // 29°59.94' Aries reads 0° Taurus
        {59.992, "00\u264A00"},  // 29°59.52' Taurus reads 0° Gemini
        {59.99, "29\u264959"},   // 29°59.4' Taurus stays in Taurus
        {359.995, "00\u264800"}, // 29°59.7' Pisces reads 0° Aries
        {-0.5, "29\u265330"},    // 359°30' is Pisces
        {NAN, ""},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Lengte);
        EXPECT_EQ(HierarchieCanvas::FormatLongitudeKort(g.Lengte), g.Label);
    }
}

} // namespace
} // namespace vdv
