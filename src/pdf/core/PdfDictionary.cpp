/*
 * Keeps the pairs in a vector, which fixes the output order, and adds a hash index from key text
 * to vector position once the dictionary grows. Lookups by key go through Find, which uses the
 * index when it exists and scans otherwise. Positions stay valid because entries are appended or
 * overwritten in place, never removed.
 */
#include "pdf/core/PdfDictionary.h"

#include "pdf/core/PdfErrors.h"
#include "pdf/io/PdfWriter.h"

namespace vdv::pdf {

std::shared_ptr<PdfDictionary> PdfDictionary::Clone() const
{
    auto copy = std::make_shared<PdfDictionary>();
    copy->entries_ = entries_;
    // The index holds positions, not pointers, so a plain copy of it fits the copied vector.
    if (index_) copy->index_ = std::make_unique<std::unordered_map<std::string, std::size_t>>(*index_);
    return copy;
}

std::optional<std::size_t> PdfDictionary::Find(std::string_view key) const
{
    if (index_) {
        const auto found = index_->find(std::string(key));
        if (found == index_->end()) return std::nullopt;
        return found->second;
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].first->Value() == key) return i;
    }
    return std::nullopt;
}

PdfDictionary& PdfDictionary::Set(PdfNamePtr key, PdfObjectPtr value)
{
    if (!key) throw ArgumentNullError("key");
    if (!value) throw ArgumentNullError("value");
    if (const auto position = Find(key->Value())) {
        entries_[*position].second = std::move(value);
        return *this;
    }
    entries_.emplace_back(std::move(key), std::move(value));
    if (index_) {
        // The key was moved into the vector above, so its text is read back from there.
        index_->emplace(entries_.back().first->Value(), entries_.size() - 1);
    } else if (entries_.size() > kLinearLimit) {
        // The 17th entry gets here: all 17 keys, the new one included, are indexed at once, and
        // later ones are added singly.
        index_ = std::make_unique<std::unordered_map<std::string, std::size_t>>();
        for (std::size_t i = 0; i < entries_.size(); ++i) index_->emplace(entries_[i].first->Value(), i);
    }
    return *this;
}

PdfDictionary& PdfDictionary::Set(std::string_view key, PdfObjectPtr value)
{
    return Set(MakeName(std::string(key)), std::move(value));
}

PdfObjectPtr PdfDictionary::Get(std::string_view key) const
{
    const auto position = Find(key);
    return position ? entries_[*position].second : nullptr;
}

void PdfDictionary::WriteTo(PdfWriter& writer) const
{
    writer.WriteAscii("<<");
    for (const auto& [key, value] : entries_) {
        writer.WriteByte('\n');
        key->WriteTo(writer);
        writer.WriteByte(' ');
        value->WriteTo(writer);
    }
    writer.WriteAscii("\n>>");
}

} // namespace vdv::pdf
