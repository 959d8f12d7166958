// The wheel's texts come from the localization: per language a context of its own, and the
// tables' glyphs fall back exactly as the wheel's do when the program's own font is missing.

#include "core/base/Enum.h"
#include "core/enums/Enums.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "localization/astro/AstroTeksten.h"
#include "rendering/GlyphLettertypen.h"
#include "rendering/WielLettertypen.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

// True for a single three-byte UTF-8 character from U+E000 up: lead byte 0xEE covers U+E000 to
// U+EFFF and 0xEF the rest, so U+E101, stored as EE 84 81, passes and "Mar" does not. Without the
// casts a signed char would hold 0xEE as a negative number and never compare equal.
bool IsEigenTeken(const std::string& s)
{
    return s.size() == 3 && (static_cast<unsigned char>(s[0]) == 0xEE || static_cast<unsigned char>(s[0]) == 0xEF);
}

class WielTekstenTest : public ::testing::Test {
protected:
    void SetUp() override { LocalizationService::Instance().SetLanguage("nl"); }
    void TearDown() override
    {
        LocalizationService::Instance().SetLanguage("nl");
        // The flag is static and outlives the test, so it is put back here for the next one.
        AstroTeksten::ZetEigenLettertypeGeladen(false);
    }
};

TEST_F(WielTekstenTest, TablesShowWhatTheWheelDrawsWithAndWithoutTheProgramFont)
{
    // The two sources compared with AstroTeksten: fonts as they stand by default, and below it the
    // set with the embedded fonts loaded.
    const WielLettertypen zonder;
    const auto met = GlyphLettertypen::LaadIngebedde(NullSternwaldLogger::Instance());
    ASSERT_NE(met->SternwaldAstroTypeface(), nullptr);
    int eigen = 0;
    for (const auto& lid : LedenVan<AstroPoint>()) {
        AstroTeksten::ZetEigenLettertypeGeladen(true);
        const std::string metFont = AstroTeksten::PuntSymbool(lid.Waarde);
        // A point without a glyph in this range has nothing to compare; the count after the loop
        // keeps the test from passing when all points are skipped.
        if (!IsEigenTeken(metFont)) continue;
        ++eigen;
        EXPECT_EQ(metFont, met->SymboolVoor(lid.Waarde)) << lid.Naam;
        AstroTeksten::ZetEigenLettertypeGeladen(false);
        EXPECT_EQ(AstroTeksten::PuntSymbool(lid.Waarde), zonder.SymboolVoor(lid.Waarde)) << lid.Naam;
    }
    EXPECT_EQ(eigen, 11); // U+E101 to U+E10B
}

TEST_F(WielTekstenTest, EachLanguageGivesTheWheelsAContextOfItsOwn)
{
    WielOmgevingPerTaal perTaal(nullptr);
    // Kept to show further on that returning to Dutch gives back the very same object, not an
    // equal new one.
    WielOmgeving* nederlands = perTaal.Huidig();
    int meldingen = 0;
    QObject::connect(&perTaal, &WielOmgevingPerTaal::gewijzigd, [&] { ++meldingen; });

    LocalizationService::Instance().SetLanguage("en");
    ASSERT_EQ(meldingen, 1);
    const WielContext& en = *perTaal.Huidig()->Context();
    EXPECT_EQ(en.Teksten->PuntWeergaveNaam(AstroPoint::NoordknoopWaar), "North Node (true)");
    EXPECT_EQ(en.Teksten->TekenNaam(1), "Taurus");
    // 45.25° is Taurus 15°15'00"; 59.99999° rounds to 60°, the start of Gemini.
    EXPECT_EQ(en.Teksten->LengteInTeken(45.25), "15° Taurus 15' 00\"");
    EXPECT_EQ(en.Teksten->LengteInTeken(59.99999), "00° Gemini 00' 00\"");
    // The third argument is put straight behind the name, before the first line break; with an
    // empty one, as in the Dutch case below, the name stands alone.
    EXPECT_EQ(en.Teksten->PlaneetTooltip("Mars", "pos", " \u211E", "+0.5"), "Mars \u211E\npos\nSpeed: +0.5");
    EXPECT_EQ(en.Teksten->OphiuchusNaam(), "Ophiuchus");
    EXPECT_EQ(en.Getallen->Naam(), "en-GB");

    LocalizationService::Instance().SetLanguage("nl");
    EXPECT_EQ(perTaal.Huidig(), nederlands);
    const WielContext& nl = *perTaal.Huidig()->Context();
    EXPECT_EQ(nl.Teksten->TekenNaam(1), "Stier");
    EXPECT_EQ(nl.Teksten->PlaneetTooltip("Mars", "pos", "", "+0,5"), "Mars\npos\nSnelheid: +0,5");
    EXPECT_EQ(nl.Getallen->Naam(), "nl-NL");
}

} // namespace
} // namespace vdv
