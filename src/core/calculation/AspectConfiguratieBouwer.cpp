/*
 * Turns the user's settings into the orbs, point factors and influences that aspect calculations
 * use, and applies them to single aspects. Bouw fills the maps; OrbVoorPuntenpaar and
 * EffectieveOrb read them, taking a point without an entry as factor 1 and influence 0. The orb
 * reduction is already worked into the orbs by Bouw, so the readers do not apply it again.
 */
#include "core/calculation/AspectConfiguratieBouwer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vdv {

namespace {

// Settings of the mean node and Black Moon also serve their true variants.
constexpr std::pair<AstroPoint, AstroPoint> kGemiddeldNaarWaar[] = {
    {AstroPoint::Knoop, AstroPoint::NoordknoopWaar},
    {AstroPoint::Zuidknoop, AstroPoint::ZuidknoopWaar},
    {AstroPoint::ZwarteMaanGemiddeld, AstroPoint::ZwarteMaanWaar},
};

// A missing wheel section reads as a new one: no reduction.
constexpr int kGeenReductie = 100;

// Copies the mean point's value only when the true variant has no entry; emplacing after the
// lookup leaves the mean's own entry in place.
void DraagOver(std::map<AstroPoint, double>& kaart, AstroPoint gemiddeld, AstroPoint waar)
{
    const auto it = kaart.find(gemiddeld);
    if (it != kaart.end() && !kaart.contains(waar)) kaart.emplace(waar, it->second);
}

template <class F>
void VoorElk(const std::optional<std::vector<PlaneetInstelling>>& a,
             const std::optional<std::vector<PlaneetInstelling>>& b, F&& f)
{
    if (a)
        for (const auto& x : *a) f(x);
    if (b)
        for (const auto& x : *b) f(x);
}

template <class F>
void VoorElk(const std::optional<std::vector<AspectInstelling>>& a,
             const std::optional<std::vector<AspectInstelling>>& b, F&& f)
{
    if (a)
        for (const auto& x : *a) f(x);
    if (b)
        for (const auto& x : *b) f(x);
}

double Factor(const AspectConfiguration& c, AstroPoint p)
{
    const auto it = c.PuntOrbFactor.find(p);
    return it == c.PuntOrbFactor.end() ? 1.0 : it->second;
}

double Invloed(const AspectConfiguration& c, AstroPoint p)
{
    const auto it = c.PuntInvloed.find(p);
    return it == c.PuntInvloed.end() ? 0.0 : it->second;
}

} // namespace

AspectConfiguration AspectConfiguratieBouwer::Bouw(const AppSettings& instellingen, std::optional<int> orbReductie)
{
    // The argument goes before the wheel setting, which goes before 100. The clamp keeps the
    // factor within 0 and 1: 80 gives 0.8, 150 gives 1.0 and -5 gives 0.
    const int percentage = std::clamp(
        orbReductie.value_or(instellingen.WielWeergave ? instellingen.WielWeergave->OrbReductie : kGeenReductie), 0,
        100);
    const double factor = percentage / 100.0;

    AspectConfiguration c;
    // Emptied first, so that only aspects switched on in the settings end up in the set, whatever
    // a new configuration starts with.
    c.EnabledAspects.clear();
    VoorElk(instellingen.MajeureAspecten, instellingen.MineureAspecten, [&](const AspectInstelling& a) {
        if (a.GebruikAspect) c.EnabledAspects.insert(a.Type);
    });
    // Switched-off aspects keep their orb too; a later entry of a type wins.
    VoorElk(instellingen.MajeureAspecten, instellingen.MineureAspecten,
            [&](const AspectInstelling& a) { c.Orbs[a.Type] = a.GlobaleOrb() * factor; });

    // A percentage becomes a factor: 40 gives 0.4, a negative value 0. The erase at 100 or more
    // matters when an earlier entry for the same point had already stored a smaller factor.
    VoorElk(instellingen.Planeten, instellingen.Objecten, [&](const PlaneetInstelling& p) {
        if (p.OrbReductie < 0)
            c.PuntOrbFactor[p.Punt] = 0.0;
        else if (p.OrbReductie >= 100)
            c.PuntOrbFactor.erase(p.Punt); // full orb (and more is not given): factor 1
        else
            c.PuntOrbFactor[p.Punt] = p.OrbReductie / 100.0;
    });
    VoorElk(instellingen.Planeten, instellingen.Objecten,
            [&](const PlaneetInstelling& p) { c.PuntInvloed[p.Punt] = p.Invloed; });

    // Has to follow both passes over the points, since it copies what they stored.
    for (const auto& [gemiddeld, waar] : kGemiddeldNaarWaar) {
        DraagOver(c.PuntInvloed, gemiddeld, waar);
        DraagOver(c.PuntOrbFactor, gemiddeld, waar);
    }
    c.IncludeAscMc = true;
    return c;
}

double AspectConfiguratieBouwer::OrbVoorPuntenpaar(const AspectConfiguration& configuratie, AstroPoint a, AstroPoint b,
                                                   double orb)
{
    // The stricter point decides and the factors are not multiplied: an orb of 6 with factors 0.5
    // and 0.8 becomes 3.
    return orb * std::min(Factor(configuratie, a), Factor(configuratie, b));
}

double AspectConfiguratieBouwer::EffectieveOrb(const Aspect& aspect, const AspectConfiguration& configuratie)
{
    // Closeness is measured against the widest orb of all types, not that of the aspect's own
    // type, so aspects of different types share one scale. Without any orbs the scale is 1 degree.
    double maxOrb = 1.0;
    if (!configuratie.Orbs.empty()) {
        maxOrb = configuratie.Orbs.begin()->second;
        for (const auto& [type, orb] : configuratie.Orbs) maxOrb = std::max(maxOrb, orb);
    }
    // A reduction to 0 makes every orb 0; returning here avoids dividing by it.
    if (!(maxOrb > 0.0)) return 0.0;
    const double nabijheid = std::clamp(1.0 - std::abs(aspect.Orb) / maxOrb, 0.0, 1.0);
    // With a widest orb of 8, an aspect 2 off exact has closeness 0.75; influences 3 and 1 then
    // give (3 + 1 + 1) * 0.75 = 3.75. The added 1 lets points without influence still score by
    // closeness.
    return (Invloed(configuratie, aspect.PuntA) + Invloed(configuratie, aspect.PuntB) + 1.0) * nabijheid;
}

std::map<AspectType, double> AspectConfiguratieBouwer::StandaardOrbsPerHoek()
{
    return {{AspectType::Conjunctie, 7.0},   {AspectType::Oppositie, 7.0},      {AspectType::Trigon, 6.0},
            {AspectType::Kwadrant, 6.0},     {AspectType::Sextiel, 4.5},        {AspectType::Quincunx, 3.0},
            {AspectType::SemiKwadrant, 2.0}, {AspectType::SesquiKwadrant, 2.0}, {AspectType::SemiSextiel, 1.5}};
}

// One degree wider than the standard table for the first four types and half a degree for Sextiel;
// the remaining four are equal.
std::map<AspectType, double> AspectConfiguratieBouwer::RuimeOrbsPerHoek()
{
    return {{AspectType::Conjunctie, 8.0},   {AspectType::Oppositie, 8.0},      {AspectType::Trigon, 7.0},
            {AspectType::Kwadrant, 7.0},     {AspectType::Sextiel, 5.0},        {AspectType::Quincunx, 3.0},
            {AspectType::SemiKwadrant, 2.0}, {AspectType::SesquiKwadrant, 2.0}, {AspectType::SemiSextiel, 1.5}};
}

} // namespace vdv
