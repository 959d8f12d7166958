/*
 * Ends a file with a classic cross-reference section: Write turns the collected offsets into
 * fixed-width table lines, then adds the trailer dictionary and the pointer back to the table. The
 * offsets must be complete before Write runs, since the entry count and /Size come from their
 * number.
 */
#include "pdf/io/CrossReferenceBuilder.h"

#include "pdf/core/PdfArray.h"
#include "pdf/core/PdfDictionary.h"
#include "pdf/core/PdfErrors.h"
#include "pdf/core/PdfHexString.h"
#include "pdf/core/PdfInteger.h"
#include "pdf/io/PdfWriter.h"

#include <string>

namespace vdv::pdf {

PdfObjectPtr MakeFileIdentifierArray(PdfByteSpan id)
{
    return std::make_shared<PdfArray>(
        std::initializer_list<PdfObjectPtr>{std::make_shared<PdfHexString>(PdfBytes(id.begin(), id.end())),
                                            std::make_shared<PdfHexString>(PdfBytes(id.begin(), id.end()))});
}

void CrossReferenceBuilder::WriteOffset(PdfWriter& writer, std::int64_t offset)
{
    // The check comes before the digits are cut, because the loop below keeps just the lowest ten:
    // 10,000,000,000 would come out as ten zeros.
    if (offset > 9'999'999'999LL) {
        throw NotSupportedError(
            "Byte offset " + std::to_string(offset) +
            " exceeds 9,999,999,999 \u2014 the classic xref table "
            "cannot represent offsets beyond 10 digits. Use UseObjectStreams = true for files > ~9 GB.");
    }
    char digits[10];
    // Filled from the right, so unused places become zeros: 1234 gives 0000001234.
    for (int i = 9; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + offset % 10);
        offset /= 10;
    }
    writer.WriteAscii(std::string_view(digits, 10));
}

std::int64_t CrossReferenceBuilder::Write(PdfWriter& writer, const PdfReference& root, const PdfReference& info,
                                          PdfByteSpan id, const PdfReference& encrypt,
                                          std::int64_t previousOffset) const
{
    // Taken before the first byte of the table, because startxref must point at the word "xref"
    // itself.
    const std::int64_t tableOffset = writer.Position();
    const auto count = static_cast<std::int64_t>(offsets_.size());
    writer.WriteAscii("xref\n0 ");
    // One more than the stored offsets, to count the free entry of object 0; two offsets give "0
    // 3" here and /Size 3 below.
    writer.WriteLong(count + 1);
    writer.WriteAscii("\n0000000000 65535 f\r\n");
    for (const std::int64_t offset : offsets_) {
        WriteOffset(writer, offset);
        writer.WriteAscii(" 00000 n\r\n");
    }
    writer.WriteAscii("trailer\n");
    PdfDictionary trailer;
    trailer.Set(PdfName::Size(), MakeInteger(count + 1));
    trailer.Set(PdfName::Root(), root);
    if (info) trailer.Set(PdfName::Info(), info);
    if (id.size() == 16) trailer.Set(PdfName::ID(), MakeFileIdentifierArray(id));
    if (encrypt) trailer.Set("Encrypt", encrypt);
    if (previousOffset > 0) trailer.Set(PdfName::Prev(), MakeInteger(previousOffset));
    trailer.WriteTo(writer);
    writer.WriteAscii("\nstartxref\n");
    writer.WriteLong(tableOffset);
    writer.WriteAscii("\n%%EOF\n");
    return tableOffset;
}

} // namespace vdv::pdf
