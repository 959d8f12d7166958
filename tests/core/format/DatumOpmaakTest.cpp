// The one numeric date form of each language, written out by hand: day and month with two
// digits, the year with four, the language's separator, a 24-hour clock; and the forms with the
// month's name, German with the full stop after the day.

#include "core/format/DatumOpmaak.h"

#include "core/format/Formatteer.h"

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

TEST(DatumOpmaak, TheFormsWithTheMonthsNameFollowEachLanguage)
{
    // Wednesday 30 December 2026.
    const DateTime klok(2026, 12, 30, 9, 5, 0);
    const struct {
        const char* cultuur;
        const char* voluit;
        const char* kort;
        const char* dagMaand;
        const char* weekdag;
        const char* weekdagKort;
    } gevallen[] = {
        {"nl-NL", "30 december 2026", "30 dec 2026", "30 december", "woensdag 30 december", "wo 30 dec"},
        {"en-GB", "30 December 2026", "30 Dec 2026", "30 December", "Wednesday 30 December", "Wed 30 Dec"},
        {"de-DE", "30. Dezember 2026", "30. Dez. 2026", "30. Dezember", "Mittwoch, 30. Dezember", "Mi, 30. Dez."},
        {"fr-FR", "30 d\u00E9cembre 2026", "30 d\u00E9c. 2026", "30 d\u00E9cembre", "mercredi 30 d\u00E9cembre",
         "mer. 30 d\u00E9c."},
    };
    for (const auto& g : gevallen) {
        const Cultuur& c = Cultuur::Voor(g.cultuur);
        EXPECT_EQ(DatumOpmaak::Voluit(klok, c), g.voluit) << g.cultuur;
        EXPECT_EQ(FormatteerDatum(klok, DatumOpmaak::VoluitPatroon(c, true), c), g.kort) << g.cultuur;
        EXPECT_EQ(FormatteerDatum(klok, DatumOpmaak::DagMaandPatroon(c), c), g.dagMaand) << g.cultuur;
        EXPECT_EQ(FormatteerDatum(klok, DatumOpmaak::WeekdagDagMaandPatroon(c), c), g.weekdag) << g.cultuur;
        EXPECT_EQ(FormatteerDatum(klok, DatumOpmaak::WeekdagDagMaandPatroon(c, true), c), g.weekdagKort) << g.cultuur;
    }
    // A single-digit day keeps one digit, German still with its full stop.
    EXPECT_EQ(DatumOpmaak::Voluit(DateTime(2024, 3, 5), Cultuur::Voor("de-DE")), "5. M\u00E4rz 2024");
}

} // namespace
} // namespace vdv
