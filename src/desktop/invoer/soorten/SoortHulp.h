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

// "21-6-2026", as the labels write a date.
inline QString LabelDatum(const QDate& d)
{
    return QStringLiteral("%1-%2-%3").arg(d.day()).arg(d.month()).arg(d.year());
}

} // namespace vdv::soorthulp
