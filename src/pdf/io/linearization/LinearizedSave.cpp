#include "pdf/io/linearization/LinearizedSave.h"

#include "pdf/io/MemoryOutputStream.h"
#include "pdf/io/PdfObjectRegistry.h"
#include "pdf/io/PdfWriter.h"
#include "pdf/io/linearization/HintStreamBuilder.h"
#include "pdf/io/linearization/LinearizedCrossReferenceBuilder.h"
#include "pdf/io/linearization/LinearizedLayout.h"

#include <unordered_map>

namespace vdv::pdf {

namespace {

void WriteHeader(PdfWriter& writer, const std::string& version)
{
    writer.WriteAscii("%PDF-" + version + "\n");
    const std::uint8_t marker[] = {'%', 0xE2, 0xE3, 0xCF, 0xD3, '\n'};
    writer.Write(marker);
}

std::int64_t MeasureObject(std::int32_t number, const PdfObject& object)
{
    DiscardingOutputStream sink;
    PdfWriter writer(sink);
    PdfObjectRegistry::WriteIndirect(writer, number, object);
    return writer.Position();
}

} // namespace

PdfBytes LinearizedSave::Write(const PdfObjectRegistry& registry, const Input& input)
{
    const LinearizedLayout layout =
        LinearizedLayoutPlanner::Plan(registry, input.Catalog, input.PageTree, input.Pages, input.Contents, input.Info,
                                      input.Metadata, input.Outlines, static_cast<bool>(input.Outlines));
    const PdfReference root = MakeReference(layout.CatalogNumber);
    PdfReference info;
    if (input.Info) {
        if (const auto found = layout.Renumbering.find(input.Info->Number()); found != layout.Renumbering.end()) {
            info = MakeReference(found->second);
        }
    }
    const auto d = static_cast<std::int32_t>(layout.DocumentObjects.size());
    const auto f = static_cast<std::int32_t>(layout.FirstPageObjects.size());
    const std::int32_t firstNumber = layout.LinearizationDictionaryNumber;
    const std::int32_t lastNumber = firstNumber + d + f + 1;
    const int pageCount = static_cast<int>(input.Pages.size());

    std::unordered_map<std::int32_t, std::int64_t> sizes;
    for (const auto* list : {&layout.RemainingObjects, &layout.DocumentObjects, &layout.FirstPageObjects}) {
        for (const auto& [number, object] : *list) sizes[number] = MeasureObject(number, *object);
    }

    // u: where page 1's object would start without the hint stream.
    std::int64_t u = 0;
    {
        DiscardingOutputStream sink;
        PdfWriter measure(sink);
        LinearizedCrossReferenceBuilder scratch;
        WriteHeader(measure, input.HeaderVersion);
        scratch.WriteLinearizationDictionary(measure, firstNumber, layout.FirstPageNumber, pageCount);
        scratch.WriteFirstPageSection(measure, firstNumber, lastNumber, layout.Size, root, info, input.FileIdentifier);
        u = measure.Position();
        for (const auto& entry : layout.DocumentObjects) u += sizes.at(entry.first);
    }

    std::vector<PageHint> pageHints;
    std::int64_t allPagesLength = 0;
    for (std::size_t k = 0; k < layout.PageObjectNumbers.size(); ++k) {
        PageHint hint;
        hint.ObjectCount = static_cast<int>(layout.PageObjectNumbers[k].size());
        std::int64_t length = 0;
        for (const std::int32_t number : layout.PageObjectNumbers[k]) length += sizes.at(number);
        hint.Length = static_cast<int>(length);
        hint.SharedIds = layout.PageSharedIds[k];
        allPagesLength += length;
        pageHints.push_back(std::move(hint));
    }
    std::vector<SharedHint> sharedHints;
    for (const std::int32_t number : layout.SharedObjectNumbers) {
        sharedHints.push_back({static_cast<int>(sizes.at(number))});
    }
    int firstSharedNumber = 0;
    int firstSharedOffset = 0;
    if (static_cast<int>(layout.SharedObjectNumbers.size()) > layout.FirstPageSharedCount) {
        firstSharedNumber = layout.SharedObjectNumbers[static_cast<std::size_t>(layout.FirstPageSharedCount)];
        firstSharedOffset = static_cast<int>(u + allPagesLength);
    }
    std::optional<OutlineHint> outlineHint;
    if (!layout.OutlineObjectNumbers.empty()) {
        OutlineHint hint;
        hint.FirstObjNum = layout.OutlineObjectNumbers.front();
        std::int64_t before = 0;
        for (const auto& entry : layout.FirstPageObjects) {
            if (entry.first == hint.FirstObjNum) break;
            before += sizes.at(entry.first);
        }
        hint.FirstObjOffset = static_cast<int>(u + before);
        hint.ObjectCount = static_cast<int>(layout.OutlineObjectNumbers.size());
        std::int64_t length = 0;
        for (const std::int32_t number : layout.OutlineObjectNumbers) length += sizes.at(number);
        hint.GroupLength = static_cast<int>(length);
        outlineHint = hint;
    }
    const auto tables =
        HintStreamBuilder::Build(pageHints, static_cast<int>(u), sharedHints, layout.FirstPageSharedCount,
                                 firstSharedNumber, firstSharedOffset, outlineHint);
    const PdfBytes hintObject =
        HintStreamBuilder::BuildObject(layout.HintStreamNumber, tables, outlineHint.has_value());

    MemoryOutputStream out(65536);
    PdfWriter writer(out);
    LinearizedCrossReferenceBuilder xref;
    WriteHeader(writer, input.HeaderVersion);
    xref.Offsets[firstNumber] = writer.Position();
    const auto placeholders = xref.WriteLinearizationDictionary(writer, firstNumber, layout.FirstPageNumber, pageCount);
    const std::int64_t firstSection =
        xref.WriteFirstPageSection(writer, firstNumber, lastNumber, layout.Size, root, info, input.FileIdentifier);
    const auto writeAll = [&](const LinearizedLayout::NumberedObjects& objects) {
        for (const auto& [number, object] : objects) {
            xref.Offsets[number] = writer.Position();
            PdfObjectRegistry::WriteIndirect(writer, number, *object);
        }
    };
    writeAll(layout.DocumentObjects);
    const std::int64_t h0 = writer.Position();
    xref.Offsets[layout.HintStreamNumber] = h0;
    writer.Write(hintObject);
    writeAll(layout.FirstPageObjects);
    const std::int64_t e = writer.Position();
    writeAll(layout.RemainingObjects);
    const auto [mainOffset, t] =
        xref.WriteMainSection(writer, firstNumber - 1, layout.Size, root, info, input.FileIdentifier);
    LinearizedCrossReferenceBuilder::WriteStartXref(writer, firstSection);
    out.flush();
    const std::int64_t l = writer.Position();

    PdfBytes bytes = out.TakeBytes();
    xref.PatchFirstPageSection(bytes, mainOffset);
    LinearizedCrossReferenceBuilder::PatchLinearizationDictionary(bytes, placeholders, l, h0,
                                                                  static_cast<std::int64_t>(hintObject.size()), e, t);
    return bytes;
}

} // namespace vdv::pdf
