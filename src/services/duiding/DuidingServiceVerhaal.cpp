// The narrative by theme, built from the sections of a report.

#include "core/base/Enum.h"
#include "core/models/analyse/ThemaSignificator.h"
#include "services/duiding/DuidingHulp.h"
#include "services/duiding/DuidingService.h"
#include "services/duiding/DuidingVerhaalVolgorde.h"
#include "services/klassiek/HuisHeerschappij.h"

#include <algorithm>
#include <map>

namespace vdv {

namespace {

using duidinghulp::HeeftTekst;
using duidinghulp::In;

// Copies the paragraphs and leaves the source as it was. The full narrative relies on this: it
// still tests a chapter for being empty after appending it.
void VoegToe(std::vector<DuidingAlinea>& alineas, const std::vector<DuidingAlinea>& nieuw)
{
    alineas.insert(alineas.end(), nieuw.begin(), nieuw.end());
}

// The result points into the caller's list, so it holds only as long as that list does. Null means
// the house has no entry, and callers test for it. If a house occurs twice, the first entry
// counts.
const HuisHeerser* EersteVan(std::span<const HuisHeerser> heersers, int huis)
{
    for (const HuisHeerser& h : heersers)
        if (h.Huis == huis) return &h;
    return nullptr;
}

// Makes one key for an aspect whichever end it is looked up from. Without this, the second point
// of a pair would not recognise an aspect the first one had already told.
DuidingService::GebruiktAspect Sleutel(AstroPoint a, AstroPoint b, AspectType soort)
{
    a = DuidingService::TekstPunt(a);
    b = DuidingService::TekstPunt(b);
    // The lower enum value goes first: values 5 and 2 become 2 and 5, the same key that 2 and 5
    // give.
    if (static_cast<int>(b) < static_cast<int>(a)) std::swap(a, b);
    return {a, b, soort};
}

} // namespace

// Collects the points that speak for a theme, without duplicates. The order of the steps is the
// order of telling: axes, then points standing in the theme's houses, then the rulers of those
// houses, then the fixed significators. A point that qualifies twice keeps its earliest place. A
// theme without an entry gives an empty list.
std::vector<AstroPoint> DuidingService::SignificatorPunten(DuidingThema thema, std::span<const DuidingSectie> secties,
                                                           std::span<const HuisHeerser> huisHeersers,
                                                           bool moderneHeersers)
{
    const auto sig = ThemaSignificator::VoorThema(thema);
    if (!sig) return {};
    std::vector<AstroPoint> punten;
    auto neem = [&](AstroPoint p) {
        // A linear search in a vector keeps the order of arrival, which a sorted set would lose.
        if (std::find(punten.begin(), punten.end(), p) == punten.end()) punten.push_back(p);
    };
    for (AstroPoint as : sig->Assen) neem(as);
    const std::vector<int>& huizen = sig->Huizen;
    // A section without a house is skipped here, but its point can still come in as an axis, ruler
    // or significator.
    for (const DuidingSectie& s : secties)
        if (s.Huis && std::find(huizen.begin(), huizen.end(), *s.Huis) != huizen.end()) neem(s.Punt);
    for (int huis : huizen) {
        const HuisHeerser* h = EersteVan(huisHeersers, huis);
        if (!h) continue;
        const auto& heerser = moderneHeersers ? h->ModernHeerser : h->KlassiekHeerser;
        if (heerser) neem(*heerser);
    }
    for (AstroPoint p : sig->Significatoren) neem(p);
    return punten;
}

// Picks the tightest aspect of the point that has not been told yet and marks it as used. With
// orbs 3.0, 1.2 and 1.2 the second wins; if its key is already taken, the third wins, provided its
// own key is free. Nothing is returned, and nothing marked, when no candidate is left.
std::optional<std::string> DuidingService::SterksteAspectZin(ChartType kaarttype, AstroPoint punt,
                                                             std::span<const Aspect> aspecten, std::string_view taal,
                                                             std::set<GebruiktAspect>& gebruikteAspecten)
{
    const Aspect* beste = nullptr;
    for (const Aspect& a : aspecten) {
        if (a.IsSpiegelpunt() || (a.PuntA != punt && a.PuntB != punt)) continue;
        if (!In(MajeureAspecten, a.Type) && !In(MineureAspecten, a.Type)) continue;
        const AstroPoint ander = a.PuntA == punt ? a.PuntB : a.PuntA;
        // The filter looks at the text point of the partner, while the match with punt above
        // compares the points as they stand.
        if (!In(AspectPartners, TekstPunt(ander))) continue;
        if (gebruikteAspecten.contains(Sleutel(punt, ander, a.Type))) continue;
        // Of equal orbs the first in the list stays.
        if (!beste || a.Orb < beste->Orb) beste = &a;
    }
    if (!beste) return std::nullopt;
    const AstroPoint ander = beste->PuntA == punt ? beste->PuntB : beste->PuntA;
    gebruikteAspecten.insert(Sleutel(punt, ander, beste->Type));
    return VerhaalAspectZin(kaarttype, punt, ander, beste->Type, taal);
}

// Joins the sign text, the house text and one aspect sentence into a single paragraph, so the
// result holds either one paragraph or none. It changes gebruikteAspecten, which makes the order
// in which points are handled matter: an earlier point gets first choice of a shared aspect.
std::vector<DuidingAlinea> DuidingService::HoofdstukAlineas(ChartType kaarttype, AstroPoint punt,
                                                            const DuidingSectie& sectie,
                                                            std::span<const Aspect> aspecten, std::string_view taal,
                                                            std::set<GebruiktAspect>& gebruikteAspecten) const
{
    std::vector<std::string_view> delen;
    if (const auto t = VerhaalTekenTekst(kaarttype, punt, sectie.Teken, taal); t && HeeftTekst(*t)) delen.push_back(*t);
    if (sectie.Huis)
        if (const auto t = VerhaalHuisTekst(kaarttype, punt, *sectie.Huis, taal); t && HeeftTekst(*t))
            delen.push_back(*t);
    // A point with nothing to say uses up no aspect.
    if (delen.empty()) return {};
    // The parts are views, so this string has to stay alive until the loop below has copied it.
    const auto aspect = SterksteAspectZin(kaarttype, punt, aspecten, taal, gebruikteAspecten);
    if (aspect) delen.push_back(*aspect);
    std::string tekst;
    for (std::string_view d : delen) {
        if (!tekst.empty()) tekst += ' ';
        tekst += d;
    }
    return {DuidingAlinea{false, std::move(tekst)}};
}

DuidingVerhaal DuidingService::GenereerVerhaal(const DuidingRapport& rapport, std::span<const PuntPositie> posities,
                                               std::span<const HuisCusp> huizen, std::span<const Aspect> aspecten,
                                               DuidingThema thema, bool gebruikModerneHeersers, std::string_view taal)
{
    // An unavailable report gives a narrative without paragraphs that passes on the report's own
    // reason.
    if (!rapport.Beschikbaar) {
        logger_->Info("[Duiding] GenereerVerhaal: rapport niet beschikbaar voor thema=" + NaamOfGetal(thema) + ".");
        return DuidingVerhaal{thema, false, rapport.RedenNietBeschikbaar, {}, false};
    }
    const ChartType kaarttype = rapport.Kaarttype;
    // Pointers into the report's sections, valid because the report is not changed here. If a
    // point has two sections, emplace keeps the first.
    std::map<AstroPoint, const DuidingSectie*> perPunt;
    for (const DuidingSectie& s : rapport.Secties) perPunt.emplace(s.Punt, &s);
    const std::vector<HuisHeerser> huisHeersers = HuisHeerschappij::BerekenHuisHeersers(huizen, posities, true);
    const std::span<const DuidingSectie> secties(rapport.Secties.Vector());
    // Shared by all points of this one narrative, so an aspect between two of them is told once.
    std::set<GebruiktAspect> gebruikteAspecten;
    const std::vector<Aspect> vertelbaar = VertelbareAspecten(aspecten, posities);

    if (thema != DuidingThema::Volledig) {
        const auto punten = SignificatorPunten(thema, secties, huisHeersers, gebruikModerneHeersers);
        std::vector<DuidingAlinea> alineas = DuidingVerhaalVolgorde::ThemaInleiding(thema, kaarttype, taal, cellen_);
        int verteld = 0;
        for (AstroPoint p : punten) {
            const auto it = perPunt.find(p);
            if (it == perPunt.end()) continue;
            VoegToe(alineas, HoofdstukAlineas(kaarttype, p, *it->second, vertelbaar, taal, gebruikteAspecten));
            ++verteld;
        }
        if (verteld == 0)
            if (auto geen = DuidingVerhaalVolgorde::GeenPuntenTekst(thema, kaarttype, taal, cellen_))
                alineas.push_back(*geen);
        // The switch between classical and modern rulers matters when one of the theme's houses
        // has a cusp sign whose two rulers differ.
        bool toggle = false;
        // The outcome does not depend on gebruikModerneHeersers: both rulers are compared
        // whichever of them is in use.
        if (const auto sig = ThemaSignificator::VoorThema(thema)) {
            for (int huis : sig->Huizen) {
                const HuisHeerser* h = EersteVan(huisHeersers, huis);
                if (h && h->KlassiekHeerser != h->ModernHeerser) toggle = true;
            }
        }
        logger_->Info("[Duiding] GenereerVerhaal klaar: thema=" + NaamOfGetal(thema) +
                      ", kaarttype=" + NaamOfGetal(kaarttype) + ", " + std::to_string(verteld) +
                      " punten, toggleRelevant=" + (toggle ? "True" : "False") + ".");
        return DuidingVerhaal{thema, true, std::nullopt, std::move(alineas), toggle};
    }

    // The whole chart: chapter by chapter, each point told once, in the first theme that names it.
    std::vector<DuidingAlinea> alineas =
        DuidingVerhaalVolgorde::ThemaInleiding(DuidingThema::Volledig, kaarttype, taal, cellen_);
    std::set<AstroPoint> gezien;
    const auto& hoofdstukken = DuidingVerhaalVolgorde::Hoofdstukken();
    // Chapters are gathered separately first, because a transition can only be placed once it is
    // known whether the next chapter has text.
    std::vector<std::vector<DuidingAlinea>> perHoofdstuk(hoofdstukken.size());
    for (std::size_t i = 0; i < hoofdstukken.size(); ++i) {
        for (DuidingThema t : hoofdstukken[i].Themas) {
            for (AstroPoint p : SignificatorPunten(t, secties, huisHeersers, gebruikModerneHeersers)) {
                // Themes run in chapter order, so a point named in chapters 0 and 2 is handled in
                // chapter 0 and skipped in 2.
                if (!gezien.insert(p).second) continue;
                const auto it = perPunt.find(p);
                if (it != perPunt.end())
                    VoegToe(perHoofdstuk[i],
                            HoofdstukAlineas(kaarttype, p, *it->second, vertelbaar, taal, gebruikteAspecten));
            }
        }
    }
    // A transition sums up the chapter just read and leads into the next one: it stands only
    // between two chapters that both told something.
    for (std::size_t i = 0; i < perHoofdstuk.size(); ++i) {
        VoegToe(alineas, perHoofdstuk[i]);
        // If chapter 1 of 0, 1 and 2 is empty, no transition follows 0 or 1. The bounds test must
        // come before the look at the next chapter, since the last one has none.
        if (perHoofdstuk[i].empty() || i + 1 >= perHoofdstuk.size() || perHoofdstuk[i + 1].empty()) continue;
        if (const auto overgang = DuidingVerhaalVolgorde::Overgang(static_cast<int>(i), kaarttype, taal, cellen_))
            alineas.push_back({false, std::string(*overgang)});
    }
    if (gezien.empty())
        if (auto geen = DuidingVerhaalVolgorde::GeenPuntenTekst(DuidingThema::Volledig, kaarttype, taal, cellen_))
            alineas.push_back(*geen);
    logger_->Info("[Duiding] GenereerVerhaal klaar: thema=Volledig, kaarttype=" + NaamOfGetal(kaarttype) + ", " +
                  std::to_string(gezien.size()) + " punten.");
    // The ruler flag is worked out for a single theme only and is always false here.
    return DuidingVerhaal{DuidingThema::Volledig, true, std::nullopt, std::move(alineas), false};
}

} // namespace vdv
