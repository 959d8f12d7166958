/*
 * Splits the making of a report in two: Maak gathers what depends on screens and settings at once,
 * and the function it returns computes the astronomical values and the bytes later.
 */
#include "desktop/rapport/KaartRapportBron.h"

#include "desktop/rapport/RapportSectieRijen.h"

namespace vdv {

std::function<pdf::PdfBytes()> KaartRapportBron::Maak(PrintExportGegevens g, PrintExportOpties o, const AppSettings& s,
                                                      std::shared_ptr<IEphemerisService> ephemeris,
                                                      RapportOmgeving omgeving)
{
    // Rows already present are kept. This must come before LaatSchermenLos, since the rows are
    // read from the screens.
    if (!g.SectieRijen) g.SectieRijen = RapportSectieRijen::Van(g);
    // The rows are copied: the screens stay here, so the last hold on one is never let go
    // on a worker.
    g.LaatSchermenLos();
    // Copied out because the settings come by reference and may be gone or changed when the
    // function runs.
    const bool siderisch = s.ZodiacSysteem == ZodiacSystem::Siderisch;
    const Ayanamsa soort = s.Ayanamsa;
    const double offset = s.ZodiacOffset;
    return [g = std::move(g), o, siderisch, soort, offset, ephemeris = std::move(ephemeris),
            omgeving = std::move(omgeving)] {
        std::optional<double> obliquiteit, ayanamsa;
        if (ephemeris && g.Radix_) {
            obliquiteit = ParvekPdfExportService::ObliquiteitVoor(*g.Radix_, *ephemeris);
            // A default birth time counts as unknown and gives no ayanamsa.
            if (siderisch && g.Radix_->GeboorteTijdUtc != DateTimeOffset())
                ayanamsa = ephemeris->BerekenAyanamsaGraden(g.Radix_->GeboorteTijdUtc.ToUniversalTime(), soort);
        }
        return ParvekPdfExportService::GenereerBytes(g, o, obliquiteit, ayanamsa, offset, omgeving);
    };
}

} // namespace vdv
