/*
 * Answers questions about characters and rewrites or trims UTF-8 text with the data of utf8proc.
 * The character tests rest on AlgemeneCategorie, which translates the library's category numbers
 * into the enum; some of them compare ranges of enum numbers and so depend on the enum's order.
 * The text functions step through their input with DecodeerVolgende, which moves the position past
 * the code point it returns. Casing and normalisation build new strings, while the trims return
 * views into the caller's text.
 */
#include "core/text/Unicode.h"

#include "core/base/Fouten.h"
#include "core/text/Utf8.h"

#include <cstdlib>
#include <memory>
#include <utf8proc.h>

namespace vdv {

namespace {

// utf8proc numbers its categories Cn, Lu, Ll, ... ; the runtime numbering differs.
constexpr UnicodeCategory UitUtf8proc[] = {
    UnicodeCategory::OtherNotAssigned,        // CN
    UnicodeCategory::UppercaseLetter,         // LU
    UnicodeCategory::LowercaseLetter,         // LL
    UnicodeCategory::TitlecaseLetter,         // LT
    UnicodeCategory::ModifierLetter,          // LM
    UnicodeCategory::OtherLetter,             // LO
    UnicodeCategory::NonSpacingMark,          // MN
    UnicodeCategory::SpacingCombiningMark,    // MC
    UnicodeCategory::EnclosingMark,           // ME
    UnicodeCategory::DecimalDigitNumber,      // ND
    UnicodeCategory::LetterNumber,            // NL
    UnicodeCategory::OtherNumber,             // NO
    UnicodeCategory::ConnectorPunctuation,    // PC
    UnicodeCategory::DashPunctuation,         // PD
    UnicodeCategory::OpenPunctuation,         // PS
    UnicodeCategory::ClosePunctuation,        // PE
    UnicodeCategory::InitialQuotePunctuation, // PI
    UnicodeCategory::FinalQuotePunctuation,   // PF
    UnicodeCategory::OtherPunctuation,        // PO
    UnicodeCategory::MathSymbol,              // SM
    UnicodeCategory::CurrencySymbol,          // SC
    UnicodeCategory::ModifierSymbol,          // SK
    UnicodeCategory::OtherSymbol,             // SO
    UnicodeCategory::SpaceSeparator,          // ZS
    UnicodeCategory::LineSeparator,           // ZL
    UnicodeCategory::ParagraphSeparator,      // ZP
    UnicodeCategory::Control,                 // CC
    UnicodeCategory::Format,                  // CF
    UnicodeCategory::Surrogate,               // CS
    UnicodeCategory::PrivateUse,              // CO
};

// The loop has no increment because decoding advances p. The reserved size is only an estimate: a
// mapped code point can need more bytes, as U+023A (two bytes) does when it becomes U+2C65
// (three), and the string then grows.
template <class F> std::string PerCodepunt(std::string_view tekst, F omzetting)
{
    std::string r;
    r.reserve(tekst.size());
    for (std::size_t p = 0; p < tekst.size();) VoegUtf8Toe(r, omzetting(DecodeerVolgende(tekst, p)));
    return r;
}

} // namespace

std::string NormaliseerNfd(std::string_view invoer)
{
    // utf8proc_map reports ill-formed UTF-8 as an error, so without this repair such input would
    // end in the exception below.
    const std::string tekst = HerstelUtf8(invoer);
    if (tekst.empty()) return {};
    utf8proc_uint8_t* uit = nullptr;
    // UTF8PROC_NULLTERM is not among the options, so the length given here counts and a zero byte
    // inside the text does not end it.
    const auto n = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(tekst.data()),
                                static_cast<utf8proc_ssize_t>(tekst.size()), &uit,
                                static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_DECOMPOSE));
    // The library allocates the result with malloc and leaves freeing to the caller. The guard
    // stands before the error test and the string construction because both can throw; a null
    // pointer is not passed to free.
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> bewaker(uit, &std::free);
    if (n < 0) {
        // Only allocation failure remains once the input is well formed.
        throw OngeldigeBewerkingFout(std::string("Unicode-normalisatie mislukt: ") + utf8proc_errmsg(n));
    }
    return std::string(reinterpret_cast<const char*>(uit), static_cast<std::size_t>(n));
}

UnicodeCategory AlgemeneCategorie(char32_t c) noexcept
{
    if (c > 0x10FFFF) return UnicodeCategory::OtherNotAssigned;
    if (c >= 0xD800 && c <= 0xDFFF) return UnicodeCategory::Surrogate;
    // The library's number is an index into the table, not an enum value: 'A' gives 1, and entry 1
    // is UppercaseLetter, which the enum numbers 0. The table must therefore keep the library's
    // order.
    const int k = utf8proc_category(static_cast<utf8proc_int32_t>(c));
    if (k < 0 || k >= static_cast<int>(std::size(UitUtf8proc))) return UnicodeCategory::OtherNotAssigned;
    return UitUtf8proc[k];
}

