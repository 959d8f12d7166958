/*
 * Gathers up to four sentences in a fixed order and joins them with single spaces.
 */
#include "desktop/weergave/RekenwijzeWaarschuwing.h"

#include "core/format/Formatteer.h"
#include "localization/astro/AstroTeksten.h"

#include <vector>

namespace vdv {

std::string RekenwijzeWaarschuwing::Tekst(const PositieHerkomst& h, const IAppStrings& t)
{
    // With 10 from files, 2 approximated and 1 failed the total is 13, and the sentences get 2 and
    // 1 against 13.
    const int totaal = h.AantalUitBestanden + h.AantalUitBenadering + h.AantalMislukt;
    // Only an approximated or failed position opens the warning; unreadable files or a list of
    // sought files alone leave it empty.
    if (totaal == 0 || (h.AantalUitBenadering == 0 && h.AantalMislukt == 0)) return {};
    std::vector<std::string> zinnen;
    // Unreadable files take the place of the approximation count, so these two sentences never
    // appear together.
    if (h.BestandenOnleesbaar)
        zinnen.emplace_back(t.RekenwijzeEphemerideOnleesbaarMelding());
    else if (h.AantalUitBenadering > 0)
        zinnen.push_back(FormatteerTekst(t.RekenwijzeAnalytischModelMelding(), h.AantalUitBenadering, totaal));
    if (h.AantalMislukt > 0)
        zinnen.push_back(FormatteerTekst(t.RekenwijzeZonderPositieMelding(), h.AantalMislukt, totaal));
    if (!h.ZonderPositie.empty()) {
        std::string namen;
        for (const AstroPoint p : h.ZonderPositie) namen += (namen.empty() ? "" : ", ") + AstroTeksten::PuntNaam(p, t);
        zinnen.push_back(FormatteerTekst(t.RekenwijzeZonderPositiePuntenMelding(), namen));
    }
    if (h.GezochteBestanden && !h.GezochteBestanden->empty())
        zinnen.push_back(FormatteerTekst(t.RekenwijzeBestandenNietGevondenMelding(), *h.GezochteBestanden));
    std::string uit;
    for (const std::string& z : zinnen) {
        if (!uit.empty()) uit += ' ';
        uit += z;
    }
    return uit;
}

} // namespace vdv
