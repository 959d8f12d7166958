/*
 * Converts between UTF-8, code points and UTF-16, and measures and cuts UTF-8 text by UTF-16
 * units. Reading goes through one decoder that advances a byte position, and writing UTF-8 code
 * point by code point goes through one encoder, so both sides treat bad input alike. The functions
 * share no state; the position belongs to the caller's loop. Those loops end because the decoder
 * moves forward by at least one byte on each call.
 */
#include "core/text/Utf8.h"

#include "core/base/Fouten.h"

namespace vdv {

namespace {

constexpr unsigned char Byte(char c) noexcept
{
    // Plain char may be signed; without the cast a byte such as 0xE2 could be negative and pass
    // the test for ASCII.
    return static_cast<unsigned char>(c);
}
constexpr bool IsVervolg(unsigned char b) noexcept
{
    return (b & 0xC0u) == 0x80u;
}

} // namespace

char32_t DecodeerVolgende(std::string_view tekst, std::size_t& positie) noexcept
{
    const std::size_t n = tekst.size();
    const unsigned char b0 = Byte(tekst[positie]);
    if (b0 < 0x80) {
        ++positie;
        return b0;
    }
    // Lead byte: number of continuation bytes and the allowed range of the second byte
    // (which excludes overlong forms, surrogates and values above U+10FFFF).
    int extra = 0;
    unsigned char laag = 0x80, hoog = 0xBF;
    char32_t cp = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        extra = 1;
        cp = b0 & 0x1Fu;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        extra = 2;
        cp = b0 & 0x0Fu;
        // These narrowed limits hold for the second byte only. For ED A0 80 the A0 exceeds 0x9F,
        // so ED alone is replaced; A0 and 80 then fail as lead bytes, giving three U+FFFD in all.
        if (b0 == 0xE0) laag = 0xA0;
        if (b0 == 0xED) hoog = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        extra = 3;
        cp = b0 & 0x07u;
        if (b0 == 0xF0) laag = 0x90;
        if (b0 == 0xF4) hoog = 0x8F;
    } else {
        // A stray continuation byte, C0, C1 or F5 and up can't start a sequence, so just this byte
        // is consumed.
        ++positie;
        return VervangingsTeken;
    }
    std::size_t p = positie + 1;
    for (int i = 0; i < extra; ++i, ++p) {
        if (p >= n) {
            // Text that ends inside a sequence gives one replacement for the whole tail, and the
            // position lands on the end.
            positie = p;
            return VervangingsTeken;
        }
        const unsigned char b = Byte(tekst[p]);
        const bool geldig = i == 0 ? (b >= laag && b <= hoog) : IsVervolg(b);
        if (!geldig) {
            positie = p; // the offending byte starts the next sequence
            return VervangingsTeken;
        }
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (b & 0x3Fu);
    }
    positie = p;
    return cp;
}

void VoegUtf8Toe(std::string& doel, char32_t cp)
{
    // Must come before the length choice, since the branches below would encode a surrogate as
    // three ordinary-looking bytes.
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = VervangingsTeken;
    if (cp < 0x80) {
        doel.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        doel.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        doel.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        doel.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        doel.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        doel.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        doel.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        doel.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        doel.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        doel.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::u32string DecodeerUtf8(std::string_view tekst)
{
    std::u32string r;
    // A code point takes at least one byte, so this capacity is enough.
    r.reserve(tekst.size());
    for (std::size_t p = 0; p < tekst.size();) r.push_back(DecodeerVolgende(tekst, p));
    return r;
}

std::string EncodeerUtf8(std::u32string_view codepunten)
{
    std::string r;
    r.reserve(codepunten.size());
    for (char32_t c : codepunten) VoegUtf8Toe(r, c);
    return r;
}

std::u16string NaarUtf16(std::string_view tekst)
{
    std::u16string r;
    r.reserve(tekst.size());
    for (std::size_t p = 0; p < tekst.size();) {
        const char32_t c = DecodeerVolgende(tekst, p);
        // U+1F600 leaves 0xF600 after the subtraction: the top bits 0x3D give D83D and the low ten
        // bits 0x200 give DE00.
        if (c >= 0x10000) {
            r.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            r.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            r.push_back(static_cast<char16_t>(c));
        }
    }
    return r;
}

std::string UitUtf16(std::u16string_view tekst)
{
    std::string r;
    r.reserve(tekst.size());
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const char16_t u = tekst[i];
        // The length test has to precede the reads of the next unit. A high half without a low
        // half is replaced alone, and the unit after it is judged on its own.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < tekst.size() && tekst[i + 1] >= 0xDC00 && tekst[i + 1] <= 0xDFFF) {
            VoegUtf8Toe(r, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (tekst[i + 1] - 0xDC00u));
            ++i;
        } else {
            VoegUtf8Toe(r, u); // a lone surrogate turns into U+FFFD here
        }
    }
    return r;
}

