#pragma once

#include "core/base/Lijst.h"
#include "core/base/RecordMetAfgeleiden.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/Zodiac.h"
#include "core/models/chart/Aspect.h"
#include "core/models/chart/PuntPositie.h"

#include <cstdint>
#include <string_view>
#include <tuple>

namespace vdv {

// Pluto, the point opposite it (the polarity point) and Pluto's contacts with the lunar
// nodes.
struct PlutoPolariteit {
    PuntPositie Pluto;
    double PolariteitsLongitude = 0.0; // Pluto + 180, in 0..360
    Zodiac PolariteitsTeken = Zodiac::Ram;
    std::int32_t PolariteitsHuis = 1;
    AstroPoint HeerserPluto = AstroPoint::Zon;      // ruler of Pluto's sign, modern or traditional
    AstroPoint HeerserPolariteit = AstroPoint::Zon; // ruler of the polarity point's sign, same choice
    bool PlutoVierkantKnopen = false;
    Lijst<::vdv::Aspect> AspectenNaarMaansknopen; // to the mean and true north and south nodes
    Lijst<::vdv::Aspect> AspectenNaarPlaneten;
    bool PlutoIsRetrograde = false;
    bool PlutoConjunctKnopen = false;     // north or south node
    bool PlutoConjunctNoordKnoop = false; // Knoop or NoordknoopWaar within the node orb
    bool PlutoConjunctZuidKnoop = false;  // Zuidknoop or ZuidknoopWaar within the node orb
    // Set after the other members by the analysis; empty when it does not set it. Takes
    // part in equality, the hash and the printed form.
    Lijst<PuntPositie> KnoopPosities;

    // The polarity point applies unless Pluto is conjunct the north node; whether it is
    // conjunct the south node does not matter.
    bool PolariteitPointGeldt() const noexcept { return !PlutoConjunctNoordKnoop; }

    static constexpr std::string_view RecordAfgeleidenTekst = "PolariteitPointGeldt";
    auto AfgeleideWaarden() const { return std::make_tuple(PolariteitPointGeldt()); }
    // The derived flag follows from a compared member, so equality and the hash need not
    // include it.
    VDV_RECORD_MET_AFGELEIDEN(PlutoPolariteit, Pluto, PolariteitsLongitude, PolariteitsTeken, PolariteitsHuis,
                              HeerserPluto, HeerserPolariteit, PlutoVierkantKnopen, AspectenNaarMaansknopen,
                              AspectenNaarPlaneten, PlutoIsRetrograde, PlutoConjunctKnopen, PlutoConjunctNoordKnoop,
                              PlutoConjunctZuidKnoop, KnoopPosities)
};

} // namespace vdv
