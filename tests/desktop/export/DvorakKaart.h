#pragma once

// The chart the report tests print: Antonín Dvořák at Amsterdam, 21 June 1990, 12:00 universal
// time (14:00 CEST by zdump), computed once with the Swiss Ephemeris files, and its export data
// as the chart screen gives it: the person's name and the chart's label, the birth moment and
// place, the positions, houses, aspects and angles with their provenance, the house system,
// the wheel and its display settings. A test adds what its case needs (the statistics, the
// counts of a dashboard, other wheel settings).

#include "desktop/diensten/PrintExportGegevens.h"
#include "rendering/EchteKaarten.h"

#include <memory>

namespace vdv::test {

inline const EchteKaart& DvorakKaart()
{
    static const EchteKaart k = MaakKaart({"Dvořák", 1990, 6, 21, 12, 0, 52.3667, 4.9});
    return k;
}

inline PrintExportGegevens DvorakGegevens()
{
    const EchteKaart& k = DvorakKaart();
    PrintExportGegevens g;
    auto radix = std::make_shared<Radix>();
    radix->Label = "Geboortehoroscoop Dvořák";
    radix->GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 14, 0, 0, TimeSpan::FromHours(2));
    radix->TijdzoneId = "Europe/Amsterdam";
    radix->Latitude = 52.3667;
    radix->Longitude = 4.9;
    radix->Plaatsnaam = "Amsterdam";
    g.Radix_ = radix;
    g.PersoonNaam = "Antonín Dvořák";
    g.Posities = k.resultaat.ActievePosities;
    g.Huizen = k.resultaat.Huizen;
    g.Aspecten = k.resultaat.Aspecten;
    g.Asc = k.resultaat.Asc;
    g.Mc = k.resultaat.Mc;
    g.Herkomst = k.resultaat.Herkomst;
    g.GlobalHuisSysteem = HouseSystem::Placidus;
    g.RenderData = std::make_shared<const ChartRenderData>(k.data);
    g.WielInstellingen = std::make_shared<const ChartDisplaySettings>(k.settings.ShallowCopy());
    return g;
}

} // namespace vdv::test
