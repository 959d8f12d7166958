#pragma once

// Runs one scan per item (a body, or a pair of bodies), or per group of items, on the
// long-lived search workers of the session pool (ZoekWerkers), gathers their events and
// hands them back unsorted.
//
// - At most `maxParallelisme` workers run at once; -1 means one per hardware thread.
//   0 and values below -1 are rejected with ArgumentBuitenBereikFout before any work.
// - Each scan gets a stop token that fires when the caller's token fires or when
//   another scan has failed; a scan ends its loop quietly when it sees it.
// - When a scan ends (normally or stopped) the finished count is raised atomically and
//   `voortgang`, when given, receives the report from the worker's thread; a group's
//   items are reported one after the other, those after the first only while the scans
//   are not stopped.
// - Every scan has ended before Voer returns or throws: no scan outlives the call.
//   Then the first exception of a scan is rethrown; else a fired caller token gives
//   GeannuleerdFout.

#include "core/enums/AstroPoint.h"
#include "core/models/technieken/TransitVoortgang.h"
#include "services/ephemeris/ZoekWerkers.h"

#include <cstddef>
#include <functional>
#include <mutex>
#include <span>
#include <stop_token>
#include <utility>
#include <vector>

namespace vdv {

class PerLichaamUitvoerder {
public:
    using VoortgangOntvanger = std::function<void(const TransitVoortgang&)>;

    PerLichaamUitvoerder() = delete;

    // The number of workers for `aantal` items; throws for an invalid maxParallelisme.
    static std::size_t AantalWerkers(int maxParallelisme, std::size_t aantal);

    // `voortgangPunten[i]` is the body reported when item i has finished; `scan(i, token)`
    // returns the events of item i.
    template <class T>
    static std::vector<T> Voer(ZoekWerkers& werkers, std::span<const AstroPoint> voortgangPunten, int maxParallelisme,
                               std::stop_token ct, const VoortgangOntvanger& voortgang,
                               const std::function<std::vector<T>(std::size_t, std::stop_token)>& scan)
    {
        return VoerGroepen<T>(werkers, voortgangPunten, {}, maxParallelisme, std::move(ct), voortgang, scan);
    }

    // `aantal` items in at most `groepen` groups, the weights (`gewicht(i)`) shared out as
    // evenly as they go, each group in the items' order; one item a group when there are
    // groups enough.
    static std::vector<std::vector<std::size_t>> Groepen(std::size_t aantal, std::size_t groepen,
                                                         const std::function<double(std::size_t)>& gewicht);

    // Voer with one scan per group of items: `scan(g, token)` returns the events of group
    // g, and every item of a group is reported when it has finished.
    template <class T>
    static std::vector<T> VoerGroepen(ZoekWerkers& werkers, std::span<const AstroPoint> voortgangPunten,
                                      std::span<const std::vector<std::size_t>> groepen, int maxParallelisme,
                                      std::stop_token ct, const VoortgangOntvanger& voortgang,
                                      const std::function<std::vector<T>(std::size_t, std::stop_token)>& scan)
    {
        std::mutex slot;
        std::vector<T> alle;
        VoerUit(werkers, voortgangPunten, groepen, maxParallelisme, std::move(ct), voortgang,
                [&](std::size_t g, std::stop_token token) {
                    std::vector<T> eigen = scan(g, std::move(token));
                    if (eigen.empty()) return;
                    std::lock_guard lock(slot);
                    alle.insert(alle.end(), std::make_move_iterator(eigen.begin()),
                                std::make_move_iterator(eigen.end()));
                });
        return alle;
    }

private:
    // Groups of item indices; empty: every item on its own.
    static void VoerUit(ZoekWerkers& werkers, std::span<const AstroPoint> voortgangPunten,
                        std::span<const std::vector<std::size_t>> groepen, int maxParallelisme, std::stop_token ct,
                        const VoortgangOntvanger& voortgang,
                        const std::function<void(std::size_t, std::stop_token)>& scan);
};

} // namespace vdv
