/*
 * Turns a password into the canonical UTF-8 form that is later hashed. The text is decoded to code
 * points, mapped, normalised by utf8proc and decoded again; the checks for prohibited characters
 * and for text direction then run on that normalised result. The order matters, since
 * normalisation can replace characters and the checks must see what will actually be returned.
 * Failures are argument errors that carry the caller's parameter name.
 */
#include "pdf/encryption/SaslPrep.h"

#include "pdf/core/PdfErrors.h"
#include "pdf/core/Utf8.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utf8proc.h>
#include <vector>

namespace vdv::pdf {

namespace {

struct Range {
    char32_t First;
    char32_t Last;
};

bool InRanges(char32_t c, std::initializer_list<Range> ranges)
{
    for (const auto& range : ranges) {
        if (c >= range.First && c <= range.Last) return true;
    }
    return false;
}

// RFC 3454 table C.1.2.
bool IsNonAsciiSpace(char32_t c)
{
    return InRanges(
        c,
        {{0x00A0, 0x00A0}, {0x1680, 0x1680}, {0x2000, 0x200A}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000}});
}

// Table B.1 (U+200B, also listed as a space, is dropped like the other zero-width characters).
bool IsMappedToNothing(char32_t c)
{
    return InRanges(c, {{0x00AD, 0x00AD},
                        {0x034F, 0x034F},
                        {0x1806, 0x1806},
                        {0x180B, 0x180D},
                        {0x200B, 0x200D},
                        {0x2060, 0x2060},
                        {0xFE00, 0xFE0F},
                        {0xFEFF, 0xFEFF}});
}

// Tables C.1.2 and C.2.1 to C.9.
bool IsProhibited(char32_t c)
{
    if (IsNonAsciiSpace(c)) return true;
    // The mask ignores the lowest bit and the plane number, so U+FFFE and U+1FFFF both match.
    if ((c & 0xFFFE) == 0xFFFE) return true; // C.4: the last two code points of every plane
    return InRanges(c,
                    {
                        {0x0000, 0x001F},   {0x007F, 0x009F},                                           // C.2.1, C.2.2
                        {0x06DD, 0x06DD},   {0x070F, 0x070F},     {0x180E, 0x180E},   {0x200C, 0x200F}, // C.2.2, C.8
                        {0x2028, 0x202E},   {0x2060, 0x2063},     {0x206A, 0x206F},   {0x2FF0, 0x2FFB}, // C.2.2, C.7
                        {0xD800, 0xDFFF},   {0xE000, 0xF8FF},     {0xFDD0, 0xFDEF},   {0xFEFF, 0xFEFF}, // C.5, C.3, C.4
                        {0xFFF9, 0xFFFD},   {0x1D173, 0x1D17A},   {0xE0001, 0xE0001}, {0xE0020, 0xE007F}, // C.6, C.9
                        {0xF0000, 0xFFFFD}, {0x100000, 0x10FFFD}, {0x0340, 0x0341},                       // C.3, C.8
                    });
}

std::vector<char32_t> CodePoints(std::string_view text, const char* paramName)
{
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const utf8::Step step = utf8::Decode(text, i);
        // Surrogates are refused too, because well-formed UTF-8 never encodes them.
        if (step.CodePoint == utf8::kInvalid || utf8::IsHighSurrogate(step.CodePoint) ||
            utf8::IsLowSurrogate(step.CodePoint)) {
            throw ArgumentError("A password must be valid UTF-8 text.", paramName);
        }
        out.push_back(step.CodePoint);
        i += step.Length;
    }
    return out;
}

std::string Hex(char32_t c)
{
    char text[16];
    // Pads to at least four digits, as in U+007F; the longest result, U+10FFFF, fits the buffer
    // easily.
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

} // namespace

std::string SaslPrep(std::string_view utf8Text, const char* paramName)
{
    std::string mapped;
    for (const char32_t c : CodePoints(utf8Text, paramName)) {
        // Dropping comes before the space mapping: "a", U+00A0, U+00AD, "b" becomes "a b".
        if (IsMappedToNothing(c)) continue;
        utf8::Append(mapped, IsNonAsciiSpace(c) ? U' ' : c);
    }
    // utf8proc returns a buffer from malloc, or null on failure, so it has to be released with
    // free and not with delete.
    std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> normalised(
        utf8proc_NFKC(reinterpret_cast<const utf8proc_uint8_t*>(mapped.c_str())), &std::free);
    if (!normalised) throw ArgumentError("A password must be valid UTF-8 text.", paramName);
    std::string result(reinterpret_cast<const char*>(normalised.get()));

    const auto prepared = CodePoints(result, paramName);
    bool hasRandAL = false;
    bool hasL = false;
    for (const char32_t c : prepared) {
        if (IsProhibited(c)) {
            throw ArgumentError("A password must not contain the character " + Hex(c) + ", which SASLprep prohibits.",
                                paramName);
        }
        // The direction classes come from utf8proc's Unicode data. Digits and punctuation are
        // neither right-to-left nor left-to-right, so they set neither flag.
        const auto bidi = utf8proc_get_property(static_cast<utf8proc_int32_t>(c))->bidi_class;
        hasRandAL |= bidi == UTF8PROC_BIDI_CLASS_R || bidi == UTF8PROC_BIDI_CLASS_AL;
        hasL |= bidi == UTF8PROC_BIDI_CLASS_L;
    }
    // Text without right-to-left characters passes unchecked. When the flag is set there is at
    // least one character, so front and back are valid even though the prepared text can be empty.
    if (hasRandAL) {
        const auto isRandAL = [](char32_t c) {
            const auto bidi = utf8proc_get_property(static_cast<utf8proc_int32_t>(c))->bidi_class;
            return bidi == UTF8PROC_BIDI_CLASS_R || bidi == UTF8PROC_BIDI_CLASS_AL;
        };
        // Alef, "1", bet passes, as the digit stands inside; alef, "1" is refused because it ends
        // in a digit.
        if (hasL || !isRandAL(prepared.front()) || !isRandAL(prepared.back())) {
            throw ArgumentError("A password that mixes right-to-left and left-to-right text, or does not begin and end "
                                "with a right-to-left character, breaks the SASLprep bidirectional rule.",
                                paramName);
        }
    }
    return result;
}

} // namespace vdv::pdf
