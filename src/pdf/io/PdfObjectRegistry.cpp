/*
 * Stores object values in slots and writes them in one of two layouts. Reserve creates an empty
 * slot so that other objects can refer to a number before its value exists, and Assign fills it.
 * WriteAll writes each object on its own and collects offsets for a classic table;
 * WriteWithObjectStreams packs what it can and returns the rows for a cross-reference stream. Each
 * slot must be filled before either one runs.
 */
#include "pdf/io/PdfObjectRegistry.h"

#include "pdf/core/PdfErrors.h"
#include "pdf/io/CrossReferenceBuilder.h"
#include "pdf/io/CrossReferenceStreamBuilder.h"
#include "pdf/io/PdfWriter.h"

#include <string>

namespace vdv::pdf {

PdfReference PdfObjectRegistry::Reserve()
{
    slots_.emplace_back();
    // Count already includes the new slot, so the first call returns number 1, kept in slot 0.
    return MakeReference(Count(), 0);
}

void PdfObjectRegistry::Assign(const PdfReference& reference, PdfObjectPtr value)
{
    if (!reference) throw ArgumentNullError("reference");
    if (!value) throw ArgumentNullError("value");
    const std::int64_t slot = static_cast<std::int64_t>(reference->Number()) - 1;
    if (slot < 0 || slot >= Count()) {
        throw ArgumentOutOfRangeError("Reference was not allocated by this registry.", "reference");
    }
    // A second Assign to the same number replaces the earlier value.
    slots_[static_cast<std::size_t>(slot)] = std::move(value);
}

PdfReference PdfObjectRegistry::Register(PdfObjectPtr value)
{
    auto reference = Reserve();
    Assign(reference, std::move(value));
    return reference;
}

std::string PdfObjectRegistry::UnassignedMessage(std::int32_t number)
{
    return "Object " + std::to_string(number) + " was reserved but never assigned a value.";
}

void PdfObjectRegistry::ForEachEntry(const std::function<void(const PdfObjectPtr&, std::int32_t)>& visit) const
{
    for (std::int32_t n = 1; n <= Count(); ++n) {
        const auto& value = slots_[static_cast<std::size_t>(n - 1)];
        if (!value) throw InvalidOperationError(UnassignedMessage(n));
        visit(value, n);
    }
}

void PdfObjectRegistry::WriteIndirect(PdfWriter& writer, std::int32_t number, const PdfObject& value)
{
    writer.WriteInt(number);
    writer.WriteAscii(" 0 obj\n");
    value.WriteTo(writer);
    writer.WriteAscii("\nendobj");
    writer.WriteByte('\n');
}

void PdfObjectRegistry::WriteAll(PdfWriter& writer, CrossReferenceBuilder& xref, const ObjectHook& hook) const
{
    for (std::int32_t n = 1; n <= Count(); ++n) {
        const auto& value = slots_[static_cast<std::size_t>(n - 1)];
        // Checked as the loop goes, so the objects before an empty slot have already been written
        // when this throws.
        if (!value) throw InvalidOperationError(UnassignedMessage(n));
        std::function<void()> after;
        if (hook) after = hook(n);
        // The offset is taken after the hook, so it stays right even if the hook writes something
        // first. Entry i must belong to object i + 1, so the builder has to start out empty.
        xref.Offsets().push_back(writer.Position());
        WriteIndirect(writer, n, *value);
        if (after) after();
    }
}

namespace {

// An object's index inside its object stream is written in two bytes.
constexpr std::size_t kMaxObjectsPerStream = 65536;

void WriteObjectStream(PdfWriter& writer, CrossReferenceStreamBuilder& rows, const ObjectStreamBuilder& builder,
                       std::int32_t streamNumber)
{
    const auto built = builder.Build();
    // Recorded before the object's first byte, since a row must point at its "n 0 obj" line.
    rows.SetInUse(streamNumber, writer.Position());
    writer.WriteInt(streamNumber);
    writer.WriteAscii(" 0 obj\n<<\n/Type /ObjStm\n/N ");
    writer.WriteInt(built.N);
    writer.WriteAscii("\n/First ");
    writer.WriteInt(built.First);
    writer.WriteAscii("\n/Filter /FlateDecode\n/Length ");
    writer.WriteLong(static_cast<std::int64_t>(built.Compressed.size()));
    writer.WriteAscii("\n>>\nstream\n");
    writer.Write(built.Compressed);
    writer.WriteAscii("\nendstream\nendobj\n");
    std::int32_t index = 0;
    // Build walked the same list in the same order, so this running index matches each object's
    // place in the header.
    for (const auto& entry : builder.Objects()) rows.SetInObjectStream(entry.second, streamNumber, index++);
}

} // namespace

CrossReferenceStreamBuilder PdfObjectRegistry::WriteWithObjectStreams(PdfWriter& writer, std::int32_t objStmNumber,
                                                                      std::int32_t xrefNumber) const
{
    // A number within 1 to Count would give two objects the same row.
    if (objStmNumber <= Count() || xrefNumber <= Count()) {
        throw ArgumentError("objStmObjectNumber and xrefObjNumber must be greater than all registered object numbers.",
                            "objStmObjectNumber");
    }
    if (objStmNumber == xrefNumber) {
        throw ArgumentError("objStmObjectNumber and xrefObjNumber must be distinct.", "objStmObjectNumber");
    }
    std::vector<std::int32_t> direct;
    // Starts with one builder so that back() is valid from the first object on.
    std::vector<ObjectStreamBuilder> packed(1);
    // This pass writes nothing, so an unassigned slot throws before any output is produced.
    ForEachEntry([&](const PdfObjectPtr& value, std::int32_t number) {
        // The PDF format does not allow a stream inside an object stream, so streams are set aside
        // to be written on their own.
        if (value->IsStream()) {
            direct.push_back(number);
            return;
        }
        // A new builder is opened just when another object needs it, so only the first can be
        // empty. With 70,000 packed objects the first takes 65,536 and the second 4,464.
        if (packed.back().Count() == kMaxObjectsPerStream) packed.emplace_back();
        packed.back().Add(value, number);
    });
    CrossReferenceStreamBuilder rows;
    for (const std::int32_t number : direct) {
        rows.SetInUse(number, writer.Position());
        WriteIndirect(writer, number, *slots_[static_cast<std::size_t>(number - 1)]);
    }
    if (packed.front().Count() > 0) {
        for (std::size_t k = 0; k < packed.size(); ++k) {
            // With objStmNumber 10 and xrefNumber 11, three object streams get the numbers 10, 12
            // and 13.
            const std::int32_t streamNumber = k == 0 ? objStmNumber : xrefNumber + static_cast<std::int32_t>(k);
            WriteObjectStream(writer, rows, packed[k], streamNumber);
        }
    }
    // The rows do not yet hold the cross-reference stream itself; its Write adds that one.
    return rows;
}

} // namespace vdv::pdf
