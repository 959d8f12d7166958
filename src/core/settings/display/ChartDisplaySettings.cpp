/*
 * Builds the default visibility maps, makes the copies used for drawing and completes a record
 * after reading. Both map builders serve as member initialisers, so they run for a newly
 * constructed record but not for a copy. NaLezen has to run before Colors or Radii of a loaded
 * record are dereferenced.
 */
#include "core/settings/display/ChartDisplaySettings.h"

#include <algorithm>
#include <vector>

namespace vdv {

GeordendeMap<AstroPoint, bool> ChartDisplaySettings::DefaultPlanetVisibility()
{
    using P = AstroPoint;
    // IsPuntZichtbaar shows a point that has no entry, so a point that should start hidden must be
    // listed here to get its false.
    static constexpr P punten[] = {
        P::Zon,
        P::Maan,
        P::Mercurius,
        P::Venus,
        P::Mars,
        P::Jupiter,
        P::Saturnus,
        P::Uranus,
        P::Neptunus,
        P::Pluto,
        P::Knoop,
        P::NoordknoopWaar,
        P::Zuidknoop,
        P::ZuidknoopWaar,
        P::Chiron,
        P::Pholus,
        P::Nessus,
        P::ZwarteMaanGemiddeld,
        P::ZwarteMaanWaar,
        P::ZwarteMaanGecorrigeerd,
        P::Priapus,
        P::WitteMaan,
        P::Vertex,
        P::AntiVertex,
        P::EastPoint,
        P::Ceres,
        P::Pallas,
        P::Juno,
        P::Vesta,
        P::Hygiea,
        P::Eros,
        P::Lilith,
        P::Eris,
        P::Haumea,
        P::Makemake,
        P::Ascendant,
        P::Descendant,
        P::Midhemel,
        P::ImumCoeli,
        P::ParsFortunae,
        P::NachtPars,
    };
    GeordendeMap<AstroPoint, bool> m;
    for (P p : punten) {
        const auto waarde = AlsGetal(p);
        // Works on the enumeration's numbers: Pluto (9) and Chiron (20) get true, while a listed
        // point numbered 11 would get false.
        m.Zet(p, waarde <= 10 || waarde == 20 || waarde == 30);
    }
    return m;
}

GeordendeMap<AspectType, bool> ChartDisplaySettings::DefaultAspectVisibility()
{
    std::vector<AspectType> typen;
    for (const auto& lid : LedenVan<AspectType>()) typen.push_back(lid.Waarde);
    // Sorting first makes the insertion order independent of the order in which LedenVan lists the
    // members.
    std::sort(typen.begin(), typen.end(), [](AspectType a, AspectType b) { return AlsGetal(a) < AlsGetal(b); });
    GeordendeMap<AspectType, bool> m;
    for (AspectType t : typen) {
        const bool majeur = t == AspectType::Conjunctie || t == AspectType::Sextiel || t == AspectType::Kwadrant ||
                            t == AspectType::Trigon || t == AspectType::Oppositie;
        m.Zet(t, majeur);
    }
    return m;
}

ChartDisplaySettings ChartDisplaySettings::ShallowCopy() const
{
    ChartDisplaySettings kopie = *this;
    // The member-wise copy above still points at the source's layer set; without the clone,
    // toggling a layer on the copy would change the source too.
    kopie.Layers = Layers ? Layers->Clone() : nullptr;
    return kopie;
}

void ChartDisplaySettings::NaLezen()
{
    // Only null pointers are replaced, so objects that were read stay untouched and a second call
    // changes nothing.
    if (!Layers) Layers = std::make_shared<LayerVisibility>();
    if (!Colors) Colors = std::make_shared<ColorScheme>(ColorScheme::ElementColors());
    if (!Radii) Radii = std::make_shared<WheelRadii>();
}

} // namespace vdv
