// Date, date-time-offset and duration formatting after the runtime's format strings.

#include "core/base/Fouten.h"
#include "core/format/Formatteer.h"
#include "core/time/LokaleTijdzone.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace vdv {

namespace {

// The moment to write: the clock reading and, for a DateTimeOffset, its offset.
struct Moment {
    DateTime klok;
    // When false, the offset field means nothing and the Kind of klok decides what "z" and "K"
    // write.
    bool heeftOffset = false;
    TimeSpan offset;
};

// noreturn lets callers end a branch with this call, as the default case in Formatteer does,
// without a return value.
[[noreturn]] void OngeldigFormaat(std::string_view f)
{
    throw FormaatFout("Ongeldige datumnotatie: \"" + std::string(f) + "\".");
}

// Length of the run of equal characters starting at i, at least 1; i must lie inside f. In
// "yyyy-MM" index 0 gives 4.
int Herhaling(std::string_view f, std::size_t i) noexcept
{
    std::size_t j = i + 1;
    while (j < f.size() && f[j] == f[i]) ++j;
    return static_cast<int>(j - i);
}

// The minimum pads but never cuts: 7 with minimum 2 gives "07", 2024 with minimum 1 stays "2024".
// Pass no negative value, as the zeros would land in front of its minus sign.
void Cijfers(std::string& uit, long long waarde, int minimum)
{
    std::string s = std::to_string(waarde);
    if (static_cast<int>(s.size()) < minimum) uit.append(static_cast<std::size_t>(minimum) - s.size(), '0');
    uit += s;
}

// Whether "MMM"/"MMMM" at `index` stands beside a day number ("d" or "dd", not a day
// name), which asks for the genitive month name. Looks back first, then ahead; quotes
// are not taken into account, as in the runtime.
bool GebruikGenitief(std::string_view f, std::size_t index, int lengte) noexcept
{
    // Signed, so that the backward scan can step below index 0 and stop.
    long long i = static_cast<long long>(index) - 1;
    while (i >= 0 && f[static_cast<std::size_t>(i)] != 'd') --i;
    if (i >= 0) {
        // Counts the d's beyond the one already found, so at most 1 means a run of one or two, a
        // day number. In "dddd MMMM" the count is 3, a day name, and the search goes on ahead of
        // the month.
        int herhaling = 0;
        while (--i >= 0 && f[static_cast<std::size_t>(i)] == 'd') ++herhaling;
        if (herhaling <= 1) return true;
    }
    // Starts behind the whole run of M's; again just the nearest run of d's is judged.
    std::size_t j = index + static_cast<std::size_t>(lengte);
    while (j < f.size() && f[j] != 'd') ++j;
    if (j < f.size()) {
        int herhaling = 0;
        while (++j < f.size() && f[j] == 'd') ++herhaling;
        if (herhaling <= 1) return true;
    }
    return false;
}

// Reads a quoted literal starting at the quote f[i]; returns the index after the closing quote.
std::size_t LeesCitaat(std::string& uit, std::string_view f, std::size_t i)
{
    // Remembers which of the two quote characters opened the literal; the other kind may then
    // stand inside it as plain text.
    const char quote = f[i++];
    while (i < f.size()) {
        const char ch = f[i++];
        if (ch == quote) return i;
        // A backslash takes the next character as it is, so a quote can be part of the literal;
        // one at the very end has nothing to escape and fails.
        if (ch == '\\') {
            if (i >= f.size()) OngeldigFormaat(f);
            uit.push_back(f[i++]);
        } else {
            uit.push_back(ch);
        }
    }
    throw FormaatFout("Geen sluitend aanhalingsteken in de notatie \"" + std::string(f) + "\".");
}

// The length picks the form: for two hours east 1 gives "+2", 2 gives "+02", and 3 or more gives
// "+02:00".
void SchrijfOffset(std::string& uit, TimeSpan offset, int lengte)
{
    long long ticks = offset.Ticks();
    uit.push_back(ticks >= 0 ? '+' : '-');
    // The sign is already written, so the parts are taken from the magnitude; otherwise hours and
    // minutes would each carry their own minus.
    if (ticks < 0) ticks = -ticks;
    const TimeSpan t(ticks);
    if (lengte <= 1) {
        Cijfers(uit, t.Hours(), 1);
    } else {
        Cijfers(uit, t.Hours(), 2);
        if (lengte >= 3) {
            uit.push_back(':');
            Cijfers(uit, t.Minutes(), 2);
        }
    }
}

// An explicit offset wins, then UTC counts as zero. A clock reading of any other Kind, unspecified
// included, is taken as local time.
TimeSpan OffsetVoorZ(const Moment& m)
{
    if (m.heeftOffset) return m.offset;
    if (m.klok.Kind() == DateTimeKind::Utc) return TimeSpan::Zero();
    return LokaleOffset(m.klok);
}

// One pass over the pattern: each case appends its text and sets n to the number of pattern
// characters it used, by which the loop then advances. A case that set n too small would read its
// own characters again as specifiers.
std::string Aangepast(const Moment& m, std::string_view f, const Cultuur& c)
{
    std::string uit;
    const DateTime& d = m.klok;
    int jaar = 0, maand = 0, dag = 0;
    d.DatumDelen(jaar, maand, dag);
    std::size_t i = 0;
    while (i < f.size()) {
        const char ch = f[i];
        int n = 1;
        switch (ch) {
        case 'g':
            n = Herhaling(f, i);
            uit += c.EraNaam();
            break;
        case 'h': {
            n = Herhaling(f, i);
            // Twelve-hour clock: hours 0 and 12 both show as 12, and 13 shows as 1.
            int uur = d.Hour() % 12;
            if (uur == 0) uur = 12;
            // A longer run such as "hhhh" prints like "hh", while n keeps the full length so that
            // the whole run is consumed.
            Cijfers(uit, uur, std::min(n, 2));
            break;
        }
        case 'H':
            n = Herhaling(f, i);
            Cijfers(uit, d.Hour(), std::min(n, 2));
            break;
        case 'm':
            n = Herhaling(f, i);
            Cijfers(uit, d.Minute(), std::min(n, 2));
            break;
        case 's':
            n = Herhaling(f, i);
            Cijfers(uit, d.Second(), std::min(n, 2));
            break;
        case 'f':
        case 'F': {
            n = Herhaling(f, i);
            // One tick is a ten-millionth of a second, so there are no more than seven digits to
            // give.
            if (n > 7) OngeldigFormaat(f);
            long long fractie = d.Ticks() % TimeSpan::TicksPerSecond;
            // Drops the digits beyond n without rounding: 1234567 ticks with "fff" gives 123.
            // Rounding up could reach 1000 and would then have to carry into the seconds.
            for (int k = n; k < 7; ++k) fractie /= 10;
            if (ch == 'f') {
                Cijfers(uit, fractie, n);
            } else {
                // "F" drops trailing zeros but keeps leading ones: 500000 ticks with "FFF" is
                // first 050, then 5 with two digits, written as "05".
                int cijfers = n;
                while (cijfers > 0 && fractie % 10 == 0) {
                    fractie /= 10;
                    --cijfers;
                }
                if (cijfers > 0) {
                    Cijfers(uit, fractie, cijfers);
                } else if (!uit.empty() && uit.back() == '.') {
                    // Nothing is left of the fraction, so the point before it goes too: "ss.FFF"
                    // on a whole second gives "07", not "07.".
                    uit.pop_back();
                }
            }
            break;
        }
        case 't': {
            n = Herhaling(f, i);
            const std::string_view teken = d.Hour() < 12 ? c.AmTeken() : c.PmTeken();
            if (n == 1) {
                if (!teken.empty()) {
                    // The first character, which may take more than one byte.
                    std::size_t j = 1;
                    while (j < teken.size() && (static_cast<unsigned char>(teken[j]) & 0xC0u) == 0x80u) ++j;
                    uit += teken.substr(0, j);
                }
            } else {
                uit += teken;
            }
            break;
        }
        case 'd':
            n = Herhaling(f, i);
            if (n <= 2) {
                Cijfers(uit, dag, n);
            } else {
                // Three d's give the short name, four or more the full one.
                uit += n == 3 ? c.KorteDagNaam(d.DayOfWeek()) : c.DagNaam(d.DayOfWeek());
            }
            break;
        case 'M':
            n = Herhaling(f, i);
            if (n <= 2) {
                Cijfers(uit, maand, n);
            } else {
                // The scan for a day number is worth doing only where the names differ. In German
                // "d MMM" gives "1 Jan.", while "MMM yyyy" gives "Jan" without the point.
                const bool genitief = c.HeeftGenitiefMaandNamen() && GebruikGenitief(f, i, n);
                if (n == 3) {
                    uit += genitief ? c.KorteGenitiefMaandNaam(maand) : c.KorteMaandNaam(maand);
                } else {
                    uit += genitief ? c.GenitiefMaandNaam(maand) : c.MaandNaam(maand);
                }
            }
            break;
        case 'y':
            n = Herhaling(f, i);
            if (n <= 2) {
                // For 2005 "yy" gives "05" and "y" gives "5".
                Cijfers(uit, jaar % 100, n);
            } else {
                // From three y's on the year is padded but never cut: "yyy" still gives "2024",
                // and "yyyy" writes the year 33 as "0033".
                Cijfers(uit, jaar, n);
            }
            break;
        case 'z':
            n = Herhaling(f, i);
            SchrijfOffset(uit, OffsetVoorZ(m), n);
            break;
        case 'K':
            // Offset, "Z" or the local offset; a DateTime of unspecified Kind writes nothing, so
            // the text does not claim a zone that is not known.
            if (m.heeftOffset) {
                SchrijfOffset(uit, m.offset, 3);
            } else if (d.Kind() == DateTimeKind::Utc) {
                uit.push_back('Z');
            } else if (d.Kind() == DateTimeKind::Local) {
                SchrijfOffset(uit, LokaleOffset(d), 3);
            }
            break;
        case ':':
            // An unquoted ":" or "/" is a placeholder, not a literal: "/" becomes "." in German.
            // Patterns that need the character itself must quote or escape it.
            uit += c.TijdScheiding();
            break;
        case '/':
            uit += c.DatumScheiding();
            break;
        case '\'':
        case '"': {
            const std::size_t na = LeesCitaat(uit, f, i);
            // Covers both quotes and everything between them, escapes included.
            n = static_cast<int>(na - i);
            break;
        }
        case '%':
            // "%d": one specifier on its own.
            if (i + 1 >= f.size() || f[i + 1] == '%') OngeldigFormaat(f);
            // Goes to Aangepast and not Formatteer, so that "%d" gives the day number instead of
            // the short date. A second "%" was refused above, so the recursion goes one level
            // deep.
            uit += Aangepast(m, f.substr(i + 1, 1), c);
            n = 2;
            break;
        case '\\':
            if (i + 1 >= f.size()) OngeldigFormaat(f);
            // Copies one byte; the remaining bytes of a longer UTF-8 character match no specifier
            // and follow through the default case.
            uit.push_back(f[i + 1]);
            n = 2;
            break;
        default:
            uit.push_back(ch);
            break;
        }
        i += static_cast<std::size_t>(n);
    }
    return uit;
}

// Separators are quoted so that they stay fixed. Seven f's keep the full tick precision, and K
// records the Kind.
constexpr std::string_view RondreisDateTime = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
constexpr std::string_view RondreisOffset = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffzzz";
// "GMT" here, like "Z" in the last pattern, is plain text and converts nothing; the caller has to
// shift the clock to UTC first.
constexpr std::string_view Rfc1123 = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
constexpr std::string_view Sorteerbaar = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
constexpr std::string_view UniverseelSorteerbaar = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";

// Chooses by length: empty is the default notation, one character a standard format, anything
// longer a custom pattern. The moment is taken by value because some formats shift it to UTC
// before writing.
std::string Formatteer(Moment m, std::string_view f, const Cultuur& c)
{
    if (f.empty()) {
        std::string p(c.KorteDatumPatroon());
        p += ' ';
        p += c.LangeTijdPatroon();
        if (m.heeftOffset) p += " zzz";
        return Aangepast(m, p, c);
    }
    if (f.size() != 1) return Aangepast(m, f, c);

    // Turns 14:00 +02:00 into 12:00 with offset zero. A plain DateTime is left alone, so "r" and
    // "u" write its clock reading as it stands.
    auto naarUtc = [&m]() {
        if (m.heeftOffset) {
            m.klok = DateTime::FromTicks(m.klok.Ticks() - m.offset.Ticks(), DateTimeKind::Utc);
            m.offset = TimeSpan::Zero();
        }
    };
    // Owns the joined pattern while Aangepast reads it through a view.
    std::string p;
    switch (f[0]) {
    case 'd':
        return Aangepast(m, c.KorteDatumPatroon(), c);
    case 'D':
        return Aangepast(m, c.LangeDatumPatroon(), c);
    case 'f':
        p = std::string(c.LangeDatumPatroon()) + " " + std::string(c.KorteTijdPatroon());
        return Aangepast(m, p, c);
    case 'F':
        return Aangepast(m, c.VolledigeDatumTijdPatroon(), c);
    case 'g':
        p = std::string(c.KorteDatumPatroon()) + " " + std::string(c.KorteTijdPatroon());
        return Aangepast(m, p, c);
    case 'G':
        p = std::string(c.KorteDatumPatroon()) + " " + std::string(c.LangeTijdPatroon());
        return Aangepast(m, p, c);
    case 'm':
    case 'M':
        return Aangepast(m, c.MaandDagPatroon(), c);
    case 'y':
    case 'Y':
        return Aangepast(m, c.JaarMaandPatroon(), c);
    case 't':
        return Aangepast(m, c.KorteTijdPatroon(), c);
    case 'T':
        return Aangepast(m, c.LangeTijdPatroon(), c);
    case 'o':
    case 'O':
        // The invariant culture keeps the text the same whatever language is set.
        return Aangepast(m, m.heeftOffset ? RondreisOffset : RondreisDateTime, Cultuur::Invariant());
    case 'r':
    case 'R':
        naarUtc();
        return Aangepast(m, Rfc1123, Cultuur::Invariant());
    case 's':
        // Writes the clock reading without any offset, also for a DateTimeOffset.
        return Aangepast(m, Sorteerbaar, Cultuur::Invariant());
    case 'u':
        naarUtc();
        return Aangepast(m, UniverseelSorteerbaar, Cultuur::Invariant());
    case 'U':
        // Universal full date and time; a DateTimeOffset has no such format.
        if (m.heeftOffset) OngeldigFormaat(f);
        // Unlike "u", this one converts a DateTime, and writes it in the culture's own full
        // pattern.
        m.klok = m.klok.ToUniversalTime();
        return Aangepast(m, c.VolledigeDatumTijdPatroon(), c);
    default:
        OngeldigFormaat(f);
    }
}

// Durations.

[[noreturn]] void OngeldigeDuurNotatie(std::string_view f)
{
    throw FormaatFout("Ongeldige notatie voor een tijdsduur: \"" + std::string(f) + "\".");
}

// The culture-free form, used for "c", "t", "T" and an empty format.
std::string Constant(TimeSpan t)
{
    return t.ToString();
}

// The components of a duration's magnitude; the magnitude is taken in unsigned
// arithmetic so that TimeSpan::MinValue has one too.
struct DuurDelen {
    bool negatief;
    long long dagen, uren, minuten, seconden, fractieTicks;
};

DuurDelen SplitsDuur(TimeSpan t)
{
    const bool negatief = t.Ticks() < 0;
    // Subtracting from zero in unsigned arithmetic gives the magnitude even for the smallest
    // value, whose positive counterpart does not fit in a signed 64-bit number.
    const auto grootte = negatief ? 0 - static_cast<std::uint64_t>(t.Ticks()) : static_cast<std::uint64_t>(t.Ticks());
    const auto perDag = static_cast<std::uint64_t>(TimeSpan::TicksPerDay);
    // Less than one day, so the hours below stay in 0..23 without a modulo: 26 hours become 1 day
    // and 2 hours.
    const std::uint64_t rest = grootte % perDag;
    return DuurDelen{
        negatief,
        static_cast<long long>(grootte / perDag),
        static_cast<long long>(rest / static_cast<std::uint64_t>(TimeSpan::TicksPerHour)),
        static_cast<long long>((rest / static_cast<std::uint64_t>(TimeSpan::TicksPerMinute)) % 60),
        static_cast<long long>((rest / static_cast<std::uint64_t>(TimeSpan::TicksPerSecond)) % 60),
        static_cast<long long>(rest % static_cast<std::uint64_t>(TimeSpan::TicksPerSecond)),
    };
}

// An hour, two minutes and three and a half seconds in nl-NL read "1:02:03,5" in the short form
// and "0:01:02:03,5000000" in the long one. Only the minus and decimal signs come from the
// culture.
std::string Algemeen(TimeSpan t, bool lang, const Cultuur& c)
{
    const DuurDelen d = SplitsDuur(t);
    long long fractie = d.fractieTicks;

    std::string uit;
    if (d.negatief) uit += c.MinTeken();
    if (lang || d.dagen != 0) {
        uit += std::to_string(d.dagen);
        uit.push_back(':');
    }
    Cijfers(uit, d.uren, lang ? 2 : 1);
    uit.push_back(':');
    Cijfers(uit, d.minuten, 2);
    uit.push_back(':');
    Cijfers(uit, d.seconden, 2);
    if (lang) {
        uit += c.DecimaalTeken();
        Cijfers(uit, fractie, 7);
    } else if (fractie != 0) {
        int cijfers = 7;
        // Ends because fractie is not zero here; with zero it would run forever. 500000 ticks
        // become 5 with two digits, hence "05".
        while (fractie % 10 == 0) {
            fractie /= 10;
            --cijfers;
        }
        uit += c.DecimaalTeken();
        Cijfers(uit, fractie, cijfers);
    }
    return uit;
}

// Like Aangepast, but stricter: characters that are not specifiers must be quoted or escaped. The
// sign is not written, so minus and plus ninety minutes give the same text, and a caller that
// needs the difference has to add it.
std::string AangepasteDuur(TimeSpan t, std::string_view f)
{
    const DuurDelen d = SplitsDuur(t);

    std::string uit;
    std::size_t i = 0;
    while (i < f.size()) {
        const char ch = f[i];
        int n = 1;
        switch (ch) {
        case 'h':
            n = Herhaling(f, i);
            // Longer runs are an error here, whereas the date formats accept them.
            if (n > 2) OngeldigeDuurNotatie(f);
            Cijfers(uit, d.uren, n);
            break;
        case 'm':
            n = Herhaling(f, i);
            if (n > 2) OngeldigeDuurNotatie(f);
            Cijfers(uit, d.minuten, n);
            break;
        case 's':
            n = Herhaling(f, i);
            if (n > 2) OngeldigeDuurNotatie(f);
            Cijfers(uit, d.seconden, n);
            break;
        case 'd':
            n = Herhaling(f, i);
            // Pads the day count to as many as eight digits; a larger count is still written in
            // full.
            if (n > 8) OngeldigeDuurNotatie(f);
            Cijfers(uit, d.dagen, n);
            break;
        case 'f':
        case 'F': {
            n = Herhaling(f, i);
            if (n > 7) OngeldigeDuurNotatie(f);
            long long fractie = d.fractieTicks;
            for (int k = n; k < 7; ++k) fractie /= 10;
            if (ch == 'f') {
                Cijfers(uit, fractie, n);
            } else {
                int cijfers = n;
                while (cijfers > 0 && fractie % 10 == 0) {
                    fractie /= 10;
                    --cijfers;
                }
                // An empty fraction writes nothing and, unlike in the date formats, leaves a point
                // before it in place.
                if (cijfers > 0) Cijfers(uit, fractie, cijfers);
            }
            break;
        }
        case '\'':
        case '"': {
            const char quote = ch;
            std::size_t j = i + 1;
            while (j < f.size() && f[j] != quote) {
                if (f[j] == '\\') {
                    if (j + 1 >= f.size()) OngeldigeDuurNotatie(f);
                    // Skips the backslash, so that the next character is copied even when it is
                    // the closing quote.
                    ++j;
                }
                uit.push_back(f[j++]);
            }
            // The loop ran to the end without meeting the closing quote.
            if (j >= f.size()) OngeldigeDuurNotatie(f);
            n = static_cast<int>(j + 1 - i);
            break;
        }
        case '%':
            if (i + 1 >= f.size() || f[i + 1] == '%') OngeldigeDuurNotatie(f);
            uit += AangepasteDuur(t, f.substr(i + 1, 1));
            n = 2;
            break;
        case '\\':
            if (i + 1 >= f.size()) OngeldigeDuurNotatie(f);
            {
                // The escaped character may take more than one byte.
                std::size_t j = i + 2;
                while (j < f.size() && (static_cast<unsigned char>(f[j]) & 0xC0u) == 0x80u) ++j;
                // Takes the whole character at once, since a continuation byte left behind would
                // reach the default case and be refused.
                uit.append(f.substr(i + 1, j - i - 1));
                n = static_cast<int>(j - i);
            }
            break;
        default:
            // Every literal in a duration format has to be quoted or escaped.
            OngeldigeDuurNotatie(f);
        }
        i += static_cast<std::size_t>(n);
    }
    return uit;
}

} // namespace

