#pragma once

// The built-in sRGB display profile (ICC version 2.1) that an output intent embeds unless the
// caller supplies a profile. Built once per process and shared.

#include "pdf/core/PdfBytes.h"

#include <cstdint>
#include <string_view>

namespace vdv::pdf {

class SrgbIccProfile {
public:
    static const PdfBytes& Bytes();
    static PdfBytes Build();

    // A growable big-endian byte buffer.
    class ProfileWriter {
    public:
        void WriteUInt16(std::uint16_t value);
        void WriteUInt32(std::uint32_t value);
        // The low byte of each of the first four characters, spaces for missing ones.
        void WriteSignature(std::string_view text);
        void WriteS15Fixed16(double value);
        // The element, then zero bytes up to the next multiple of 4.
        void WriteElement(PdfByteSpan element);
        void WriteZeros(std::size_t count) { bytes_.insert(bytes_.end(), count, 0); }
        void WriteBytes(PdfByteSpan data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }

        std::size_t Size() const noexcept { return bytes_.size(); }
        PdfBytes& Bytes() noexcept { return bytes_; }

    private:
        PdfBytes bytes_;
    };
};

} // namespace vdv::pdf
