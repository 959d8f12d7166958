/*
 * Parses the table directory of a font and hands out its tables as views. Parse checks each
 * record's range before storing it, so a font it returns holds only tables that lie inside the
 * bytes. GetTableData and OpenTable both find the record through GetTableRecord, which throws when
 * the tag is absent.
 */
#include "pdf/fonts/sfnt/SfntFont.h"

#include "pdf/core/PdfErrors.h"

#include <string>

namespace vdv::pdf {

SfntFont SfntFont::Parse(PdfByteSpan bytes)
{
    SfntFont font;
    font.reader_ = SfntReader(bytes);
    const SfntReader& r = font.reader_;
    font.version_ = r.ReadUInt32(0);
    const std::uint16_t count = r.ReadUInt16(4);
    const std::int64_t fileLength = static_cast<std::int64_t>(bytes.size());
    // Tested before any record is read: 10 records need 12 + 160 = 172 bytes.
    if (fileLength < 12 + 16 * std::int64_t{count}) {
        throw InvalidDataError("Malformed font: table directory of " + std::to_string(count) +
                               " record(s) exceeds the " + std::to_string(bytes.size()) + "-byte font.");
    }
    for (std::int64_t i = 0; i < count; ++i) {
        const std::int64_t at = 12 + 16 * i;
        SfntTableRecord record;
        record.TableTag = r.ReadTag(at);
        record.Checksum = r.ReadUInt32(at + 4);
        // Read as signed, so a value of 2^31 or more turns negative and is refused below.
        record.Offset = r.ReadInt32(at + 8);
        record.Length = r.ReadInt32(at + 12);
        // Summed in 64 bits so that two large values cannot overflow.
        const std::int64_t end = std::int64_t{record.Offset} + record.Length;
        if (record.Offset < 0 || record.Length < 0 || end > fileLength) {
            throw InvalidDataError("Malformed font: table '" + record.TableTag.ToString() + "' range [" +
                                   std::to_string(record.Offset) + ", " + std::to_string(end) + ") is outside the " +
                                   std::to_string(bytes.size()) + "-byte font.");
        }
        font.tables_.insert_or_assign(record.TableTag, record);
    }
    return font;
}

const SfntTableRecord& SfntFont::GetTableRecord(Tag tag) const
{
    const auto found = tables_.find(tag);
    if (found == tables_.end()) {
        throw InvalidOperationError("Font is missing required table '" + tag.ToString() + "'.");
    }
    return found->second;
}

PdfByteSpan SfntFont::GetTableData(Tag tag) const
{
    const SfntTableRecord& record = GetTableRecord(tag);
    return reader_.Slice(record.Offset, record.Length);
}

SfntReader SfntFont::OpenTable(Tag tag) const
{
    const SfntTableRecord& record = GetTableRecord(tag);
    // Needed here because the SfntReader constructor does not check its range.
    reader_.EnsureAvailable(record.Offset, record.Length);
    // Record offsets are relative to reader_, hence its own offset is added; position 0 of the new
    // view is the first byte of the table.
    return SfntReader(reader_.Data(), reader_.Offset() + static_cast<std::size_t>(record.Offset),
                      static_cast<std::size_t>(record.Length));
}

} // namespace vdv::pdf