bool IsLetter(char32_t c) noexcept
{
    // Works because the letter categories hold the lowest numbers, 0 to 4.
    return AlsGetal(AlgemeneCategorie(c)) <= AlsGetal(UnicodeCategory::OtherLetter);
}
bool IsDigit(char32_t c) noexcept
{
    return AlgemeneCategorie(c) == UnicodeCategory::DecimalDigitNumber;
}
bool IsLetterOrDigit(char32_t c) noexcept
{
    return IsLetter(c) || IsDigit(c);
}
bool IsUpper(char32_t c) noexcept
{
    // A titlecase letter such as U+01C5 has its own category, so it is neither upper nor lower,
    // yet IsLetter accepts it.
    return AlgemeneCategorie(c) == UnicodeCategory::UppercaseLetter;
}
bool IsLower(char32_t c) noexcept
{
    return AlgemeneCategorie(c) == UnicodeCategory::LowercaseLetter;
}

bool IsWhiteSpace(char32_t c) noexcept
{
    // The tabs, line breaks and U+0085 are control characters by category, so the separator test
    // below would miss them.
    if (c == U' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0) return true;
    // No other ASCII character counts as white space, U+001C to U+001F included, which saves the
    // table lookup.
    if (c < 0x80) return false;
    const auto k = AlgemeneCategorie(c);
    return k == UnicodeCategory::SpaceSeparator || k == UnicodeCategory::LineSeparator ||
           k == UnicodeCategory::ParagraphSeparator;
}

bool IsControl(char32_t c) noexcept
{
    return AlgemeneCategorie(c) == UnicodeCategory::Control;
}

bool IsPunctuation(char32_t c) noexcept
{
    const auto k = AlsGetal(AlgemeneCategorie(c));
    // Punctuation is the closed range 18 to 24. Symbols start at 25, so '+' and '$' are not
    // punctuation.
    return k >= AlsGetal(UnicodeCategory::ConnectorPunctuation) && k <= AlsGetal(UnicodeCategory::OtherPunctuation);
}

char32_t NaarKleineLetter(char32_t c) noexcept
{
    if (c < 0x80) return (c >= U'A' && c <= U'Z') ? c + 32 : c;
    // Values above U+10FFFF return here, before the cast to a signed type.
    if (c == 0x130 || c > 0x10FFFF) return c;
    return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(c)));
}

char32_t NaarHoofdletter(char32_t c) noexcept
{
    if (c < 0x80) return (c >= U'a' && c <= U'z') ? c - 32 : c;
    // utf8proc maps ß to the capital U+1E9E, which Unicode's simple mapping does not do.
    if (c == 0x131 || c == 0xDF || c > 0x10FFFF) return c;
    return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(c)));
}

std::string NaarKleineLetters(std::string_view tekst)
{
    return PerCodepunt(tekst, NaarKleineLetter);
}
std::string NaarHoofdletters(std::string_view tekst)
{
    // One code point in, one out: "Straße" becomes "STRAßE", never "SS".
    return PerCodepunt(tekst, NaarHoofdletter);
}

std::string_view TrimStart(std::string_view tekst) noexcept
{
    std::size_t p = 0;
    while (p < tekst.size()) {
        // Decoding moves a copy, so p stays at the start of the first character to keep. For
        // U+00A0, a space and "x", p goes 0, 2, 3 and stops. Text of only white space runs to the
        // end and gives an empty view.
        std::size_t volgende = p;
        if (!IsWhiteSpace(DecodeerVolgende(tekst, volgende))) break;
        p = volgende;
    }
    return tekst.substr(p);
}

std::string_view TrimEnd(std::string_view tekst) noexcept
{
    // Walk forward and remember where the last non-white character ends: UTF-8 cannot be
    // decoded backwards reliably when it is ill-formed.
    std::size_t einde = 0;
    for (std::size_t p = 0; p < tekst.size();) {
        const char32_t c = DecodeerVolgende(tekst, p);
        // p already lies past c here. For " a b  " einde becomes 2, then 4, giving " a b"; inner
        // spaces survive because a later character moves einde beyond them. With white space only
        // it stays 0.
        if (!IsWhiteSpace(c)) einde = p;
    }
    return tekst.substr(0, einde);
}

std::string_view Trim(std::string_view tekst) noexcept
{
    // The result points into the caller's buffer, so it must not outlive that text.
    return TrimEnd(TrimStart(tekst));
}

} // namespace vdv
