// What the shared form fields show and read, per culture, and the date picker's month grid.

#include "desktop/weergave/InvoerTekst.h"

#include "desktop/support/Taal.h"
#include "desktop/weergave/MaandRaster.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

// Checks how form fields turn numbers, dates and times into text and back, and how the month grid
// is filled. InvoerTekst gets the culture as an argument where it needs one, and its readers
// return an optional that is empty for refused input. MaandRaster gets no culture: its title and
// day names come from the current language, so its test sets one first.
const Cultuur& Nl()
{
    return Cultuur::Voor("nl-NL");
}

TEST(InvoerTekst, GetallenInDeCultuur)
{
    EXPECT_EQ(InvoerTekst::Getal(1.5, "F2", Nl()), "1,50");
    EXPECT_EQ(InvoerTekst::Getal(1.5, "F2", Cultuur::Voor("en-GB")), "1.50");
    EXPECT_EQ(InvoerTekst::Getal(300, "F0", Cultuur::Voor("de-DE")), "300");
    // Trailing zeros stay: 52.3702 at three decimals is 52,370.
    EXPECT_EQ(InvoerTekst::Getal(52.3702, "F3", Cultuur::Voor("fr-FR")), "52,370");

    struct Geval {
        const char* tekst;
        std::optional<double> waarde;
    };
    // LeesGetal gets no culture, so comma and point both count as the decimal mark. Spaces around
    // the number are dropped, but one inside it is refused, as are a second separator and a sign
    // without digits. Digits may be missing on one side of the mark: ",5" is 0.5 and "5," is 5.
    for (const Geval& g : {Geval{"1,5", 1.5}, Geval{"1.5", 1.5}, Geval{" -0,25 ", -0.25}, Geval{",5", 0.5},
                           Geval{"5,", 5.0}, Geval{"+3", 3.0}, Geval{"abc", std::nullopt}, Geval{"1,2,3", std::nullopt},
                           Geval{"", std::nullopt}, Geval{"1 000", std::nullopt}, Geval{"-", std::nullopt}})
        EXPECT_EQ(InvoerTekst::LeesGetal(QString::fromUtf8(g.tekst)), g.waarde) << g.tekst;
}

TEST(InvoerTekst, DatumsInDeCultuur)
{
    const QDate d(1990, 6, 21);
    EXPECT_EQ(InvoerTekst::Datum(d, Nl()), "21 juni 1990");
    EXPECT_EQ(InvoerTekst::Datum(d, Cultuur::Voor("en-GB")), "21 June 1990");
    EXPECT_EQ(InvoerTekst::Datum(QDate(2000, 3, 1), Cultuur::Voor("de-DE")), "1. März 2000");
    EXPECT_EQ(InvoerTekst::Datum(QDate(2000, 8, 1), Cultuur::Voor("fr-FR")), "1 août 2000");
    // An invalid date gives an empty text.
    EXPECT_TRUE(InvoerTekst::Datum(QDate(), Nl()).isEmpty());

    struct Geval {
        const char* tekst;
        const char* cultuur;
        QDate datum; // invalid: none
    };
    // Month names match in any case and may be shortened, but in the given culture's language.
    // Numeric dates are read day first with dashes or slashes, or year first, as 1990-06-21 under
    // fr-FR shows.
    for (const Geval& g : {
             Geval{"21 juni 1990", "nl-NL", d},
             Geval{"21 JUNI 1990", "nl-NL", d},
             Geval{"21 jun 1990", "nl-NL", d},                // "jun" is only June; "jul" would be July
             Geval{"3 maa 2000", "nl-NL", QDate(2000, 3, 3)}, // three letters at least
             Geval{"3 ma 2000", "nl-NL", QDate()},
             Geval{"21-6-1990", "nl-NL", d},
             Geval{"21/06/1990", "en-GB", d},
             Geval{"1990-06-21", "fr-FR", d},
             Geval{"21. Juni 1990", "de-DE", d},
             Geval{"1 août 2000", "fr-FR", QDate(2000, 8, 1)},
             Geval{"21 june 1990", "nl-NL", QDate()}, // another language's month
             Geval{"31-2-2001", "nl-NL", QDate()},    // no such day
             Geval{"", "nl-NL", QDate()},
             Geval{"gisteren", "nl-NL", QDate()},
         }) {
        const auto gelezen = InvoerTekst::LeesDatum(QString::fromUtf8(g.tekst), Cultuur::Voor(g.cultuur));
        if (g.datum.isValid()) {
            // ASSERT ends the test here, because the next line dereferences the optional.
            ASSERT_TRUE(gelezen) << g.tekst;
            EXPECT_EQ(*gelezen, g.datum) << g.tekst;
        } else {
            EXPECT_FALSE(gelezen) << g.tekst;
        }
    }
}

