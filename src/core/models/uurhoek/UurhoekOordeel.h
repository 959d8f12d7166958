#pragma once

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/VerdictSoort.h"
#include "core/models/uurhoek/UurhoekOordeelSectie.h"
#include "core/models/uurhoek/UurhoekTestimonie.h"

#include <string>

namespace vdv {

// The written judgement of a horary chart: verdict, the testimonies for (heaviest first)
// and against (most negative first), and five text sections in the order Opening,
// Significatoren, Perfectieroute, Context, Samenvatting.
struct UurhoekOordeel {
    vdv::VerdictSoort VerdictSoort = vdv::VerdictSoort::NietRadicaal;
    std::string Verdict;
    int TotaalGewicht = 0; // sum of all weights, for and against
    bool IsPositief = false;
    Lijst<UurhoekTestimonie> VoorIndicatoren;
    Lijst<UurhoekTestimonie> TegenIndicatoren;
    Lijst<UurhoekOordeelSectie> Secties;

    // Why the verdict is what it is, when the weighing alone does not tell it (the matter
    // does not perfect); empty otherwise.
    std::string Reden;

    // The verdict class of a total weight T: not radical before anything else, then
    // T > 7 strong yes, 4..7 yes with reservation, 1..3 slightly positive, 0 uncertain,
    // -3..-1 slightly negative, -7..-4 mostly no, below -7 strong no.
    //
    // A matter comes to pass only by perfection: the significators (or a planet carrying or
    // collecting their light) must come together. Without it the answer is no, however
    // favourable the other testimonies; their weighed total stays the strength of the
    // testimonies.
    static constexpr vdv::VerdictSoort BepaalVerdictSoort(bool isRadicaal, int totaalGewicht,
                                                          bool komtTotPerfectie) noexcept
    {
        if (!isRadicaal) return vdv::VerdictSoort::NietRadicaal;
        if (!komtTotPerfectie) return vdv::VerdictSoort::NeeGeenPerfectie;
        if (totaalGewicht > 7) return vdv::VerdictSoort::JaSterk;
        if (totaalGewicht >= 4) return vdv::VerdictSoort::JaMetVoorbehoud;
        if (totaalGewicht >= 1) return vdv::VerdictSoort::LichtPositief;
        if (totaalGewicht == 0) return vdv::VerdictSoort::Onzeker;
        if (totaalGewicht >= -3) return vdv::VerdictSoort::LichtNegatief;
        if (totaalGewicht >= -7) return vdv::VerdictSoort::NeeOverwegend;
        return vdv::VerdictSoort::NeeSterk;
    }

    // A verdict is a yes exactly for JaSterk, JaMetVoorbehoud and LichtPositief.
    static constexpr bool IsJaVerdict(vdv::VerdictSoort soort) noexcept
    {
        return soort == vdv::VerdictSoort::JaSterk || soort == vdv::VerdictSoort::JaMetVoorbehoud ||
               soort == vdv::VerdictSoort::LichtPositief;
    }

    VDV_RECORD(UurhoekOordeel, VerdictSoort, Verdict, TotaalGewicht, IsPositief, VoorIndicatoren, TegenIndicatoren,
               Secties, Reden)
};

} // namespace vdv
