#pragma once

// What the judgement's testimonies and sections share: the sign of a longitude in the
// wording, a possibly absent list read as empty, the two mirror contacts, the real moments
// of the aspects in words.

#include "core/base/Lijst.h"
#include "core/enums/AspectType.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/models/uurhoek/ProhibitieInfo.h"
#include "core/models/uurhoek/SignificatorAspect.h"
#include "services/uurhoek/IUurhoekOordeelStrings.h"
#include "services/uurhoek/UurhoekHelpers.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vdv::oordeeltekst {

// The wording's name of the sign of a longitude; empty for a longitude without a sign.
inline std::string Teken(const IUurhoekOordeelStrings& s, double longitude)
{
    const auto teken = UurhoekHelpers::TekenVan(longitude);
    return teken ? s.TekenNaam(AlsGetal(*teken)) : std::string();
}

template <class T> std::span<const T> Of(const std::optional<Lijst<T>>& lijst)
{
    if (!lijst) return {};
    return lijst->Vector();
}

inline bool IsSpiegel(AspectType t) noexcept
{
    return t == AspectType::Antiscion || t == AspectType::ContraAntiscion;
}

// The date in words of a moment (universal time), on the chart zone's wall clock when there
// is a zone.
inline std::string DatumVan(const DateTime& utc, const IUurhoekOordeelStrings& s, const KaartTijdzone* zone)
{
    return s.Datum(zone != nullptr ? zone->WandklokVanUtc(utc) : utc);
}

// The clause of a significator aspect's real moment: when it is exact, the station that
// refranates it, the change of sign that cuts it off, the end of the ephemeris files before
// it is exact; none without a moment. A refranation by the strict rule alone says so, with
// the moment the aspect is exact when the real motion knows it.
inline std::optional<std::string> MomentZin(const SignificatorAspect& x, const IUurhoekOordeelStrings& s,
                                            const KaartTijdzone* zone)
{
    if (x.IsStrikteRefranatie)
        return s.StrikteRefranatieZin(x.Moment ? std::optional<std::string>(DatumVan(*x.Moment, s, zone))
                                               : std::nullopt);
    if (!x.Moment) return std::nullopt;
    const std::string datum = DatumVan(*x.Moment, s, zone);
    if (x.IsVoorbijEfemeride) return s.VoorbijEfemeride(datum);
    if (x.HeeftPerfectie) return s.ExactOp(datum);
    if (x.IsRefranatie && x.MomentPunt)
        return s.StatieVoorExact(s.PlaneetNaam(*x.MomentPunt), x.WordtDirect, datum, x.AfstandOpMoment);
    if (x.IsAbscisie && x.MomentPunt)
        return s.TekenwisselVoorExact(s.PlaneetNaam(*x.MomentPunt), datum, x.AfstandOpMoment);
    return std::nullopt;
}

// The prohibitor's real moment, and the significators' own when it is known.
inline std::optional<std::string> MomentZin(const ProhibitieInfo& p, const IUurhoekOordeelStrings& s,
                                            const KaartTijdzone* zone)
{
    if (!p.Moment) return std::nullopt;
    const std::string datum = DatumVan(*p.Moment, s, zone);
    if (!p.MomentSignificatoren) return s.ExactOp(datum);
    return s.ProhibitieMoment(datum, DatumVan(*p.MomentSignificatoren, s, zone));
}

// A prohibitor is a malefic (Mars, Saturn), a benefic (Venus, Jupiter) or neither.
inline ProhibitorAard ProhibitorAardVan(const ProhibitieInfo& p) noexcept
{
    if (p.IsMalefiek) return ProhibitorAard::Malefiek;
    if (p.BlokkerendePunt == AstroPoint::Venus || p.BlokkerendePunt == AstroPoint::Jupiter)
        return ProhibitorAard::Benefiek;
    return ProhibitorAard::Overig;
}

// An optional text as the wording members take it.
inline std::optional<std::string_view> Als(const std::optional<std::string>& tekst)
{
    return tekst ? std::optional<std::string_view>(*tekst) : std::nullopt;
}

} // namespace vdv::oordeeltekst
