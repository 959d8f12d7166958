/*
 * Converts between program values and what the SQLite columns hold, above all date-times kept as
 * text. Writing gives one fixed layout through Fractie7, while reading goes through OntleedTekst,
 * which accepts shorter and looser forms. The zone is applied after parsing, and the two readers
 * differ there: text without a zone is UTC for LeesDatumTijd but local time for
 * LeesDatumTijdOffset.
 */
#include "infrastructure/database/SqliteHelpers.h"

#include "core/base/Fouten.h"
#include "core/time/LokaleTijdzone.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace vdv {

namespace {

// The parts of a date-time text, before the zone is applied.
struct Ontleed {
    DateTime Klok;                  // kind Unspecified
    std::optional<TimeSpan> Offset; // none: the text names no zone
};

// A cursor over text it does not own, so the text must outlive it. The tests check the end first,
// and at the end they answer false.
class Lezer {
public:
    explicit Lezer(std::string_view t) : t_(t) {}
    bool Eind() const noexcept { return i_ >= t_.size(); }
    bool Is(char c) const noexcept { return i_ < t_.size() && t_[i_] == c; }
    // Moves on only when the character matches, so alternatives can be chained with || and take
    // one at most.
    bool Neem(char c) noexcept
    {
        if (!Is(c)) return false;
        ++i_;
        return true;
    }
    bool IsCijfer() const noexcept { return i_ < t_.size() && t_[i_] >= '0' && t_[i_] <= '9'; }
    // Exactly n digits.
    std::optional<int> Cijfers(int n) noexcept
    {
        // On failure the digits already read stay consumed, so the caller has to give up instead
        // of trying another form.
        int w = 0;
        for (int k = 0; k < n; ++k) {
            if (!IsCijfer()) return std::nullopt;
            w = w * 10 + (t_[i_++] - '0');
        }
        return w;
    }
    char Huidig() const noexcept { return i_ < t_.size() ? t_[i_] : '\0'; }
    void Volgende() noexcept { ++i_; }

private:
    std::string_view t_;
    std::size_t i_ = 0;
};

// Strips spaces and tabs only; a trailing newline stays and makes OntleedTekst refuse the text.
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Accepts for example "2024-03-05", "2024-03-05 14:07" and "2024-03-05T14:07:09.25+01:00". A date
// alone means midnight. Any other form, or a value out of range, gives nullopt instead of an
// exception.
std::optional<Ontleed> OntleedTekst(std::string_view tekst)
{
    Lezer l(Trim(tekst));
    const auto jaar = l.Cijfers(4);
    if (!jaar || !l.Neem('-')) return std::nullopt;
    const auto maand = l.Cijfers(2);
    if (!maand || !l.Neem('-')) return std::nullopt;
    const auto dag = l.Cijfers(2);
    if (!dag) return std::nullopt;
    int uur = 0, minuut = 0, seconde = 0;
    std::int64_t fractieTicks = 0;
    if (l.Is('T') || l.Is(' ')) {
        l.Volgende();
        while (l.Is(' ')) l.Volgende();
        const auto u = l.Cijfers(2);
        if (!u || !l.Neem(':')) return std::nullopt;
        const auto m = l.Cijfers(2);
        if (!m) return std::nullopt;
        uur = *u;
        minuut = *m;
        if (l.Neem(':')) {
            const auto s = l.Cijfers(2);
            if (!s) return std::nullopt;
            seconde = *s;
            if (l.Neem('.') || l.Neem(',')) {
                if (!l.IsCijfer()) return std::nullopt;
                // Each digit weighs a tenth of the one before: ".25" adds 2/10 and 5/100 of a
                // second. Once the scale has dropped to 0, further digits are read but add
                // nothing, so the fraction is cut, not rounded.
                std::int64_t schaal = TimeSpan::TicksPerSecond / 10;
                while (l.IsCijfer()) {
                    fractieTicks += (l.Huidig() - '0') * schaal;
                    schaal /= 10;
                    l.Volgende();
                }
            }
        }
    }
    while (l.Is(' ')) l.Volgende();
    std::optional<TimeSpan> offset;
    if (l.Neem('Z') || l.Neem('z')) {
        offset = TimeSpan::Zero();
    } else if (l.Is('+') || l.Is('-')) {
        const bool negatief = l.Is('-');
        l.Volgende();
        const auto oh = l.Cijfers(2);
        if (!oh) return std::nullopt;
        int om = 0;
        // The minutes may follow a colon, follow directly or be absent: "+01:30", "+0130" and
        // "+01" all pass.
        if (l.Neem(':')) {
            const auto m = l.Cijfers(2);
            if (!m) return std::nullopt;
            om = *m;
        } else if (l.IsCijfer()) {
            const auto m = l.Cijfers(2);
            if (!m) return std::nullopt;
            om = *m;
        }
        // "+14:00" is the limit; "+14:30" is refused.
        if (*oh > 14 || om > 59 || *oh * 60 + om > 14 * 60) return std::nullopt;
        // The sign is applied to the sum: "-03:30" is -210 minutes, not -180 + 30.
        const auto minuten = (*oh * 60 + om) * (negatief ? -1 : 1);
        offset = TimeSpan(static_cast<std::int64_t>(minuten) * TimeSpan::TicksPerMinute);
    }
    // Leftover characters make the whole text invalid.
    if (!l.Eind()) return std::nullopt;
    // The month is tested before DaysInMonth gets it, and all parts before the DateTime is built.
    // 2023-02-29 ends here.
    if (*jaar < 1 || *maand < 1 || *maand > 12 || *dag < 1 || *dag > DateTime::DaysInMonth(*jaar, *maand)) {
        return std::nullopt;
    }
    // "24:00" and a leap second ":60" are refused too.
    if (uur > 23 || minuut > 59 || seconde > 59) return std::nullopt;
    const DateTime klok = DateTime(*jaar, *maand, *dag, uur, minuut, seconde).AddTicks(fractieTicks);
    return Ontleed{klok, offset};
}

// The width is fixed at 27 characters for years up to 9999, so texts in the same zone sort as text
// in order of time.
std::string Fractie7(std::int64_t ticks)
{
    char buf[40];
    const DateTime d = DateTime::FromTicks(ticks);
    int j = 0, m = 0, dg = 0;
    d.DatumDelen(j, m, dg);
    const int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07d", j, m, dg, d.Hour(), d.Minute(),
                                d.Second(), static_cast<int>(ticks % TimeSpan::TicksPerSecond));
    return std::string(buf, static_cast<std::size_t>(n));
}

} // namespace

