/*
 * Tallies how chart points spread over the signs, in three ways that share one loop. VoorElkTeken
 * filters the positions and turns each remaining longitude into a sign; the three counters hand it
 * a lambda that adds that sign to a bucket of a local tally. No state is kept between calls.
 */
#include "core/calculation/ElementAnalyse.h"

#include "core/values/ZodiacHelper.h"

namespace vdv {

namespace {

// A point outside the set is skipped before its longitude is looked at, and an absent sign skips
// the call to f, so the callbacks need no check of their own.
template <class F>
void VoorElkTeken(const std::vector<PuntPositie>& posities, const std::set<AstroPoint>& punten, F&& f)
{
    for (const auto& p : posities) {
        if (!punten.contains(p.Punt)) continue;
        if (const auto teken = ZodiacHelper::TekenVan(p.Longitude)) f(*teken);
    }
}

} // namespace

ElementTelling ElementAnalyse::TelElementen(const std::vector<PuntPositie>& posities,
                                            const std::set<AstroPoint>& punten)
{
    ElementTelling t;
    VoorElkTeken(posities, punten, [&](Zodiac teken) {
        switch (ZodiacHelper::ElementVan(teken)) {
        case Element::Vuur:
            ++t.Vuur;
            break;
        case Element::Aarde:
            ++t.Aarde;
            break;
        case Element::Lucht:
            ++t.Lucht;
            break;
        case Element::Water:
            ++t.Water;
            break;
        }
    });
    return t;
}

ModaliteitTelling ElementAnalyse::TelModaliteiten(const std::vector<PuntPositie>& posities,
                                                  const std::set<AstroPoint>& punten)
{
    ModaliteitTelling t;
    VoorElkTeken(posities, punten, [&](Zodiac teken) {
        switch (ZodiacHelper::ModaliteitVan(teken)) {
        case Modaliteit::Cardinaal:
            ++t.Hoofd;
            break;
        case Modaliteit::Vast:
            ++t.Vast;
            break;
        case Modaliteit::Beweeglijk:
            ++t.Beweeglijk;
            break;
        }
    });
    return t;
}

PolariteitTelling ElementAnalyse::TelPolariteiten(const std::vector<PuntPositie>& posities,
                                                  const std::set<AstroPoint>& punten)
{
    PolariteitTelling t;
    VoorElkTeken(posities, punten, [&](Zodiac teken) {
        const Element e = ZodiacHelper::ElementVan(teken);
        // Polarity follows from the element: fire and air count as positive, so Leeuw (fire) is
        // positive and Maagd (earth) negative.
        if (e == Element::Vuur || e == Element::Lucht)
            ++t.Positief;
        else
            ++t.Negatief;
    });
    return t;
}

} // namespace vdv
