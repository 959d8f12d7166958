/*
 * Forwards each call from QML to a converter, to InvoerTekst or to Lettertypen, and keeps no state
 * of its own. Its own work lies at the edges: an empty optional becomes an invalid QVariant, which
 * QML sees as undefined, times are accepted in several types, and text widths are measured here.
 */
#include "desktop/weergave/Weergaven.h"

#include "desktop/stijl/Lettertypen.h"
#include "desktop/weergave/Converters.h"
#include "desktop/weergave/InvoerTekst.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QTime>

namespace vdv {

QVariant Weergaven::duidingThemaNaam(const QVariant& waarde) const
{
    // The optional is unwrapped by hand, so that "no name" reaches the binding as undefined and
    // not as an empty text.
    const auto naam = DuidingThemaNaamConverter::Convert(waarde);
    return naam ? QVariant(*naam) : QVariant();
}

QString Weergaven::gezichtenWeergaveNaam(const QVariant& waarde) const
{
    return GezichtenWeergaveNaamConverter::Convert(waarde);
}

QString Weergaven::huisHeatMapModusNaam(const QVariant& waarde) const
{
    return HuisHeatMapModusNaamConverter::Convert(waarde);
}

QString Weergaven::huissysteemNaam(const QVariant& waarde) const
{
    return HuissysteemNaamConverter::Convert(waarde);
}

double Weergaven::horoscoopPaneelHoogte(const QVariant& hoogte) const
{
    return HoroscoopPaneelHoogteConverter::Convert(hoogte);
}

bool Weergaven::enumIs(const QVariant& waarde, const QVariant& naam) const
{
    return EnumToBoolConverter::Convert(waarde, naam);
}

QColor Weergaven::hexKleur(const QVariant& waarde) const
{
    return HexStringKleurConverter::Convert(waarde);
}

QString Weergaven::kleurHex(const QVariant& kleur) const
{
    return HexStringKleurConverter::ConvertBack(kleur);
}

QVariant Weergaven::instellingKeuzeNaam(const QVariant& keuze) const
{
    const auto naam = InstellingKeuzeNaamConverter::Convert(keuze);
    return naam ? QVariant(*naam) : QVariant();
}

QVariant Weergaven::landnaam(const QVariant& code) const
{
    return LandnaamConverter::Convert(code);
}

QVariantList Weergaven::symboolRijen(const QVariant& rijen) const
{
    return SymboolRijenConverter::Convert(rijen);
}

QString Weergaven::getalTekst(double waarde, const QString& formaat) const
{
    return InvoerTekst::Getal(waarde, formaat);
}

QVariant Weergaven::leesGetal(const QString& tekst) const
{
    const auto w = InvoerTekst::LeesGetal(tekst);
    return w ? QVariant(*w) : QVariant();
}

QString Weergaven::datumTekst(const QDate& datum) const
{
    return InvoerTekst::Datum(datum);
}

QVariant Weergaven::leesDatum(const QString& tekst) const
{
    const auto d = InvoerTekst::LeesDatum(tekst);
    return d ? QVariant(*d) : QVariant();
}

QString Weergaven::tijdTekst(const QVariant& tijd, bool metSeconden) const
{
    // A text is read and written anew in the display format. One that cannot be read as a time
    // comes back unchanged, so what the user typed is not lost.
    if (tijd.typeId() == QMetaType::QString) {
        const auto t = InvoerTekst::LeesTijd(tijd.toString());
        return t ? InvoerTekst::Tijd(*t, metSeconden) : tijd.toString();
    }
    // A QDateTime gives its own time of day, without conversion to another time zone.
    if (tijd.typeId() == QMetaType::QDateTime) return InvoerTekst::Tijd(tijd.toDateTime().time(), metSeconden);
    // Every other type goes through toTime, which yields an invalid QTime when no conversion
    // exists.
    return InvoerTekst::Tijd(tijd.toTime(), metSeconden);
}

QVariant Weergaven::leesTijd(const QString& tekst) const
{
    const auto t = InvoerTekst::LeesTijd(tekst);
    // The time returns as text and not as a QTime; tijdTekst takes such a text through its string
    // branch.
    return t ? QVariant(InvoerTekst::Tijd(*t)) : QVariant();
}

QFont Weergaven::vasteBreedteLettertype(const QStringList& families, int pixelGrootte) const
{
    return Lettertypen::VasteBreedte(families, pixelGrootte);
}

double Weergaven::tekstBreedte(const QString& tekst, const QFont& lettertype, int gewicht) const
{
    // Works on a copy, because the caller's font must keep its weight. The result is the advance,
    // the distance to where a next character would start, not the width of the ink.
    QFont f = lettertype;
    f.setWeight(static_cast<QFont::Weight>(gewicht));
    return QFontMetricsF(f).horizontalAdvance(tekst);
}

} // namespace vdv