SqliteParameter& SqliteHelpers::Param(SqliteOpdracht& cmd, std::string naam, SqliteWaarde waarde)
{
    return cmd.Param(std::move(naam), std::move(waarde));
}

SqliteParameter& SqliteHelpers::ParamDt(SqliteOpdracht& cmd, std::string naam, std::optional<DateTime> waarde)
{
    if (!waarde) return cmd.Param(std::move(naam), SqliteWaarde{});
    return cmd.Param(std::move(naam), DatumTijdTekst(*waarde));
}

SqliteParameter& SqliteHelpers::ParamDto(SqliteOpdracht& cmd, std::string naam, const DateTimeOffset& waarde)
{
    return cmd.Param(std::move(naam), DatumTijdOffsetTekst(waarde));
}

// SQLite's own column conversion turns NULL into 0; the test keeps "no value" apart from a real 0.
std::optional<int> SqliteHelpers::GetNullInt(const SqliteStatement& r, int o)
{
    if (r.IsNull(o)) return std::nullopt;
    return r.Int32(o);
}

std::optional<double> SqliteHelpers::GetNullDouble(const SqliteStatement& r, int o)
{
    if (r.IsNull(o)) return std::nullopt;
    return r.Double(o);
}

std::optional<std::string> SqliteHelpers::GetNullString(const SqliteStatement& r, int o)
{
    if (r.IsNull(o)) return std::nullopt;
    return r.Tekst(o);
}

