/*
 * Implements the checked reads. Each one calls EnsureAvailable before At, which computes a pointer
 * without any test of its own.
 */
#include "pdf/fonts/sfnt/SfntReader.h"

#include "pdf/core/PdfErrors.h"

#include <string>

namespace vdv::pdf {

void SfntReader::EnsureAvailable(std::int64_t position, std::int64_t count) const
{
    const auto length = static_cast<std::int64_t>(length_);
    // Compared by subtraction, because position + count could overflow; position <= length keeps
    // the difference from going negative. A count of 0 at the very end passes, so empty slices are
    // allowed there.
    if (position >= 0 && count >= 0 && position <= length && count <= length - position) return;
    throw InvalidDataError("Malformed font: cannot read " + std::to_string(count) + " byte(s) at offset " +
                           std::to_string(position) + "; buffer length is " + std::to_string(length_) + ".");
}

std::uint8_t SfntReader::ReadUInt8(std::int64_t position) const
{
    EnsureAvailable(position, 1);
    return *At(position);
}

std::uint16_t SfntReader::ReadUInt16(std::int64_t position) const
{
    EnsureAvailable(position, 2);
    const std::uint8_t* p = At(position);
    // Most significant byte first: 0x01 0x02 reads as 0x0102.
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

std::uint32_t SfntReader::ReadUInt32(std::int64_t position) const
{
    EnsureAvailable(position, 4);
    const std::uint8_t* p = At(position);
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

PdfByteSpan SfntReader::Slice(std::int64_t position, std::int64_t count) const
{
    EnsureAvailable(position, count);
    return {At(position), static_cast<std::size_t>(count)};
}

} // namespace vdv::pdf
