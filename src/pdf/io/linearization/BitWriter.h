#pragma once

// Packs values into bytes, most significant bit first (the hint tables of a linearized file).

#include "pdf/core/PdfBytes.h"

#include <cstdint>

namespace vdv::pdf {

class BitWriter {
public:
    // The low `bitCount` bits of the value, highest first; a count above 32 is an
    // out-of-range error naming "bitCount".
    void Write(std::uint32_t value, int bitCount);
    // Pending bits as one byte, zero-filled on the right.
    void Flush();

    const PdfBytes& Bytes() const noexcept { return bytes_; }
    PdfBytes& Bytes() noexcept { return bytes_; }

private:
    PdfBytes bytes_;
    std::uint32_t accumulator_ = 0;
    int pending_ = 0;
};

} // namespace vdv::pdf
