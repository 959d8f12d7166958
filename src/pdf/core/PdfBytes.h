#pragma once

// Byte sequences as the PDF writer passes them around.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace vdv::pdf {

using PdfBytes = std::vector<std::uint8_t>;
using PdfByteSpan = std::span<const std::uint8_t>;

// The bytes of an ASCII or already-encoded text, unchanged.
inline PdfBytes BytesOf(std::string_view text)
{
    return PdfBytes(text.begin(), text.end());
}

} // namespace vdv::pdf
