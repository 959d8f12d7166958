#pragma once

// What the shared form fields show and read: numbers with the decimal separator of the
// current culture, dates as "d MMMM yyyy" (the culture's month names), times of day as
// "HH:mm". Reading is lenient where a person types (either decimal separator, a numeric
// date, a time with or without seconds) and strict about what is not a value: a text that
// does not read gives none, never the previous value, so a form can mark the field and
// refuse to save. Pure functions of the current culture (Cultuur::Huidig).

#include "core/format/Cultuur.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

namespace vdv {

class InvoerTekst {
public:
    InvoerTekst() = delete;

    // The number in a .NET-style format ("F0", "F2", "F3") of the culture.
    static QString Getal(double waarde, const QString& formaat, const Cultuur& cultuur = Cultuur::Huidig());
    // A number typed with "," or "." as the decimal separator (one of them, once), an
    // optional sign, blanks around it; none otherwise.
    static std::optional<double> LeesGetal(const QString& tekst);

    // The dates the program computes with: 1 January of year 1 to 31 December 9999.
    static QDate EersteDatum() { return QDate(1, 1, 1); }
    static QDate LaatsteDatum() { return QDate(9999, 12, 31); }
    static bool BinnenBereik(const QDate& datum)
    {
        return datum.isValid() && datum >= EersteDatum() && datum <= LaatsteDatum();
    }

    // "d MMMM yyyy": 21 juni 1990; empty for an invalid date or one outside that range.
    static QString Datum(const QDate& datum, const Cultuur& cultuur = Cultuur::Huidig());
    // "d MMMM yyyy" with the culture's month names (either form, any case, the first three
    // letters suffice when they are unambiguous), or a numeric "d-M-yyyy", "d/M/yyyy",
    // "d.M.yyyy" or "yyyy-MM-dd". None for anything else, a day that does not exist or one
    // outside the range above.
    static std::optional<QDate> LeesDatum(const QString& tekst, const Cultuur& cultuur = Cultuur::Huidig());

    // "HH:mm", with ":ss" when the seconds are not 0 or `metSeconden` asks for them always.
    static QString Tijd(const QTime& tijd, bool metSeconden = false);
    // Hours and minutes separated by a colon ("14:30", "7:05"), optionally with seconds
    // ("14:30:15"); hours 0 to 23, minutes and seconds 0 to 59. None otherwise.
    static std::optional<QTime> LeesTijd(const QString& tekst);
};

} // namespace vdv
