#pragma once

// The only way bytes reach a PDF output. It counts what passes through it (the count is what
// the cross-reference data records as offsets), so a writer over a discarding stream measures
// what would be written, and one made with an initial position continues a count begun
// elsewhere. While an encryptor is set, strings and streams encrypt themselves through it.

#include "pdf/core/PdfBytes.h"
#include "pdf/io/IPdfEncryptor.h"

#include <cstdint>
#include <ostream>
#include <string_view>

namespace vdv::pdf {

class PdfWriter {
public:
    // The stream is not owned and never flushed or closed here. A stream in a failed state
    // is an argument error; a negative initial position an out-of-range error.
    explicit PdfWriter(std::ostream& stream, std::int64_t initialPosition = 0);

    std::ostream& Stream() noexcept { return *stream_; }
    std::int64_t Position() const noexcept { return position_; }
    IPdfEncryptor* Encryptor() const noexcept { return encryptor_; }
    void SetEncryptor(IPdfEncryptor* encryptor) noexcept { encryptor_ = encryptor; }

    void WriteByte(std::uint8_t byte)
    {
        stream_->put(static_cast<char>(byte));
        ++position_;
    }
    void Write(PdfByteSpan bytes)
    {
        stream_->write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        position_ += static_cast<std::int64_t>(bytes.size());
    }
    // The text's bytes as they are (the writer's own texts are ASCII).
    void WriteAscii(std::string_view text)
    {
        stream_->write(text.data(), static_cast<std::streamsize>(text.size()));
        position_ += static_cast<std::int64_t>(text.size());
    }
    void WriteInt(std::int32_t value) { WriteLong(value); }
    void WriteLong(std::int64_t value);
    // A finite real in the writer's number form.
    void WriteReal(double value);

private:
    std::ostream* stream_;
    std::int64_t position_;
    IPdfEncryptor* encryptor_ = nullptr;
};

} // namespace vdv::pdf
