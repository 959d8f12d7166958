#pragma once

// The one numeric form of a date and of a date with its time in each interface language, for
// every screen, row and heading: two-digit day and month and a four-digit year with the
// language's own separator (Dutch 02-04-2024, English and French 02/04/2024, German
// 02.04.2024), the time of a 24-hour clock after a blank (14:05, or 14:05:30 with seconds).
// The invariant culture writes ISO 8601 (2024-04-02 14:05). Forms with month names stand
// in sentences and titles and keep their own patterns.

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

    static std::string Datum(const DateTime& klok, const Cultuur& cultuur);
    static std::string Datum(const DateTime& klok) { return Datum(klok, Cultuur::Huidig()); }
    static std::string DatumTijd(const DateTime& klok, bool seconden, const Cultuur& cultuur);
    static std::string DatumTijd(const DateTime& klok, bool seconden = false)
    {
        return DatumTijd(klok, seconden, Cultuur::Huidig());
    }
};

} // namespace vdv
