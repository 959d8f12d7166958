#pragma once

// The MD5 message digest (RFC 1321), used for the file identifier of a document.

#include "pdf/core/PdfBytes.h"

#include <array>
#include <cstdint>

namespace vdv::pdf {

class Md5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    static Digest HashData(PdfByteSpan data);

    class Incremental {
    public:
        Incremental();
        // After Finish an invalid-operation error.
        void Append(PdfByteSpan data);
        // The digest; a second call is an invalid-operation error.
        Digest Finish();

    private:
        void ProcessBlock(const std::uint8_t* block) noexcept;

        std::array<std::uint32_t, 4> state_;
        std::array<std::uint8_t, 64> buffer_{};
        std::size_t buffered_ = 0;
        std::uint64_t length_ = 0;
        bool finished_ = false;
    };
};

} // namespace vdv::pdf
