/*
 * Constructs the event rows by moving in finished texts and computing the marks and the orb once,
 * so a row does not follow a later change of language or culture.
 */
#include "desktop/weergave/GebeurtenisRijen.h"

#include "core/format/Formatteer.h"
#include "desktop/kit/QtTekst.h"

namespace vdv {

namespace {

// Direct motion gives an empty string, so the ingress rows show a mark only for retrograde motion.
QString RetrogradeTeken(bool retrograde)
{
    return retrograde ? QStringLiteral("\u211E") : QString();
}

} // namespace

// Seven neighbouring parameters are QString, so the compiler does not notice two swapped
// arguments. The orb is rounded for display only here: 1.234 becomes "1.23°" in a culture with a
// decimal point.
TransitRij::TransitRij(QString datumTijd, QString transietLabel, QString transietSymbool, QString aspectLabel,
                       QString aspectSymbool, QString radixLabel, QString radixSymbool, double orb, bool isIngaand,
                       AstroPoint transitPunt, AstroPoint radixPunt, DateTimeOffset moment, AspectType aspect,
                       const Cultuur& cultuur)
    : TransitPunt(transitPunt), RadixPunt(radixPunt), Moment(moment), Aspect(aspect), DatumTijd(std::move(datumTijd)),
      TransietLabel(std::move(transietLabel)), TransietSymbool(std::move(transietSymbool)),
      AspectLabel(std::move(aspectLabel)), AspectSymbool(std::move(aspectSymbool)), RadixLabel(std::move(radixLabel)),
      RadixSymbool(std::move(radixSymbool)), Orb(QTekst(FormatteerGetal(orb, "F2", cultuur) + "\u00B0")),
      Richting(isIngaand ? QStringLiteral("\u2197") : QStringLiteral("\u2198"))
{
}

// Mind the argument order: the point's label comes before its symbol, but each sign's symbol comes
// before its name.
IngresRij::IngresRij(QString datumTijd, QString puntLabel, QString puntSymbool, QString vanTekenSymbool,
                     QString vanTekenNaam, QString naarTekenSymbool, QString naarTekenNaam, bool retrograde)
    : DatumTijd(std::move(datumTijd)), PuntLabel(std::move(puntLabel)), PuntSymbool(std::move(puntSymbool)),
      VanTekenSymbool(std::move(vanTekenSymbool)), VanTekenNaam(std::move(vanTekenNaam)),
      NaarTekenSymbool(std::move(naarTekenSymbool)), NaarTekenNaam(std::move(naarTekenNaam)),
      Richting(RetrogradeTeken(retrograde))
{
}

HuisIngresRij::HuisIngresRij(QString datumTijd, QString puntLabel, QString puntSymbool, QString vanHuis,
                             QString naarHuis, QString cuspPositie, bool retrograde)
    : DatumTijd(std::move(datumTijd)), PuntLabel(std::move(puntLabel)), PuntSymbool(std::move(puntSymbool)),
      VanHuis(std::move(vanHuis)), NaarHuis(std::move(naarHuis)), CuspPositie(std::move(cuspPositie)),
      Richting(RetrogradeTeken(retrograde))
{
}

} // namespace vdv