TEST(InvoerTekst, TijdenVanDeDag)
{
    // Seconds are shown when they are not zero: 07:05 against 12:00:30.
    EXPECT_EQ(InvoerTekst::Tijd(QTime(7, 5)), "07:05");
    EXPECT_EQ(InvoerTekst::Tijd(QTime(12, 0, 30)), "12:00:30");
    struct Geval {
        const char* tekst;
        QTime tijd; // invalid: none
    };
    // The hour may have one digit, the minutes need two, and the colon is required. Text after the
    // time is refused.
    for (const Geval& g : {Geval{"14:30", QTime(14, 30)}, Geval{"7:05", QTime(7, 5)}, Geval{" 9:15 ", QTime(9, 15)},
                           Geval{"23:59:59", QTime(23, 59, 59)}, Geval{"0:00", QTime(0, 0)}, Geval{"24:00", QTime()},
                           Geval{"12:60", QTime()}, Geval{"1430", QTime()}, Geval{"12.30", QTime()},
                           Geval{"12:3", QTime()}, Geval{"", QTime()}, Geval{"12:30 uur", QTime()}}) {
        const auto gelezen = InvoerTekst::LeesTijd(QString::fromUtf8(g.tekst));
        // Midnight is a valid QTime, unlike QTime(), so "0:00" must be read successfully.
        if (g.tijd.isValid()) {
            ASSERT_TRUE(gelezen) << g.tekst;
            EXPECT_EQ(*gelezen, g.tijd) << g.tekst;
        } else {
            EXPECT_FALSE(gelezen) << g.tekst;
        }
    }
}

TEST(MaandRaster, ZesWekenVanafMaandag)
{
    test::Taal nl("nl");
    MaandRaster r;
    r.toon(QDate(1990, 6, 21));
    // 1 June 1990 was a Friday: the grid begins on Monday 28 May and ends on Sunday 8 July.
    const auto datums = r.Datums();
    // Six weeks of seven days; the indexing below relies on this size.
    ASSERT_EQ(datums.size(), 42);
    EXPECT_EQ(datums.front(), QDate(1990, 5, 28));
    // Four days after Monday 28 May is Friday 1 June, so index 4 is the first cell inside the
    // month.
    EXPECT_EQ(datums[4], QDate(1990, 6, 1));
    EXPECT_EQ(datums.back(), QDate(1990, 7, 8));
    EXPECT_EQ(r.Titel(), "juni 1990");
    EXPECT_EQ(r.DagNamen().front(), "ma");
    EXPECT_EQ(r.DagNamen().back(), "zo");
    EXPECT_FALSE(r.Dagen().front().toMap().value("inMaand").toBool());
    EXPECT_TRUE(r.Dagen()[4].toMap().value("inMaand").toBool());
    // A month that begins on a Monday starts the grid with its first day.
    r.toon(QDate(2024, 1, 15));
    EXPECT_EQ(r.Datums().front(), QDate(2024, 1, 1));
    // Going back from January 2024 crosses the year to December 2023; two steps forward then reach
    // February 2024.
    r.vorige();
    EXPECT_EQ(r.Jaar(), 2023);
    EXPECT_EQ(r.Maand(), 12);
    r.volgende();
    r.volgende();
    EXPECT_EQ(r.Maand(), 2);
    // The grid is not shown again after the switch, so title and day names must follow the
    // language by themselves.
    LocalizationService::Instance().SetLanguage("en");
    EXPECT_EQ(r.Titel(), "February 2024");
    EXPECT_EQ(r.DagNamen().front(), "Mon");
}

} // namespace
} // namespace vdv
