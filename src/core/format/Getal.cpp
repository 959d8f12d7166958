/*
 * Turns text into numbers using the signs, decimal separator and symbols of a culture. ParseDouble
 * trims the text, takes the sign off and rewrites the rest as plain ASCII for std::from_chars;
 * text without digits goes to LeesSymbool instead. The two integer parsers share LeesGeheel, which
 * works digit by digit and checks for overflow. The helpers pass string views into the caller's
 * text, and LeesTeken shortens the view it is given, so what is read after it starts behind the
 * sign.
 */
#include "core/format/Getal.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace vdv {

namespace {

bool IsWit(char c) noexcept
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsCijfer(char c) noexcept
{
    return c >= '0' && c <= '9';
}

std::string_view ZonderWit(std::string_view s) noexcept
{
    while (!s.empty() && IsWit(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsWit(s.back())) s.remove_suffix(1);
    return s;
}

bool BegintMet(std::string_view s, std::string_view voor) noexcept
{
    // An empty prefix counts as no match; otherwise a culture with an empty minus sign would make
    // every number negative.
    return !voor.empty() && s.substr(0, voor.size()) == voor;
}

bool GelijkZonderHoofdletters(std::string_view a, std::string_view b) noexcept
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds ASCII letters only; other bytes, such as those of a multi-byte symbol, must be
        // identical.
        const auto ka = (a[i] >= 'A' && a[i] <= 'Z') ? a[i] + 32 : a[i];
        const auto kb = (b[i] >= 'A' && b[i] <= 'Z') ? b[i] + 32 : b[i];
        if (ka != kb) return false;
    }
    return true;
}

// Reads the sign at the start: +1, -1, or 0 when there is none.
int LeesTeken(std::string_view& s, const Cultuur& c) noexcept
{
    if (BegintMet(s, c.MinTeken())) {
        s.remove_prefix(c.MinTeken().size());
        return -1;
    }
    if (BegintMet(s, c.PlusTeken())) {
        s.remove_prefix(c.PlusTeken().size());
        return 1;
    }
    return 0;
}

std::optional<double> LeesSymbool(std::string_view s, const Cultuur& c)
{
    // The whole symbols are tried before a sign is split off, because the symbol for minus
    // infinity may itself begin with the minus sign.
    if (GelijkZonderHoofdletters(s, c.NaNTeken())) return std::numeric_limits<double>::quiet_NaN();
    if (GelijkZonderHoofdletters(s, c.PlusOneindigTeken())) return std::numeric_limits<double>::infinity();
    if (GelijkZonderHoofdletters(s, c.MinOneindigTeken())) return -std::numeric_limits<double>::infinity();
    std::string_view rest = s;
    const int teken = LeesTeken(rest, c);
    if (teken != 0) {
        if (GelijkZonderHoofdletters(rest, c.PlusOneindigTeken())) {
            return teken * std::numeric_limits<double>::infinity();
        }
        // A sign before NaN is accepted but has no effect on the result.
        if (GelijkZonderHoofdletters(rest, c.NaNTeken())) return std::numeric_limits<double>::quiet_NaN();
    }
    return std::nullopt;
}

// The power of ten of the first significant digit of "ddd.ddde[-]ddd" (a rough figure is
// enough: it only has to tell values beyond 1e308 from values below 1e-308).
long long DecimaleGrootte(std::string_view ascii) noexcept
{
    const auto e = ascii.find('e');
    long long exponent = 0;
    if (e != std::string_view::npos) {
        // Reading the character after "e" relies on ParseDouble, which writes an "e" only when a
        // digit follows it.
        const bool negatief = ascii[e + 1] == '-';
        // The bound on the exponent stops the loop before a very long run of digits can overflow
        // the long long.
        for (std::size_t k = e + (negatief ? 2 : 1); k < ascii.size() && exponent < 1'000'000'000; ++k) {
            exponent = exponent * 10 + (ascii[k] - '0');
        }
        if (negatief) exponent = -exponent;
    }
    const std::string_view mantisse = ascii.substr(0, e);
    const auto punt = mantisse.find('.');
    const std::string_view geheel = mantisse.substr(0, punt);
    const auto eersteGeheel = geheel.find_first_not_of('0');
    // "123.4e5" has three integer digits from the first non-zero one, so the result is 5 + 3 - 1 =
    // 7.
    if (eersteGeheel != std::string_view::npos)
        return exponent + static_cast<long long>(geheel.size() - eersteGeheel) - 1;
    if (punt == std::string_view::npos) return exponent;
    const std::string_view fractie = mantisse.substr(punt + 1);
    const auto eersteFractie = fractie.find_first_not_of('0');
    if (eersteFractie == std::string_view::npos) return exponent;
    // "0.0012e-400" has two zeros after the point, so the result is -400 - 2 - 1 = -403.
    return exponent - static_cast<long long>(eersteFractie) - 1;
}

