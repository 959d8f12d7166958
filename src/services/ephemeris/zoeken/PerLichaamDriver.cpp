/*
 * Hands out item indices to a group of workers through one shared counter, and turns the first
 * failure or the caller's cancellation into a single exception. A worker takes an index, scans it,
 * reports progress and returns for the next, until the indices run out or the internal stop source
 * fires. The calling thread reads the stored exception only after the workers have ended.
 */
#include "services/ephemeris/zoeken/PerLichaamDriver.h"

#include "core/base/Fouten.h"
#include "core/models/technieken/TransitVoortgangTeller.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <thread>

namespace vdv {

std::size_t PerLichaamDriver::AantalWerkers(int maxParallelisme, std::size_t aantal)
{
    // Checked before the number of items matters, so a wrong value also throws for an empty list.
    if (maxParallelisme == 0 || maxParallelisme < -1)
        throw ArgumentBuitenBereikFout("maxParallelisme moet -1 (geen grens) of minstens 1 zijn, niet " +
                                           std::to_string(maxParallelisme) + ".",
                                       "maxParallelisme");
    // hardware_concurrency may return 0 when the count is unknown, hence the minimum of 1.
    const std::size_t grens = maxParallelisme == -1 ? std::max(1U, std::thread::hardware_concurrency())
                                                    : static_cast<std::size_t>(maxParallelisme);
    return std::min(grens, aantal);
}

void PerLichaamDriver::VoerUit(ZoekWerkers& werkers, std::span<const AstroPoint> voortgangPunten, int maxParallelisme,
                               std::stop_token ct, const VoortgangOntvanger& voortgang,
                               const std::function<void(std::size_t, std::stop_token)>& scan)
{
    const std::size_t aantal = voortgangPunten.size();
    const std::size_t aantalWerkers = AantalWerkers(maxParallelisme, aantal);
    if (aantal == 0) {
        if (ct.stop_requested()) throw GeannuleerdFout();
        return;
    }

    // The scans listen to this source: the caller's token and a failing scan both fire it.
    std::stop_source intern;
    // If the caller's token has already fired, the callback runs at once in this constructor, and
    // the workers return before taking an item.
    const std::stop_callback doorgeven(ct, [&intern] { intern.request_stop(); });

    TransitVoortgangTeller teller(static_cast<std::int32_t>(aantal));
    std::atomic<std::size_t> volgende{0};
    std::mutex foutSlot;
    std::exception_ptr eersteFout;

    const std::function<void(std::size_t)> werker = [&](std::size_t) {
        const std::stop_token token = intern.get_token();
        for (;;) {
            if (token.stop_requested()) return;
            // Relaxed order is enough, as only the uniqueness of the index matters. With 3 items
            // and 2 workers, 0, 1 and 2 are scanned, and a draw of 3 or 4 ends its worker.
            const std::size_t i = volgende.fetch_add(1, std::memory_order_relaxed);
            if (i >= aantal) return;
            try {
                scan(i, token);
                const TransitVoortgang rapport = teller.PuntKlaar(voortgangPunten[i]);
                if (voortgang) voortgang(rapport);
            } catch (...) {
                {
                    std::lock_guard lock(foutSlot);
                    if (!eersteFout) eersteFout = std::current_exception();
                }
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

    // A real failure goes before the cancellation, so it isn't hidden when both happened.
    if (eersteFout) std::rethrow_exception(eersteFout);
    if (ct.stop_requested()) throw GeannuleerdFout();
}

} // namespace vdv