// Clamps instead of wrapping: with a 32-bit int, 3000000000 becomes 2147483647.
int SqliteHelpers::GetTeller(const SqliteStatement& r, int o)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(r.Int64(o), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The result is in UTC. NULL and unreadable text raise different exceptions, both naming the
// column index.
DateTime SqliteHelpers::GetDateTimeFlex(const SqliteStatement& r, int o)
{
    if (r.IsNull(o)) throw ArgumentNullFout("Datumkolom " + std::to_string(o) + " is NULL", "o");
    const auto tekst = r.Tekst(o);
    auto d = LeesDatumTijd(tekst);
    if (!d) throw FormaatFout("Onleesbare datum-tijd in kolom " + std::to_string(o) + ": '" + tekst + "'");
    return *d;
}

// Only NULL gives an empty result; unreadable text still throws.
std::optional<DateTime> SqliteHelpers::GetNullDateTimeFlex(const SqliteStatement& r, int o)
{
    if (r.IsNull(o)) return std::nullopt;
    return GetDateTimeFlex(r, o);
}

DateTimeOffset SqliteHelpers::GetDateTimeOffsetFlex(const SqliteStatement& r, int o)
{
    if (r.IsNull(o)) throw ArgumentNullFout("Datumkolom " + std::to_string(o) + " is NULL", "o");
    const auto tekst = r.Tekst(o);
    auto d = LeesDatumTijdOffset(tekst);
    if (!d) throw FormaatFout("Onleesbare datum-tijd in kolom " + std::to_string(o) + ": '" + tekst + "'");
    return *d;
}

int SqliteHelpers::Exec(const IDbVerbinding& conn, std::string sql, const SqliteParameters& parameters)
{
    SqliteOpdracht cmd(conn, std::move(sql));
    for (const auto& p : parameters) cmd.Param(p.Naam, p.Waarde);
    return cmd.VoerUit();
}

std::string SqliteHelpers::DatumTijdTekst(DateTime waarde)
{
    std::int64_t utc = waarde.Ticks();
    // Only a Local value is shifted: 14:00 at +02:00 is written as 12:00Z. An Unspecified value is
    // taken as UTC and written as it stands.
    if (waarde.Kind() == DateTimeKind::Local) utc -= LokaleOffset(waarde).Ticks();
    // The shift can push a value near either end of the calendar out of range.
    if (utc < 0 || utc > DateTime::MaxTicks) throw ArgumentBuitenBereikFout("Datum buiten bereik", "waarde");
    return Fractie7(utc) + "Z";
}

std::string SqliteHelpers::DatumTijdOffsetTekst(const DateTimeOffset& waarde)
{
    const auto minuten = waarde.Offset().Ticks() / TimeSpan::TicksPerMinute;
    // The sign is kept apart because -30 minutes divided by 60 is 0 and would lose it; this way it
    // becomes "-00:30".
    const auto absoluut = minuten < 0 ? -minuten : minuten;
    char buf[24];
    std::snprintf(buf, sizeof buf, "%c%02d:%02d", minuten < 0 ? '-' : '+', static_cast<int>(absoluut / 60),
                  static_cast<int>(absoluut % 60));
    // Writes the clock time with its offset, not UTC, so texts with different offsets do not sort
    // by moment.
    return Fractie7(waarde.KlokTijd().Ticks()) + buf;
}

std::optional<DateTime> SqliteHelpers::LeesDatumTijd(std::string_view tekst)
{
    const auto o = OntleedTekst(tekst);
    if (!o) return std::nullopt;
    std::int64_t utc = o->Klok.Ticks();
    // "14:00+02:00" becomes 12:00 UTC; without a zone the clock time is taken as UTC already.
    if (o->Offset) utc -= o->Offset->Ticks();
    if (utc < 0 || utc > DateTime::MaxTicks) return std::nullopt;
    return DateTime::FromTicks(utc, DateTimeKind::Utc);
}

// Without a zone, the local offset for that clock time is used. The result keeps the clock time
// and offset as read; UTC is computed only for the range check.
std::optional<DateTimeOffset> SqliteHelpers::LeesDatumTijdOffset(std::string_view tekst)
{
    const auto o = OntleedTekst(tekst);
    if (!o) return std::nullopt;
    // A local offset with seconds (local mean time of old zones) is cut to whole
    // minutes, which is all an offset can hold.
    const TimeSpan offset =
        o->Offset ? *o->Offset
                  : TimeSpan(LokaleOffset(o->Klok).Ticks() / TimeSpan::TicksPerMinute * TimeSpan::TicksPerMinute);
    const std::int64_t utc = o->Klok.Ticks() - offset.Ticks();
    if (utc < 0 || utc > DateTime::MaxTicks) return std::nullopt;
    return DateTimeOffset(o->Klok, offset);
}

} // namespace vdv
