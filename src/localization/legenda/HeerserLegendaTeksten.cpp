/*
 * Turns a screen key into the symbol legend for that screen. VoorScherm picks a table of marks,
 * and each entry pairs a symbol with two member pointers to text getters. Bouw calls those getters
 * on the text object it is given, so the language is settled per call and no state is kept between
 * calls. A flag decides whether the shared aspect rows follow the screen's own marks.
 */
#include "localization/legenda/HeerserLegendaTeksten.h"

#include <initializer_list>
#include <vector>

namespace vdv {
namespace {

using Lees = std::string_view (AppTekstLeden::*)() const;

// Holds no text, only which getters to call, so one table serves every language. Symbool is a view
// and here points at string literals.
struct Markering {
    std::string_view Symbool;
    Lees Naam;
    Lees Uitleg;
};

// The aspect rows that close most legends: the line colour of each major aspect and the
// quincunx.
constexpr Lees kAspecten[] = {&AppTekstLeden::AspectConjunctie, &AppTekstLeden::AspectSextiel,
                              &AppTekstLeden::AspectVierkant,   &AppTekstLeden::AspectDriehoek,
                              &AppTekstLeden::AspectOppositie,  &AppTekstLeden::AspectInconjunctieNaam};

// Rows come out in the order of the braces in the table, with the aspect rows after them.
Lijst<SymboolRij> Bouw(const IAppStrings& t, std::initializer_list<Markering> markeringen, bool aspecten)
{
    std::vector<SymboolRij> rijen;
    // The 6 matches the length of kAspecten. It only sizes the buffer: Heerschap fills 6 + 6 = 12
    // places, while Uurhoek reserves 11 and uses 5.
    rijen.reserve(markeringen.size() + 6);
    for (const auto& m : markeringen) {
        // The parentheses around t.*m.Naam are required, because a call binds tighter than the .*
        // operator.
        rijen.push_back({std::string(m.Symbool), std::string((t.*m.Naam)()), std::string((t.*m.Uitleg)())});
    }
    if (aspecten) {
        for (Lees aspect : kAspecten) {
            // The six rows share one line symbol and one explanation; only the name after the
            // square differs.
            rijen.push_back({"\u2500", "\u25A0 " + std::string((t.*aspect)()), std::string(t.HeaderAspectKleuren())});
        }
    }
    return Lijst<SymboolRij>::Nieuw(std::move(rijen));
}

using A = AppTekstLeden;

} // namespace

Lijst<SymboolRij> HeerserLegendaTeksten::VoorScherm(std::string_view scherm, const IAppStrings& t)
{
    if (scherm == "Heerschap") {
        return Bouw(t,
                    {{"\u2605", &A::LegendaInSekte, &A::LegendaInSekteUitleg},
                     {"\u2715", &A::LegendaContraSekte, &A::LegendaContraSekteUitleg},
                     {"~", &A::LegendaPeregrien, &A::LegendaPeregrienUitleg},
                     {"\u211E", &A::LegendaRetrograde, &A::LegendaRetrogradeUitleg},
                     {"\u2194", &A::LegendaWederzijdseReceptie, &A::LegendaWederzijdseReceptieUitleg},
                     {"\u2192", &A::LegendaEenzijdigeReceptie, &A::LegendaEenzijdigeReceptieUitleg}},
                    true);
    }
    if (scherm == "Digniteiten") {
        return Bouw(t,
                    {{"D", &A::LegendaDomicilie, &A::LegendaDomicilieUitleg},
                     {"V", &A::LegendaVerhoging, &A::LegendaVerhogingUitleg},
                     {"T", &A::LegendaTripliciteit, &A::LegendaTripliciteitUitleg},
                     {"g", &A::LegendaTerm, &A::LegendaTermUitleg},
                     {"f", &A::LegendaGezicht, &A::LegendaGezichtUitleg},
                     {"\u25EF", &A::LegendaCazimi, &A::LegendaCazimiUitleg},
                     {"\u25C7", &A::LegendaVerbrand, &A::LegendaVerbrandUitleg},
                     {"\u211E", &A::LegendaRetrograde, &A::LegendaRetrogradeUitleg}},
                    true);
    }
    if (scherm == "Tijdsheren") {
        return Bouw(t,
                    {{"\u2605", &A::LegendaInSekte, &A::LegendaInSekteUitleg},
                     {"\u2715", &A::LegendaContraSekte, &A::LegendaContraSekteUitleg},
                     {"\u2013", &A::LegendaSekteNeutraal, &A::LegendaSekteNeutraalUitleg},
                     {"\u25D0", &A::LegendaGeprofecteerdHuis, &A::LegendaGeprofecteerdHuisUitleg},
                     {"\u25C9", &A::LegendaZrL1Actief, &A::LegendaZrL1ActiefUitleg},
                     {"\u22A5", &A::LegendaLoosingOfTheBond, &A::LegendaLoosingOfTheBondUitleg},
                     {"J", &A::LegendaVreugdeHuis, &A::LegendaVreugdeHuisUitleg}},
                    true);
    }
    // The one screen that passes false, so its legend is just these five rows.
    if (scherm == "Uurhoek") {
        return Bouw(t,
                    {{"\u2192", &A::LegendaTranslatieVanLicht, &A::LegendaTranslatieVanLichtUitleg},
                     {"\u2295", &A::LegendaCollectieVanLicht, &A::LegendaCollectieVanLichtUitleg},
                     {"\u2298", &A::LegendaProhibitie, &A::LegendaProhibitieUitleg},
                     {"\u2717", &A::LegendaFrustratie, &A::LegendaFrustratieUitleg},
                     {"\u21A9", &A::LegendaRefrenatie, &A::LegendaRefrenatieUitleg}},
                    false);
    }
    if (scherm == "Archetypen") {
        return Bouw(t,
                    {{"\u2295", &A::LegendaPolariteitsPunt, &A::LegendaPolariteitsPuntUitleg},
                     {"\u2194", &A::LegendaKnoopAs, &A::LegendaKnoopAsUitleg},
                     {"\u22A1", &A::LegendaSkippedStep, &A::LegendaSkippedStepUitleg},
                     {"\u2312", &A::LegendaKorteBoog, &A::LegendaKorteBoogUitleg},
                     {"\u25CF", &A::LegendaReturn, &A::LegendaReturnUitleg}},
                    true);
    }
    // Reached by any key without an exact match, so "heerschap" in lower case ends up here too.
    return {};
}

} // namespace vdv
