#pragma once

// The small conversions the rules of the chart kinds share: texts of dates and numbers in
// the current culture, and the message of a failure.

#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "core/time/DateTime.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/scherm/InvoerHulp.h"

#include <QDate>
#include <QString>
#include <exception>
#include <string_view>

namespace vdv::soorthulp {

// A tropical year in days: the age in years of a span of days.
inline constexpr double DagenPerJaar = 365.2422;

inline QString Datumtekst(const QDate& d)
{
    return QTekst(DatumOpmaak::Voluit(DateTime(d.year(), d.month(), d.day())));
}

inline QString Getal(double w, std::string_view formaat)
{
    return QTekst(FormatteerGetal(w, formaat));
}

inline QDate QDatum(const DateTime& d)
{
    return QDate(d.Year(), d.Month(), d.Day());
}

// A date in a proposed label, in the language's numeric form (21-06-2026, 21/06/2026,
// 21.06.2026).
inline QString LabelDatum(const QDate& d)
{
    return QTekst(DatumOpmaak::Datum(DateTime(d.year(), d.month(), d.day())));
}

} // namespace vdv::soorthulp
