/*
 * Formats one direction into ready strings at construction, so the table only has to read them.
 * Nothing here refreshes them: after a change of language or culture the row must be built again.
 * The words for side and direction come from `teksten`, the names of points and aspects from
 * AstroTeksten.
 */
#include "desktop/weergave/PrimaireDirectieWeergaveRij.h"

#include "core/format/Formatteer.h"
#include "desktop/kit/QtTekst.h"
#include "localization/IAppStrings.h"
#include "localization/astro/AstroTeksten.h"

namespace vdv {

PrimaireDirectieWeergaveRij::PrimaireDirectieWeergaveRij(const PrimaireDirectieRij& rij, QString datumTekst,
                                                         const IAppStrings& teksten)
    : Rij(rij), LeeftijdTekst(QTekst(FormatteerGetal(rij.Leeftijd, "F2"))), DatumTekst(std::move(datumTekst))
{
    // Unlike the significator, the promissor gets its name after the glyph for every point, the
    // Ascendant and Midheaven included.
    PromissorTekst =
        QTekst(AstroTeksten::PuntSymbool(rij.PromissorPunt) + " " + AstroTeksten::PuntNaam(rij.PromissorPunt));
    SignificatorTekst = SignificatorNaam(rij.SignificatorPunt);
    std::string aspect = AstroTeksten::AspectSymbool(rij.AspectType) + " " + AstroTeksten::AspectNaam(rij.AspectType);
    // Any other side adds no word, leaving the aspect as glyph and name.
    if (rij.Kant == AspectKant::Dexter)
        aspect += " " + std::string(teksten.DirectieZijdeDexter());
    else if (rij.Kant == AspectKant::Sinister)
        aspect += " " + std::string(teksten.DirectieZijdeSinister());
    AspectTekst = QTekst(aspect);
    RichtingTekst = QTekst(rij.Richting == DirectieRichting::Direct ? teksten.DirectieRichtingDirect()
                                                                    : teksten.DirectieRichtingConvers());
    BoogGetalTekst = QTekst(FormatteerGetal(rij.Boog, "F2"));
    // Built from the bare number, so both texts show the same rounding.
    BoogTekst = BoogGetalTekst + QStringLiteral("\u00B0");
}

QString PrimaireDirectieWeergaveRij::SignificatorNaam(AstroPoint punt)
{
    if (punt == AstroPoint::Ascendant || punt == AstroPoint::Midhemel) return QTekst(AstroTeksten::PuntSymbool(punt));
    return QTekst(AstroTeksten::PuntSymbool(punt) + " " + AstroTeksten::PuntNaam(punt));
}

} // namespace vdv
