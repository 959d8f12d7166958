/*
 * Translates the results of the rulership calculations into display rows. Most constructors only
 * look up names and symbols, but the house row also finds where the ruler stands, and the
 * dispositor rows are merged from several chains. Texts are fixed at construction, so a language
 * change requires new rows.
 */
#include "desktop/weergave/HeerschapRijen.h"

#include "core/calculation/EssentieleDigniteiten.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/utilities/GraadNotatie.h"
#include "desktop/kit/QtTekst.h"
#include "localization/IAppStrings.h"
#include "localization/astro/AstroTeksten.h"
#include "services/klassiek/HuisHeerschappij.h"

#include <algorithm>
#include <set>

namespace vdv {

namespace {

const QString streep = QStringLiteral("\u2014");

// Takes an optional point so that rows need no test of their own for a missing ruler.
QString Naam(const std::optional<AstroPoint>& punt, const IAppStrings& teksten)
{
    return punt ? QTekst(AstroTeksten::PuntNaam(*punt, teksten)) : streep;
}

} // namespace

QString DigniteitLabel(DigniteitType type, const IAppStrings& teksten)
{
    // Without a default case the compiler can warn about an enumerator that has no label; a value
    // outside the enumeration falls through to the empty text.
    switch (type) {
    case DigniteitType::Domicilie:
        return QTekst(teksten.KolDomicilie());
    case DigniteitType::Verhoging:
        return QTekst(teksten.KolVerhoging());
    case DigniteitType::Tripliciteit:
        return QTekst(teksten.KolTripliciteit());
    case DigniteitType::Term:
        return QTekst(teksten.KolTermen());
    case DigniteitType::Gezicht:
        return QTekst(teksten.KolGezicht());
    }
    return {};
}

// Shares its names with DigniteitLabel except for Gemengd, the mixed kind, which exists only for
// receptions.
QString ReceptieTypeLabel(ReceptieType type, const IAppStrings& teksten)
{
    switch (type) {
    case ReceptieType::Domicilie:
        return QTekst(teksten.KolDomicilie());
    case ReceptieType::Verhoging:
        return QTekst(teksten.KolVerhoging());
    case ReceptieType::Gemengd:
        return QTekst(teksten.HeerschapReceptieGemengd());
    case ReceptieType::Tripliciteit:
        return QTekst(teksten.KolTripliciteit());
    case ReceptieType::Term:
        return QTekst(teksten.KolTermen());
    case ReceptieType::Gezicht:
        return QTekst(teksten.KolGezicht());
    }
    return {};
}

// ModernNaam falls back on KlassiekNaam, which works only because KlassiekNaam is declared earlier
// in the class and so is initialised first. A missing tooltip becomes empty text, not a dash.
HuisHeerserKlassiekDisplayRij::HuisHeerserKlassiekDisplayRij(const HuisHeerserRijKlassiek& rij,
                                                             std::span<const PuntPositie> posities,
                                                             std::span<const HuisCusp> cusps,
                                                             DecanatenSysteem decanaten, const IAppStrings& teksten)
    : Huis(QString::number(rij.HuisNummer)), Teken(QTekst(AstroTeksten::TekenSymbool(rij.CuspTeken))),
      KlassiekNaam(Naam(rij.KlassiekHeerser, teksten)), KlassiekPos(streep), KlassiekInHuis(streep),
      ModernNaam(rij.ModernHeerser ? Naam(rij.ModernHeerser, teksten) : KlassiekNaam),
      AlmutenNaam(Naam(rij.AlmutenCusp, teksten)), AlmutenTooltip(QTekst(rij.AlmutenTooltipTekst.value_or(""))),
      ToontReceptieIndicator(rij.ToontReceptieIndicator)
{
    // Position and house keep their dash when there is no classical ruler or when its position is
    // not in the list.
    if (rij.KlassiekHeerser) {
        if (const auto pos = PuntPositieExtensions::FindByPunt(posities, *rij.KlassiekHeerser)) {
            KlassiekPos = QTekst(GraadNotatie::FormatteerGraadInTeken(pos->Longitude));
            // This is the house the ruler stands in, found from its own longitude, not the house
            // it rules.
            KlassiekInHuis =
                QStringLiteral("H") + QString::number(HuisHeerschappij::BepaalHuis(cusps, nullptr, pos->Longitude));
        }
    }
    // The system is passed as two flags; any value other than Modern or Indisch sets both to
    // false.
    const auto decanaat = EssentieleDigniteiten::BepaalDecanaat(
        decanaten == DecanatenSysteem::Modern, decanaten == DecanatenSysteem::Indisch, rij.CuspLongitude);
    DecanaatNaam = decanaat ? QTekst(AstroTeksten::PuntNaam(decanaat->Heerser, teksten)) : streep;
}

// Each mark goes with a flag, IsEindHeerser with EigenTeken and IsInLus with IsLus, so code that
// changes one must change the other too.
DispositorRij::DispositorRij(const DispositorStap& stap, const IAppStrings& teksten)
    : Punt(stap.Punt), PlaneetSymbool(QTekst(AstroTeksten::PuntSymbool(stap.Punt))),
      Planeet(QTekst(AstroTeksten::PuntNaam(stap.Punt, teksten))),
      InTeken(QTekst(AstroTeksten::TekenNaam(stap.Teken, teksten))), Heerser(Naam(stap.Heerser, teksten)),
      IsEindHeerser(stap.IsEigenTeken), EigenTeken(stap.IsEigenTeken ? QStringLiteral("\u2713") : QString()),
      IsInLus(stap.IsLus), IsLus(stap.IsLus ? QStringLiteral("\u21A9") : QString())
{
}

std::vector<DispositorRij> DispositorRijen(std::span<const std::vector<DispositorStap>> ketens,
                                           const IAppStrings& teksten)
{
    // The loop points are collected over all chains first, since a point may get its row from an
    // earlier chain than the one that closes the loop.
    std::set<AstroPoint> inLus;
    for (const auto& keten : ketens) {
        if (keten.empty() || !keten.back().IsLus) continue;
        const AstroPoint terug = keten.back().Punt;
        // The search leaves out the closing step, which would otherwise match itself. For A, B, C,
        // B with the last step closing, it finds B at index 1 and marks B and C, while A, which
        // only leads into the loop, stays unmarked. Without a match nothing is marked.
        const auto begin =
            std::find_if(keten.begin(), keten.end() - 1, [terug](const DispositorStap& s) { return s.Punt == terug; });
        for (auto it = begin; it != keten.end() - 1; ++it) inLus.insert(it->Punt);
    }
    std::vector<DispositorRij> rijen;
    std::set<AstroPoint> getoond;
    for (const auto& keten : ketens) {
        for (const DispositorStap& stap : keten) {
            // insert reports false for a point that already has a row, so its first step decides
            // the row's texts and place.
            if (!getoond.insert(stap.Punt).second) continue;
            DispositorRij rij(stap, teksten);
            // The constructor sets the mark only from the step's own IsLus, so the other points of
            // a loop get it here.
            if (inLus.contains(stap.Punt)) {
                rij.IsInLus = true;
                rij.IsLus = QStringLiteral("\u21A9");
            }
            rijen.push_back(std::move(rij));
        }
    }
    return rijen;
}

MutueleReceptieRij::MutueleReceptieRij(const MutueleReceptie& r, const IAppStrings& teksten)
    : PuntASymbool(QTekst(AstroTeksten::PuntSymbool(r.PuntA))), PuntA(QTekst(AstroTeksten::PuntNaam(r.PuntA, teksten))),
      TekenA(QTekst(AstroTeksten::TekenNaam(r.TekenA, teksten))),
      PuntBSymbool(QTekst(AstroTeksten::PuntSymbool(r.PuntB))), PuntB(QTekst(AstroTeksten::PuntNaam(r.PuntB, teksten))),
      TekenB(QTekst(AstroTeksten::TekenNaam(r.TekenB, teksten))), Type(ReceptieTypeLabel(r.Soort, teksten))
{
}

// IsWederzijds and TypeLabel come from the same optional, so a pair that is not mutual has an
// empty type.
GegroepeerdeReceptieRij::GegroepeerdeReceptieRij(const GegroepeerdeReceptie& receptie, const IAppStrings& teksten)
    : PaarLabel(QTekst(receptie.NaamA) + QStringLiteral(" \u2194 ") + QTekst(receptie.NaamB)),
      IsWederzijds(receptie.WederzijdsType.has_value()),
      TypeLabel(receptie.WederzijdsType ? ReceptieTypeLabel(*receptie.WederzijdsType, teksten) : QString())
{
    for (const ReceptieComponent& c : receptie.Componenten) {
        // One line per component, guest first: "X → Y  (dignity  sign)", where the sign is the
        // symbol of the one the guest stands in.
        ComponentRegels << QTekst(c.GastNaam) + QStringLiteral(" \u2192 ") + QTekst(c.OntvangerNaam) +
                               QStringLiteral("  (") + DigniteitLabel(c.DignityType, teksten) + QStringLiteral("  ") +
                               QTekst(AstroTeksten::TekenSymbool(c.TekenVanGast)) + QStringLiteral(")");
    }
}

QString GegroepeerdeReceptieRij::SoortVoorInterpretatie() const
{
    // Tests the text and not IsWederzijds, so a mutual pair whose label is empty also falls back
    // on its first component line.
    if (!TypeLabel.isEmpty()) return TypeLabel;
    return ComponentRegels.isEmpty() ? QString() : ComponentRegels.front();
}

} // namespace vdv
