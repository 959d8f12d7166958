/*
 * Turns the stored kind of status into its line in the language passed in. The text is made at
 * each call and not kept, so asking again after a language switch is enough.
 */
#include "desktop/transits/TransitStatus.h"

#include "core/format/Formatteer.h"
#include "desktop/kit/FoutTekst.h"
#include "desktop/kit/QtTekst.h"

namespace vdv {

QString TransitStatus::Tekst(const IAppStrings& t) const
{
    switch (Aard) {
    case Soort::Geen:
        return {};
    case Soort::Berekenen:
        return QTekst(t.MessageBerekenen());
    case Soort::Gevonden:
        return QTekst(FormatteerTekst(t.StatusTransitiesGevondenFormaat(), Aantal));
    case Soort::FoutPeriode:
        return QTekst(t.FoutTotDatumVoorVanDatum());
    case Soort::GeenLichaam:
        return QTekst(t.FoutGeenHemellichaamGekozen());
    case Soort::Fout:
        return QTekst(FoutTekst::Van(Fout).In(t));
    case Soort::Gekopieerd:
        return QTekst(t.StatusGekopieerd());
    case Soort::KlembordBezet:
        return QTekst(t.StatusKlembordNietBeschikbaar());
    }
    // Reached only if Aard holds a value outside the enumerators, since each of them returns
    // above.
    return {};
}

} // namespace vdv
