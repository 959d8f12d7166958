/*
 * Fills one result struct step by step from the ephemeris service and the planetary-hour service.
 * Each field has its own try block that catches whatever is thrown, so an exception ends only its
 * own step and the next one still runs.
 */
#include "desktop/uurhoek/UurhoekInvoer.h"

#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/settings/VasteSterInstelling.h"
#include "services/tijdsheren/ChronocratorService.h"

namespace vdv {

UurhoekInvoer UurhoekInvoer::Bereken(IEphemerisService& ephemeris, const Radix& kaart, const AppSettings& s,
                                     const std::vector<VasteSterInstelling>& sterren, ISternwaldLogger& log,
                                     std::stop_token ct)
{
    UurhoekInvoer uit;
    try {
        // Gathered in a local map and moved into the result after the loop, so an exception
        // halfway leaves Sterren absent instead of partly filled.
        std::map<std::string, double> kaartSterren;
        for (const auto& ster : ephemeris.BerekenVasteSterren(kaart.GeboorteTijdUtc, sterren, s.ZodiacSysteem,
                                                              s.Ayanamsa, s.ZodiacOffset, ct))
            kaartSterren[ster.Naam] = ster.Longitude;
        uit.Sterren = std::move(kaartSterren);
    } catch (...) {
        log.Fout("[SE][Uurhoek] vaste sterren berekenen mislukt", std::current_exception());
    }
    try {
        uit.DagMomenten = ChronocratorService::HaalPlanetaireDagMomenten(
            ephemeris, kaart.GeboorteTijdUtc, GeoLocation{kaart.Latitude, kaart.Longitude, kaart.Hoogte, std::nullopt},
            ct);
    } catch (...) {
        log.Fout("[SE][Uurhoek] planetaire-dag-momenten berekenen mislukt", std::current_exception());
    }
    try {
        uit.Obliquiteit = ephemeris.BerekenWareObliquiteit(kaart.GeboorteTijdUtc, ct);
    } catch (...) {
        log.Fout("[SE][Uurhoek] ware obliquiteit berekenen mislukt", std::current_exception());
    }
    try {
        // A zodiac that is not sidereal stores a present 0.0, which a reader can tell from an
        // ayanamsa that could not be computed: that one stays nullopt.
        uit.AyanamsaGraden = s.ZodiacSysteem == ZodiacSystem::Siderisch
                                 ? ephemeris.BerekenAyanamsaGraden(kaart.GeboorteTijdUtc, s.Ayanamsa)
                                 : 0.0;
    } catch (...) {
        log.Fout("[SE][Uurhoek] ayanamsa berekenen mislukt", std::current_exception());
    }
    return uit;
}

} // namespace vdv
