/*
 * Pins the text that dates, dates with an offset and durations produce for a given format and
 * culture. The broad cases are tables with one format per row and one expected text per culture,
 * run through a shared checker on one fixed moment. Narrower tests then take up month names beside
 * a day number, fractions, twelve-hour clocks, time zones and malformed formats. A format of one
 * letter selects a whole standard pattern, while longer ones are read piece by piece, and much of
 * what is expected here turns on that difference.
 */
#include "core/base/Fouten.h"
#include "core/format/Formatteer.h"

#include <gtest/gtest.h>
#include <string>

namespace vdv {
namespace {

// Tuesday 5 March 2024, 14:07:09.045.
const DateTime Moment(2024, 3, 5, 14, 7, 9, 45);

// One format with its expected text in five cultures. The tables fill it by position, so changing
// the order of the fields would silently move expectations to another culture.
struct Rij {
    const char* formaat;
    const char* invariant;
    const char* nl;
    const char* en;
    const char* de;
    const char* fr;
};

// Takes a half-open range, with einde one past the last row, so that tables of different lengths
// can share it. Each row gives five checks, and the streamed format names the row that failed.
void ControleerRijen(DateTime d, const Rij* begin, const Rij* einde)
{
    const Cultuur& iv = Cultuur::Invariant();
    const Cultuur& nl = Cultuur::Voor("nl-NL");
    const Cultuur& en = Cultuur::Voor("en-GB");
    const Cultuur& de = Cultuur::Voor("de-DE");
    const Cultuur& fr = Cultuur::Voor("fr-FR");
    for (const Rij* r = begin; r != einde; ++r) {
        EXPECT_EQ(FormatteerDatum(d, r->formaat, iv), r->invariant) << r->formaat;
        EXPECT_EQ(FormatteerDatum(d, r->formaat, nl), r->nl) << r->formaat;
        EXPECT_EQ(FormatteerDatum(d, r->formaat, en), r->en) << r->formaat;
        EXPECT_EQ(FormatteerDatum(d, r->formaat, de), r->de) << r->formaat;
        EXPECT_EQ(FormatteerDatum(d, r->formaat, fr), r->fr) << r->formaat;
    }
}

// The empty format gives the same text as "G" in each culture. The forms "s", "o" and "r" ignore
// the culture. Moment has no UTC kind or offset, so "r" prints its clock time unchanged before GMT
// and "o" ends without a zone.
TEST(FormatteerDatum, StandardFormatsOfTheFourCultures)
{
    // Patterns: CLDR 42 (ICU 72) with four-digit years, nl-NL short date "d-M-yyyy";
    // names: CLDR stand-alone month and day names.
    const Rij rijen[] = {
        {"d", "03/05/2024", "5-3-2024", "05/03/2024", "05.03.2024", "05/03/2024"},
        {"D", "Tuesday, 05 March 2024", "dinsdag 5 maart 2024", "Tuesday, 5 March 2024",
         "Dienstag, 5. M\xC3\xA4rz 2024", "mardi 5 mars 2024"},
        {"t", "14:07", "14:07", "14:07", "14:07", "14:07"},
        {"T", "14:07:09", "14:07:09", "14:07:09", "14:07:09", "14:07:09"},
        {"f", "Tuesday, 05 March 2024 14:07", "dinsdag 5 maart 2024 14:07", "Tuesday, 5 March 2024 14:07",
         "Dienstag, 5. M\xC3\xA4rz 2024 14:07", "mardi 5 mars 2024 14:07"},
        {"F", "Tuesday, 05 March 2024 14:07:09", "dinsdag 5 maart 2024 14:07:09", "Tuesday, 5 March 2024 14:07:09",
         "Dienstag, 5. M\xC3\xA4rz 2024 14:07:09", "mardi 5 mars 2024 14:07:09"},
        {"g", "03/05/2024 14:07", "5-3-2024 14:07", "05/03/2024 14:07", "05.03.2024 14:07", "05/03/2024 14:07"},
        {"G", "03/05/2024 14:07:09", "5-3-2024 14:07:09", "05/03/2024 14:07:09", "05.03.2024 14:07:09",
         "05/03/2024 14:07:09"},
        {"", "03/05/2024 14:07:09", "5-3-2024 14:07:09", "05/03/2024 14:07:09", "05.03.2024 14:07:09",
         "05/03/2024 14:07:09"},
        {"M", "March 05", "5 maart", "5 March", "5. M\xC3\xA4rz", "5 mars"},
        {"Y", "2024 March", "maart 2024", "March 2024", "M\xC3\xA4rz 2024", "mars 2024"},
        {"s", "2024-03-05T14:07:09", "2024-03-05T14:07:09", "2024-03-05T14:07:09", "2024-03-05T14:07:09",
         "2024-03-05T14:07:09"},
        {"o", "2024-03-05T14:07:09.0450000", "2024-03-05T14:07:09.0450000", "2024-03-05T14:07:09.0450000",
         "2024-03-05T14:07:09.0450000", "2024-03-05T14:07:09.0450000"},
        {"r", "Tue, 05 Mar 2024 14:07:09 GMT", "Tue, 05 Mar 2024 14:07:09 GMT", "Tue, 05 Mar 2024 14:07:09 GMT",
         "Tue, 05 Mar 2024 14:07:09 GMT", "Tue, 05 Mar 2024 14:07:09 GMT"},
    };
    ControleerRijen(Moment, std::begin(rijen), std::end(rijen));
}

TEST(FormatteerDatum, CustomFormatsUsedByTheScreens)
{
    // A slash stands for the culture's own date separator, so "dd/MM/yy" gives 05-03-24 in Dutch
    // and 05.03.24 in German, while a hyphen is copied as it is. "%d" asks for the bare day
    // number, because "d" alone would be the short date. The quotes around 'Dag' keep its letters
    // from being read as specifiers.
    const Rij rijen[] = {
        {"yyyy-MM-dd", "2024-03-05", "2024-03-05", "2024-03-05", "2024-03-05", "2024-03-05"},
        {"d-M-yyyy HH:mm", "5-3-2024 14:07", "5-3-2024 14:07", "5-3-2024 14:07", "5-3-2024 14:07", "5-3-2024 14:07"},
        {"dd-MM-yyyy | HH:mm", "05-03-2024 | 14:07", "05-03-2024 | 14:07", "05-03-2024 | 14:07", "05-03-2024 | 14:07",
         "05-03-2024 | 14:07"},
        {"yyyyMMdd_HHmmss", "20240305_140709", "20240305_140709", "20240305_140709", "20240305_140709",
         "20240305_140709"},
        {"HH:mm:ss.fff", "14:07:09.045", "14:07:09.045", "14:07:09.045", "14:07:09.045", "14:07:09.045"},
        {"yyyy-MM-dd HH:mm UTC", "2024-03-05 14:07 UTC", "2024-03-05 14:07 UTC", "2024-03-05 14:07 UTC",
         "2024-03-05 14:07 UTC", "2024-03-05 14:07 UTC"},
        {"d MMMM yyyy", "5 March 2024", "5 maart 2024", "5 March 2024", "5 M\xC3\xA4rz 2024", "5 mars 2024"},
        {"dddd d MMMM", "Tuesday 5 March", "dinsdag 5 maart", "Tuesday 5 March", "Dienstag 5 M\xC3\xA4rz",
         "mardi 5 mars"},
        {"ddd d MMM HH:mm", "Tue 5 Mar 14:07", "di 5 mrt 14:07", "Tue 5 Mar 14:07", "Di 5 M\xC3\xA4rz 14:07",
         "mar. 5 mars 14:07"},
        {"MMM yyyy", "Mar 2024", "mrt 2024", "Mar 2024", "M\xC3\xA4r 2024", "mars 2024"},
        {"MMMM", "March", "maart", "March", "M\xC3\xA4rz", "mars"},
        {"h:mm tt", "2:07 PM", "2:07 p.m.", "2:07 pm", "2:07 PM", "2:07 PM"},
        {"dd/MM/yy", "05/03/24", "05-03-24", "05/03/24", "05.03.24", "05/03/24"},
        {"%d", "5", "5", "5", "5", "5"},
        {"'Dag' d", "Dag 5", "Dag 5", "Dag 5", "Dag 5", "Dag 5"},
    };
    ControleerRijen(Moment, std::begin(rijen), std::end(rijen));
}

TEST(FormatteerDatum, GenitiveMonthNamesBesideADayNumber)
{
    // German abbreviations differ between the form beside a day ("5. Okt.") and the
    // stand-alone form ("Okt").
    const Cultuur& de = Cultuur::Voor("de-DE");
    // A Saturday in October, a month whose German abbreviation shows the two forms: "Okt." beside
    // a day number and "Okt" alone.
    const DateTime oktober(2024, 10, 5);
    EXPECT_EQ(FormatteerDatum(oktober, "d MMM yyyy", de), "5 Okt. 2024");
    EXPECT_EQ(FormatteerDatum(oktober, "MMM yyyy", de), "Okt 2024");
    EXPECT_EQ(FormatteerDatum(oktober, "ddd, MMM yyyy", de), "Sa, Okt 2024"); // a day name is no day number
    // The day number may also follow the month, so the formatter has to look at the whole pattern
    // before it chooses the form of the name.
    EXPECT_EQ(FormatteerDatum(oktober, "MMM dd", de), "Okt. 05");
}

TEST(FormatteerDatum, FractionsHoursAndYears)
{
    const Cultuur& iv = Cultuur::Invariant();
    // Capital F drops trailing zeros. With no fraction left, the point before it goes too, so no
    // "14:07:09." remains.
    EXPECT_EQ(FormatteerDatum(DateTime(2024, 3, 5, 14, 7, 9), "HH:mm:ss.FFF", iv), "14:07:09");
    EXPECT_EQ(FormatteerDatum(DateTime(2024, 3, 5, 14, 7, 9, 500), "HH:mm:ss.FFF", iv), "14:07:09.5");
    // A tick is 100 nanoseconds, the seventh decimal. 45 ms is 0450000 ticks, and 1234 more give
    // 0451234.
    EXPECT_EQ(FormatteerDatum(DateTime::FromTicks(Moment.Ticks() + 1234), "fffffff", iv), "0451234");
    // On the twelve-hour clock both hour 0 and hour 12 are written as 12, so only the designator
    // tells midnight from noon. A single "t" keeps just its first letter.
    EXPECT_EQ(FormatteerDatum(DateTime(2024, 3, 5, 0, 30), "h:mm t", iv), "12:30 A");
    EXPECT_EQ(FormatteerDatum(DateTime(2024, 3, 5, 12, 30), "hh:mm tt", iv), "12:30 PM");
    EXPECT_EQ(FormatteerDatum(DateTime(2009, 1, 1), "%y", iv), "9");
    // The number of letters sets the minimum width: year 9 is padded to four, two and five digits.
    EXPECT_EQ(FormatteerDatum(DateTime(9, 1, 1), "yyyy yy yyyyy", iv), "0009 09 00009");
    EXPECT_EQ(FormatteerDatum(DateTime(2024, 1, 1), "g", Cultuur::Voor("nl-NL")), "1-1-2024 00:00");
    EXPECT_EQ(FormatteerDatum(DateTime(2024, 1, 1), "dd gg", Cultuur::Voor("fr-FR")), "01 ap. J.-C.");
}

TEST(FormatteerDatum, KindAndOffset)
{
    const Cultuur& iv = Cultuur::Invariant();
    const DateTime utc = DateTime(2024, 3, 5, 14, 7, 9, 45, DateTimeKind::Utc);
    // The UTC kind adds a Z that the same format leaves out for Moment, which has no such kind.
    EXPECT_EQ(FormatteerDatum(utc, "o", iv), "2024-03-05T14:07:09.0450000Z");
    EXPECT_EQ(FormatteerDatum(utc, "HH:mm K zzz", iv), "14:07 Z +00:00");
    EXPECT_EQ(FormatteerDatum(utc, "u", iv), "2024-03-05 14:07:09Z");
    EXPECT_EQ(FormatteerDatum(utc, "U", iv), "Tuesday, 05 March 2024 14:07:09");

    const DateTimeOffset plus(2024, 3, 5, 14, 7, 9, 45, TimeSpan::FromMinutes(90));
    EXPECT_EQ(FormatteerDatum(plus, "o", iv), "2024-03-05T14:07:09.0450000+01:30");
    EXPECT_EQ(FormatteerDatum(plus, "yyyy-MM-ddTHH:mm:sszzz", iv), "2024-03-05T14:07:09+01:30");
    // "z" and "zz" write only the hours of the offset, without and with a leading zero, so the
    // thirty minutes are lost. "K" writes the offset in full.
    EXPECT_EQ(FormatteerDatum(plus, "z zz K", iv), "+1 +01 +01:30");
    // "u" and "r" first convert to universal time: 14:07:09 minus 1:30 is 12:37:09. "o" above
    // keeps the local clock and writes the offset beside it.
    EXPECT_EQ(FormatteerDatum(plus, "u", iv), "2024-03-05 12:37:09Z");
    EXPECT_EQ(FormatteerDatum(plus, "r", iv), "Tue, 05 Mar 2024 12:37:09 GMT");
    // With an offset present the empty format adds it at the end, which the same format on a plain
    // DateTime does not do.
    EXPECT_EQ(FormatteerDatum(plus, "", Cultuur::Voor("en-GB")), "05/03/2024 14:07:09 +01:30");
    const DateTimeOffset min(2024, 1, 1, 0, 0, 0, TimeSpan::FromMinutes(-210));
    // Minus 210 minutes is minus three and a half hours. "z" cuts towards zero and gives -3, not
    // -4, and the sign is written once for hours and minutes together.
    EXPECT_EQ(FormatteerDatum(min, "z zzz", iv), "-3 -03:30");
    // The same "U" is accepted above for a DateTime, so a format that works for one type cannot be
    // assumed to work for the other.
    EXPECT_THROW(FormatteerDatum(plus, "U", iv), FormaatFout);
}

TEST(FormatteerDatum, BadFormats)
{
    const Cultuur& iv = Cultuur::Invariant();
    EXPECT_THROW(FormatteerDatum(Moment, "x", iv), FormaatFout);        // no such standard format
    // Seven digits is the limit, because a tick is the smallest step a DateTime can hold.
    EXPECT_THROW(FormatteerDatum(Moment, "ffffffff", iv), FormaatFout); // eight fraction digits
    EXPECT_THROW(FormatteerDatum(Moment, "HH 'uur", iv), FormaatFout);  // unclosed quote
    // The backslash escapes the character after it, and here there is none. The lone "%" below
    // fails in the same way, with no specifier behind it.
    EXPECT_THROW(FormatteerDatum(Moment, "HH\\", iv), FormaatFout);
    EXPECT_THROW(FormatteerDatum(Moment, "%", iv), FormaatFout);
}

TEST(FormatteerTijdsduur, StandardAndCustom)
{
    const Cultuur& iv = Cultuur::Invariant();
    const Cultuur& nl = Cultuur::Voor("nl-NL");
    // One day, 2 hours, 3 minutes, 4 seconds and 5 milliseconds: a different number in each part,
    // so swapped parts show up.
    const TimeSpan t(1, 2, 3, 4, 5);
    EXPECT_EQ(FormatteerTijdsduur(t, "", iv), "1.02:03:04.0050000");
    // "c" is the same in each culture and keeps the point, even in Dutch. "g" and "G" below take
    // the culture's decimal sign, hence the comma.
    EXPECT_EQ(FormatteerTijdsduur(t, "c", nl), "1.02:03:04.0050000");
    EXPECT_EQ(FormatteerTijdsduur(t, "g", iv), "1:2:03:04.005");
    EXPECT_EQ(FormatteerTijdsduur(t, "g", nl), "1:2:03:04,005");
    // "g" is the short form: it leaves out zero days and an empty fraction and doesn't pad the
    // hours. "G" writes the days and all seven decimals.
    EXPECT_EQ(FormatteerTijdsduur(TimeSpan(0, 5, 0), "g", iv), "0:05:00");
    EXPECT_EQ(FormatteerTijdsduur(-t, "G", nl), "-1:02:03:04,0050000");
    EXPECT_EQ(FormatteerTijdsduur(TimeSpan(7, 5, 0), "hh\\:mm", iv), "07:05");
    // A caller with a custom format must write the minus itself, or a negative duration reads as a
    // positive one.
    EXPECT_EQ(FormatteerTijdsduur(-t, "d\\.hh\\:mm\\:ss\\.fff", iv), "1.02:03:04.005"); // no sign
    // The hours are the part beside the days, 2, and not the 26 hours of the whole duration.
    EXPECT_EQ(FormatteerTijdsduur(t, "%h", iv), "2");
    EXPECT_EQ(FormatteerTijdsduur(t, "h' uur 'mm", iv), "2 uur 03");
    // An escaped point is ordinary text and stays when FFF has nothing to write, unlike the point
    // before FFF in a date format.
    EXPECT_EQ(FormatteerTijdsduur(TimeSpan(0, 0, 1), "ss\\.FFF", iv), "01.");
    EXPECT_THROW(FormatteerTijdsduur(t, "hh:mm", iv), FormaatFout); // ":" must be escaped
    EXPECT_THROW(FormatteerTijdsduur(t, "hhh", iv), FormaatFout);
    EXPECT_THROW(FormatteerTijdsduur(t, "h", iv), FormaatFout); // a lone specifier needs "%"
    EXPECT_THROW(FormatteerTijdsduur(t, "hh\\", iv), FormaatFout);
}

} // namespace
} // namespace vdv
