#pragma once

// A bounds-checked big-endian view over bytes of a font file. Positions are relative to the
// view; every read is tested against the view's length and a read outside it fails with an
// invalid-data error that names the count, the position and the length. The view refers to
// the caller's bytes, which must outlive it.

#include "pdf/core/PdfBytes.h"
#include "pdf/fonts/sfnt/Tag.h"

#include <cstddef>
#include <cstdint>

namespace vdv::pdf {

class SfntReader {
public:
    SfntReader() = default;
    explicit SfntReader(PdfByteSpan data) noexcept : data_(data), offset_(0), length_(data.size()) {}
    // A view of `length` bytes from `offset` in `data`; the range must lie within `data`.
    SfntReader(PdfByteSpan data, std::size_t offset, std::size_t length) noexcept
        : data_(data), offset_(offset), length_(length)
    {
    }

    PdfByteSpan Data() const noexcept { return data_; }
    std::size_t Offset() const noexcept { return offset_; }
    std::size_t Length() const noexcept { return length_; }
    // The bytes of the view.
    PdfByteSpan Bytes() const noexcept { return data_.subspan(offset_, length_); }

    // Passes when position and count are not negative and position + count fits the view.
    void EnsureAvailable(std::int64_t position, std::int64_t count) const;

    std::uint8_t ReadUInt8(std::int64_t position) const;
    std::uint16_t ReadUInt16(std::int64_t position) const;
    std::uint32_t ReadUInt32(std::int64_t position) const;
    std::int16_t ReadInt16(std::int64_t position) const { return static_cast<std::int16_t>(ReadUInt16(position)); }
    std::int32_t ReadInt32(std::int64_t position) const { return static_cast<std::int32_t>(ReadUInt32(position)); }
    Tag ReadTag(std::int64_t position) const { return Tag(ReadUInt32(position)); }
    // `count` bytes from `position`, after EnsureAvailable.
    PdfByteSpan Slice(std::int64_t position, std::int64_t count) const;

private:
    const std::uint8_t* At(std::int64_t position) const noexcept
    {
        return data_.data() + offset_ + static_cast<std::size_t>(position);
    }

    PdfByteSpan data_;
    std::size_t offset_ = 0;
    std::size_t length_ = 0;
};

} // namespace vdv::pdf
