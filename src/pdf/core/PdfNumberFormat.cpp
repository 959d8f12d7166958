/*
 * Turns doubles into text: the fixed form for PDF output is built from a whole count of
 * hundred-thousandths, the form for error messages by a plain std::to_chars. The string overload
 * runs the buffer one, so both give the same characters.
 */
#include "pdf/core/PdfNumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace vdv::pdf {

std::size_t FormatReal(double value, char* buffer) noexcept
{
    if (std::fabs(value) >= 1e13) {
        // Beyond 10^13 the fraction no longer matters to five places; print the rounded whole.
        const auto result = std::to_chars(buffer, buffer + 400, std::round(value), std::chars_format::fixed, 0);
        return static_cast<std::size_t>(result.ptr - buffer);
    }
    // From here the work is on integers: 1.5 becomes 150000, so whole is 1 and fraction 50000. A
    // value that rounds to nothing, such as -0.000001, becomes 0 and so gets no minus sign.
    const auto scaled = static_cast<std::int64_t>(std::llround(value * 100000.0));
    char* p = buffer;
    std::uint64_t magnitude = scaled < 0 ? static_cast<std::uint64_t>(-scaled) : static_cast<std::uint64_t>(scaled);
    if (scaled < 0) *p++ = '-';
    const std::uint64_t whole = magnitude / 100000;
    std::uint64_t fraction = magnitude % 100000;
    p = std::to_chars(p, p + 24, whole).ptr;
    if (fraction != 0) {
        // Each dropped zero also shortens the digit count: for 0.012 the fraction 1200 ends as 12
        // with three digits, and filling from the right restores the leading zero.
        int digits = 5;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        *p++ = '.';
        char tmp[5];
        for (int i = digits - 1; i >= 0; --i) {
            tmp[i] = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        std::memcpy(p, tmp, static_cast<std::size_t>(digits));
        p += digits;
    }
    return static_cast<std::size_t>(p - buffer);
}

std::string FormatReal(double value)
{
    char buffer[400];
    return std::string(buffer, FormatReal(value, buffer));
}

std::string DescribeDouble(double value)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace vdv::pdf
