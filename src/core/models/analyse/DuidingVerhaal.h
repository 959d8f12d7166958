#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/models/analyse/DuidingAlinea.h"
#include "core/models/analyse/DuidingThema.h"

#include <optional>
#include <string>

namespace vdv {

// The narrative on one life theme. HeersersToggleRelevant tells the screen whether the
// choice between traditional and modern rulers changes this narrative.
struct DuidingVerhaal {
    DuidingThema Thema = DuidingThema::Volledig;
    bool Beschikbaar = false;
    std::optional<std::string> RedenNietBeschikbaar;
    Lijst<DuidingAlinea> Alineas;
    bool HeersersToggleRelevant = false;

    VDV_RECORD(DuidingVerhaal, Thema, Beschikbaar, RedenNietBeschikbaar, Alineas, HeersersToggleRelevant)
};

} // namespace vdv