std::string HerstelUtf8(std::string_view tekst)
{
    if (IsGeldigeUtf8(tekst)) return std::string(tekst);
    return EncodeerUtf8(DecodeerUtf8(tekst));
}

bool IsGeldigeUtf8(std::string_view tekst) noexcept
{
    for (std::size_t p = 0; p < tekst.size();) {
        const std::size_t begin = p;
        // The decoder returns U+FFFD both for damage and for a real one, so the bytes decide.
        // Length alone isn't enough: a truncated F0 9F 98 also spans three bytes.
        if (DecodeerVolgende(tekst, p) == VervangingsTeken) {
            // A genuine U+FFFD is three bytes EF BF BD.
            if (!(p - begin == 3 && tekst.substr(begin, 3) == "\xEF\xBF\xBD")) return false;
        }
    }
    return true;
}

std::size_t Utf16Lengte(std::string_view tekst) noexcept
{
    std::size_t n = 0;
    for (std::size_t p = 0; p < tekst.size();) n += DecodeerVolgende(tekst, p) >= 0x10000 ? 2 : 1;
    return n;
}

std::string Utf16Deel(std::string_view tekst, std::size_t start, std::size_t lengte)
{
    const std::size_t totaal = Utf16Lengte(tekst);
    if (start > totaal)
        throw ArgumentBuitenBereikFout("De beginpositie ligt voorbij het einde van de tekst.", "startIndex");
    if (lengte == std::string_view::npos) lengte = totaal - start;
    // Compared by subtraction because start + lengte could wrap around; start <= totaal is already
    // known here.
    if (lengte > totaal - start)
        throw ArgumentBuitenBereikFout("De lengte reikt voorbij het einde van de tekst.", "length");
    const std::size_t einde = start + lengte;
    if (lengte == 0) return {};

    std::string r;
    std::size_t eenheid = 0;
    for (std::size_t p = 0; p < tekst.size() && eenheid < einde;) {
        const char32_t c = DecodeerVolgende(tekst, p);
        const std::size_t breedte = c >= 0x10000 ? 2 : 1;
        const std::size_t van = eenheid, tot = eenheid + breedte;
        eenheid = tot;
        if (tot <= start) continue;
        // With "a", U+1F600, "b" (four units), start 2 and length 2, the "a" is skipped, the pair
        // covers units 1 to 3 and becomes U+FFFD, and "b" is kept.
        if (van >= start && tot <= einde) {
            VoegUtf8Toe(r, c);
        } else {
            // Only part of a surrogate pair lies inside the cut.
            VoegUtf8Toe(r, VervangingsTeken);
        }
    }
    return r;
}

std::string Utf16Begin(std::string_view tekst, std::size_t maxEenheden)
{
    const std::size_t totaal = Utf16Lengte(tekst);
    // Also keeps Utf16Deel from throwing when more units are asked for than exist. Text returned
    // here keeps its ill-formed bytes, whereas a cut text has them replaced.
    if (totaal <= maxEenheden) return std::string(tekst);
    return Utf16Deel(tekst, 0, maxEenheden);
}

} // namespace vdv
