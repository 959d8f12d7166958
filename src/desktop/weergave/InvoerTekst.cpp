/*
 * Turns form values into text and typed text back into values. Each reader first matches the whole
 * text against a pattern and then checks the ranges, so a partly readable text gives none. Dates
 * pass through BinnenBereik in both directions, which keeps writer and reader to the same range.
 * Nothing is kept between calls except the compiled patterns, which are static and built on first
 * use.
 */
#include "desktop/weergave/InvoerTekst.h"

#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "core/time/DateTime.h"
#include "desktop/kit/QtTekst.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace vdv {

namespace {

} // namespace

QString InvoerTekst::Getal(double waarde, const QString& formaat, const Cultuur& cultuur)
{
    return QTekst(FormatteerGetal(waarde, formaat.toStdString(), cultuur));
}

std::optional<double> InvoerTekst::LeesGetal(const QString& tekst)
{
    // There is no grouping of thousands: "1.234" reads as 1.234, and "1.234,5" does not match.
    static const QRegularExpression vorm(QStringLiteral(R"(^\s*([+-]?)(\d*)(?:[.,](\d*))?\s*$)"));
    const auto m = vorm.match(tekst);
    // Both digit groups may be empty in the pattern, so a lone "-" or "," matches and has to be
    // turned away here.
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty())) return std::nullopt;
    const QString gewoon = m.captured(1) + (m.captured(2).isEmpty() ? QStringLiteral("0") : m.captured(2)) +
                           QStringLiteral(".") + (m.captured(3).isEmpty() ? QStringLiteral("0") : m.captured(3));
    bool ok = false;
    const double w = gewoon.toDouble(&ok);
    return ok && std::isfinite(w) ? std::optional<double>(w) : std::nullopt;
}

QString InvoerTekst::Datum(const QDate& datum, const Cultuur& cultuur)
{
    if (!BinnenBereik(datum)) return {};
    return QTekst(DatumOpmaak::Voluit(DateTime(datum.year(), datum.month(), datum.day()), cultuur));
}

std::optional<QDate> InvoerTekst::LeesDatum(const QString& tekst, const Cultuur& cultuur)
{
    const QString t = tekst.trimmed();
    // QDate itself rejects days that do not exist, so 31-2-1990 matches a pattern but still gives
    // none.
    auto geldig = [](int j, int m, int d) -> std::optional<QDate> {
        const QDate datum(j, m, d);
        return BinnenBereik(datum) ? std::optional<QDate>(datum) : std::nullopt;
    };
    // The day always comes first, whatever the culture: "3/4/1990" is 3 April.
    static const QRegularExpression numeriek(QStringLiteral(R"(^(\d{1,2})[-/.](\d{1,2})[-/.](\d{4})$)"));
    if (const auto m = numeriek.match(t); m.hasMatch())
        return geldig(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    static const QRegularExpression iso(QStringLiteral(R"(^(\d{4})-(\d{1,2})-(\d{1,2})$)"));
    if (const auto m = iso.match(t); m.hasMatch())
        return geldig(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // The lazy middle group leaves a closing point outside the name, so "21 jun. 1990" yields
    // "jun".
    static const QRegularExpression woorden(QStringLiteral(R"(^(\d{1,2})\.?\s+(\S+?)\.?\s+(\d{4})$)"));
    const auto m = woorden.match(t);
    if (!m.hasMatch()) return std::nullopt;
    const QString naam = m.captured(2).toLower();
    // A whole month name in either form, or an unambiguous beginning of at least three letters.
    std::vector<int> kandidaten;
    for (int maand = 1; maand <= 12; ++maand) {
        for (std::string_view vorm : {cultuur.MaandNaam(maand), cultuur.GenitiefMaandNaam(maand)}) {
            const QString v = QTekst(vorm).toLower();
            // A whole name wins at once, even when it is also the beginning of another month's
            // name or earlier months are already candidates.
            if (v == naam) return geldig(m.captured(3).toInt(), maand, m.captured(1).toInt());
            // A month whose two forms both start with the text is added once; counted twice, it
            // would look ambiguous below.
            if (naam.size() >= 3 && v.startsWith(naam) &&
                std::find(kandidaten.begin(), kandidaten.end(), maand) == kandidaten.end())
                kandidaten.push_back(maand);
        }
    }
    // With French names "jui" fits both juin and juillet, so it gives none.
    if (kandidaten.size() != 1) return std::nullopt;
    return geldig(m.captured(3).toInt(), kandidaten.front(), m.captured(1).toInt());
}

QString InvoerTekst::Tijd(const QTime& tijd, bool metSeconden)
{
    if (!tijd.isValid()) return {};
    // Seconds other than 0 are shown even unasked, so reading the text back with LeesTijd does not
    // lose them.
    return tijd.toString(metSeconden || tijd.second() != 0 ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
}

std::optional<QTime> InvoerTekst::LeesTijd(const QString& tekst)
{
    static const QRegularExpression vorm(QStringLiteral(R"(^\s*(\d{1,2}):(\d{2})(?::(\d{2}))?\s*$)"));
    const auto m = vorm.match(tekst);
    if (!m.hasMatch()) return std::nullopt;
    // The pattern limits only the number of digits, so "24:00" gets this far and is refused by the
    // range check.
    const int uur = m.captured(1).toInt(), minuut = m.captured(2).toInt();
    const int seconde = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    if (uur > 23 || minuut > 59 || seconde > 59) return std::nullopt;
    return QTime(uur, minuut, seconde);
}

} // namespace vdv
