#pragma once

// A stream: a dictionary and its unencoded data, written Flate-compressed. Writing never
// changes the stream's own dictionary: /Filter and /Length are set on a copy. The data may be
// shared with its owner (an image's samples), so a large image is not copied to be written;
// the stream takes a copy of its own only when its data is changed through it.

#include "pdf/core/PdfBytes.h"
#include "pdf/core/PdfDictionary.h"
#include "pdf/core/PdfObject.h"

#include <memory>

namespace vdv::pdf {

class PdfStream : public PdfObject {
public:
    PdfStream() : dictionary_(std::make_shared<PdfDictionary>()) {}
    explicit PdfStream(PdfBytes data) : dictionary_(std::make_shared<PdfDictionary>()), data_(std::move(data)) {}
    explicit PdfStream(std::shared_ptr<const PdfBytes> shared)
        : dictionary_(std::make_shared<PdfDictionary>()), shared_(std::move(shared))
    {
    }

    PdfDictionary& Dictionary() noexcept { return *dictionary_; }
    const PdfDictionary& Dictionary() const noexcept { return *dictionary_; }
    const PdfDictionaryPtr& DictionaryPtr() const noexcept { return dictionary_; }
    PdfBytes& Data()
    {
        if (shared_) {
            data_ = *shared_;
            shared_.reset();
        }
        return data_;
    }
    const PdfBytes& Data() const noexcept { return shared_ ? *shared_ : data_; }

    PdfObjectKind Kind() const noexcept final { return PdfObjectKind::Stream; }
    void WriteTo(PdfWriter& writer) const override;

    // zlib (RFC 1950) at the default level. The output grows with what it holds, never to
    // the input's worst-case bound up front.
    static PdfBytes Compress(PdfByteSpan data);

protected:
    // The body as written: the bytes (encrypted when the writer carries an encryptor) under
    // a copy of the dictionary with the given filter (none when null) and /Length.
    void WriteBody(PdfWriter& writer, PdfByteSpan encoded, const PdfObjectPtr& filter) const;

private:
    PdfDictionaryPtr dictionary_;
    PdfBytes data_;
    std::shared_ptr<const PdfBytes> shared_;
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
