/*
 * Turns a birth moment and place into the last syzygy before it, with the light that signifies it.
 * Bereken lets zoeker_ look back over VensterDagen, re-reads both lights when another zodiac is
 * asked for, and then chooses the Sun or the Moon, asking IsZonBovenHorizon where the rule needs
 * it. Finding nothing gives a warning and an empty result, while a stop throws.
 */
#include "services/prenataal/PreNatalSyzygyService.h"

#include "core/base/Fouten.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/models/chart/PuntPositieExtensions.h"

#include <cmath>
#include <numbers>

namespace vdv {

namespace {

constexpr double Rad = std::numbers::pi / 180.0;

std::string F3(double x)
{
    return FormatteerGetal(x, "F3", Cultuur::Huidig());
}

void StopAlsGevraagd(const std::stop_token& ct)
{
    if (ct.stop_requested()) throw GeannuleerdFout("De zoektocht naar de prenatale syzygie is geannuleerd.");
}

} // namespace

// zoeker_ is built from *efemeris_, so efemeris_ must stay declared before it in the class, and
// the ephemeris handed in may not be null. A null logger is allowed.
PreNatalSyzygyService::PreNatalSyzygyService(std::shared_ptr<IEphemerisService> efemeris,
                                             std::shared_ptr<ISternwaldLogger> logger)
    : efemeris_(std::move(efemeris)), logger_(NullSternwaldLogger::OfNull(std::move(logger))), zoeker_(*efemeris_)
{
}

bool PreNatalSyzygyService::IsZonBovenHorizon(const DateTimeOffset& moment, double zonLengte, double breedte,
                                              double lengte, std::stop_token ct)
{
    // East longitude counts positive. The added 360 keeps the sum from going negative before fmod:
    // a sidereal time of 10° at longitude -120° gives 250°.
    const double lst = std::fmod(efemeris_->BerekenGstGraden(moment, ct) + lengte + 360.0, 360.0);
    const double eps = efemeris_->BerekenWareObliquiteit(moment, ct);
    const auto [ra, dec] = efemeris_->BerekenEclipticaNaarEquatoriaal(zonLengte, 0.0, eps, ct);
    // Hour angle of the Sun, brought to -180..180 with 0 on the meridian: a sidereal time of 10°
    // and a right ascension of 350° give 20°.
    double h = std::fmod(lst - ra + 360.0, 360.0);
    if (h > 180.0) h -= 360.0;
    const double sinHoogte = std::sin(breedte * Rad) * std::sin(dec * Rad) +
                             std::cos(breedte * Rad) * std::cos(dec * Rad) * std::cos(h * Rad);
    // The sine of the altitude has the altitude's sign, so no arcsine is needed. A Sun exactly on
    // the horizon counts as not above it.
    return sinHoogte > 0.0;
}

std::optional<PreNatalSyzygyResultaat> PreNatalSyzygyService::Bereken(const DateTimeOffset& geboorteUtc,
                                                                      double geboorteLatitude, double geboorteLongitude,
                                                                      bool, SyzygyOppositieRegel regel,
                                                                      ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                                                      double zodiacOffset, std::stop_token ct)
{
    StopAlsGevraagd(ct);
    std::optional<SyzygyZoeker::SyzygyMoment> syzygy;
    try {
        syzygy = zoeker_.ZoekVorige(geboorteUtc, false, ct, VensterDagen);
    } catch (const OngeldigeBewerkingFout&) {
        // The ephemeris gave no lights somewhere in the window: no phase to follow.
    }
    // Comes before the test for an empty result, so that a stop during the search is not reported
    // as a syzygy that was not found.
    StopAlsGevraagd(ct);
    if (!syzygy) {
        logger_->Waarschuwing("[Syzygy] Geen Pre-Natal Syzygy gevonden binnen " +
                              FormatteerGetal(VensterDagen, "0", Cultuur::Huidig()) + " dagen terugkijk");
        return std::nullopt;
    }
    // The search has the tropical lights at that very moment; another zodiac needs them again.
    double zonLengte = syzygy->ZonLongitude;
    double maanLengte = syzygy->MaanLongitude;
    if (zodiac != ZodiacSystem::Tropisch) {
        constexpr AstroPoint lichten[] = {AstroPoint::Zon, AstroPoint::Maan};
        const auto posities =
            efemeris_->CalculatePositions(syzygy->Moment, lichten, zodiac, ayanamsa, zodiacOffset, ct);
        const auto zon = PuntPositieExtensions::FindByPunt(posities, AstroPoint::Zon);
        const auto maan = PuntPositieExtensions::FindByPunt(posities, AstroPoint::Maan);
        if (!zon || !maan) {
            logger_->Waarschuwing("[Syzygy] Zon of Maan niet beschikbaar op syzygy-moment");
            return std::nullopt;
        }
        zonLengte = zon->Longitude;
        maanLengte = maan->Longitude;
    }

    // At a new moon both lights share one degree, so the Sun stands without a horizon test.
    bool zonIsSignificator = true;
    if (syzygy->Type == SyzygyType::VolleMaan) {
        // Under any other rule the && skips the test and the Moon is taken. The test needs the
        // tropical longitude, since the conversion to right ascension counts from the equinox;
        // zonLengte may be sidereal by now. The place is the birthplace, but the moment is that of
        // the syzygy.
        zonIsSignificator =
            regel == SyzygyOppositieRegel::IbnEzraBonatti &&
            IsZonBovenHorizon(syzygy->Moment, syzygy->ZonLongitude, geboorteLatitude, geboorteLongitude, ct);
    }
    PreNatalSyzygyResultaat r{.Tijdstip = syzygy->Moment,
                              .ZonLongitude = zonLengte,
                              .MaanLongitude = maanLengte,
                              .Type = syzygy->Type,
                              .SignificatorLongitude = zonIsSignificator ? zonLengte : maanLengte,
                              .SignificatorBron = zonIsSignificator ? "Zon" : "Maan"};
    logger_->Info("[Syzygy] " + NaamOfGetal(r.Type) + " op " +
                  FormatteerDatum(r.Tijdstip.ToUniversalTime(), "yyyy-MM-dd HH:mm", Cultuur::Huidig()) + " UTC — Zon " +
                  F3(r.ZonLongitude) + "° Maan " + F3(r.MaanLongitude) + "° → significator " + r.SignificatorBron +
                  " " + F3(r.SignificatorLongitude) + "°");
    return r;
}

} // namespace vdv
