/*
 * Answers place queries by running them on the places database and converting each row into the
 * shared record with NaarGeoResultaat. A name search first fetches the basic results, then looks
 * the text up in the exonym table, searches again for the names found there and merges the two
 * lists. The coordinate lookup and the city list go straight from database to conversion. Each of
 * the three entry points tests its token before it touches the database.
 */
#include "infrastructure/places/PlacesGeoService.h"

#include "core/base/Fouten.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/places/ExoniemenTabel.h"
#include "core/text/Unicode.h"
#include "core/text/Utf8.h"
#include "core/text/ZoekVorm.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <set>
#include <string>
#include <tuple>

namespace vdv {

namespace {

bool IsLeegOfWit(std::string_view s)
{
    return Trim(s).empty();
}

// Uppercases both sides before comparing, so a country code "de" equals "DE".
bool GelijkZonderHoofdletters(std::string_view a, std::string_view b)
{
    return NaarHoofdletters(a) == NaarHoofdletters(b);
}

} // namespace

PlacesGeoService::PlacesGeoService(std::unique_ptr<PlacesDatabase> database, std::shared_ptr<ISternwaldLogger> logger)
    : database_(std::move(database)), logger_(std::move(logger))
{
    // The check reads the member, not the parameter, because the parameter has already been moved
    // from.
    if (!database_) throw ArgumentNullFout("database");
    logger_ = NullSternwaldLogger::OfNull(std::move(logger_));
}

PlacesGeoService::~PlacesGeoService()
{
    Dispose();
}

void PlacesGeoService::Dispose()
{
    // The exchange lets one caller through. The destructor calls this again after an explicit
    // Dispose and then returns here, so nothing is logged or closed twice.
    if (disposed_.exchange(true)) return;
    logger_->Info("[Geo] PlacesGeoService gesloten");
    database_->Dispose();
}

std::vector<GeoResultaat> PlacesGeoService::Search(std::string_view query, int maxResults, std::stop_token ct)
{
    if (ct.stop_requested()) throw GeannuleerdFout();
    if (IsLeegOfWit(query)) return {};
    // No country is given here, so this search covers all countries; the exonym searches pass the
    // country of their hit.
    const auto basis = database_->SearchFuzzy(query, std::nullopt, maxResults);
    const auto uitkomst = UitbreidenMetExoniemenVeilig(query, basis, maxResults);
    std::vector<GeoResultaat> uit;
    uit.reserve(uitkomst.size());
    for (const auto& p : uitkomst) uit.push_back(NaarGeoResultaat(p));
    return uit;
}

std::optional<GeoResultaat> PlacesGeoService::GetByCoordinates(double lat, double lon, std::stop_token ct)
{
    if (ct.stop_requested()) throw GeannuleerdFout();
    const auto place = database_->FindNearest(lat, lon, ZoekvakHalfBreedte);
    // No place within the box is an ordinary empty result, not an error.
    if (!place) return std::nullopt;
    return NaarGeoResultaat(*place);
}

void PlacesGeoService::EnumereerSteden(const StadOntvanger& ontvanger, int minInwoners, std::stop_token ct)
{
    if (ct.stop_requested()) throw GeannuleerdFout();
    // Each place is handed on as it is read, so the receiver's work goes on beside the reading.
    database_->VoorElkeStad(minInwoners, [&](const Place& p) {
        // The exception leaves through VoorElkeStad and so ends the reading; places already handed
        // to the receiver stay delivered.
        if (ct.stop_requested()) throw GeannuleerdFout();
        return ontvanger(NaarGeoResultaat(p));
    });
}

// The basic results are already in hand when this starts, so an error in the table, the extra
// searches or the merge costs only the widening. An error of the basic search itself arises in
// Search, outside this try.
std::vector<Place> PlacesGeoService::UitbreidenMetExoniemenVeilig(std::string_view tekst,
                                                                  const std::vector<Place>& basis, int n)
{
    try {
        const auto treffers = ExoniemenTabel::Instance().ZoekTreffer(tekst);
        if (treffers.empty()) return basis;
        std::vector<std::pair<ExoniemTreffer, std::vector<Place>>> gevonden;
        for (const auto& treffer : treffers) {
            std::vector<Place> places;
            for (const auto& naam : treffer.Namen) {
                // The limit n goes to each search separately, so several names can together bring
                // in more than n places, with duplicates; the merge removes those and cuts the
                // total.
                auto extra = database_->SearchFuzzy(naam, treffer.LandIso, n);
                places.insert(places.end(), std::make_move_iterator(extra.begin()),
                              std::make_move_iterator(extra.end()));
            }
            // The hit stays paired with its places because the merge tests each place against the
            // country, names and radius of its own hit.
            gevonden.emplace_back(treffer, std::move(places));
        }
        return VoegExoniemTreffersToe(basis, gevonden, n);
    } catch (const std::exception& fout) {
        logger_->Waarschuwing("[Geo] Exoniem-uitbreiding voor '" + std::string(tekst) +
                              "' overgeslagen: " + fout.what());
        return basis;
    }
}

std::vector<Place> PlacesGeoService::VoegExoniemTreffersToe(
    const std::vector<Place>& basis, const std::vector<std::pair<ExoniemTreffer, std::vector<Place>>>& treffers, int n)
{
    // A place comes first when it is the exonym's place: in its country, within its radius and
    // called by one of its names. What the search for those names found besides (a district
    // that has the city's name among its alternative names, as La Défense has Paris) keeps
    // its place in the ordinary results.
    std::vector<const Place*> bevestigd;
    for (const auto& [treffer, places] : treffers) {
        // Both sides of the name test go through ZoekVorm, so names are compared in their search
        // form and not letter by letter. The set is built once per hit.
        std::set<std::string> namen;
        for (const auto& naam : treffer.Namen) namen.insert(ZoekVorm(naam));
        for (const auto& p : places) {
            // A place without a country code cannot be confirmed.
            if (!p.CountryCode || !GelijkZonderHoofdletters(*p.CountryCode, treffer.LandIso)) continue;
            if (!namen.contains(ZoekVorm(p.Name))) continue;
            const double afstand =
                ExoniemenTabel::AfstandKm(p.Latitude, p.Longitude, treffer.Latitude, treffer.Longitude);
            // The radius itself still counts. The pointers refer into treffers, which does not
            // change during this call.
            if (afstand <= treffer.StraalKm) bevestigd.push_back(&p);
        }
    }
    if (bevestigd.empty()) return basis;

    std::vector<Place> uit;
    std::set<std::tuple<std::string, double, double>> genomen;
    // The first occurrence wins, so a place that is both confirmed and basic stays in front:
    // confirmed [Köln] with basic [Bonn, Köln] gives [Köln, Bonn]. Places of the same name at
    // other coordinates are kept apart.
    const auto neem = [&](const Place& p) {
        if (genomen.emplace(p.Name, p.Latitude, p.Longitude).second) uit.push_back(p);
    };
    for (const Place* p : bevestigd) neem(*p);
    for (const auto& p : basis) neem(p);
    // The cut falls at the end, so the basic results go before the confirmed ones. A negative n
    // leaves the list whole.
    if (n >= 0 && uit.size() > static_cast<std::size_t>(n)) uit.resize(static_cast<std::size_t>(n));
    return uit;
}

GeoResultaat PlacesGeoService::NaarGeoResultaat(const Place& place)
{
    GeoResultaat r;
    r.Name = place.Name;
    r.Land = place.CountryCode.value_or("");
    r.TijdzoneId = place.TimeZone.value_or("");
    r.Latitude = place.Latitude;
    r.Longitude = place.Longitude;
    const std::int64_t inwoners = place.Population.value_or(0);
    // Clamped before the narrowing: 3000000000 becomes 2147483647 and a negative number becomes 0.
    r.Inwoners = static_cast<int>(std::clamp<std::int64_t>(inwoners, 0, INT_MAX));
    r.Admin2 = place.Admin2;

    constexpr std::string_view Scheiding = " - ";
    const auto pos = place.Name.find(Scheiding);
    // The first separator splits the name, so "A - B - C" gives city "A" and district "B - C".
    // With pos > 0 the city is never empty.
    if (place.FeatureCode == "PPLX" && pos != std::string::npos && pos > 0) {
        const std::string stad = place.Name.substr(0, pos);
        std::string wijk = place.Name.substr(pos + Scheiding.size());
        const std::string staart = " " + stad;
        // The strict length test requires something before the tail: "Delft - Delft" keeps its
        // district (6 < 5 fails), while "Delft - Oud Delft" becomes "Oud". The size test counts
        // bytes and must come before the substr, whose unsigned offset would otherwise wrap
        // around.
        if (Utf16Lengte(stad) + 1 < Utf16Lengte(wijk) && wijk.size() >= staart.size() &&
            GelijkZonderHoofdletters(std::string_view(wijk).substr(wijk.size() - staart.size()), staart)) {
            wijk = std::string(TrimEnd(std::string_view(wijk).substr(0, wijk.size() - staart.size())));
        }
        r.DisplayCity = stad;
        r.Name = std::move(wijk);
    }
    return r;
}

} // namespace vdv