template <class T> std::optional<T> LeesGeheel(std::string_view tekst, const Cultuur& c)
{
    std::string_view s = ZonderWit(tekst);
    const int teken = LeesTeken(s, c);
    // A sign with nothing behind it is no number.
    if (s.empty()) return std::nullopt;
    for (char ch : s)
        if (!IsCijfer(ch)) return std::nullopt;
    // Accumulate as a negative number so the most negative value fits.
    T waarde = 0;
    for (char ch : s) {
        const T cijfer = static_cast<T>(ch - '0');
        if (__builtin_mul_overflow(waarde, T{10}, &waarde) || __builtin_sub_overflow(waarde, cijfer, &waarde)) {
            return std::nullopt;
        }
    }
    if (teken >= 0) {
        // The minimum has no positive counterpart: as int32, "-2147483648" is read, while
        // "2147483648" reaches this test and fails.
        if (waarde == std::numeric_limits<T>::min()) return std::nullopt;
        waarde = static_cast<T>(-waarde);
    }
    return waarde;
}

} // namespace

std::optional<double> ParseDouble(std::string_view tekst, const Cultuur& c)
{
    const std::string_view kern = ZonderWit(tekst);
    std::string_view s = kern;
    const int teken = LeesTeken(s, c);

    // Rebuild the number in the notation from_chars reads: digits, ".", digits, "e", exponent.
    std::string ascii;
    ascii.reserve(s.size() + 2);
    bool cijfers = false;
    std::size_t i = 0;
    while (i < s.size() && IsCijfer(s[i])) {
        ascii.push_back(s[i++]);
        cijfers = true;
    }
    const std::string_view rest = s.substr(i);
    if (BegintMet(rest, c.DecimaalTeken())) {
        i += c.DecimaalTeken().size();
        ascii.push_back('.');
        while (i < s.size() && IsCijfer(s[i])) {
            ascii.push_back(s[i++]);
            cijfers = true;
        }
    }
    // The symbols are looked up in the trimmed text with its sign still on, since LeesSymbool
    // handles signs itself.
    if (!cijfers) return LeesSymbool(kern, c);
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::string_view exp = s.substr(i + 1);
        const int expTeken = LeesTeken(exp, c);
        if (!exp.empty() && IsCijfer(exp.front())) {
            ascii.push_back('e');
            // A plus sign is dropped here, which keeps the text in the form that DecimaleGrootte
            // reads.
            if (expTeken < 0) ascii.push_back('-');
            std::size_t j = 0;
            while (j < exp.size() && IsCijfer(exp[j])) ascii.push_back(exp[j++]);
            // Counting back from the end gives the right index whatever the byte length of the
            // exponent's sign.
            i = s.size() - (exp.size() - j);
        }
        // Otherwise the "e" is not part of the number and the check below rejects it.
    }
    if (i != s.size()) return std::nullopt;

    double waarde = 0.0;
    const auto [eind, fout] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), waarde);
    // This test comes before the range test: from_chars also reports the end of the matched text
    // when the value is out of range.
    if (eind != ascii.data() + ascii.size()) return std::nullopt;
    if (fout == std::errc::result_out_of_range) {
        // Overflow gives an infinity, underflow zero. Which one it is follows from the
        // decimal exponent of the leading significant digit.
        waarde = DecimaleGrootte(ascii) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (fout != std::errc{}) {
        return std::nullopt;
    }
    // The sign is applied last, so "-0" gives negative zero and an overflowing negative number
    // gives minus infinity.
    return teken < 0 ? -waarde : waarde;
}

std::optional<std::int32_t> ParseInteger(std::string_view tekst, const Cultuur& c)
{
    return LeesGeheel<std::int32_t>(tekst, c);
}

std::optional<std::int64_t> ParseInt64(std::string_view tekst, const Cultuur& c)
{
    return LeesGeheel<std::int64_t>(tekst, c);
}

} // namespace vdv
