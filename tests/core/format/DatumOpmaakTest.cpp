// The one numeric date form of each language, written out by hand: day and month with two
// digits, the year with four, the language's separator, a 24-hour clock.

#include "core/format/DatumOpmaak.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

TEST(DatumOpmaak, EachLanguageWritesOneDateFormWithTwoDigitDayAndMonth)
{
    // Tuesday 2 April 2024, 15:26:09: day before month, a 24-hour clock.
    const DateTime klok(2024, 4, 2, 15, 26, 9);
    const struct {
        const char* cultuur;
        const char* datum;
        const char* datumTijd;
        const char* metSeconden;
    } gevallen[] = {
        {"nl-NL", "02-04-2024", "02-04-2024 15:26", "02-04-2024 15:26:09"},
        {"en-GB", "02/04/2024", "02/04/2024 15:26", "02/04/2024 15:26:09"},
        {"de-DE", "02.04.2024", "02.04.2024 15:26", "02.04.2024 15:26:09"},
        {"fr-FR", "02/04/2024", "02/04/2024 15:26", "02/04/2024 15:26:09"},
        {"", "2024-04-02", "2024-04-02 15:26", "2024-04-02 15:26:09"},
    };
    for (const auto& g : gevallen) {
        const Cultuur& c = Cultuur::Voor(g.cultuur);
        EXPECT_EQ(DatumOpmaak::Datum(klok, c), g.datum) << g.cultuur;
        EXPECT_EQ(DatumOpmaak::DatumTijd(klok, false, c), g.datumTijd) << g.cultuur;
        EXPECT_EQ(DatumOpmaak::DatumTijd(klok, true, c), g.metSeconden) << g.cultuur;
    }
    // Midnight and a single-digit hour keep two digits.
    EXPECT_EQ(DatumOpmaak::DatumTijd(DateTime(1999, 12, 31, 0, 5, 0), false, Cultuur::Voor("de-DE")),
              "31.12.1999 00:05");
}

} // namespace
} // namespace vdv
