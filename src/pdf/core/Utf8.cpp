/*
 * Converts between UTF-8, code points and UTF-16. Decode takes one step and reports how far to
 * advance; ToUtf16 repeats it over a whole text, and Append goes the other way for one code point.
 */
#include "pdf/core/Utf8.h"

namespace vdv::pdf::utf8 {

// The index must lie inside the text. E2 82 AC gives 0x20AC with length 3. A bad sequence consumes
// one byte, so the walk picks up again at the next: E2 41 yields one invalid step and then "A".
Step Decode(std::string_view text, std::size_t index) noexcept
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char b0 = byte(index);
    if (b0 < 0x80) return {b0, 1};
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    // C0 and C1 are left out because they could only start overlong forms of ASCII.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        value = b0 & 0x1F;
        minimum = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        value = b0 & 0x0F;
        minimum = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        value = b0 & 0x07;
        minimum = 0x10000;
    } else {
        return {kInvalid, 1};
    }
    if (index + length > text.size()) return {kInvalid, 1};
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char b = byte(index + k);
        if ((b & 0xC0) != 0x80) return {kInvalid, 1};
        value = (value << 6) | (b & 0x3F);
    }
    // Refuses overlong forms, such as E0 80 80 for 0, and values past the Unicode range, such as
    // F4 90 80 80 for 0x110000. Surrogates pass on purpose.
    if (value < minimum || value > 0x10FFFF) return {kInvalid, 1};
    return {value, length};
}

std::u16string ToUtf16(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Step step = Decode(text, i);
        i += step.Length;
        // Must come before the range test, because kInvalid is itself above 0x10000.
        if (step.CodePoint == kInvalid) {
            out.push_back(u'\uFFFD');
        } else if (step.CodePoint >= 0x10000) {
            // U+1F600 leaves 0xF600, which splits into D83D and DE00.
            const char32_t v = step.CodePoint - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(step.CodePoint));
        }
    }
    return out;
}

// The value is not checked, so kInvalid must not be passed. A surrogate becomes three bytes that
// Decode reads back as the same surrogate.
void Append(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

} // namespace vdv::pdf::utf8
