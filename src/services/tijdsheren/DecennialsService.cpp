/*
 * Builds a row of equally long main periods, each with its own sub-periods, from the positions of
 * the seven classical planets. Bereken first turns away an incomplete chart, then has
 * PlaneetVolgorde order the planets, and walks that order cyclically, starting each period where
 * the previous one ended. SubPeriodeVerdeler receives the same order and a share per planet. The
 * planet checks come before the clock is looked at, so an undeclared clock throws only once they
 * pass.
 */
#include "services/tijdsheren/DecennialsService.h"

#include "core/base/Fouten.h"
#include "core/calculation/KlassiekeJaren.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/utilities/HoekWiskunde.h"
#include "services/tijdsheren/SubPeriodeVerdeler.h"
#include "services/tijdsheren/TijdsheerTijd.h"

#include <algorithm>
#include <string>

namespace vdv {

namespace {

constexpr AstroPoint Chaldeeuws[] = {AstroPoint::Saturnus, AstroPoint::Jupiter,   AstroPoint::Mars, AstroPoint::Zon,
                                     AstroPoint::Venus,    AstroPoint::Mercurius, AstroPoint::Maan};
// Bounds the list when the end lies far away: with 30-day months, 100 periods cover 387,000 days,
// about 1,060 years.
constexpr int MaxPerioden = 100;
constexpr int MaandenPerDecennial = 129;

} // namespace

DecennialsService::DecennialsService(std::shared_ptr<ISternwaldLogger> logger)
    : logger_(NullSternwaldLogger::OfNull(std::move(logger)))
{
}

std::vector<AstroPoint> DecennialsService::OntbrekendePlaneten(std::span<const PuntPositie> posities)
{
    std::vector<AstroPoint> ontbrekend;
    for (AstroPoint p : Chaldeeuws)
        if (!PuntPositieExtensions::FindByPunt(posities, p)) ontbrekend.push_back(p);
    return ontbrekend;
}

std::vector<AstroPoint> DecennialsService::PlaneetVolgorde(AstroPoint startPlaneet,
                                                           std::span<const PuntPositie> posities)
{
    std::vector<std::pair<double, AstroPoint>> opLengte;
    for (AstroPoint p : Chaldeeuws) {
        if (const auto positie = PuntPositieExtensions::FindByPunt(posities, p))
            opLengte.emplace_back(HoekWiskunde::Normaliseer360(positie->Longitude), p);
    }
    // The sort has to be stable: the pairs went in by the order of Chaldeeuws and only the
    // longitude is compared, so an unstable sort could swap two planets at the same longitude.
    std::stable_sort(opLengte.begin(), opLengte.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<AstroPoint> volgorde;
    for (const auto& [l, p] : opLengte) volgorde.push_back(p);
    const auto start = std::find(volgorde.begin(), volgorde.end(), startPlaneet);
    if (start == volgorde.end()) return {};
    // Moon at 10, Sun at 50 and Mars at 200, with the Sun as start, become Sun, Mars, Moon.
    std::rotate(volgorde.begin(), start, volgorde.end());
    return volgorde;
}

std::vector<Decennial> DecennialsService::Bereken(AstroPoint startPlaneet, std::span<const PuntPositie> posities,
                                                  DateTime geboorteUtc, std::optional<DateTime> eindUtc,
                                                  DecennialsKlok klok) const
{
    const auto ontbrekend = OntbrekendePlaneten(posities);
    if (!ontbrekend.empty()) {
        std::string namen;
        for (AstroPoint p : ontbrekend) namen += (namen.empty() ? "" : ", ") + NaamOfGetal(p);
        logger_->Waarschuwing("[Decennials] Geen berekening: planeet ontbreekt in de kaart (" + namen + ").");
        return {};
    }
    const auto volgorde = PlaneetVolgorde(startPlaneet, posities);
    if (volgorde.empty()) {
        logger_->Waarschuwing("[Decennials] Geen berekening: startplaneet " + NaamOfGetal(startPlaneet) +
                              " is geen klassieke planeet.");
        return {};
    }
    double maand = 0.0;
    switch (klok) {
    case DecennialsKlok::DavuviDertigDagen:
        maand = 30.0;
        break;
    case DecennialsKlok::TropischeMaand:
        maand = TijdsheerTijd::JaarDagen / 12.0;
        break;
    default:
        throw ArgumentBuitenBereikFout("Onbekende decennials-klok.", "klok");
    }

    const DateTime eind = eindUtc.value_or(geboorteUtc.AddYears(110));
    // The minor years of the seven add up to 129, so the shares total 1. Saturn with 30 years gets
    // 30/129, which is 900 of the 3,870 days in a period of 30-day months.
    const std::function<double(AstroPoint)> aandeel = [](AstroPoint p) {
        return KlassiekeJaren::JarenVan(p).value_or(0) / static_cast<double>(MaandenPerDecennial);
    };
    const std::function<Decennial(AstroPoint, DateTime, DateTime)> maak = [](AstroPoint p, DateTime s, DateTime e) {
        return Decennial{p, s, e, {}};
    };
    std::vector<Decennial> perioden;
    DateTime huidig = geboorteUtc;
    // Only the start is tested against the end, so the last period may run past it; an end at or
    // before the birth gives an empty list. With the default end and 30-day months the eleventh
    // period, starting on day 38,700, is the last.
    for (std::size_t k = 0; huidig < eind && perioden.size() < MaxPerioden; ++k) {
        const AstroPoint planeet = volgorde[k % volgorde.size()];
        const DateTime tot = huidig + TijdsheerTijd::Dagen(MaandenPerDecennial * maand);
        perioden.push_back(
            {planeet, huidig, tot, SubPeriodeVerdeler::Verdeel(planeet, huidig, tot, volgorde, aandeel, maak)});
        huidig = tot;
    }
    return perioden;
}

} // namespace vdv
