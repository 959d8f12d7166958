#pragma once

// A stream: a dictionary and its unencoded data, written Flate-compressed. Writing never
// changes the stream's own dictionary: /Filter and /Length are set on a copy.

#include "pdf/core/PdfBytes.h"
#include "pdf/core/PdfDictionary.h"
#include "pdf/core/PdfObject.h"

namespace vdv::pdf {

class PdfStream : public PdfObject {
public:
    PdfStream() : dictionary_(std::make_shared<PdfDictionary>()) {}
    explicit PdfStream(PdfBytes data) : dictionary_(std::make_shared<PdfDictionary>()), data_(std::move(data)) {}

    PdfDictionary& Dictionary() noexcept { return *dictionary_; }
    const PdfDictionary& Dictionary() const noexcept { return *dictionary_; }
    const PdfDictionaryPtr& DictionaryPtr() const noexcept { return dictionary_; }
    PdfBytes& Data() noexcept { return data_; }
    const PdfBytes& Data() const noexcept { return data_; }

    PdfObjectKind Kind() const noexcept final { return PdfObjectKind::Stream; }
    void WriteTo(PdfWriter& writer) const override;

    // zlib (RFC 1950) at the default level.
    static PdfBytes Compress(PdfByteSpan data);

protected:
    // The body as written: the bytes (encrypted when the writer carries an encryptor) under
    // a copy of the dictionary with the given filter (none when null) and /Length.
    void WriteBody(PdfWriter& writer, PdfByteSpan encoded, const PdfObjectPtr& filter) const;

private:
    PdfDictionaryPtr dictionary_;
    PdfBytes data_;
};

// Image data that is already encoded: written as it is, under its own /Filter.
class RawPdfStream final : public PdfStream {
public:
    RawPdfStream(PdfBytes encodedData, PdfObjectPtr filter)
        : encodedData_(std::move(encodedData)), filter_(std::move(filter))
    {
    }
    const PdfBytes& EncodedData() const noexcept { return encodedData_; }
    const PdfObjectPtr& Filter() const noexcept { return filter_; }
    void WriteTo(PdfWriter& writer) const override;

private:
    PdfBytes encodedData_;
    PdfObjectPtr filter_;
};

// Written without a filter (the XMP metadata stream, which readers may scan as text).
class UncompressedPdfStream final : public PdfStream {
public:
    explicit UncompressedPdfStream(PdfBytes data) : PdfStream(std::move(data)) {}
    void WriteTo(PdfWriter& writer) const override;
};

using PdfStreamPtr = std::shared_ptr<PdfStream>;

} // namespace vdv::pdf
