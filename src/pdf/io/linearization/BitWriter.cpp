/*
 * Collects bits in an accumulator that carries over between calls and moves to the byte buffer
 * whenever eight are pending.
 */
#include "pdf/io/linearization/BitWriter.h"

#include "pdf/core/PdfErrors.h"

namespace vdv::pdf {

void BitWriter::Write(std::uint32_t value, int bitCount)
{
    // The unsigned cast turns a negative count into a huge one, so one comparison covers both
    // ends.
    if (static_cast<unsigned>(bitCount) > 32u) {
        throw ArgumentOutOfRangeError("Bit count must be between 0 and 32.", "bitCount");
    }
    for (int bit = bitCount - 1; bit >= 0; --bit) {
        accumulator_ = (accumulator_ << 1) | ((value >> bit) & 1u);
        if (++pending_ == 8) {
            bytes_.push_back(static_cast<std::uint8_t>(accumulator_));
            accumulator_ = 0;
            pending_ = 0;
        }
    }
}

void BitWriter::Flush()
{
    if (pending_ == 0) return;
    // Writing 5 in 3 bits and flushing gives 1010 0000, or 0xA0.
    bytes_.push_back(static_cast<std::uint8_t>(accumulator_ << (8 - pending_)));
    accumulator_ = 0;
    pending_ = 0;
}

} // namespace vdv::pdf
