#include "pdf/core/PdfStream.h"

#include "pdf/core/PdfErrors.h"
#include "pdf/core/PdfInteger.h"
#include "pdf/io/PdfWriter.h"

#include <zlib.h>

namespace vdv::pdf {

PdfBytes PdfStream::Compress(PdfByteSpan data)
{
    PdfBytes out(compressBound(static_cast<uLong>(data.size())));
    uLongf length = static_cast<uLongf>(out.size());
    const int status =
        compress2(out.data(), &length, data.data(), static_cast<uLong>(data.size()), Z_DEFAULT_COMPRESSION);
    if (status != Z_OK) throw InvalidOperationError("zlib compression failed.");
    out.resize(length);
    return out;
}

void PdfStream::WriteBody(PdfWriter& writer, PdfByteSpan encoded, const PdfObjectPtr& filter) const
{
    PdfBytes encrypted;
    if (auto* encryptor = writer.Encryptor()) {
        encrypted = encryptor->Encrypt(encoded);
        encoded = encrypted;
    }
    const auto dictionary = dictionary_->Clone();
    if (filter) dictionary->Set(PdfName::Filter(), filter);
    dictionary->Set(PdfName::Length(), MakeInteger(static_cast<std::int64_t>(encoded.size())));
    dictionary->WriteTo(writer);
    writer.WriteAscii("\nstream\n");
    writer.Write(encoded);
    writer.WriteAscii("\nendstream");
}

void PdfStream::WriteTo(PdfWriter& writer) const
{
    const PdfBytes compressed = Compress(data_);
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
