#pragma once

// Where every object of a linearized file goes, in new object numbers. File order: header,
// parameter dictionary, first-page cross-reference section, document-level objects (part 4),
// hint stream, first-page objects (part 6), then the later pages' own objects, the shared
// objects and all others (parts 7 to 9, numbered 1 … S), and the main cross-reference
// section.

#include "pdf/core/PdfIndirectReference.h"
#include "pdf/core/PdfObject.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace vdv::pdf {

class PdfObjectRegistry;

struct LinearizedLayout {
    using NumberedObjects = std::vector<std::pair<std::int32_t, PdfObjectPtr>>;

    PdfRenumbering Renumbering;
    NumberedObjects RemainingObjects; // parts 7 to 9
    NumberedObjects DocumentObjects;  // part 4
    NumberedObjects FirstPageObjects; // part 6
    std::int32_t LinearizationDictionaryNumber = 0;
    std::int32_t HintStreamNumber = 0;
    std::int32_t CatalogNumber = 0;
    std::int32_t FirstPageNumber = 0;
    std::int32_t Size = 0;
    std::vector<std::vector<std::int32_t>> PageObjectNumbers;
    std::vector<std::int32_t> SharedObjectNumbers;
    int FirstPageSharedCount = 0;
    std::vector<std::vector<int>> PageSharedIds;
    std::vector<std::int32_t> OutlineObjectNumbers;
    bool OutlinesInFirstPage = false;
};

class LinearizedLayoutPlanner {
public:
    using ObjectMap = std::unordered_map<std::int32_t, PdfObjectPtr>;
    using NumberSet = std::unordered_set<std::int32_t>;

    static LinearizedLayout Plan(const PdfObjectRegistry& registry, const PdfReference& catalog,
                                 const PdfReference& pageTree, const std::vector<PdfReference>& pages,
                                 const std::vector<PdfReference>& contents, const PdfReference& a,
                                 const PdfReference& b, const PdfReference& outlineRoot, bool outlinesInFirstPage);

    // Breadth-first over indirect references: numbers of the stop set are neither added nor
    // entered, except the start, which is always both; numbers without an object are added
    // but not entered.
    static void CollectReachable(std::int32_t start, const ObjectMap& objects, NumberSet& result,
                                 const NumberSet& stop);
    // The object numbers an object refers to directly (a stream: through its dictionary).
    static std::vector<std::int32_t> EnumerateReferences(const PdfObject& object);
};

} // namespace vdv::pdf
