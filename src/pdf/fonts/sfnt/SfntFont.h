#pragma once

// The table directory of an sfnt font file (TrueType, or OpenType with CFF outlines when the
// version is "OTTO"). Nothing is copied: the font refers to the caller's bytes, which must
// outlive it and every view or slice it hands out.

#include "pdf/core/PdfBytes.h"
#include "pdf/fonts/sfnt/SfntReader.h"
#include "pdf/fonts/sfnt/SfntTableRecord.h"
#include "pdf/fonts/sfnt/Tag.h"

#include <cstdint>
#include <map>

namespace vdv::pdf {

class SfntFont {
public:
    // Reads the directory; a directory or a table range outside the bytes is an invalid-data
    // error. A later record with the same tag replaces an earlier one.
    static SfntFont Parse(PdfByteSpan bytes);

    const SfntReader& Reader() const noexcept { return reader_; }
    // By tag, in the ordinal order of the tag characters.
    const std::map<Tag, SfntTableRecord>& Tables() const noexcept { return tables_; }
    std::uint32_t SfntVersion() const noexcept { return version_; }
    bool IsCff() const noexcept { return version_ == 0x4F54544Fu; } // "OTTO"

    bool HasTable(Tag tag) const { return tables_.contains(tag); }
    // A tag not in the directory is an invalid-operation error.
    const SfntTableRecord& GetTableRecord(Tag tag) const;
    PdfByteSpan GetTableData(Tag tag) const;
    SfntReader OpenTable(Tag tag) const;

private:
    SfntReader reader_;
    std::map<Tag, SfntTableRecord> tables_;
    std::uint32_t version_ = 0;
};

} // namespace vdv::pdf
