/*
 * Both streams work unbuffered: neither stream buffer sets up a put area, so single characters
 * arrive in overflow and blocks in xsputn at once. Bytes() is therefore up to date after each
 * write, without a flush.
 */
#pragma once

// Output streams the file layer writes into: a growable byte buffer, and a sink that
// discards everything (a PdfWriter over it measures what would be written).

#include "pdf/core/PdfBytes.h"

#include <ostream>
#include <streambuf>

namespace vdv::pdf {

class MemoryOutputStream : public std::ostream {
public:
    // The base class merely stores the buffer's address, as buffer_ is constructed after it; the
    // reserve waits for the constructor body, when the vector exists.
    explicit MemoryOutputStream(std::size_t capacity = 0) : std::ostream(&buffer_) { buffer_.bytes.reserve(capacity); }

    PdfBytes& Bytes() noexcept { return buffer_.bytes; }
    const PdfBytes& Bytes() const noexcept { return buffer_.bytes; }
    PdfBytes TakeBytes() noexcept { return std::move(buffer_.bytes); }

private:
    struct Buffer : std::streambuf {
        PdfBytes bytes;
        int_type overflow(int_type c) override
        {
            // An eof argument carries no character, so nothing is stored; not_eof then returns a
            // value that still reports success.
            if (!traits_type::eq_int_type(c, traits_type::eof())) bytes.push_back(static_cast<std::uint8_t>(c));
            return traits_type::not_eof(c);
        }
        std::streamsize xsputn(const char* s, std::streamsize n) override
        {
            bytes.insert(bytes.end(), reinterpret_cast<const std::uint8_t*>(s),
                         reinterpret_cast<const std::uint8_t*>(s) + n);
            return n;
        }
    };
    Buffer buffer_;
};

class DiscardingOutputStream : public std::ostream {
public:
    DiscardingOutputStream() : std::ostream(&buffer_) {}

private:
    struct Buffer : std::streambuf {
        // Reporting success keeps the stream in a good state, so a writer over it goes on
        // counting.
        int_type overflow(int_type c) override { return traits_type::not_eof(c); }
        std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
    };
    Buffer buffer_;
};

} // namespace vdv::pdf
