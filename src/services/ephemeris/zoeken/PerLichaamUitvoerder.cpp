/*
 * Runs scans over items or over groups of items on the search workers, and can divide items into
 * groups of about equal weight. A shared counter gives each unit to one worker, which scans it and
 * then reports its items one by one. A failure is stored under a lock and stops the other workers
 * through an internal stop source that the caller's token also fires. Once all have ended, the
 * calling thread rethrows that failure or reports the cancellation.
 */
#include "services/ephemeris/zoeken/PerLichaamUitvoerder.h"

#include "core/base/Fouten.h"
#include "core/models/technieken/TransitVoortgangTeller.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <thread>

namespace vdv {

std::size_t PerLichaamUitvoerder::AantalWerkers(int maxParallelisme, std::size_t aantal)
{
    if (maxParallelisme == 0 || maxParallelisme < -1)
        throw ArgumentBuitenBereikFout("maxParallelisme moet -1 (geen grens) of minstens 1 zijn, niet " +
                                           std::to_string(maxParallelisme) + ".",
                                       "maxParallelisme");
    // The number of hardware threads may be reported as 0, which would leave no worker at all.
    const std::size_t grens = maxParallelisme == -1 ? std::max(1U, std::thread::hardware_concurrency())
                                                    : static_cast<std::size_t>(maxParallelisme);
    return std::min(grens, aantal);
}

std::vector<std::vector<std::size_t>> PerLichaamUitvoerder::Groepen(std::size_t aantal, std::size_t groepen,
                                                                    const std::function<double(std::size_t)>& gewicht)
{
    std::vector<std::vector<std::size_t>> uit;
    if (aantal == 0) return uit;
    // At least one group and no more than there are items: 0 becomes 1, and 8 groups for 3 items
    // become 3.
    groepen = std::clamp<std::size_t>(groepen, 1, aantal);
    uit.resize(groepen);
    // The heaviest first, each into the lightest group so far.
    std::vector<std::size_t> volgorde(aantal);
    for (std::size_t i = 0; i < aantal; ++i) volgorde[i] = i;
    // Stable, so equal weights keep their index order and the division is repeatable. `gewicht` is
    // called many times per item and must give the same value each time, or the ordering breaks.
    std::stable_sort(volgorde.begin(), volgorde.end(),
                     [&](std::size_t a, std::size_t b) { return gewicht(a) > gewicht(b); });
    std::vector<double> last(groepen, 0.0);
    for (const std::size_t i : volgorde) {
        // Ties go to the first group. Weights 5, 4, 3, 2 over two groups: 5 goes to group 0, 4 to
        // group 1, 3 to group 1 (4 < 5), and 2 to group 0 (5 < 7), giving {0, 3} and {1, 2} with 7
        // each.
        const auto g = static_cast<std::size_t>(std::min_element(last.begin(), last.end()) - last.begin());
        uit[g].push_back(i);
        last[g] += gewicht(i);
    }
    // Back to ascending index order within a group, which is also the order in which its items are
    // reported.
    for (std::vector<std::size_t>& g : uit) std::sort(g.begin(), g.end());
    return uit;
}

void PerLichaamUitvoerder::VoerUit(ZoekWerkers& werkers, std::span<const AstroPoint> voortgangPunten,
                                   std::span<const std::vector<std::size_t>> groepen, int maxParallelisme,
                                   std::stop_token ct, const VoortgangOntvanger& voortgang,
                                   const std::function<void(std::size_t, std::stop_token)>& scan)
{
    // Without groups, the index given to `scan` is an item; with groups, it is a group, and the
    // worker count is capped by the number of groups.
    const std::size_t aantal = groepen.empty() ? voortgangPunten.size() : groepen.size();
    const std::size_t aantalWerkers = AantalWerkers(maxParallelisme, aantal);
    if (aantal == 0) {
        if (ct.stop_requested()) throw GeannuleerdFout();
        return;
    }

    // The scans listen to this source: the caller's token and a failing scan both fire it.
    std::stop_source intern;
    const std::stop_callback doorgeven(ct, [&intern] { intern.request_stop(); });

    // Progress counts items even when the work is split by group, so the total is the number of
    // points and not `aantal`.
    TransitVoortgangTeller teller(static_cast<std::int32_t>(voortgangPunten.size()));
    std::atomic<std::size_t> volgende{0};
    std::mutex foutSlot;
    std::exception_ptr eersteFout;

    const std::function<void(std::size_t)> werker = [&](std::size_t) {
        const std::stop_token token = intern.get_token();
        for (;;) {
            if (token.stop_requested()) return;
            const std::size_t i = volgende.fetch_add(1, std::memory_order_relaxed);
            if (i >= aantal) return;
            try {
                scan(i, token);
                // Runs inside the try block, so an exception from the progress receiver ends the
                // search just as a failing scan does.
                const auto meld = [&](std::size_t punt) {
                    const TransitVoortgang rapport = teller.PuntKlaar(voortgangPunten[punt]);
                    if (voortgang) voortgang(rapport);
                };
                // The first item of a group as an item on its own; once stopped, the
                // others stay unreported, as items not yet started would.
                if (groepen.empty()) {
                    meld(i);
                } else {
                    for (const std::size_t punt : groepen[i]) {
                        // For a group {2, 5, 7} whose scan was stopped midway, 2 is still
                        // reported, but 5 and 7 are not.
                        if (punt != groepen[i].front() && token.stop_requested()) break;
                        meld(punt);
                    }
                }
            } catch (...) {
                {
                    std::lock_guard lock(foutSlot);
                    if (!eersteFout) eersteFout = std::current_exception();
                }
                // Set after the exception is stored. The others see it before their next unit, or
                // inside a scan that watches its token.
                intern.request_stop();
                return;
            }
        }
    };

    try {
        werkers.VoerUit(aantalWerkers, werker); // returns when every worker has ended
    } catch (...) {
        // No worker thread could be started: nothing ran.
        std::lock_guard lock(foutSlot);
        if (!eersteFout) eersteFout = std::current_exception();
    }

    if (eersteFout) std::rethrow_exception(eersteFout);
    if (ct.stop_requested()) throw GeannuleerdFout();
}

} // namespace vdv
