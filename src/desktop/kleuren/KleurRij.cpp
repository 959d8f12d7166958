/*
 * Keeps the typed text (invoer_) apart from the stored colour, which is read through lees_ at each
 * call. setInvoer writes through schrijf_ when the text reads as a colour, or is blank and
 * leegWist_ allows it. Vernieuw drops the typed text for the stored one.
 */
#include "desktop/kleuren/KleurRij.h"

#include "core/rendering/KleurTekst.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/weergave/Converters.h"

namespace vdv {

KleurRij::KleurRij(QString label, Lees lees, Schrijf schrijf, bool leegWist, QObject* ouder)
    : QObject(ouder), label_(std::move(label)), lees_(std::move(lees)), schrijf_(std::move(schrijf)),
      leegWist_(leegWist)
{
    invoer_ = hexWaarde();
}

QString KleurRij::hexWaarde() const
{
    return lees_ ? QTekst(lees_()) : QString();
}

void KleurRij::setInvoer(const QString& tekst)
{
    // Read before the write, so the comparison at the end also catches a new stored colour when
    // the entry text is unchanged.
    const QString voor = hexWaarde();
    const std::string getypt = StdTekst(tekst);
    if (const auto vorm = KleurTekst::Opslagvorm(getypt)) {
        if (schrijf_) schrijf_(vorm);
    } else if (leegWist_ && tekst.trimmed().isEmpty()) {
        if (schrijf_) schrijf_(std::nullopt);
    }
    if (tekst != invoer_) {
        invoer_ = tekst;
        emit invoerChanged();
    }
    if (hexWaarde() != voor) emit hexWaardeChanged();
}

bool KleurRij::isGeldig() const
{
    if (leegWist_ && invoer_.trimmed().isEmpty()) return true;
    return KleurTekst::Opslagvorm(StdTekst(invoer_)).has_value();
}

QColor KleurRij::kleur() const
{
    // Opslagvorm decides first, so an unfinished text such as "#12" never reaches the converter.
    if (!KleurTekst::Opslagvorm(StdTekst(invoer_))) return QColor(255, 255, 255, 0);
    return HexStringKleurConverter::Convert(invoer_.trimmed());
}

void KleurRij::kies(const QColor& kleur)
{
    if (!kleur.isValid()) return;
    setInvoer(HexStringKleurConverter::ConvertBack(kleur));
}

void KleurRij::bevestigInvoer()
{
    Vernieuw();
}

void KleurRij::Vernieuw()
{
    const QString nu = hexWaarde();
    if (nu != invoer_) {
        invoer_ = nu;
        emit invoerChanged();
    }
    emit hexWaardeChanged();
}

} // namespace vdv
