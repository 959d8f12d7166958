/*
 * Chooses a date pattern by the culture's language code and hands it to FormatteerDatum together
 * with the same culture. The patterns build on each other: DagMaandPatroon supplies the day and
 * month for VoluitPatroon and WeekdagDagMaandPatroon, and DatumPatroon is the date half of
 * DatumTijdPatroon, so a change in one reaches the forms built on it.
 */
#include "core/format/DatumOpmaak.h"

#include "core/format/Formatteer.h"

namespace vdv {

std::string DatumOpmaak::DatumPatroon(const Cultuur& cultuur)
{
    // The separators are quoted: "/" in a pattern would be the culture's own separator.
    const std::string_view taal = cultuur.TaalCode();
    if (taal == "nl") return "dd'-'MM'-'yyyy";
    if (taal == "de") return "dd'.'MM'.'yyyy";
    if (taal == "en" || taal == "fr") return "dd'/'MM'/'yyyy";
    // Every language code not named above gets this year-first form.
    return "yyyy'-'MM'-'dd";
}

std::string DatumOpmaak::DagMaandPatroon(const Cultuur& cultuur, bool kort)
{
    // German writes the day as an ordinal: "30. Dezember".
    const std::string dag = cultuur.TaalCode() == "de" ? "d'.' " : "d ";
    return dag + (kort ? "MMM" : "MMMM");
}

std::string DatumOpmaak::VoluitPatroon(const Cultuur& cultuur, bool kort)
{
    return DagMaandPatroon(cultuur, kort) + " yyyy";
}

std::string DatumOpmaak::WeekdagDagMaandPatroon(const Cultuur& cultuur, bool kort)
{
    const std::string weekdag = kort ? "ddd" : "dddd";
    // The German comma and blank form one quoted literal: the long pattern becomes dddd', 'd'.'
    // MMMM.
    return weekdag + (cultuur.TaalCode() == "de" ? "', '" : " ") + DagMaandPatroon(cultuur, kort);
}

std::string DatumOpmaak::DatumTijdPatroon(const Cultuur& cultuur, bool seconden)
{
    return DatumPatroon(cultuur) + (seconden ? " HH':'mm':'ss" : " HH':'mm");
}

std::string DatumOpmaak::Datum(const DateTime& klok, const Cultuur& cultuur)
{
    return FormatteerDatum(klok, DatumPatroon(cultuur), cultuur);
}

std::string DatumOpmaak::Voluit(const DateTime& klok, const Cultuur& cultuur)
{
    return FormatteerDatum(klok, VoluitPatroon(cultuur), cultuur);
}

std::string DatumOpmaak::DatumTijd(const DateTime& klok, bool seconden, const Cultuur& cultuur)
{
    return FormatteerDatum(klok, DatumTijdPatroon(cultuur, seconden), cultuur);
}

} // namespace vdv
