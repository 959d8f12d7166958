#pragma once

// Runs one scan per item (a body, or a pair of bodies) on the long-lived search workers
// of the session pool (ZoekWerkers), gathers their events and hands them back unsorted.
//
// - At most `maxParallelisme` workers run at once; -1 means one per hardware thread.
//   0 and values below -1 are rejected with ArgumentBuitenBereikFout before any work.
// - Each scan gets a stop token that fires when the caller's token fires or when
//   another scan has failed; a scan ends its loop quietly when it sees it.
// - When a scan ends (normally or stopped) the finished count is raised atomically and
//   `voortgang`, when given, receives the report from the worker's thread.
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

class PerLichaamDriver {
public:
    using VoortgangOntvanger = std::function<void(const TransitVoortgang&)>;

    PerLichaamDriver() = delete;

    // The number of workers for `aantal` items; throws for an invalid maxParallelisme.
    static std::size_t AantalWerkers(int maxParallelisme, std::size_t aantal);

    // `voortgangPunten[i]` is the body reported when item i has finished; `scan(i, token)`
    // returns the events of item i.
    template <class T>
    static std::vector<T> Voer(ZoekWerkers& werkers, std::span<const AstroPoint> voortgangPunten, int maxParallelisme,
                               std::stop_token ct, const VoortgangOntvanger& voortgang,
                               const std::function<std::vector<T>(std::size_t, std::stop_token)>& scan)
    {
        std::mutex slot;
        std::vector<T> alle;
        VoerUit(werkers, voortgangPunten, maxParallelisme, std::move(ct), voortgang,
                [&](std::size_t i, std::stop_token token) {
                    std::vector<T> eigen = scan(i, std::move(token));
                    if (eigen.empty()) return;
                    std::lock_guard lock(slot);
                    alle.insert(alle.end(), std::make_move_iterator(eigen.begin()),
                                std::make_move_iterator(eigen.end()));
                });
        return alle;
    }

private:
    static void VoerUit(ZoekWerkers& werkers, std::span<const AstroPoint> voortgangPunten, int maxParallelisme,
                        std::stop_token ct, const VoortgangOntvanger& voortgang,
                        const std::function<void(std::size_t, std::stop_token)>& scan);
};

} // namespace vdv
