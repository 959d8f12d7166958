/*
 * Puts a one-time background load in front of the real place search. The first call of Laadtaak
 * stores a shared future and starts the worker, which runs Laad, records the service in geladen_
 * and then fulfils the promise; the searches wait on that future and pass their call on. The
 * status methods read geladen_ under the mutex instead, so they do not wait for the load. Dispose
 * and the worker settle through disposed_ and geladen_ which of them closes the service.
 */
#include "infrastructure/places/LuiePlacesGeoService.h"

#include "core/base/Fouten.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "infrastructure/places/NullGeoService.h"
#include "infrastructure/places/PlacesDatabase.h"
#include "infrastructure/places/PlacesGeoService.h"

#include <exception>
#include <utility>

namespace vdv {

LuiePlacesGeoService::LuiePlacesGeoService(std::string pad, std::optional<std::string> verwachteSha256,
                                           std::shared_ptr<ISternwaldLogger> logger)
    : pad_(std::move(pad)), verwachteSha256_(std::move(verwachteSha256)), logger_(std::move(logger))
{
    logger_ = NullSternwaldLogger::OfNull(std::move(logger_));
}

LuiePlacesGeoService::~LuiePlacesGeoService()
{
    Dispose();
    // The worker uses the members of this object, so they must outlive it; a std::thread destroyed
    // while still joinable would also end the process. Without a load there is nothing to join.
    if (werker_.joinable()) werker_.join();
}

LuiePlacesGeoService::Laadresultaat LuiePlacesGeoService::Laadtaak()
{
    std::lock_guard slot(slot_);
    if (!taak_) {
        auto belofte = std::make_shared<std::promise<std::shared_ptr<IGeoService>>>();
        taak_ = belofte->get_future().share();
        werker_ = std::thread([this, belofte] {
            std::shared_ptr<IGeoService> service;
            try {
                service = Laad();
            } catch (...) {
                belofte->set_exception(std::current_exception());
                return;
            }
            bool sluiten = false;
            {
                // Storing the service and reading disposed_ under one lock leaves the closing to
                // one side: either Dispose finds geladen_ set, or the worker finds disposed_ true.
                std::lock_guard klaar(slot_);
                geladen_ = service;
                sluiten = disposed_;
            }
            // Comes after geladen_ is set, so a caller that got an empty answer and then asks
            // IsBeschikbaar sees how the load ended.
            belofte->set_value(service);
            // Disposed while loading: the continuation of Dispose runs here, on the thread
            // that finished the load.
            if (sluiten) SluitAf(service);
        });
    }
    return *taak_;
}

std::shared_ptr<IGeoService> LuiePlacesGeoService::Laad()
{
    if (verwachteSha256_) {
        logger_->Info("[Geo] SHA-256 verificatie actief: " + verwachteSha256_->substr(0, 8) + "...");
    } else {
        logger_->Info("[Geo] SHA-256 verificatie inactief (dev/build zonder publish-script)");
    }
    try {
        auto database = PlacesDatabase::OpenBestand(pad_, verwachteSha256_, logger_);
        logger_->Info("[Geo] GeoService geladen: PlacesGeoService");
        return std::make_shared<PlacesGeoService>(std::move(database), logger_);
    } catch (const FormaatFout& fout) {
        // The two cases are told apart by the message text alone: without this phrase in it, the
        // failure is logged as a general one.
        if (std::string_view(fout.what()).find("SHA-256 mismatch") != std::string_view::npos) {
            logger_->Fout("[Security] !!! geonames.db SHA-256 mismatch — bestand mogelijk gemanipuleerd of corrupt",
                          std::current_exception());
        } else {
            logger_->Fout("[Geo] DB openen mislukt", std::current_exception());
        }
    } catch (...) {
        logger_->Fout("[Geo] DB openen mislukt", std::current_exception());
    }
    // Both handlers fall through to here, so a database that cannot be opened still gives the
    // waiting callers a service.
    logger_->Info("[Geo] GeoService geladen: NullGeoService");
    return std::make_shared<NullGeoService>();
}

bool LuiePlacesGeoService::IsBeschikbaar()
{
    std::lock_guard slot(slot_);
    return !geladen_ || geladen_->IsBeschikbaar();
}

bool LuiePlacesGeoService::IsBeschadigd()
{
    // A failed load leaves the service that answers nothing.
    std::lock_guard slot(slot_);
    return geladen_ && !geladen_->IsBeschikbaar();
}

void LuiePlacesGeoService::Dispose()
{
    std::shared_ptr<IGeoService> nu;
    {
        std::lock_guard slot(slot_);
        if (disposed_) return;
        disposed_ = true;
        // The flag stays set, so a load that is started later is closed by its worker when it
        // finishes.
        if (!taak_) return;
        nu = geladen_; // empty while the load runs: the worker closes it when done
    }
    if (nu) SluitAf(nu);
}

void LuiePlacesGeoService::SluitAf(const std::shared_ptr<IGeoService>& service)
{
    if (auto* places = dynamic_cast<PlacesGeoService*>(service.get())) places->Dispose();
}

std::vector<GeoResultaat> LuiePlacesGeoService::Search(std::string_view query, int maxResults, std::stop_token ct)
{
    // The token goes to the search only: cancelling it does not cut short the wait for the load.
    return Laadtaak().get()->Search(query, maxResults, std::move(ct));
}

std::optional<GeoResultaat> LuiePlacesGeoService::GetByCoordinates(double lat, double lon, std::stop_token ct)
{
    return Laadtaak().get()->GetByCoordinates(lat, lon, std::move(ct));
}

void LuiePlacesGeoService::EnumereerSteden(const StadOntvanger& ontvanger, int minInwoners, std::stop_token ct)
{
    Laadtaak().get()->EnumereerSteden(ontvanger, minInwoners, std::move(ct));
}

} // namespace vdv
