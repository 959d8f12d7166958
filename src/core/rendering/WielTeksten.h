#pragma once

// The texts the wheel's tooltips need: point and sign names, the position text, the
// planet tooltip, the name of Ophiuchus and the two mirror-point words. A plain table of
// functions, part of the wheel's context (WielContext), so the localization can fill one
// per language without knowing the drawing code. Nederlands() is the Dutch stand-in until
// it does; a language switch gives the controls a new table, never a changed one.

#include "core/enums/AstroPoint.h"

#include <functional>
#include <string>

namespace vdv {

struct WielTeksten {
    std::function<std::string(AstroPoint)> PuntWeergaveNaam;
    std::function<std::string(int)> TekenNaam; // sign index 0..11
    std::function<std::string(double)> LengteInTeken;
    // (name, position text, retrograde mark, speed text)
    std::function<std::string(const std::string&, const std::string&, const std::string&, const std::string&)>
        PlaneetTooltip;
    std::function<std::string()> OphiuchusNaam;
    std::function<std::string()> AntiscionWoord;
    std::function<std::string()> ContraAntiscionWoord;

    static WielTeksten Nederlands();
};

} // namespace vdv