std::string FormatteerDatum(DateTime waarde, std::string_view formaat, const Cultuur& cultuur)
{
    // The zero offset only fills the field; false tells the formatter to go by the Kind.
    return Formatteer(Moment{waarde, false, TimeSpan::Zero()}, formaat, cultuur);
}

std::string FormatteerDatum(const DateTimeOffset& waarde, std::string_view formaat, const Cultuur& cultuur)
{
    // Passes the local clock reading together with its offset; formats that need UTC subtract the
    // offset later.
    return Formatteer(Moment{waarde.KlokTijd(), true, waarde.Offset()}, formaat, cultuur);
}

std::string FormatteerTijdsduur(TimeSpan waarde, std::string_view formaat, const Cultuur& cultuur)
{
    if (formaat.empty()) return Constant(waarde);
    if (formaat.size() == 1) {
        switch (formaat[0]) {
        case 'c':
        case 't':
        case 'T':
            return Constant(waarde);
        case 'g':
            return Algemeen(waarde, false, cultuur);
        case 'G':
            return Algemeen(waarde, true, cultuur);
        default:
            // One letter on its own is a standard format; a lone custom specifier needs "%".
            OngeldigeDuurNotatie(formaat);
        }
    }
    // No culture goes along, since custom duration patterns carry their own literal separators.
    return AangepasteDuur(waarde, formaat);
}

} // namespace vdv
