#pragma once

// Place search on an open places database: the staged and full-text name search widened
// with the exonym table (a search for Keulen finds Köln), the nearest place to a
// coordinate, and the list of cities. It owns the database and closes it on Dispose.
//
// Search and GetByCoordinates run on the caller's thread; the database serialises them.
// Errors of the database reach the caller; only the exonym widening catches its own and
// falls back to the plain results.

#include "core/interfaces/IGeoService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/places/ExoniemTreffer.h"
#include "infrastructure/places/Place.h"
#include "infrastructure/places/PlacesDatabase.h"

#include <atomic>
#include <memory>
#include <optional>
#include <stop_token>
#include <string_view>
#include <utility>
#include <vector>

namespace vdv {

class PlacesGeoService final : public IGeoService {
public:
    // Half-width in degrees of the box a reverse lookup searches.
    static constexpr double ZoekvakHalfBreedte = 0.5;

    // A null database is an ArgumentNullFout naming "database"; a null logger discards.
    explicit PlacesGeoService(std::unique_ptr<PlacesDatabase> database,
                              std::shared_ptr<ISternwaldLogger> logger = nullptr);
    ~PlacesGeoService() override;
    PlacesGeoService(const PlacesGeoService&) = delete;
    PlacesGeoService& operator=(const PlacesGeoService&) = delete;

    bool IsBeschikbaar() override { return true; }
    // Throws GeannuleerdFout for a cancelled token before any query; a blank text gives an
    // empty list without one.
    std::vector<GeoResultaat> Search(std::string_view query, int maxResults = 10, std::stop_token ct = {}) override;
    std::optional<GeoResultaat> GetByCoordinates(double lat, double lon, std::stop_token ct = {}) override;
    // Throws GeannuleerdFout before the list is read and before each place when the token
    // is cancelled.
    void EnumereerSteden(const StadOntvanger& ontvanger, int minInwoners = 30000, std::stop_token ct = {}) override;

    // Logs "[Geo] PlacesGeoService gesloten" and closes the database; acts once.
    void Dispose();

    // The basic results with the places found through the exonym table in front; on any
    // error a warning and the basic results.
    std::vector<Place> UitbreidenMetExoniemenVeilig(std::string_view tekst, const std::vector<Place>& basis, int n);

    // Places found under an exonym count when they lie in the hit's country (ignoring case)
    // within its radius. Without any, the basic results; else the confirmed places, then
    // the basic ones, each (Name, Latitude, Longitude) once, at most n.
    static std::vector<Place>
    VoegExoniemTreffersToe(const std::vector<Place>& basis,
                           const std::vector<std::pair<ExoniemTreffer, std::vector<Place>>>& treffers, int n);

    // The shared record of a place. A "PPLX" place named "City - District" shows the
    // district as its name and the city as DisplayCity (a district ending in " City" loses
    // that ending); the population is clamped to 0 .. 2147483647, none counts as 0.
    static GeoResultaat NaarGeoResultaat(const Place& place);

private:
    std::unique_ptr<PlacesDatabase> database_;
    std::shared_ptr<ISternwaldLogger> logger_;
    std::atomic<bool> disposed_{false};
};

} // namespace vdv
