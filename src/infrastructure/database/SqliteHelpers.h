#pragma once

// The one way the stores bind parameters, read optional columns, read and write
// date-times and run a statement with a parameter list.
//
// Date-times are stored as ISO 8601 text with all seven fraction digits:
//   DateTime:        the UTC instant, "2024-03-01T12:34:56.1234567Z" (a value of kind
//                    Unspecified is taken as UTC, one of kind Local is converted);
//   DateTimeOffset:  the clock at its own offset, "2024-03-01T13:34:56.1234567+01:00".
// Reading is lenient: fewer or no fraction digits, no seconds, a blank instead of the
// T, "Z", an offset ("+01:00", "+0100", "+01") or none (then UTC for DateTime, the local
// zone's offset for DateTimeOffset), and SQLite's datetime('now') form
// "2024-03-01 12:34:56" all read.

#include "core/interfaces/IDbVerbinding.h"
#include "core/time/DateTime.h"
#include "core/time/DateTimeOffset.h"
#include "infrastructure/database/SqliteOpdracht.h"
#include "infrastructure/database/SqliteParameter.h"
#include "infrastructure/database/SqliteStatement.h"
#include "infrastructure/database/SqliteWaarde.h"

#include <optional>
#include <string>
#include <string_view>

namespace vdv {

class SqliteHelpers {
public:
    SqliteHelpers() = delete;

    static SqliteParameter& Param(SqliteOpdracht& cmd, std::string naam, SqliteWaarde waarde);
    static SqliteParameter& ParamDt(SqliteOpdracht& cmd, std::string naam, std::optional<DateTime> waarde);
    static SqliteParameter& ParamDto(SqliteOpdracht& cmd, std::string naam, const DateTimeOffset& waarde);

    static std::optional<int> GetNullInt(const SqliteStatement& r, int o);
    static std::optional<double> GetNullDouble(const SqliteStatement& r, int o);
    static std::optional<std::string> GetNullString(const SqliteStatement& r, int o);
    // A failed-attempt counter: a stored value beyond 32 bits reads as the nearest 32-bit
    // value (the counter only grows, so far beyond the largest is the largest).
    static int GetTeller(const SqliteStatement& r, int o);
    // NULL is an ArgumentFout, an unreadable text a FormaatFout.
    static DateTime GetDateTimeFlex(const SqliteStatement& r, int o);
    static std::optional<DateTime> GetNullDateTimeFlex(const SqliteStatement& r, int o);
    static DateTimeOffset GetDateTimeOffsetFlex(const SqliteStatement& r, int o);

    // Runs `sql` with the parameters on the connection; the rows changed.
    static int Exec(const IDbVerbinding& conn, std::string sql, const SqliteParameters& parameters = {});

    static std::string DatumTijdTekst(DateTime waarde);
    static std::string DatumTijdOffsetTekst(const DateTimeOffset& waarde);
    // Nothing for text that is not a date-time of the accepted forms.
    static std::optional<DateTime> LeesDatumTijd(std::string_view tekst);
    static std::optional<DateTimeOffset> LeesDatumTijdOffset(std::string_view tekst);
};

} // namespace vdv
