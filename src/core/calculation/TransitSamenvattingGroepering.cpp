/*
 * Sorts transit events into categories and day buckets, filters them, and turns them into the flat
 * list of headings and rows. Grouping and filtering read the Bucket and Categorie already stored
 * in each row and don't work them out again, so both must be filled in first. GroepeerPerDag
 * leaves out empty groups, and AlsLijst keeps the order it is given. No state is held between
 * calls.
 */
#include "core/calculation/TransitSamenvattingGroepering.h"

#include <algorithm>
#include <cmath>

namespace vdv {

// The Moon test comes first, so a Moon event stays Maan even when persoonlijk is true, and the
// Persoon filter therefore leaves it out.
TransitCategorie TransitSamenvattingGroepering::CategorieVan(AstroPoint punt, bool persoonlijk) noexcept
{
    if (punt == AstroPoint::Maan) return TransitCategorie::Maan;
    return persoonlijk ? TransitCategorie::Persoonlijk : TransitCategorie::Mundaan;
}

// Clock times drop out before subtracting: from 23:50 today to 00:10 the next day is 1 day, hence
// Morgen, though only 20 minutes pass.
DagBucket TransitSamenvattingGroepering::BepaalDagBucket(const DateTime& lokaalMoment, const DateTime& vandaag)
{
    // Both dates are midnights, so the difference is a whole number of days.
    const auto dagen = static_cast<long long>(std::llround((lokaalMoment.Date() - vandaag.Date()).TotalDays()));
    if (dagen < 0) return DagBucket::Verleden;
    if (dagen == 0) return DagBucket::Vandaag;
    if (dagen == 1) return DagBucket::Morgen;
    if (dagen == 2) return DagBucket::Overmorgen;
    return DagBucket::Komende;
}

std::vector<TransitSamenvattingRij>
TransitSamenvattingGroepering::FilterOpKeuze(const std::vector<TransitSamenvattingRij>& rijen, TransitFilterKeuze keuze)
{
    std::optional<TransitCategorie> houd;
    switch (keuze) {
    case TransitFilterKeuze::Persoon:
        houd = TransitCategorie::Persoonlijk;
        break;
    case TransitFilterKeuze::Planeten:
        houd = TransitCategorie::Mundaan;
        break;
    case TransitFilterKeuze::Maan:
        houd = TransitCategorie::Maan;
        break;
    default:
        // Any other choice keeps all rows, so past the switch houd always holds a value.
        return rijen;
    }
    std::vector<TransitSamenvattingRij> uit;
    for (const auto& rij : rijen)
        if (rij.Categorie == *houd) uit.push_back(rij);
    return uit;
}

std::vector<TransitDagGroep>
TransitSamenvattingGroepering::GroepeerPerDag(const std::vector<TransitSamenvattingRij>& rijen, DagGroepering modus)
{
    static constexpr DagBucket Volgorde[] = {DagBucket::Vandaag, DagBucket::Morgen, DagBucket::Overmorgen,
                                             DagBucket::Komende, DagBucket::Verleden};
    std::vector<TransitDagGroep> groepen;
    auto maakGroep = [&](DagBucket bucket, std::vector<TransitSamenvattingRij> leden) {
        // Needs a non-empty, sorted leden: the front row is then the earliest. It is read before
        // leden is moved into the group.
        const DateTime eerste = leden.front().MomentLokaal;
        groepen.push_back(TransitDagGroep{
            .Bucket = bucket, .EersteMomentLokaal = eerste, .Rijen = Lijst<TransitSamenvattingRij>(std::move(leden))});
    };
    for (DagBucket bucket : Volgorde) {
        std::vector<TransitSamenvattingRij> leden;
        for (const auto& rij : rijen)
            if (rij.Bucket == bucket) leden.push_back(rij);
        if (leden.empty()) continue;
        std::stable_sort(
            leden.begin(), leden.end(),
            [](const TransitSamenvattingRij& a, const TransitSamenvattingRij& b) { return a.Moment < b.Moment; });
        if (bucket != DagBucket::Komende || modus != DagGroepering::PerKalenderdag) {
            maakGroep(bucket, std::move(leden));
            continue;
        }
        // One group per local date, in order of first appearance.
        std::vector<DateTime> datums;
        // Runs parallel to datums: the rows at index i have the local date datums[i], so both must
        // grow together.
        std::vector<std::vector<TransitSamenvattingRij>> perDatum;
        for (auto& rij : leden) {
            const DateTime datum = rij.MomentLokaal.Date();
            const auto it = std::find(datums.begin(), datums.end(), datum);
            if (it == datums.end()) {
                datums.push_back(datum);
                perDatum.emplace_back();
                perDatum.back().push_back(std::move(rij));
            } else {
                perDatum[static_cast<std::size_t>(it - datums.begin())].push_back(std::move(rij));
            }
        }
        // Rows were sorted before the split, so each date's rows stay in moment order.
        for (auto& dag : perDatum) maakGroep(DagBucket::Komende, std::move(dag));
    }
    return groepen;
}

// Each heading directly precedes its rows: groups of 2 and 1 rows give 5 items.
std::vector<TransitLijstItem> TransitSamenvattingGroepering::AlsLijst(const std::vector<TransitDagGroep>& groepen)
{
    std::vector<TransitLijstItem> items;
    for (const auto& groep : groepen) {
        items.emplace_back(TransitKopItem{.Bucket = groep.Bucket, .EersteMomentLokaal = groep.EersteMomentLokaal});
        for (const auto& rij : groep.Rijen) items.emplace_back(rij);
    }
    return items;
}

} // namespace vdv
