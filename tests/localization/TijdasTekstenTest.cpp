// Month labels of the time axes come from the texts of the language, not from a fixed list.

#include "localization/TijdasTeksten.h"

#include "core/base/Fouten.h"
#include "localization/LocalizationService.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

TEST(TijdasTeksten, MonthAbbreviationsOfEachLanguage)
{
    struct Geval {
        const char* taal;
        int maand;
        std::string_view kort;
    };
    // The usual short forms of each language (March and December differ most).
    const Geval gevallen[] = {
        {"nl", 1, "jan"}, {"nl", 3, "mrt"},  {"nl", 10, "okt"},  {"en", 3, "Mar"},  {"en", 5, "May"},
        {"de", 3, "Mär"}, {"de", 12, "Dez"}, {"fr", 2, "févr."}, {"fr", 8, "août"}, {"fr", 12, "déc."},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(TijdasTeksten::MaandKort(g.maand, LocalizationService::StringsFor(g.taal)), g.kort)
            << g.taal << " " << g.maand;
    for (int maand : {0, 13})
        EXPECT_THROW(TijdasTeksten::MaandKort(maand, LocalizationService::StringsFor("nl")), ArgumentBuitenBereikFout);
}

} // namespace
} // namespace vdv
