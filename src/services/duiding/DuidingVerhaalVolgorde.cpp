/*
 * Turns a theme or chapter number into a table index and reads the matching cell through the
 * caller's `cellen`, taking the solar-return wording or the birth-chart one by the chart type. The
 * language choice and its fallback sit in Tekst, which the three lookups share. A key without an
 * index and a cell without text both end as an empty result, so callers need one test only.
 */
#include "services/duiding/DuidingVerhaalVolgorde.h"

#include "services/duiding/DuidingTekstCel.h"

#include <string>

namespace vdv {

namespace {

// The Dutch text of the key, replaced by the language's own when it has one.
std::string_view Tekst(const DuidingCellen& cellen, DuidingTabel tabel, int index, std::string_view taal)
{
    const std::string_view nl = cellen(tabel, 0, index, 0);
    const int t = DuidingTabelSleutels::TaalIndex(taal);
    if (t != 0) {
        // An empty translation falls through to the Dutch text, so a French reader of an
        // untranslated cell gets Dutch rather than nothing.
        const std::string_view vertaling = cellen(tabel, t, index, 0);
        if (!vertaling.empty()) return vertaling;
    }
    return nl;
}

} // namespace

const std::vector<DuidingVerhaalVolgorde::Hoofdstuk>& DuidingVerhaalVolgorde::Hoofdstukken()
{
    using T = DuidingThema;
    // Built once, on the first call, and kept for the rest of the program, so the returned
    // reference stays valid.
    static const std::vector<Hoofdstuk> hoofdstukken = {
        {{T::ZelfVoorkomen}},
        {{T::GeldBezit, T::WerkGezondheid}},
        {{T::CommunicatieLeren, T::ReizenLevensvisie}},
        {{T::ThuisFamilie, T::KinderenCreativiteit}},
        {{T::LiefdeRelaties, T::VriendschapIdealen}},
        {{T::TransformatieIntimiteit, T::SpiritualiteitInnerlijk}},
        {{T::CarriereRoeping}},
    };
    return hoofdstukken;
}

std::vector<DuidingAlinea> DuidingVerhaalVolgorde::ThemaInleiding(DuidingThema thema, ChartType kaarttype,
                                                                  std::string_view taal, const DuidingCellen& cellen)
{
    // A negative index means the theme has no key; the table is then not read.
    const int index = DuidingTabelSleutels::ThemaIndex(thema, kaarttype == ChartType::ZonneReturn);
    const std::string_view tekst =
        index < 0 ? std::string_view() : Tekst(cellen, DuidingTabel::NarrativeIntroductions, index, taal);
    if (tekst.empty()) return {};
    return {DuidingAlinea{false, std::string(tekst)}};
}

std::optional<DuidingAlinea> DuidingVerhaalVolgorde::GeenPuntenTekst(DuidingThema thema, ChartType kaarttype,
                                                                     std::string_view taal, const DuidingCellen& cellen)
{
    const int index = DuidingTabelSleutels::ThemaIndex(thema, kaarttype == ChartType::ZonneReturn);
    const std::string_view tekst =
        index < 0 ? std::string_view() : Tekst(cellen, DuidingTabel::NarrativeNoPoints, index, taal);
    if (tekst.empty()) return std::nullopt;
    return DuidingAlinea{false, std::string(tekst)};
}

std::optional<std::string_view> DuidingVerhaalVolgorde::Overgang(int hoofdstuk, ChartType kaarttype,
                                                                 std::string_view taal, const DuidingCellen& cellen)
{
    const int index = DuidingTabelSleutels::OvergangIndex(hoofdstuk, kaarttype == ChartType::ZonneReturn);
    if (index < 0) return std::nullopt;
    const std::string_view tekst = Tekst(cellen, DuidingTabel::NarrativeTransitions, index, taal);
    if (tekst.empty()) return std::nullopt;
    // The view is passed on uncopied, unlike the paragraphs above, so the storage behind `cellen`
    // must outlive it.
    return tekst;
}

} // namespace vdv
