/*
 * Writes the simple PDF object kinds as file syntax and renumbers the references inside an object.
 * Containers write their items by calling WriteTo on them in turn; the recursion ends at scalars
 * and at indirect references, which print a number instead of their target. Constructors and Add
 * refuse what has no written form, so the WriteTo methods here do no checks of their own.
 */
#include "pdf/core/PdfObject.h"

#include "pdf/core/PdfArray.h"
#include "pdf/core/PdfBoolean.h"
#include "pdf/core/PdfDictionary.h"
#include "pdf/core/PdfErrors.h"
#include "pdf/core/PdfIndirectObject.h"
#include "pdf/core/PdfIndirectReference.h"
#include "pdf/core/PdfInteger.h"
#include "pdf/core/PdfNull.h"
#include "pdf/core/PdfNumberFormat.h"
#include "pdf/core/PdfReal.h"
#include "pdf/core/PdfStream.h"
#include "pdf/io/MemoryOutputStream.h"
#include "pdf/io/PdfWriter.h"

#include <cmath>

namespace vdv::pdf {

// Runs the same WriteTo as a file save, into memory, so the text shows the object's real syntax.
std::string PdfObject::ToString() const
{
    MemoryOutputStream out;
    PdfWriter writer(out);
    WriteTo(writer);
    return std::string(out.Bytes().begin(), out.Bytes().end());
}

// Walks the directly nested values and does not follow a reference to its target, so each numbered
// object has to be passed in separately. A stream is changed in place: a second pass over it with
// the map {3→5, 5→8} would move 3 on to 8.
PdfObjectPtr PdfObject::RemapReferences(const PdfObjectPtr& object, const PdfRenumbering& map)
{
    if (!object) return object;
    switch (object->Kind()) {
    case PdfObjectKind::IndirectReference: {
        const auto& reference = static_cast<const PdfIndirectReference&>(*object);
        const auto found = map.find(reference.Number());
        if (found == map.end()) return object;
        // With the map {12→4}, "12 0 R" comes back as a new "4 0 R"; the old generation is
        // dropped.
        return MakeReference(found->second, 0);
    }
    case PdfObjectKind::Dictionary: {
        const auto& source = static_cast<const PdfDictionary&>(*object);
        auto copy = std::make_shared<PdfDictionary>();
        for (const auto& [key, value] : source.Entries()) copy->Set(key, RemapReferences(value, map));
        return copy;
    }
    case PdfObjectKind::Array: {
        const auto& source = static_cast<const PdfArray&>(*object);
        std::vector<PdfObjectPtr> items;
        items.reserve(source.Items().size());
        for (const auto& item : source.Items()) items.push_back(RemapReferences(item, map));
        return std::make_shared<PdfArray>(std::move(items));
    }
    case PdfObjectKind::Stream: {
        auto& dictionary = static_cast<PdfStream&>(*object).Dictionary();
        // A copy of the entry list, so replacing values in the dictionary cannot disturb the loop.
        // Values are replaced but no entry is added or removed, which keeps index i valid for
        // both.
        const auto snapshot = dictionary.Entries();
        for (std::size_t i = 0; i < snapshot.size(); ++i) {
            auto remapped = RemapReferences(snapshot[i].second, map);
            // The comparison is by pointer: untouched scalars come back as the same object and are
            // skipped, while nested arrays and dictionaries come back as copies and are stored.
            if (remapped != snapshot[i].second) dictionary.ReplaceValueAt(i, std::move(remapped));
        }
        return object;
    }
    default:
        return object;
    }
}

const std::shared_ptr<PdfNull>& PdfNull::Instance()
{
    // Created on the first call and shared from then on. The constructor is public, so other null
    // objects can exist; test Kind() rather than the pointer.
    static const auto instance = std::make_shared<PdfNull>();
    return instance;
}

void PdfNull::WriteTo(PdfWriter& writer) const
{
    writer.WriteAscii("null");
}

const std::shared_ptr<PdfBoolean>& PdfBoolean::True()
{
    static const auto instance = std::make_shared<PdfBoolean>(true);
    return instance;
}

const std::shared_ptr<PdfBoolean>& PdfBoolean::False()
{
    static const auto instance = std::make_shared<PdfBoolean>(false);
    return instance;
}

void PdfBoolean::WriteTo(PdfWriter& writer) const
{
    writer.WriteAscii(value_ ? "true" : "false");
}

void PdfInteger::WriteTo(PdfWriter& writer) const
{
    writer.WriteLong(value_);
}

// Throwing here means no PdfReal with a non-finite value can exist, which is the precondition
// FormatReal sets.
PdfReal::PdfReal(double value) : value_(value)
{
    if (!std::isfinite(value)) {
        throw ArgumentError(
            "PDF does not support NaN or Infinity as a real number value. Got: " + DescribeDouble(value), "value");
    }
}

void PdfReal::WriteTo(PdfWriter& writer) const
{
    writer.WriteReal(value_);
}

void PdfIndirectReference::WriteTo(PdfWriter& writer) const
{
    writer.WriteInt(number_);
    writer.WriteByte(' ');
    writer.WriteInt(generation_);
    writer.WriteAscii(" R");
}

// Wraps the value between "12 0 obj" and "endobj". value_ is dereferenced unchecked, so it must
// not be null.
void PdfIndirectObject::WriteTo(PdfWriter& writer) const
{
    writer.WriteInt(number_);
    writer.WriteByte(' ');
    writer.WriteInt(generation_);
    writer.WriteAscii(" obj\n");
    value_->WriteTo(writer);
    writer.WriteAscii("\nendobj");
}

PdfArray::PdfArray(std::initializer_list<PdfObjectPtr> items)
{
    for (const auto& item : items) Add(item);
}

PdfArray::PdfArray(std::vector<PdfObjectPtr> items) : items_(std::move(items))
{
    // Checks the member, since the parameter has already been moved from. WriteTo dereferences the
    // items without a test.
    for (const auto& item : items_) {
        if (!item) throw ArgumentNullError("item");
    }
}

PdfArray& PdfArray::Add(PdfObjectPtr item)
{
    if (!item) throw ArgumentNullError("item");
    items_.push_back(std::move(item));
    return *this;
}

void PdfArray::WriteTo(PdfWriter& writer) const
{
    writer.WriteByte('[');
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (i > 0) writer.WriteByte(' ');
        items_[i]->WriteTo(writer);
    }
    writer.WriteByte(']');
}

} // namespace vdv::pdf
