/*
 * Writes streams to the file: the data is encoded, then encrypted if the writer has an encryptor,
 * and framed by its dictionary and the stream keywords. The three WriteTo variants differ in the
 * bytes and filter they hand to WriteBody, which does the rest.
 */
#include "pdf/core/PdfStream.h"

#include "pdf/core/PdfErrors.h"
#include "pdf/core/PdfInteger.h"
#include "pdf/io/PdfWriter.h"

#include <algorithm>
#include <zlib.h>

namespace vdv::pdf {

PdfBytes PdfStream::Compress(PdfByteSpan data)
{
    z_stream z{};
    if (deflateInit(&z, Z_DEFAULT_COMPRESSION) != Z_OK) throw InvalidOperationError("zlib compression failed.");
    PdfBytes out;
    // Output is collected in blocks of 64 KiB, so memory follows the compressed size.
    std::uint8_t block[65536];
    const std::uint8_t* next = data.data();
    std::size_t left = data.size();
    int status = Z_OK;
    // All of the input is offered before Z_FINISH, as one call over the whole buffer would, so
    // the bytes are those of a single-call compression.
    do {
        if (z.avail_in == 0 && left > 0) {
            // zlib counts input in a uInt, so large data goes in by pieces of at most 1 GiB: 2.5
            // GiB takes three. Empty data skips this step and goes straight to Z_FINISH, which
            // still yields a valid zlib stream.
            const auto take = static_cast<uInt>(std::min<std::size_t>(left, 1u << 30));
            z.next_in = const_cast<Bytef*>(next);
            z.avail_in = take;
            next += take;
            left -= take;
        }
        z.next_out = block;
        z.avail_out = sizeof block;
        status = deflate(&z, left == 0 ? Z_FINISH : Z_NO_FLUSH);
        if (status == Z_STREAM_ERROR) break;
        out.insert(out.end(), block, block + (sizeof block - z.avail_out));
    } while (status != Z_STREAM_END);
    deflateEnd(&z);
    if (status != Z_STREAM_END) throw InvalidOperationError("zlib compression failed.");
    return out;
}

void PdfStream::WriteBody(PdfWriter& writer, PdfByteSpan encoded, const PdfObjectPtr& filter) const
{
    // Declared outside the if because encoded may point into it until the body is written.
    PdfBytes encrypted;
    if (auto* encryptor = writer.Encryptor()) {
        encrypted = encryptor->Encrypt(encoded);
        encoded = encrypted;
    }
    const auto dictionary = dictionary_->Clone();
    if (filter) dictionary->Set(PdfName::Filter(), filter);
    // Set after encryption, since /Length must count the bytes that stand in the file, and
    // encryption can change their number.
    dictionary->Set(PdfName::Length(), MakeInteger(static_cast<std::int64_t>(encoded.size())));
    dictionary->WriteTo(writer);
    writer.WriteAscii("\nstream\n");
    writer.Write(encoded);
    writer.WriteAscii("\nendstream");
}

void PdfStream::WriteTo(PdfWriter& writer) const
{
    const PdfBytes compressed = Compress(Data());
    WriteBody(writer, compressed, PdfName::FlateDecode());
}

void RawPdfStream::WriteTo(PdfWriter& writer) const
{
    WriteBody(writer, encodedData_, filter_);
}

void UncompressedPdfStream::WriteTo(PdfWriter& writer) const
{
    WriteBody(writer, Data(), nullptr);
}

} // namespace vdv::pdf
