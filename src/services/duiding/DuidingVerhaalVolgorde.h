#pragma once

// The chapters of the full narrative and the narrative's own texts: the opening of a theme, the
// paragraph of a theme without significators, and the transitions between chapters. The birth
// chart has a wording of the lasting pattern, the solar return one of the year; every chart kind
// other than the solar return takes the birth-chart wording.

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/ChartType.h"
#include "core/models/analyse/DuidingAlinea.h"
#include "core/models/analyse/DuidingThema.h"
#include "services/duiding/DuidingTekstCel.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vdv {

class DuidingVerhaalVolgorde {
public:
    DuidingVerhaalVolgorde() = delete;

    struct Hoofdstuk {
        Lijst<DuidingThema> Themas;
        bool operator==(const Hoofdstuk& ander) const { return Themas.ZelfdeInhoud(ander.Themas); }
    };

    // The seven chapters, in their order.
    static const std::vector<Hoofdstuk>& Hoofdstukken();

    // The texts come from `cellen`: the compiled tables unless a test stands in.

    // The opening paragraph of the narrative on `thema` (of the whole chart for Volledig).
    static std::vector<DuidingAlinea> ThemaInleiding(DuidingThema thema, ChartType kaarttype, std::string_view taal,
                                                     const DuidingCellen& cellen = DuidingTekstCel);
    // The paragraph of a narrative whose theme has no significator to tell.
    static std::optional<DuidingAlinea> GeenPuntenTekst(DuidingThema thema, ChartType kaarttype, std::string_view taal,
                                                        const DuidingCellen& cellen = DuidingTekstCel);
    // The transition after chapter `hoofdstuk`; nothing after the last one.
    static std::optional<std::string_view> Overgang(int hoofdstuk, ChartType kaarttype, std::string_view taal,
                                                    const DuidingCellen& cellen = DuidingTekstCel);
};

} // namespace vdv
