#pragma once

// The place search registered when geonames.db exists. It opens the database in the
// background on first need (the start-up preload, or the first search, reverse lookup or
// city list), checks its SHA-256 digest, and then hands every call to a PlacesGeoService,
// or to a NullGeoService when loading failed. A failed load is logged once and not retried.
// IsBeschikbaar is true until a load has failed (also while it runs, so it never waits) and
// false from then on: a caller that got nothing asks it afterwards, and a database that
// could not be opened or failed its digest is not taken for a search that found nothing.
//
// The load runs at most once, on a worker thread of its own; any number of threads may wait
// for it. Calls made while it runs wait and then get the loaded service's answer.

#include "core/interfaces/IGeoService.h"
#include "core/interfaces/ISternwaldLogger.h"

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace vdv {

class LuiePlacesGeoService final : public IGeoService {
public:
    using Laadresultaat = std::shared_future<std::shared_ptr<IGeoService>>;

    // `verwachteSha256` none skips the digest check; a null logger discards.
    LuiePlacesGeoService(std::string pad, std::optional<std::string> verwachteSha256,
                         std::shared_ptr<ISternwaldLogger> logger = nullptr);
    // Disposes and waits for a load that is still running.
    ~LuiePlacesGeoService() override;
    LuiePlacesGeoService(const LuiePlacesGeoService&) = delete;
    LuiePlacesGeoService& operator=(const LuiePlacesGeoService&) = delete;

    bool IsBeschikbaar() override;
    // True once a load has failed.
    bool IsBeschadigd() override;
    std::vector<GeoResultaat> Search(std::string_view query, int maxResults = 10, std::stop_token ct = {}) override;
    std::optional<GeoResultaat> GetByCoordinates(double lat, double lon, std::stop_token ct = {}) override;
    void EnumereerSteden(const StadOntvanger& ontvanger, int minInwoners = 30000, std::stop_token ct = {}) override;

    // The load, started by the first caller; every caller gets the same one. Its result is
    // the service that does the work.
    Laadresultaat Laadtaak();

    // Acts once. Before any load nothing happens (the load is not started); otherwise the
    // loaded PlacesGeoService is closed, at once when the load is done, else by the worker
    // when it finishes.
    void Dispose();

    const std::string& Pad() const noexcept { return pad_; }

private:
    std::shared_ptr<IGeoService> Laad();
    static void SluitAf(const std::shared_ptr<IGeoService>& service);

    std::string pad_;
    std::optional<std::string> verwachteSha256_;
    std::shared_ptr<ISternwaldLogger> logger_;

    std::mutex slot_; // guards the fields below
    std::optional<Laadresultaat> taak_;
    std::shared_ptr<IGeoService> geladen_; // set when the load is done
    bool disposed_ = false;
    std::thread werker_;
};

} // namespace vdv
