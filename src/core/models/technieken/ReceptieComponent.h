#pragma once

#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/DigniteitType.h"
#include "core/enums/Zodiac.h"

#include <string>

namespace vdv {

// One dignity relation inside a grouped reception.
struct ReceptieComponent {
    AstroPoint OntvangerPunt = AstroPoint::Zon;
    std::string OntvangerNaam;
    AstroPoint GastPunt = AstroPoint::Zon;
    std::string GastNaam;
    DigniteitType DignityType = DigniteitType::Domicilie; // held by the receiver where the guest stands
    Zodiac TekenVanGast = Zodiac::Ram;

    VDV_RECORD(ReceptieComponent, OntvangerPunt, OntvangerNaam, GastPunt, GastNaam, DignityType, TekenVanGast)
};

} // namespace vdv
