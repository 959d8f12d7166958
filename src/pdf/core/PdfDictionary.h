#pragma once

// A dictionary whose insertion order is its output order. Up to 16 entries are searched
// linearly; from the 17th on an index from key to position is kept.

#include "pdf/core/PdfName.h"
#include "pdf/core/PdfObject.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vdv::pdf {

class PdfDictionary final : public PdfObject {
public:
    using Entry = std::pair<PdfNamePtr, PdfObjectPtr>;

    PdfDictionary() = default;
    // A copy holding the same key and value objects.
    std::shared_ptr<PdfDictionary> Clone() const;

    // Replaces the value of a present key in place, else appends the pair. A null key is an
    // argument-null error naming "key"; a null value (which has no written form) one naming
    // "value".
    PdfDictionary& Set(PdfNamePtr key, PdfObjectPtr value);
    PdfDictionary& Set(std::string_view key, PdfObjectPtr value);

    // The value under the key, or null.
    PdfObjectPtr Get(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key).has_value(); }
    std::size_t Count() const noexcept { return entries_.size(); }
    const std::vector<Entry>& Entries() const noexcept { return entries_; }
    // Replaces the value at a position (used while renumbering references).
    void ReplaceValueAt(std::size_t position, PdfObjectPtr value) { entries_[position].second = std::move(value); }

    PdfObjectKind Kind() const noexcept override { return PdfObjectKind::Dictionary; }
    void WriteTo(PdfWriter& writer) const override;

private:
    std::optional<std::size_t> Find(std::string_view key) const;

    static constexpr std::size_t kLinearLimit = 16;
    std::vector<Entry> entries_;
    std::unique_ptr<std::unordered_map<std::string, std::size_t>> index_;
};

using PdfDictionaryPtr = std::shared_ptr<PdfDictionary>;

} // namespace vdv::pdf
