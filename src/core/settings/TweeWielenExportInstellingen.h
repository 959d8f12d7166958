/*
 * Holds the two-wheel choices as plain members and passes each of them to a visitor through
 * BezoekVelden. Reading begins with the defaults below and overwrites them member by member, so an
 * absent key keeps its default.
 */
#pragma once

// The last choices of the two-wheel export. Unlike the other export records nothing is
// clamped here: every value is stored as it is.

#include "core/serialization/JsonVelden.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vdv {

class TweeWielenExportInstellingen {
public:
    std::optional<std::string> KleurSchemaCode = std::string("print");
    bool InclAspecten = true;
    bool InclHuisVerschillen = true;
    // The three sizes are bare numbers: 600 stays 600, where the print record would store 520.
    // Code that draws with them cannot count on a range, and zero or a negative size is possible.
    std::int32_t WielGroottePt = 400;
    float SymboolGrootte = 16;
    float TekenGrootte = 26;
    bool InclDatumTijd = true;
    bool InclUtcTijd = false;
    bool InclGeboorteplaats = true;
    bool InclExacteLocatie = false;
    bool InclKaartType = true;
    bool GraadBijPlaneet = false;
    bool ToonBedrijfsgegevens = false;

    static constexpr json::RecordSoort JsonSoort = json::RecordSoort::LidVoorLid;
    template <class Zelf, class V> static void BezoekVelden(Zelf& r, V& v)
    {
        VDV_JSON_VELD(KleurSchemaCode);
        VDV_JSON_VELD(InclAspecten);
        VDV_JSON_VELD(InclHuisVerschillen);
        VDV_JSON_VELD(WielGroottePt);
        VDV_JSON_VELD(SymboolGrootte);
        VDV_JSON_VELD(TekenGrootte);
        VDV_JSON_VELD(InclDatumTijd);
        VDV_JSON_VELD(InclUtcTijd);
        VDV_JSON_VELD(InclGeboorteplaats);
        VDV_JSON_VELD(InclExacteLocatie);
        VDV_JSON_VELD(InclKaartType);
        VDV_JSON_VELD(GraadBijPlaneet);
        VDV_JSON_VELD(ToonBedrijfsgegevens);
    }
};

} // namespace vdv
