#pragma once

// The last choices of the transit report export: wheel colour scheme and sizes, the
// reporting period, the sections and the transiting points (plain AstroPoint integers,
// written as an array of numbers). The three sizes clamp on every assignment.

#include "core/serialization/JsonVelden.h"
#include "core/settings/Begrensd.h"
#include "core/time/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vdv {

class TransitsExportInstellingen {
public:
    std::optional<std::string> KleurSchemaCode = std::string("print");
    Begrensd<std::int32_t, 150, 500> WielGroottePt = 350;
    Begrensd<float, 8.0f, 28.0f> SymboolGrootte = 16.0f;
    Begrensd<float, 10.0f, 48.0f> TekenGrootte = 26.0f;
    // "Week", "Maand", "Kwartaal", "Jaar" or "Aangepast" on the screen; any text is kept.
    std::optional<std::string> PeriodeKeuzeCode = std::string("Week");
    DateTime VanDatum = VandaagLokaal();            // local midnight of today
    DateTime TotDatum = VandaagLokaal().AddDays(7); // seven days later
    bool InclWiel = true;
    bool InclDatumTijd = true;
    bool InclGeboorteplaats = true;
    bool InclKaartType = true;
    std::optional<std::vector<std::int32_t>> ActievePunten = StandaardPunten();
    bool ToonBedrijfsgegevens = false;

    // Zon to Pluto, Chiron and ZwarteMaanGemiddeld: 0 to 9, 20, 30.
    static std::vector<std::int32_t> StandaardPunten() { return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 30}; }

    static constexpr json::RecordSoort JsonSoort = json::RecordSoort::LidVoorLid;
    template <class Zelf, class V> static void BezoekVelden(Zelf& r, V& v)
    {
        VDV_JSON_VELD(KleurSchemaCode);
        VDV_JSON_VELD(WielGroottePt);
        VDV_JSON_VELD(SymboolGrootte);
        VDV_JSON_VELD(TekenGrootte);
        VDV_JSON_VELD(PeriodeKeuzeCode);
        VDV_JSON_VELD(VanDatum);
        VDV_JSON_VELD(TotDatum);
        VDV_JSON_VELD(InclWiel);
        VDV_JSON_VELD(InclDatumTijd);
        VDV_JSON_VELD(InclGeboorteplaats);
        VDV_JSON_VELD(InclKaartType);
        VDV_JSON_VELD(ActievePunten);
        VDV_JSON_VELD(ToonBedrijfsgegevens);
    }

private:
    // Today's local date at midnight, kind Local (the clock is read on each call).
    static DateTime VandaagLokaal();
};

} // namespace vdv
