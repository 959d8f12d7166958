#pragma once

// How a composite or Davison chart is computed from two charts.

#include "core/base/Record.h"
#include "core/enums/HouseSystem.h"

#include <cstdint>

namespace vdv {

struct ComposietBerekenOpties {
    // A Davison chart (a real chart between the two births) instead of a composite of
    // midpoints; also selects the wider orb table.
    bool IsDavison = false;
    // Not read by the calculator: the screens decide with them which node and Black
    // Moon variant counts as computed.
    bool GebruikWareNode = false;
    bool GebruikWareZwarteMaan = false;
    vdv::HouseSystem HouseSystem = vdv::HouseSystem::Placidus;
    // Composite only: houses from the midpoint of the two ARMCs instead of cusp midpoints.
    bool GebruikMcMiddelpuntMethode = false;
    // Davison only: the place on the great circle between the births instead of the
    // plain weighted means of latitude and longitude.
    bool GebruikGrootCirkelMiddelpunt = false;
    // Pars Fortunae and Pars Spiritus from the new chart's Ascendant, Sun and Moon.
    bool HerberekeningArabischeDelen = false;
    // Composite only: the catalogue's planet-pair midpoint points are added.
    bool ToonMidpoints = false;
    // Composite only: planet longitudes multiplied by this harmonic; below 2 none.
    std::int32_t HarmonischeFactor = 0;
    // Davison only: the share of the first chart, 0 to 1.
    double GewichtP1 = 0.5;
    // Percent of every orb of the orb table (100 keeps them).
    std::int32_t OrbReductie = 100;
    // The three aspect lists between charts keep only the five major aspects.
    bool AlleenMajeureAspecten = false;

    VDV_RECORD(ComposietBerekenOpties, IsDavison, GebruikWareNode, GebruikWareZwarteMaan, HouseSystem,
               GebruikMcMiddelpuntMethode, GebruikGrootCirkelMiddelpunt, HerberekeningArabischeDelen, ToonMidpoints,
               HarmonischeFactor, GewichtP1, OrbReductie, AlleenMajeureAspecten)
};

} // namespace vdv
