#include "services/uurhoek/EchteBeweging.h"

#include "core/calculation/AspectHoeken.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/time/DateTimeOffset.h"
#include "core/time/TimeSpan.h"
#include "services/uurhoek/UurhoekHelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vdv {

namespace {

// Beyond four years no horary window reaches: Saturn, the slowest significator of the seven,
// stays in a sign for about two and a half.
constexpr double HorizonDagen = 4.0 * 365.25;

bool IsPlaneet(AstroPoint p) noexcept
{
    return UurhoekHelpers::IsTraditioneel(p) || p == AstroPoint::Uranus || p == AstroPoint::Neptunus ||
           p == AstroPoint::Pluto || p == AstroPoint::Chiron;
}

} // namespace

EchteBeweging::Sleutel EchteBeweging::SleutelVan(AstroPoint a, AstroPoint b, AspectType type) noexcept
{
    return AlsGetal(a) <= AlsGetal(b) ? Sleutel{a, b, type} : Sleutel{b, a, type};
}

EchteBeweging EchteBeweging::Bereken(IEphemerisService& efemeride, const DateTime& momentUtc,
                                     std::span<const PuntPositie> posities, std::span<const Aspect> aspecten,
                                     std::span<const AstroPoint> significatoren)
{
    const auto isSignificator = [&](AstroPoint p) {
        return std::find(significatoren.begin(), significatoren.end(), p) != significatoren.end();
    };
    std::vector<AspectVerloopVraag> vragen;
    std::vector<AspectType> soorten;
    std::vector<Sleutel> gesteld;
    for (const Aspect& a : aspecten) {
        if (a.IsSpiegelpunt() || a.PuntA == a.PuntB || !IsPlaneet(a.PuntA) || !IsPlaneet(a.PuntB)) continue;
        if (!isSignificator(a.PuntA) && !isSignificator(a.PuntB)) continue;
        const auto pa = PuntPositieExtensions::FindByPunt(posities, a.PuntA);
        const auto pb = PuntPositieExtensions::FindByPunt(posities, a.PuntB);
        if (!pa || !pb) continue;
        // A separating aspect matters only where a retrograde planet may bring it back.
        const bool kanTerugkomen = std::abs(a.Orb) <= 10.0 && pa->IsRetrograde() != pb->IsRetrograde();
        if (!a.IsApplying && !kanTerugkomen) continue;
        const double hoek = AspectHoeken::StandaardHoek(a.Type);
        if (!(hoek >= 0.0 && hoek <= 180.0)) continue;
        const Sleutel sleutel = SleutelVan(a.PuntA, a.PuntB, a.Type);
        if (std::find(gesteld.begin(), gesteld.end(), sleutel) != gesteld.end()) continue;
        gesteld.push_back(sleutel);
        vragen.push_back(AspectVerloopVraag{a.PuntA, a.PuntB, hoek, pa->Longitude, pb->Longitude});
        soorten.push_back(a.Type);
    }

    EchteBeweging uit;
    uit.moment_ = momentUtc.SpecifyKind(DateTimeKind::Utc);
    if (vragen.empty()) return uit;
    const DateTimeOffset van(uit.moment_, TimeSpan::Zero());
    // Past the files' last moment nothing can be computed: the horizon ends there.
    DateTimeOffset tot = van + TimeSpan::FromDays(HorizonDagen);
    if (const auto einde = efemeride.LaatsteBestandsmoment(); einde && *einde < tot) {
        if (*einde <= van) return uit;
        tot = *einde;
        uit.efemerideEinde_ = einde->UtcDateTime();
    }
    const std::vector<AspectVerloop> verlopen = efemeride.BerekenAspectVerlopen(vragen, van, tot);
    for (std::size_t i = 0; i < verlopen.size() && i < vragen.size(); ++i)
        if (verlopen[i].Bekend)
            uit.verlopen_.emplace(SleutelVan(vragen[i].PuntA, vragen[i].PuntB, soorten[i]), verlopen[i]);
    return uit;
}

