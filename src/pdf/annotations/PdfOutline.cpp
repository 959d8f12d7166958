/*
 * Derives a bookmark tree from a flat list of levels and writes it as linked PDF dictionaries. The
 * constructor works out parents and children once; Build then reads those tables to fill in the
 * links between entries, and CountVisible supplies the counts. An index of -1 stands for the root
 * throughout.
 */
#include "pdf/annotations/PdfOutline.h"

#include "pdf/core/PdfArray.h"
#include "pdf/core/PdfDictionary.h"
#include "pdf/core/PdfInteger.h"
#include "pdf/core/PdfLiteralString.h"
#include "pdf/core/PdfNull.h"
#include "pdf/core/PdfReal.h"
#include "pdf/io/PdfObjectRegistry.h"

namespace vdv::pdf {

// Keeps a reference to the list, not a copy, so the list must outlive this object and stay
// unchanged. Levels 0, 1, 1, 0, 1 give the parents -1, 0, 0, -1, 3. An entry with no earlier entry
// one level up hangs from the root.
PdfOutline::PdfOutline(const std::vector<PdfOutlineEntry>& entries)
    : entries_(entries), parents_(entries.size(), -1), children_(entries.size() + 1)
{
    std::unordered_map<int, int> lastAtLevel;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int level = entries[i].Level;
        int parent = -1;
        if (level != 0) {
            if (const auto found = lastAtLevel.find(level - 1); found != lastAtLevel.end()) parent = found->second;
        }
        parents_[i] = parent;
        children_[static_cast<std::size_t>(parent + 1)].push_back(static_cast<int>(i));
        // Later entries one level deeper now attach to this one. It is set after the parent
        // lookup, and a parent therefore always has a lower index than its child.
        lastAtLevel[level] = static_cast<int>(i);
    }
}

const std::vector<int>& PdfOutline::ChildrenOf(int entry) const
{
    return children_[static_cast<std::size_t>(entry + 1)];
}

// Two children, the first open with three leaves, count as 2 + 3 = 5. The entry's own IsOpen plays
// no part; Build handles that with the sign. The recursion ends because children always have
// higher indexes.
int PdfOutline::CountVisible(int entry) const
{
    const auto& children = ChildrenOf(entry);
    int count = static_cast<int>(children.size());
    for (const int child : children) {
        if (entries_[static_cast<std::size_t>(child)].IsOpen) count += CountVisible(child);
    }
    return count;
}

PdfReference PdfOutline::Build(PdfObjectRegistry& registry,
                               const std::unordered_map<const PdfPage*, PdfReference>& pageReferences) const
{
    std::vector<PdfReference> references;
    references.reserve(entries_.size());
    // All references are reserved before any dictionary is filled, because First, Last and Next
    // point to entries that come later in the list.
    for (std::size_t i = 0; i < entries_.size(); ++i) references.push_back(registry.Reserve());
    const PdfReference root = registry.Reserve();
    const auto referenceOf = [&](int entry) { return entry < 0 ? root : references[static_cast<std::size_t>(entry)]; };

    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const auto& entry = entries_[i];
        const int index = static_cast<int>(i);
        auto dictionary = std::make_shared<PdfDictionary>();
        dictionary->Set("Title", PdfLiteralString::FromText(entry.Title));
        dictionary->Set(PdfName::Parent(), referenceOf(parents_[i]));
        PdfObjectPtr page = PdfNull::Instance();
        // An entry without a page, or with one that has no reference, keeps its title and place in
        // the tree; its destination gets null for the page.
        if (const auto found = pageReferences.find(entry.Page); entry.Page && found != pageReferences.end()) {
            page = found->second;
        }
        dictionary->Set("Dest",
                        std::make_shared<PdfArray>(std::initializer_list<PdfObjectPtr>{
                            page, MakeName("XYZ"), MakeReal(entry.Left), MakeReal(entry.Top), PdfNull::Instance()}));
        const auto& siblings = ChildrenOf(parents_[i]);
        // The entry is always found, since the constructor put it in its parent's list.
        const auto position =
            static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), index) - siblings.begin());
        if (position > 0)
            dictionary->Set(PdfName::Prev(), references[static_cast<std::size_t>(siblings[position - 1])]);
        if (position + 1 < siblings.size()) {
            dictionary->Set("Next", references[static_cast<std::size_t>(siblings[position + 1])]);
        }
        const auto& children = ChildrenOf(index);
        if (!children.empty()) {
            dictionary->Set("First", references[static_cast<std::size_t>(children.front())]);
            dictionary->Set("Last", references[static_cast<std::size_t>(children.back())]);
            const int visible = CountVisible(index);
            // A negative count marks a closed entry: with three visible descendants, 3 means shown
            // and -3 means hidden until it is opened.
            dictionary->Set(PdfName::Count(), MakeInteger(entry.IsOpen ? visible : -visible));
        }
        registry.Assign(references[i], dictionary);
    }

    auto rootDictionary = std::make_shared<PdfDictionary>();
    rootDictionary->Set(PdfName::Type(), MakeName("Outlines"));
    const auto& top = ChildrenOf(-1);
    // An outline without entries still gets a root object, but without First, Last and Count.
    if (!top.empty()) {
        rootDictionary->Set("First", references[static_cast<std::size_t>(top.front())]);
        rootDictionary->Set("Last", references[static_cast<std::size_t>(top.back())]);
        rootDictionary->Set(PdfName::Count(), MakeInteger(CountVisible(-1)));
    }
    registry.Assign(root, rootDictionary);
    return root;
}

} // namespace vdv::pdf
