#pragma once

// The "CFF " table of an OpenType font (Compact Font Format version 1), read as far as
// subsetting needs: where the header, the Name, Top DICT, String and Global Subr INDEXes, the
// CharStrings INDEX and the Private DICT's local subroutines lie and how large they are.
// Glyph outlines, strings, charsets and encodings are not interpreted. Nothing is copied:
// the font refers to the caller's bytes, which must outlive it. Immutable once parsed.

#include "pdf/core/PdfBytes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vdv::pdf {

class CffFont {
public:
    // Malformed data is an invalid-data error.
    static CffFont Parse(PdfByteSpan data);

    PdfByteSpan Data() const noexcept { return data_; }
    // The first name of the Name INDEX, as its Latin-1 bytes; empty when the INDEX is empty.
    const std::string& Name() const noexcept { return name_; }
    int HeaderSize() const noexcept { return headerSize_; }
    std::int64_t NameIndexSize() const noexcept { return nameIndexSize_; }
    std::int64_t TopDictIndexOffset() const noexcept { return topDictIndexOffset_; }
    std::int64_t TopDictIndexSize() const noexcept { return topDictIndexSize_; }
    PdfByteSpan TopDictData() const noexcept { return topDictData_; }
    std::int64_t StringIndexOffset() const noexcept { return stringIndexOffset_; }
    std::int64_t StringIndexSize() const noexcept { return stringIndexSize_; }
    std::int64_t GlobalSubrIndexOffset() const noexcept { return globalSubrIndexOffset_; }
    std::int64_t GlobalSubrIndexSize() const noexcept { return globalSubrIndexSize_; }
    int GlobalSubrCount() const noexcept { return globalSubrCount_; }
    int GlobalSubrBias() const noexcept { return GetSubrBias(globalSubrCount_); }
    std::int64_t CharStringsOffset() const noexcept { return charStringsOffset_; }
    std::int64_t CharStringsIndexSize() const noexcept { return charStringsIndexSize_; }
    int GlyphCount() const noexcept { return glyphCount_; }
    std::int64_t CharsetOffset() const noexcept { return top_.Charset; }
    std::int64_t EncodingOffset() const noexcept { return top_.Encoding; }
    std::int64_t PrivateDictSize() const noexcept { return top_.PrivateSize; }
    std::int64_t PrivateDictOffset() const noexcept { return top_.PrivateOffset; }
    std::int64_t FDArrayOffset() const noexcept { return top_.FDArray; }
    std::int64_t FDSelectOffset() const noexcept { return top_.FDSelect; }
    bool IsCidKeyed() const noexcept { return top_.IsCidKeyed; }
    std::int64_t LocalSubrIndexOffset() const noexcept { return localSubrIndexOffset_; }
    std::int64_t LocalSubrIndexSize() const noexcept { return localSubrIndexSize_; }
    int LocalSubrCount() const noexcept { return localSubrCount_; }
    int LocalSubrBias() const noexcept { return GetSubrBias(localSubrCount_); }
    // The Private DICT's bytes; empty when the font has none or it lies outside the data.
    PdfByteSpan PrivateDictData() const noexcept;

    // A glyph outside 0 … GlyphCount − 1 is an argument-out-of-range error naming "gid".
    PdfByteSpan GetCharString(int glyph) const;
    // By unbiased number; a font without such subroutines is an invalid-operation error, a
    // number out of range an argument-out-of-range error naming "entryIndex".
    PdfByteSpan GetGlobalSubr(int index) const;
    PdfByteSpan GetLocalSubr(int index) const;

    // 107 below 1240 subroutines, 1131 below 33900, else 32768.
    static int GetSubrBias(int count) noexcept;

    struct Index {
        std::vector<std::int64_t> Offsets; // count + 1, from 1
        int Count = 0;
        std::int64_t DataStart = 0; // object i: [DataStart + Offsets[i] − 1, DataStart + Offsets[i + 1] − 1)
    };
    // An INDEX whose object data begins at DataStart; failures are invalid-data errors.
    static Index ReadIndex(PdfByteSpan data, std::int64_t position, std::int64_t limit);
    static std::int64_t GetIndexSize(PdfByteSpan data, std::int64_t position, std::int64_t limit);

    struct TopDict {
        std::int64_t Charset = 0;
        std::int64_t Encoding = 0;
        std::int64_t CharStrings = 0;
        std::int64_t PrivateSize = 0;
        std::int64_t PrivateOffset = 0;
        std::int64_t FDArray = 0;
        std::int64_t FDSelect = 0;
        bool IsCidKeyed = false;
    };
    static TopDict ParseTopDict(PdfByteSpan dict);
    // The Subrs operand of a Private DICT, 0 when there is none; never fails.
    static std::int64_t FindSubrsOffset(PdfByteSpan privateDict);

private:
    PdfByteSpan Subr(std::int64_t indexOffset, int count, int index, const char* missing) const;

    PdfByteSpan data_;
    std::string name_;
    int headerSize_ = 0;
    std::int64_t nameIndexSize_ = 0;
    std::int64_t topDictIndexOffset_ = 0;
    std::int64_t topDictIndexSize_ = 0;
    PdfByteSpan topDictData_;
    std::int64_t stringIndexOffset_ = 0;
    std::int64_t stringIndexSize_ = 0;
    std::int64_t globalSubrIndexOffset_ = 0;
    std::int64_t globalSubrIndexSize_ = 0;
    int globalSubrCount_ = 0;
    std::int64_t charStringsOffset_ = 0;
    std::int64_t charStringsIndexSize_ = 0;
    int glyphCount_ = 0;
    TopDict top_;
    std::int64_t localSubrIndexOffset_ = 0;
    std::int64_t localSubrIndexSize_ = 0;
    int localSubrCount_ = 0;
};

} // namespace vdv::pdf
