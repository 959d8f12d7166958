/*
 * Writes and reads date-times as JSON text. Writing takes the parts from the value and lets its
 * kind choose the suffix. Reading goes left to right with a small cursor, checks the ranges before
 * a DateTime is built, and gives nothing on a mismatch. Text with an offset is first brought to
 * universal time and then to the local clock, so the moment survives but the written offset does
 * not.
 */
#include "core/serialization/DatumTijdTekst.h"

#include "core/time/LokaleTijdzone.h"

#include <cstdint>
#include <exception>

namespace vdv::json {

namespace {

// Holds only for 0 to 99, which is why the year is written as two halves: 2024 as 20 and 24.
void Twee(std::string& uit, int waarde)
{
    uit += static_cast<char>('0' + waarde / 10);
    uit += static_cast<char>('0' + waarde % 10);
}

} // namespace

std::string DatumTijdNaarTekst(DateTime waarde)
{
    int jaar = 0, maand = 0, dag = 0;
    waarde.DatumDelen(jaar, maand, dag);
    std::string uit;
    uit.reserve(34);
    Twee(uit, jaar / 100);
    Twee(uit, jaar % 100);
    uit += '-';
    Twee(uit, maand);
    uit += '-';
    Twee(uit, dag);
    uit += 'T';
    Twee(uit, waarde.Hour());
    uit += ':';
    Twee(uit, waarde.Minute());
    uit += ':';
    Twee(uit, waarde.Second());
    auto fractie = static_cast<int>(waarde.Ticks() % TimeSpan::TicksPerSecond);
    if (fractie != 0) {
        // Filling from the right keeps leading zeros: 1200 ticks become "0001200" and, once
        // trimmed, ".00012". The trim loop ends because fractie was not zero.
        std::string cijfers(7, '0');
        for (int i = 6; i >= 0; --i) {
            cijfers[static_cast<std::size_t>(i)] = static_cast<char>('0' + fractie % 10);
            fractie /= 10;
        }
        while (cijfers.back() == '0') cijfers.pop_back();
        uit += '.';
        uit += cijfers;
    }
    switch (waarde.Kind()) {
    case DateTimeKind::Utc:
        uit += 'Z';
        break;
    case DateTimeKind::Local: {
        const std::int64_t minuten = LokaleOffset(waarde).Ticks() / TimeSpan::TicksPerMinute;
        // Sign and size are split so that -90 minutes gives "-01:30" and no negative digits.
        const std::int64_t absoluut = minuten < 0 ? -minuten : minuten;
        uit += minuten < 0 ? '-' : '+';
        Twee(uit, static_cast<int>(absoluut / 60));
        uit += ':';
        Twee(uit, static_cast<int>(absoluut % 60));
        break;
    }
    default:
        break;
    }
    return uit;
}

namespace {

class Lezer {
public:
    explicit Lezer(std::string_view s) : s_(s) {}
    bool Einde() const { return i_ >= s_.size(); }
    // The '\0' at the end matches no character the parser asks for, so a text that stops early
    // fails without a read past its end.
    char Kijk() const { return Einde() ? '\0' : s_[i_]; }
    bool Neem(char c)
    {
        if (Kijk() != c) return false;
        ++i_;
        return true;
    }
    // Exactly n decimal digits.
    bool Cijfers(int n, int& waarde)
    {
        waarde = 0;
        for (int k = 0; k < n; ++k) {
            const char c = Kijk();
            if (c < '0' || c > '9') return false;
            waarde = waarde * 10 + (c - '0');
            ++i_;
        }
        return true;
    }
    std::string_view Rest() const { return s_.substr(i_); }
    void Vooruit() { ++i_; }

private:
    std::string_view s_;
    std::size_t i_ = 0;
};

} // namespace

std::optional<DateTime> TekstNaarDatumTijd(std::string_view tekst)
{
    Lezer l(tekst);
    int jaar = 0, maand = 0, dag = 0, uur = 0, minuut = 0, seconde = 0;
    std::int64_t fractieTicks = 0;
    if (!l.Cijfers(4, jaar) || !l.Neem('-') || !l.Cijfers(2, maand) || !l.Neem('-') || !l.Cijfers(2, dag))
        return std::nullopt;
    // The month is checked before DaysInMonth is asked about it.
    if (jaar < 1 || maand < 1 || maand > 12 || dag < 1 || dag > DateTime::DaysInMonth(jaar, maand)) return std::nullopt;
    bool heeftTijd = false;
    if (l.Neem('T')) {
        heeftTijd = true;
        if (!l.Cijfers(2, uur) || !l.Neem(':') || !l.Cijfers(2, minuut)) return std::nullopt;
        if (l.Neem(':')) {
            if (!l.Cijfers(2, seconde)) return std::nullopt;
            if (l.Neem('.')) {
                int aantal = 0;
                std::int64_t schaal = TimeSpan::TicksPerSecond;
                while (l.Kijk() >= '0' && l.Kijk() <= '9') {
                    // The seventh digit adds single ticks; from the eighth on schaal is 0, so
                    // further digits are read but add nothing. ".25" gives 2500000 ticks.
                    schaal /= 10;
                    fractieTicks += (l.Kijk() - '0') * schaal;
                    ++aantal;
                    l.Vooruit();
                }
                if (aantal == 0) return std::nullopt;
            }
        }
        if (uur > 23 || minuut > 59 || seconde > 59) return std::nullopt;
    }
    DateTimeKind kind = DateTimeKind::Unspecified;
    std::int64_t offsetMinuten = 0;
    bool heeftOffset = false;
    // A suffix counts only after a time, so "2024-03-01Z" leaves its Z unread and fails the end
    // check below.
    if (heeftTijd && l.Neem('Z')) {
        kind = DateTimeKind::Utc;
    } else if (heeftTijd && (l.Kijk() == '+' || l.Kijk() == '-')) {
        const bool negatief = l.Kijk() == '-';
        l.Vooruit();
        int oh = 0, om = 0;
        if (!l.Cijfers(2, oh)) return std::nullopt;
        // "+01" is complete, "+01:" is refused, and in "+0130" the leftover 30 fails the end
        // check.
        if (l.Neem(':') && !l.Cijfers(2, om)) return std::nullopt;
        if (oh > 14 || om > 59 || oh * 60 + om > 14 * 60) return std::nullopt;
        offsetMinuten = (negatief ? -1 : 1) * (oh * 60 + om);
        heeftOffset = true;
    }
    if (!l.Einde()) return std::nullopt;

    const DateTime klok = DateTime(jaar, maand, dag, uur, minuut, seconde).AddTicks(fractieTicks);
    if (!heeftOffset) return DateTime::FromTicks(klok.Ticks(), kind);
    // 12:00 at +01:00 is 11:00 universal time. Midnight of 0001-01-01 at +01:00 would fall before
    // tick 0 and is refused.
    const std::int64_t utcTicks = klok.Ticks() - offsetMinuten * TimeSpan::TicksPerMinute;
    if (utcTicks < 0 || utcTicks > DateTime::MaxTicks) return std::nullopt;
    try {
        const DateTime utc = DateTime::FromTicks(utcTicks, DateTimeKind::Utc);
        return DateTime::FromTicks(utcTicks + LokaleOffsetVoorUtc(utc).Ticks(), DateTimeKind::Local);
    } catch (const std::exception&) {
        return std::nullopt; // the local reading falls outside years 1..9999
    }
}

} // namespace vdv::json
