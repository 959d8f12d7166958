/*
 * Checks the target stream and starting count, and turns numbers into text that goes through
 * WriteAscii, so their bytes are counted like the rest.
 */
#include "pdf/io/PdfWriter.h"

#include "pdf/core/PdfErrors.h"
#include "pdf/core/PdfNumberFormat.h"

#include <charconv>

namespace vdv::pdf {

PdfWriter::PdfWriter(std::ostream& stream, std::int64_t initialPosition) : stream_(&stream), position_(initialPosition)
{
    if (!stream.good()) throw ArgumentError("Stream must be writable.", "stream");
    if (initialPosition < 0) throw ArgumentOutOfRangeError("Initial position must be non-negative.", "initialPosition");
}

void PdfWriter::WriteLong(std::int64_t value)
{
    // The longest 64-bit value, the minimum, takes 20 characters with its sign. to_chars adds no
    // terminator and ignores the locale.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    WriteAscii(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

void PdfWriter::WriteReal(double value)
{
    char buffer[400];
    WriteAscii(std::string_view(buffer, FormatReal(value, buffer)));
}

} // namespace vdv::pdf
