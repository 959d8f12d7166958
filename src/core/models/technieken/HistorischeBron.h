#pragma once

#include "core/base/Record.h"

#include <string>

namespace vdv {

// One historical source of a school's history panel. All texts are in the user's
// language; Jaartal is free text ("ca. 150 n.Chr.", "12e eeuw").
struct HistorischeBron {
    std::string Titel;
    std::string Auteur;
    std::string Jaartal;
    std::string KorteOmschrijving;
    std::string UrlIndienBeschikbaar; // empty when no freely readable copy exists

    VDV_RECORD(HistorischeBron, Titel, Auteur, Jaartal, KorteOmschrijving, UrlIndienBeschikbaar)
};

} // namespace vdv
