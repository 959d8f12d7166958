/*
 * Keeps the print screen's choices as plain mutable members whose initialisers are the first-use
 * values. BezoekVelden names the same members again and hands them one at a time to a visitor,
 * which is how they reach JSON. Loading starts from a default record and fills it member by
 * member, so a key that is absent leaves its initialiser in force. A new choice therefore needs
 * both a member with a sensible default and a line in BezoekVelden.
 */
#pragma once

// The last choices on the print and PDF export screen of a single chart: wheel colour
// scheme and sizes, the sections of the document and the dashboard layout. The size
// members clamp into their accepted ranges on every assignment, also when read from JSON.

#include "core/enums/DashboardStatistiekStijl.h"
#include "core/enums/DashboardWielKleurPreset.h"
#include "core/serialization/JsonVelden.h"
#include "core/settings/Begrensd.h"
#include "core/settings/DashboardZoneLayout.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vdv {

class PrintExportInstellingen {
public:
    // "print", "huidig", "licht", "neutraal" or "zwartwit" on the screen; any text is kept.
    std::optional<std::string> KleurSchemaCode = std::string("print");
    // Points, from 150 to 520: assigning 600 stores 520 and assigning 100 stores 150. The transit
    // report's member of the same name stops at 500, so 510 survives here but not there.
    Begrensd<std::int32_t, 150, 520> WielGroottePt = 480;
    Begrensd<float, 8.0f, 28.0f> SymboolGrootte = 16.0f;
    Begrensd<float, 10.0f, 48.0f> TekenGrootte = 26.0f;
    bool InclWiel = true;
    bool InclAspectenInWiel = true;
    bool InclPosities = true;
    bool InclDatumTijd = true;
    bool InclUtcTijd = false;
    bool InclGeboorteplaats = true;
    bool InclExacteLocatie = false;
    bool InclKaartType = true;
    bool InclAspecten = true;
    bool InclHuizen = true;
    bool InclKlassiekeHeersersInHuizen = false;
    bool InclModerneHeersersInHuizen = false;
    bool GraadBijPlaneet = false;
    // Switching this off leaves the three flags below as they were; nothing in the record ties
    // them together.
    bool InclStatistieken = true;
    bool InclStatistiekenElement = true;
    bool InclStatistiekenKwaliteit = true;
    bool InclStatistiekenPolariteit = true;
    bool ToonBedrijfsgegevens = false;
    bool InclDashboardAspecten = true;
    bool InclDashboardPercentages = false;
    // Starts with a default layout but can also be empty, so test it before dereferencing.
    std::optional<DashboardZoneLayout> Dashboard = DashboardZoneLayout{};
    Begrensd<float, 8.0f, 28.0f> DashboardSymboolGrootte = 16.0f;
    Begrensd<float, 10.0f, 48.0f> DashboardTekenGrootte = 26.0f;
    Begrensd<float, 150.0f, 400.0f> DashboardAspectgridGrootte = 185.0f;
    DashboardWielKleurPreset WielKleurPreset = DashboardWielKleurPreset::Pastel;
    DashboardStatistiekStijl StatistiekStijl = DashboardStatistiekStijl::Kleur;

    static constexpr json::RecordSoort JsonSoort = json::RecordSoort::LidVoorLid;
    // Zelf is deduced, so one body accepts both a const record and a mutable one. A member left
    // out here would fall back to its default after a save and reload.
    template <class Zelf, class V> static void BezoekVelden(Zelf& r, V& v)
    {
        VDV_JSON_VELD(KleurSchemaCode);
        VDV_JSON_VELD(WielGroottePt);
        VDV_JSON_VELD(SymboolGrootte);
        VDV_JSON_VELD(TekenGrootte);
        VDV_JSON_VELD(InclWiel);
        VDV_JSON_VELD(InclAspectenInWiel);
        VDV_JSON_VELD(InclPosities);
        VDV_JSON_VELD(InclDatumTijd);
        VDV_JSON_VELD(InclUtcTijd);
        VDV_JSON_VELD(InclGeboorteplaats);
        VDV_JSON_VELD(InclExacteLocatie);
        VDV_JSON_VELD(InclKaartType);
        VDV_JSON_VELD(InclAspecten);
        VDV_JSON_VELD(InclHuizen);
        VDV_JSON_VELD(InclKlassiekeHeersersInHuizen);
        VDV_JSON_VELD(InclModerneHeersersInHuizen);
        VDV_JSON_VELD(GraadBijPlaneet);
        VDV_JSON_VELD(InclStatistieken);
        VDV_JSON_VELD(InclStatistiekenElement);
        VDV_JSON_VELD(InclStatistiekenKwaliteit);
        VDV_JSON_VELD(InclStatistiekenPolariteit);
        VDV_JSON_VELD(ToonBedrijfsgegevens);
        VDV_JSON_VELD(InclDashboardAspecten);
        VDV_JSON_VELD(InclDashboardPercentages);
        VDV_JSON_VELD(Dashboard);
        VDV_JSON_VELD(DashboardSymboolGrootte);
        VDV_JSON_VELD(DashboardTekenGrootte);
        VDV_JSON_VELD(DashboardAspectgridGrootte);
        VDV_JSON_VELD(WielKleurPreset);
        VDV_JSON_VELD(StatistiekStijl);
    }
};

} // namespace vdv