std::optional<EchteBeweging::Uitkomst> EchteBeweging::Beoordeel(const AspectVerloop& v, double orb)
{
    if (!v.Bekend) return std::nullopt;
    orb = std::abs(orb);
    Uitkomst u;
    if (v.Exact) {
        u.Aard = Soort::Perfectie;
        u.Moment = v.Exact->UtcDateTime();
        // Out to the largest deviation and back, or straight in.
        u.Boog = v.GrootsteAfwijking && !v.Nadert ? std::max(orb, 2.0 * *v.GrootsteAfwijking - orb) : orb;
        return u;
    }
    if (!v.Nadert) {
        // Separating, and it does not come back.
        u.Aard = Soort::NaderingGestopt;
        u.Moment = (v.Dichtst ? *v.Dichtst : v.Einde).UtcDateTime();
        u.Afstand = v.Afwijking;
        return u;
    }
    if (v.Dichtst) {
        // The first station before the approach ends turned it. A station just after the
        // closest approach did too: the approaching planet slowed into it, and the two drew
        // apart while it was still closer to the aspect than at the chart's moment. Without
        // either the two simply come no closer.
        std::optional<AspectVerloop::Statie> statie;
        std::optional<AstroPoint> punt;
        for (const auto& [s, p] : {std::pair(v.StatieA, v.PuntA), std::pair(v.StatieB, v.PuntB)}) {
            if (!s || (statie && statie->Moment <= s->Moment)) continue;
            if (s->Moment > *v.Dichtst && s->Afwijking > v.AfwijkingBegin) continue;
            statie = s;
            punt = p;
        }
        if (statie) {
            u.Aard = Soort::Refranatie;
            u.Moment = statie->Moment.UtcDateTime();
            u.Punt = punt;
            u.Afstand = statie->Afwijking;
            u.WordtDirect = statie->Type == StatieType::DirectStation;
        } else {
            u.Aard = Soort::NaderingGestopt;
            u.Moment = v.Dichtst->UtcDateTime();
            u.Afstand = v.Afwijking;
        }
        return u;
    }
    if (v.Tekenwissel) {
        u.Aard = Soort::Abscisie;
        u.Moment = v.Einde.UtcDateTime();
        u.Punt = v.Tekenwissel;
        u.Afstand = v.Afwijking;
        return u;
    }
    return std::nullopt;
}

std::optional<EchteBeweging::Uitkomst> EchteBeweging::Van(const Aspect& aspect) const
{
    const auto it = verlopen_.find(SleutelVan(aspect.PuntA, aspect.PuntB, aspect.Type));
    if (it == verlopen_.end()) return std::nullopt;
    return Beoordeel(it->second, aspect.Orb);
}

std::optional<DateTime> EchteBeweging::VoorbijEfemeride(const Aspect& aspect) const
{
    if (!efemerideEinde_) return std::nullopt;
    const auto it = verlopen_.find(SleutelVan(aspect.PuntA, aspect.PuntB, aspect.Type));
    if (it == verlopen_.end()) return std::nullopt;
    const AspectVerloop& v = it->second;
    // Still closing in where the window ends, and the files' end ends it.
    if (!v.Bekend || !v.Nadert || v.Exact || v.Dichtst || v.Tekenwissel) return std::nullopt;
    if (v.Einde.UtcDateTime() < efemerideEinde_->AddMinutes(-1)) return std::nullopt;
    return efemerideEinde_;
}

std::optional<double> EchteBeweging::DagenTotPerfectie(const Aspect& aspect) const
{
    const auto it = verlopen_.find(SleutelVan(aspect.PuntA, aspect.PuntB, aspect.Type));
    if (it == verlopen_.end()) return std::nullopt;
    const auto u = Beoordeel(it->second, aspect.Orb);
    if (!u) return std::nullopt;
    if (u->Aard != Soort::Perfectie) return std::numeric_limits<double>::infinity();
    return (u->Moment - moment_).TotalDays();
}

} // namespace vdv
