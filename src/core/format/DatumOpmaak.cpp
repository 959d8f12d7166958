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
    return "yyyy'-'MM'-'dd";
}

std::string DatumOpmaak::DatumTijdPatroon(const Cultuur& cultuur, bool seconden)
{
    return DatumPatroon(cultuur) + (seconden ? " HH':'mm':'ss" : " HH':'mm");
}

std::string DatumOpmaak::Datum(const DateTime& klok, const Cultuur& cultuur)
{
    return FormatteerDatum(klok, DatumPatroon(cultuur), cultuur);
}

std::string DatumOpmaak::DatumTijd(const DateTime& klok, bool seconden, const Cultuur& cultuur)
{
    return FormatteerDatum(klok, DatumTijdPatroon(cultuur, seconden), cultuur);
}

} // namespace vdv
