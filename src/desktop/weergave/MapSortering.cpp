/*
 * Flattens a folder list in one grouping pass: folders without a parent go into one list, the
 * others into buckets by parent id, and each group is sorted by OpNaam when it is written out.
 * Zichtbaar filters that result and so keeps its order.
 */
#include "desktop/weergave/MapSortering.h"

#include "desktop/weergave/NaamVolgorde.h"

#include <algorithm>
#include <unordered_map>

namespace vdv {

MapSortering::Mappen MapSortering::OpNaam(Mappen mappen)
{
    const NaamVolgorde volgorde;
    // Null entries must go before the sort, whose comparison dereferences both sides.
    std::erase(mappen, nullptr);
    std::stable_sort(mappen.begin(), mappen.end(),
                     [&](const auto& a, const auto& b) { return volgorde(a->Naam, b->Naam); });
    return mappen;
}

MapSortering::Mappen MapSortering::Hierarchisch(const Mappen& mappen)
{
    Mappen wortels;
    std::unordered_map<int, Mappen> kinderen;
    for (const auto& m : mappen) {
        if (!m) continue;
        if (m->ParentMapId)
            kinderen[*m->ParentMapId].push_back(m);
        else
            wortels.push_back(m);
    }
    Mappen uit;
    uit.reserve(mappen.size());
    for (const auto& wortel : OpNaam(std::move(wortels))) {
        uit.push_back(wortel);
        // The move empties the bucket, so a second top folder with the same id would list no
        // subfolders.
        if (const auto k = kinderen.find(wortel->Id); k != kinderen.end())
            for (auto& kind : OpNaam(std::move(k->second))) uit.push_back(std::move(kind));
    }
    return uit;
}

MapSortering::Mappen MapSortering::Zichtbaar(const Mappen& mappen, const MapToegankelijkheid& toegang)
{
    Mappen zichtbaar;
    for (const auto& m : Hierarchisch(mappen)) {
        if (!toegang.IsVerborgenDoorVergrendeldeOuder(m->Id)) zichtbaar.push_back(m);
    }
    return zichtbaar;
}

} // namespace vdv
