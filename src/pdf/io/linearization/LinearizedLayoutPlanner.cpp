#include "pdf/core/PdfArray.h"
#include "pdf/core/PdfDictionary.h"
#include "pdf/core/PdfErrors.h"
#include "pdf/core/PdfStream.h"
#include "pdf/io/PdfObjectRegistry.h"
#include "pdf/io/linearization/LinearizedLayout.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

namespace vdv::pdf {

namespace {

void AddReferences(const PdfObject& object, std::vector<std::int32_t>& out)
{
    switch (object.Kind()) {
    case PdfObjectKind::IndirectReference:
        out.push_back(static_cast<const PdfIndirectReference&>(object).Number());
        break;
    case PdfObjectKind::Dictionary:
        for (const auto& entry : static_cast<const PdfDictionary&>(object).Entries()) AddReferences(*entry.second, out);
        break;
    case PdfObjectKind::Array:
        for (const auto& item : static_cast<const PdfArray&>(object).Items()) AddReferences(*item, out);
        break;
    case PdfObjectKind::Stream:
        AddReferences(static_cast<const PdfStream&>(object).Dictionary(), out);
        break;
    default:
        break;
    }
}

std::vector<std::int32_t> Sorted(const LinearizedLayoutPlanner::NumberSet& set)
{
    std::vector<std::int32_t> out(set.begin(), set.end());
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

std::vector<std::int32_t> LinearizedLayoutPlanner::EnumerateReferences(const PdfObject& object)
{
    std::vector<std::int32_t> out;
    AddReferences(object, out);
    return out;
}

void LinearizedLayoutPlanner::CollectReachable(std::int32_t start, const ObjectMap& objects, NumberSet& result,
                                               const NumberSet& stop)
{
    std::deque<std::int32_t> queue{start};
    result.insert(start);
    while (!queue.empty()) {
        const std::int32_t number = queue.front();
        queue.pop_front();
        const auto found = objects.find(number);
        if (found == objects.end()) continue;
        for (const std::int32_t next : EnumerateReferences(*found->second)) {
            if (stop.contains(next) || result.contains(next)) continue;
            result.insert(next);
            queue.push_back(next);
        }
    }
}

LinearizedLayout LinearizedLayoutPlanner::Plan(const PdfObjectRegistry& registry, const PdfReference& catalog,
                                               const PdfReference& pageTree, const std::vector<PdfReference>& pages,
                                               const std::vector<PdfReference>& contents, const PdfReference& a,
                                               const PdfReference& b, const PdfReference& outlineRoot,
                                               bool outlinesInFirstPage)
{
    if (pages.empty()) throw InvalidOperationError("Cannot linearize a document with no pages.");
    ObjectMap objects;
    std::vector<std::int32_t> allNumbers;
    registry.ForEachEntry([&](const PdfObjectPtr& object, std::int32_t number) {
        objects.emplace(number, object);
        allNumbers.push_back(number);
    });
    const std::size_t n = pages.size();
    NumberSet pageSet;
    for (const auto& page : pages) pageSet.insert(page->Number());

    // Every page reaches the page-tree root through /Parent, and the root refers to every
    // page: walking it once per page would make planning quadratic. A page's reach is what it
    // reaches without passing the root, plus, when it meets the root, what the root itself
    // reaches (computed once).
    const std::int32_t treeNumber = pageTree->Number();
    NumberSet localStop = pageSet;
    localStop.insert(treeNumber);
    NumberSet treeReach;
    CollectReachable(treeNumber, objects, treeReach, pageSet);
    std::vector<NumberSet> reach(n);
    NumberSet firstPageLocal;
    for (std::size_t k = 0; k < n; ++k) {
        NumberSet& own = reach[k];
        CollectReachable(pages[k]->Number(), objects, own, localStop);
        if (k == 0) firstPageLocal = own;
        const bool meetsTree = std::any_of(own.begin(), own.end(), [&](std::int32_t number) {
            const auto found = objects.find(number);
            if (found == objects.end()) return false;
            const auto next = EnumerateReferences(*found->second);
            return std::find(next.begin(), next.end(), treeNumber) != next.end();
        });
        if (meetsTree) own.insert(treeReach.begin(), treeReach.end());
    }

    NumberSet firstPage = reach[0];
    if (a) firstPage.insert(a->Number());
    if (b) firstPage.insert(b->Number());
    firstPage.insert(catalog->Number());
    firstPage.insert(pageTree->Number());

    NumberSet documentLevel;
    CollectReachable(catalog->Number(), objects, documentLevel, pageSet);
    documentLevel.erase(catalog->Number());
    documentLevel.erase(pageTree->Number());
    for (const auto& page : pages) documentLevel.erase(page->Number());

    NumberSet rest;
    for (const std::int32_t number : allNumbers) {
        if (!firstPage.contains(number)) rest.insert(number);
    }

    NumberSet closure = std::move(firstPageLocal);
    for (const std::int32_t number : documentLevel) closure.erase(number);

    std::vector<std::int32_t> part6{pages[0]->Number()};
    NumberSet inPart6{pages[0]->Number()};
    if (closure.contains(contents[0]->Number()) && inPart6.insert(contents[0]->Number()).second) {
        part6.push_back(contents[0]->Number());
    }
    for (const std::int32_t number : Sorted(closure)) {
        if (inPart6.insert(number).second) part6.push_back(number);
    }

    // Usage: the number of later pages whose reach holds the object, counted over the reach
    // sets rather than by asking every page about every object.
    std::unordered_map<std::int32_t, int> usage;
    for (const std::int32_t number : rest) usage.emplace(number, 0);
    for (std::size_t k = 1; k < n; ++k) {
        for (const std::int32_t number : reach[k]) {
            if (const auto found = usage.find(number); found != usage.end()) ++found->second;
        }
    }

    for (const std::int32_t number : documentLevel) {
        if (rest.contains(number)) firstPage.insert(number);
    }

    std::vector<std::int32_t> outlineNumbers;
    if (outlineRoot) {
        if (!outlinesInFirstPage) {
            throw NotSupportedError("Linearization with outlines placed in part 9 (outlinesInFirstPage = false) is not "
                                    "implemented. Set PageMode = /UseOutlines on the catalog so outlines are placed in "
                                    "part 6.");
        }
        NumberSet outlineSet;
        CollectReachable(outlineRoot->Number(), objects, outlineSet, pageSet);
        if (outlineSet.contains(outlineRoot->Number()) && inPart6.insert(outlineRoot->Number()).second) {
            part6.push_back(outlineRoot->Number());
        }
        for (const std::int32_t number : Sorted(outlineSet)) {
            if (inPart6.insert(number).second) part6.push_back(number);
        }
        outlineNumbers.push_back(outlineRoot->Number());
        for (const std::int32_t number : Sorted(outlineSet)) {
            if (number != outlineRoot->Number()) outlineNumbers.push_back(number);
        }
    }

    std::vector<std::int32_t> part4;
    NumberSet inPart4;
    if (firstPage.contains(catalog->Number())) {
        part4.push_back(catalog->Number());
        inPart4.insert(catalog->Number());
    }
    for (const std::int32_t number : Sorted(firstPage)) {
        if (closure.contains(number) || inPart6.contains(number) || inPart4.contains(number)) continue;
        part4.push_back(number);
        inPart4.insert(number);
    }

    NumberSet laterPageObjects;
    for (std::size_t k = 1; k < n; ++k) {
        laterPageObjects.insert(pages[k]->Number());
        laterPageObjects.insert(contents[k]->Number());
    }

    std::vector<std::vector<std::int32_t>> ownObjects(n);
    NumberSet placed;
    for (std::size_t k = 1; k < n; ++k) {
        auto& own = ownObjects[k];
        const auto add = [&](std::int32_t number) {
            if (placed.insert(number).second) own.push_back(number);
        };
        add(pages[k]->Number());
        if (rest.contains(contents[k]->Number()) && !documentLevel.contains(contents[k]->Number())) {
            add(contents[k]->Number());
        }
        for (const std::int32_t number : Sorted(reach[k])) {
            const auto found = usage.find(number);
            if (found != usage.end() && found->second == 1 && !documentLevel.contains(number)) add(number);
        }
    }
    std::vector<std::int32_t> shared;
    std::vector<std::int32_t> other;
    for (const std::int32_t number : Sorted(rest)) {
        if (laterPageObjects.contains(number) || documentLevel.contains(number) || placed.contains(number)) continue;
        const int used = usage.at(number);
        if (used >= 2) {
            shared.push_back(number);
        } else if (used == 0 && !firstPage.contains(number)) {
            other.push_back(number);
        }
    }

    LinearizedLayout layout;
    std::int32_t next = 1;
    for (std::size_t k = 1; k < n; ++k) {
        for (const std::int32_t number : ownObjects[k]) layout.Renumbering[number] = next++;
    }
    for (const std::int32_t number : shared) layout.Renumbering[number] = next++;
    for (const std::int32_t number : other) layout.Renumbering[number] = next++;
    const std::int32_t s = next - 1;
    layout.LinearizationDictionaryNumber = s + 1;
    next = s + 2;
    for (const std::int32_t number : part4) layout.Renumbering[number] = next++;
    const auto d = static_cast<std::int32_t>(part4.size());
    layout.HintStreamNumber = s + d + 2;
    next = s + d + 3;
    for (const std::int32_t number : part6) layout.Renumbering[number] = next++;
    const auto f = static_cast<std::int32_t>(part6.size());
    layout.Size = s + d + f + 3;
    layout.CatalogNumber = layout.Renumbering.at(catalog->Number());
    layout.FirstPageNumber = layout.Renumbering.at(pages[0]->Number());

    std::unordered_map<const PdfObject*, PdfObjectPtr> remapped;
    const auto remap = [&](std::int32_t number) {
        const PdfObjectPtr& object = objects.at(number);
        auto found = remapped.find(object.get());
        if (found == remapped.end()) {
            found = remapped.emplace(object.get(), PdfObject::RemapReferences(object, layout.Renumbering)).first;
        }
        return std::make_pair(layout.Renumbering.at(number), found->second);
    };
    for (std::size_t k = 1; k < n; ++k) {
        for (const std::int32_t number : ownObjects[k]) layout.RemainingObjects.push_back(remap(number));
    }
    for (const std::int32_t number : shared) layout.RemainingObjects.push_back(remap(number));
    for (const std::int32_t number : other) layout.RemainingObjects.push_back(remap(number));
    for (const std::int32_t number : part4) layout.DocumentObjects.push_back(remap(number));
    for (const std::int32_t number : part6) layout.FirstPageObjects.push_back(remap(number));

    layout.PageObjectNumbers.resize(n);
    for (const std::int32_t number : part6) layout.PageObjectNumbers[0].push_back(layout.Renumbering.at(number));
    for (std::size_t k = 1; k < n; ++k) {
        for (const std::int32_t number : ownObjects[k]) {
            layout.PageObjectNumbers[k].push_back(layout.Renumbering.at(number));
        }
    }
    std::unordered_map<std::int32_t, int> sharedIdOfOld;
    for (const std::int32_t number : part6) {
        sharedIdOfOld.emplace(number, static_cast<int>(layout.SharedObjectNumbers.size()));
        layout.SharedObjectNumbers.push_back(layout.Renumbering.at(number));
    }
    for (const std::int32_t number : shared) {
        sharedIdOfOld.emplace(number, static_cast<int>(layout.SharedObjectNumbers.size()));
        layout.SharedObjectNumbers.push_back(layout.Renumbering.at(number));
    }
    layout.FirstPageSharedCount = f;
    layout.PageSharedIds.resize(n);
    for (std::size_t k = 1; k < n; ++k) {
        std::vector<int> ids;
        for (const std::int32_t number : reach[k]) {
            if (const auto found = sharedIdOfOld.find(number); found != sharedIdOfOld.end())
                ids.push_back(found->second);
        }
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        layout.PageSharedIds[k] = std::move(ids);
    }
    for (const std::int32_t number : outlineNumbers)
        layout.OutlineObjectNumbers.push_back(layout.Renumbering.at(number));
    layout.OutlinesInFirstPage = outlineRoot && outlinesInFirstPage;
    return layout;
}

} // namespace vdv::pdf
