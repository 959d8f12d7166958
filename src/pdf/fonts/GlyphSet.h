#pragma once

// A set of glyph identifiers that remembers the order in which they entered it: the subset
// walks glyphs in that order (so what it finds does not depend on hashing), and the subset
// tag and widths use the sorted form.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <unordered_set>
#include <vector>

namespace vdv::pdf {

class GlyphSet {
public:
    GlyphSet() = default;
    GlyphSet(std::initializer_list<int> glyphs)
    {
        for (const int g : glyphs) Add(g);
    }

    // True when the glyph was new.
    bool Add(int glyph)
    {
        if (!members_.insert(glyph).second) return false;
        order_.push_back(glyph);
        return true;
    }
    bool Contains(int glyph) const { return members_.contains(glyph); }
    std::size_t Size() const noexcept { return order_.size(); }
    // In the order of entry.
    const std::vector<int>& InOrder() const noexcept { return order_; }
    std::vector<int> Sorted() const
    {
        std::vector<int> sorted = order_;
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }

private:
    std::vector<int> order_;
    std::unordered_set<int> members_;
};

} // namespace vdv::pdf
