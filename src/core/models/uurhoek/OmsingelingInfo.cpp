#include "core/models/uurhoek/OmsingelingInfo.h"

#include "core/format/Cultuur.h"
#include "core/format/Formatteer.h"

#include <utility>

namespace vdv {

std::string OmsingelingInfo::MaakOmschrijving(std::string_view naam, double afstandTotMars, double afstandTotSaturnus)
{
    const auto& cultuur = Cultuur::Huidig();
    std::string tekst(naam);
    tekst += " ingesloten tussen Mars (";
    tekst += FormatteerGetal(afstandTotMars, "F1", cultuur);
    tekst += "°) en Saturnus (";
    tekst += FormatteerGetal(afstandTotSaturnus, "F1", cultuur);
    tekst += "°)";
    return tekst;
}

OmsingelingInfo OmsingelingInfo::Maak(AstroPoint punt, std::string naam, double afstandTotMars,
                                      double afstandTotSaturnus)
{
    auto omschrijving = MaakOmschrijving(naam, afstandTotMars, afstandTotSaturnus);
    return OmsingelingInfo{punt, std::move(naam), afstandTotMars, afstandTotSaturnus, true, std::move(omschrijving)};
}

} // namespace vdv
