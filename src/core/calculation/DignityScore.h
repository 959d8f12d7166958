#pragma once

// The essential-dignity score of one planet at one longitude.

#include "core/base/RecordMetAfgeleiden.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/Zodiac.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace vdv {

struct DignityScore {
    AstroPoint Punt = AstroPoint::Zon;
    Zodiac Teken = Zodiac::Ram;
    double GraadInTeken = 0.0; // [0, 30)
    bool IsEigenTeken = false;
    bool IsExaltatie = false;
    bool IsTripliciteit = false;
    bool IsTerm = false;
    bool IsGezicht = false;
    bool IsDetriment = false;
    bool IsVal = false;
    bool IsPeregrine = false; // none of the seven flags above
    AstroPoint TripliciteitHeerser = AstroPoint::Zon;
    std::optional<AstroPoint> TermHeerser;
    AstroPoint GezichtHeerser = AstroPoint::Zon;
    int Score = 0; // 5 domicile, 4 exaltation, 3 triplicity, 2 term, 1 face, -5 detriment, -4 fall

    // The dignities held, "Domicilie + Term"; "Peregrien" when none.
    std::string Label() const;

    // The same text for a given score (the Dutch names, whatever the interface language).
    static std::string Omschrijving(const DignityScore& score) { return score.Label(); }

    static constexpr std::string_view RecordAfgeleidenTekst = "Label";
    auto AfgeleideWaarden() const { return std::make_tuple(Label()); }
    VDV_RECORD_MET_AFGELEIDEN(DignityScore, Punt, Teken, GraadInTeken, IsEigenTeken, IsExaltatie, IsTripliciteit,
                              IsTerm, IsGezicht, IsDetriment, IsVal, IsPeregrine, TripliciteitHeerser, TermHeerser,
                              GezichtHeerser, Score)
};

} // namespace vdv
