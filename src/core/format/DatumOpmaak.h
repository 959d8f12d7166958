#pragma once

// The one numeric form of a date and of a date with its time in each interface language, for
// every screen, row and heading: two-digit day and month and a four-digit year with the
// language's own separator (Dutch 02-04-2024, English and French 02/04/2024, German
// 02.04.2024), the time of a 24-hour clock after a blank (14:05, or 14:05:30 with seconds).
// The invariant culture writes ISO 8601 (2024-04-02 14:05). The forms with the month's name,
// for sentences, titles and fields, come from here too: the day, German with its full stop,
// then the month (30 december 2026, 30 December 2026, 30. Dezember 2026, 30 décembre 2026).

#include "core/format/Cultuur.h"
#include "core/time/DateTime.h"

#include <string>

namespace vdv {

class DatumOpmaak {
public:
    DatumOpmaak() = delete;

    // Patterns for FormatteerDatum and the chart-time formatters.
    static std::string DatumPatroon(const Cultuur& cultuur);
    static std::string DatumTijdPatroon(const Cultuur& cultuur, bool seconden = false);

    // "d MMMM" (or "d MMM" when short) in the language's form: German "d. MMMM".
    static std::string DagMaandPatroon(const Cultuur& cultuur, bool kort = false);
    // The day with the month's name and the year: "d MMMM yyyy", German "d. MMMM yyyy".
    static std::string VoluitPatroon(const Cultuur& cultuur, bool kort = false);
    // The weekday before the day and the month: "dddd d MMMM", German "dddd, d. MMMM"; short
    // "ddd d MMM", German "ddd, d. MMM".
    static std::string WeekdagDagMaandPatroon(const Cultuur& cultuur, bool kort = false);

    static std::string Datum(const DateTime& klok, const Cultuur& cultuur);
    static std::string Voluit(const DateTime& klok, const Cultuur& cultuur);
    static std::string Voluit(const DateTime& klok) { return Voluit(klok, Cultuur::Huidig()); }
    static std::string Datum(const DateTime& klok) { return Datum(klok, Cultuur::Huidig()); }
    static std::string DatumTijd(const DateTime& klok, bool seconden, const Cultuur& cultuur);
    static std::string DatumTijd(const DateTime& klok, bool seconden = false)
    {
        return DatumTijd(klok, seconden, Cultuur::Huidig());
    }
};

} // namespace vdv
