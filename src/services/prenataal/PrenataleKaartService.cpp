/*
 * Finds the moment before birth on which a prenatal chart is cast: a syzygy or an eclipse,
 * depending on the variant. BerekenMoment passes the eclipse variant to ZoekVorigeEclips and
 * leaves the others to zoeker_; both paths fill the same result, with tropical longitudes in the
 * eclipse case. An empty result means nothing usable was found, and errors from the ephemeris are
 * not caught here.
 */
#include "services/prenataal/PrenataleKaartService.h"

#include "core/base/Fouten.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/models/chart/PuntPositieExtensions.h"

#include <future>

namespace vdv {

namespace {

void StopAlsGevraagd(const std::stop_token& ct)
{
    if (ct.stop_requested()) throw GeannuleerdFout("De zoektocht naar het prenatale moment is geannuleerd.");
}

// An eclipse that is annular along part of its track and total along the rest is classed as
// annular; whatever is neither total nor annular falls under partial.
PrenataalEclipsKlasse ZonsKlasse(EclipsSoort soort)
{
    switch (soort) {
    case EclipsSoort::Totaal:
        return PrenataalEclipsKlasse::ZonsTotaal;
    case EclipsSoort::Ringvormig:
    case EclipsSoort::RingTotaal:
        return PrenataalEclipsKlasse::ZonsRingvormig;
    default:
        return PrenataalEclipsKlasse::ZonsGedeeltelijk;
    }
}

} // namespace

// zoeker_ takes *efemeris_, so efemeris_ has to be initialised first and may not be null.
PrenataleKaartService::PrenataleKaartService(std::shared_ptr<IEphemerisService> efemeris,
                                             std::shared_ptr<ISternwaldLogger> logger)
    : efemeris_(std::move(efemeris)), logger_(NullSternwaldLogger::OfNull(std::move(logger))), zoeker_(*efemeris_)
{
}

std::optional<PrenataalMomentResultaat>
PrenataleKaartService::BerekenMoment(PrenataleVariant variant, const DateTimeOffset& geboorteUtc, std::stop_token ct)
{
    StopAlsGevraagd(ct);
    if (variant == PrenataleVariant::Eclips) return ZoekVorigeEclips(geboorteUtc, ct);
    const auto s = zoeker_.ZoekVorige(geboorteUtc, variant == PrenataleVariant::Lunatie, ct, VensterDagen);
    StopAlsGevraagd(ct);
    if (!s) return std::nullopt;
    return PrenataalMomentResultaat{s->Moment, s->Type, s->ZonLongitude, s->MaanLongitude, PrenataalEclipsKlasse::Geen};
}

std::optional<PrenataalMomentResultaat> PrenataleKaartService::ZoekVorigeEclips(const DateTimeOffset& geboorteUtc,
                                                                                std::stop_token ct)
{
    // Both searches run at once, so efemeris_ must bear calls from two threads. The lambdas hold
    // references to this call's arguments, which stay valid because both futures are finished
    // before the function is left.
    auto zons = std::async(std::launch::async,
                           [&] { return efemeris_->BerekenVolgendeZonsverduistering(geboorteUtc, true, ct); });
    auto maans = std::async(std::launch::async,
                            [&] { return efemeris_->BerekenVolgendeMaansverduistering(geboorteUtc, true, ct); });
    zons.wait();
    maans.wait();
    // get() rethrows what its search threw; if both failed, the solar error is the one the caller
    // sees.
    const auto zon = zons.get();
    const auto maan = maans.get();
    StopAlsGevraagd(ct);
    if (!zon && !maan) {
        logger_->Waarschuwing("[Prenataal] Geen zons- of maansverduistering gevonden vóór de geboorte");
        return std::nullopt;
    }
    PrenataalMomentResultaat r;
    // The later maximum is the one nearest to the birth. With a solar eclipse on 10 April and a
    // lunar one on 26 March the solar one wins; equal moments go to the lunar one. The else branch
    // can read maan freely, because the case without either has already returned.
    if (zon && (!maan || maan->MaximumUtc < zon->MaximumUtc)) {
        r.Moment = zon->MaximumUtc;
        r.Type = SyzygyType::NieuweManen;
        r.Eclips = ZonsKlasse(zon->Soort);
    } else {
        r.Moment = maan->MaximumUtc;
        r.Type = SyzygyType::VolleMaan;
        // Every lunar kind other than total is classed as partial.
        r.Eclips = maan->Soort == EclipsSoort::Totaal ? PrenataalEclipsKlasse::MaansTotaal
                                                      : PrenataalEclipsKlasse::MaansGedeeltelijk;
    }
    // The longitudes are computed at the eclipse maximum, which need not coincide with the exact
    // conjunction or opposition, so the two lights may differ slightly from 0° or 180° apart.
    constexpr AstroPoint lichten[] = {AstroPoint::Zon, AstroPoint::Maan};
    const auto posities =
        efemeris_->CalculatePositions(r.Moment, lichten, ZodiacSystem::Tropisch, Ayanamsa::Lahiri, 0.0, ct);
    const auto zonPositie = PuntPositieExtensions::FindByPunt(posities, AstroPoint::Zon);
    const auto maanPositie = PuntPositieExtensions::FindByPunt(posities, AstroPoint::Maan);
    if (!zonPositie || !maanPositie) {
        logger_->Waarschuwing("[Prenataal] Zon of Maan niet beschikbaar op eclipsmoment");
        return std::nullopt;
    }
    r.ZonLongitude = zonPositie->Longitude;
    r.MaanLongitude = maanPositie->Longitude;
    logger_->Info("[Prenataal] Eclips (" + NaamOfGetal(r.Eclips) + ") op " +
                  FormatteerDatum(r.Moment.ToUniversalTime(), "yyyy-MM-dd HH:mm", Cultuur::Huidig()) + " UTC — Zon " +
                  FormatteerGetal(r.ZonLongitude, "F3", Cultuur::Huidig()) + "° Maan " +
                  FormatteerGetal(r.MaanLongitude, "F3", Cultuur::Huidig()) + "°");
    return r;
}

} // namespace vdv
