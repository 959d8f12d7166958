/*
 * Passes each request to an AstrologischeLevenslijn made for that call; only the ephemeris and the
 * logger are kept between calls.
 */
#include "services/levenslijn/LevenslijnService.h"

#include "core/base/Fouten.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "services/levenslijn/AstrologischeLevenslijn.h"

namespace vdv {

LevenslijnService::LevenslijnService(std::shared_ptr<IEphemerisService> ephemeris,
                                     std::shared_ptr<ISternwaldLogger> logger)
    : ephemeris_(std::move(ephemeris)), logger_(NullSternwaldLogger::OfNull(std::move(logger)))
{
    // Tested on the member, because the parameter has already been moved from.
    if (!ephemeris_) throw ArgumentNullFout("ephemeris");
}

std::vector<LevenslijnMijlpaal> LevenslijnService::Bereken(const Radix& thema, int aantalJaren, ZodiacSystem zodiac,
                                                           Ayanamsa ayanamsa, double zodiacOffset, std::stop_token ct)
{
    // The fields not set here keep the defaults of LevenslijnVerzoek, so a default changed there
    // also changes what this service returns.
    LevenslijnVerzoek verzoek;
    verzoek.AantalJaren = aantalJaren;
    verzoek.Zodiac = zodiac;
    verzoek.Ayanamsa = ayanamsa;
    verzoek.ZodiacOffset = zodiacOffset;
    return AstrologischeLevenslijn(ephemeris_, logger_).Bereken(thema, verzoek, std::move(ct));
}

} // namespace vdv
