#include "pdf/io/linearization/LinearizedCrossReferenceBuilder.h"

#include "pdf/core/PdfDictionary.h"
#include "pdf/core/PdfErrors.h"
#include "pdf/core/PdfHexString.h"
#include "pdf/core/PdfInteger.h"
#include "pdf/io/CrossReferenceBuilder.h"
#include "pdf/io/PdfWriter.h"

#include <string>

namespace vdv::pdf {

void LinearizedCrossReferenceBuilder::WritePlaceholder(PdfWriter& writer)
{
    writer.WriteAscii("0000000000");
}

void LinearizedCrossReferenceBuilder::Patch(PdfBytes& buffer, std::int64_t position, std::int64_t n)
{
    if (n < 0) throw ArgumentOutOfRangeError("A patched value cannot be negative.", "n");
    if (n > 9'999'999'999LL) {
        throw NotSupportedError("Byte offset " + std::to_string(n) +
                                " exceeds 9,999,999,999 \u2014 cannot fit in 10 digits.");
    }
    for (int i = 9; i >= 0; --i) {
        buffer[static_cast<std::size_t>(position + i)] = static_cast<std::uint8_t>('0' + n % 10);
        n /= 10;
    }
}

LinearizedCrossReferenceBuilder::DictionaryPlaceholders
LinearizedCrossReferenceBuilder::WriteLinearizationDictionary(PdfWriter& writer, std::int32_t number,
                                                              std::int32_t firstPageNumber, int pageCount)
{
    DictionaryPlaceholders at;
    writer.WriteInt(number);
    writer.WriteAscii(" 0 obj\n<< /Linearized 1 /L ");
    at.L = writer.Position();
    WritePlaceholder(writer);
    writer.WriteAscii(" /H [");
    at.H0 = writer.Position();
    WritePlaceholder(writer);
    writer.WriteByte(' ');
    at.H1 = writer.Position();
    WritePlaceholder(writer);
    writer.WriteAscii("] /O ");
    writer.WriteInt(firstPageNumber);
    writer.WriteAscii(" /E ");
    at.E = writer.Position();
    WritePlaceholder(writer);
    writer.WriteAscii(" /N ");
    writer.WriteInt(pageCount);
    writer.WriteAscii(" /T ");
    at.T = writer.Position();
    WritePlaceholder(writer);
    writer.WriteAscii(" >>\nendobj\n");
    return at;
}

std::int64_t LinearizedCrossReferenceBuilder::WriteFirstPageSection(PdfWriter& writer, std::int32_t first,
                                                                    std::int32_t last, std::int32_t size,
                                                                    const PdfReference& root, const PdfReference& info,
                                                                    PdfByteSpan id)
{
    const std::int64_t offset = writer.Position();
    writer.WriteAscii("xref\n");
    writer.WriteInt(first);
    writer.WriteByte(' ');
    writer.WriteInt(last - first + 1);
    writer.WriteByte('\n');
    for (std::int32_t number = first; number <= last; ++number) {
        EntryPositions[number] = writer.Position();
        WritePlaceholder(writer);
        writer.WriteAscii(" 00000 n\r\n");
    }
    writer.WriteAscii("trailer\n<<\n/Size ");
    writer.WriteInt(size);
    writer.WriteAscii("\n/Root ");
    writer.WriteInt(root->Number());
    writer.WriteAscii(" 0 R");
    if (info) {
        writer.WriteAscii("\n/Info ");
        writer.WriteInt(info->Number());
        writer.WriteAscii(" 0 R");
    }
    if (id.size() == 16) {
        writer.WriteAscii("\n/ID [");
        PdfHexString::WriteHex(writer, id);
        writer.WriteByte(' ');
        PdfHexString::WriteHex(writer, id);
        writer.WriteByte(']');
    }
    writer.WriteAscii("\n/Prev ");
    PrevPosition = writer.Position();
    WritePlaceholder(writer);
    writer.WriteAscii("\n>>\nstartxref\n0\n%%EOF\n");
    return offset;
}

std::pair<std::int64_t, std::int64_t>
LinearizedCrossReferenceBuilder::WriteMainSection(PdfWriter& writer, std::int32_t mainCount, std::int32_t size,
                                                  const PdfReference& root, const PdfReference& info,
                                                  PdfByteSpan id) const
{
    const std::int64_t offset = writer.Position();
    writer.WriteAscii("xref\n0 ");
    writer.WriteInt(mainCount + 1);
    const std::int64_t t = writer.Position();
    writer.WriteAscii("\n0000000000 65535 f\r\n");
    for (std::int32_t number = 1; number <= mainCount; ++number) {
        const auto found = Offsets.find(number);
        CrossReferenceBuilder::WriteOffset(writer, found == Offsets.end() ? 0 : found->second);
        writer.WriteAscii(" 00000 n\r\n");
    }
    writer.WriteAscii("trailer\n");
    PdfDictionary trailer;
    trailer.Set(PdfName::Size(), MakeInteger(size));
    trailer.Set(PdfName::Root(), root);
    if (info) trailer.Set(PdfName::Info(), info);
    if (id.size() == 16) trailer.Set(PdfName::ID(), MakeFileIdentifierArray(id));
    trailer.WriteTo(writer);
    return {offset, t};
}

void LinearizedCrossReferenceBuilder::WriteStartXref(PdfWriter& writer, std::int64_t offset)
{
    writer.WriteAscii("\nstartxref\n");
    writer.WriteLong(offset);
    writer.WriteAscii("\n%%EOF\n");
}

void LinearizedCrossReferenceBuilder::PatchFirstPageSection(PdfBytes& buffer, std::int64_t mainOffset) const
{
    for (const auto& [number, position] : EntryPositions) {
        const auto found = Offsets.find(number);
        Patch(buffer, position, found == Offsets.end() ? 0 : found->second);
    }
    Patch(buffer, PrevPosition, mainOffset);
}

void LinearizedCrossReferenceBuilder::PatchLinearizationDictionary(PdfBytes& buffer, const DictionaryPlaceholders& at,
                                                                   std::int64_t l, std::int64_t h0, std::int64_t h1,
                                                                   std::int64_t e, std::int64_t t)
{
    Patch(buffer, at.L, l);
    Patch(buffer, at.H0, h0);
    Patch(buffer, at.H1, h1);
    Patch(buffer, at.E, e);
    Patch(buffer, at.T, t);
}

} // namespace vdv::pdf
