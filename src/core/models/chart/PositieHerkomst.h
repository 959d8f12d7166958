#pragma once

// Where a set of computed positions came from: the ephemeris data files, the library's
// analytic fallback, or nowhere (failed). The counts let a caller warn when the data
// files were not used.

#include "core/base/Lijst.h"
#include "core/base/RecordMetAfgeleiden.h"
#include "core/enums/AstroPoint.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace vdv {

struct PositieHerkomst {
    int AantalUitBestanden = 0;
    int AantalUitBenadering = 0;
    int AantalMislukt = 0;
    bool BestandenOnleesbaar = false;
    std::optional<std::string> GezochteBestanden; // the data files looked for, for messages
    // The points that got no position, in the order they were asked: a chart without them.
    Lijst<AstroPoint> ZonderPositie;

    int AantalGemeten() const noexcept { return AantalUitBestanden + AantalUitBenadering + AantalMislukt; }
    bool HeeftBenadering() const noexcept { return AantalUitBenadering > 0; }
    bool HeeftMislukking() const noexcept { return AantalMislukt > 0; }
    bool IsVolledigUitBestanden() const noexcept
    {
        return AantalGemeten() > 0 && !HeeftBenadering() && !HeeftMislukking();
    }

    static constexpr std::string_view RecordAfgeleidenTekst =
        "AantalGemeten, HeeftBenadering, HeeftMislukking, IsVolledigUitBestanden";
    auto AfgeleideWaarden() const
    {
        return std::make_tuple(AantalGemeten(), HeeftBenadering(), HeeftMislukking(), IsVolledigUitBestanden());
    }
    VDV_RECORD_MET_AFGELEIDEN(PositieHerkomst, AantalUitBestanden, AantalUitBenadering, AantalMislukt,
                              BestandenOnleesbaar, GezochteBestanden, ZonderPositie)
};

} // namespace vdv
