#pragma once

#include "pdf/core/PdfBytes.h"

namespace vdv::pdf {

// Maps the bytes of a string or stream to their encrypted form for the object being written.
class IPdfEncryptor {
public:
    virtual ~IPdfEncryptor() = default;
    virtual PdfBytes Encrypt(PdfByteSpan data) = 0;
};

} // namespace vdv::pdf
