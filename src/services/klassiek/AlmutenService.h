#pragma once

// The strongest planet by essential dignity: the almuten of a degree, the Almuten
// Figuris of a chart (cumulated dignity over its main significators, with Ibn Ezra's
// accidental bonuses when asked) with the breakdown per planet, and the Lord of
// Geniture. Pure computations on what the caller passes; the logger only hears about
// missing luminaries or a missing Ascendant.
//
// Every score is EssentieleDigniteiten::BerekenScore with the caller's day flag, the
// face table and terms of the essential settings (modern or Indian faces, Ptolemaic or
// Egyptian terms) and always the Dorothean triplicities.

#include "core/calculation/DignityScore.h"
#include "core/calculation/PlanetaireUrenBerekening.h"
#include "core/enums/AstroPoint.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/analyse/AlmutenScoreDetail.h"
#include "core/models/analyse/LordOfGenitureDetail.h"
#include "core/models/analyse/ScoreBijdrage.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "core/settings/AlmutenInstellingen.h"
#include "core/settings/EssentieeleInstellingen.h"
#include "core/time/DateTimeOffset.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vdv {

class AlmutenService {
public:
    explicit AlmutenService(std::shared_ptr<ISternwaldLogger> logger = nullptr);

    // The first classical planet among the positions (Sun to Saturn) whose score at the
    // longitude is above 0 and above every earlier one; none when no planet scores above
    // 0 or the longitude is not finite.
    std::optional<AstroPoint> BepaalAlmuten(std::span<const PuntPositie> posities, bool isDag,
                                            const std::optional<EssentieeleInstellingen>& instellingen,
                                            double lengte) const;

    // What one planet earns at each significator of the Almuten Figuris (positive scores
    // only); empty without the Sun or the Moon. Without almuten settings the Ibn Ezra
    // set is used and a known syzygy counts.
    std::vector<ScoreBijdrage> BerekenBijdragenVoor(AstroPoint planeet, std::span<const PuntPositie> posities,
                                                    bool isDag, bool isDagVoorLots,
                                                    const std::optional<AlmutenInstellingen>& almuten,
                                                    const std::optional<EssentieeleInstellingen>& instellingen,
                                                    bool heeftSyzygy, double syzygyLongitude) const;

    // The Almuten Figuris; none without the Sun or the Moon. The birth data only serve
    // the lords of the day and hour of the accidental bonuses.
    std::optional<AlmutenScoreDetail> BerekenFiguris(
        std::span<const PuntPositie> posities, std::span<const HuisCusp> cusps, bool isDag, bool isDagVoorLots,
        const std::optional<AlmutenInstellingen>& almuten, const std::optional<EssentieeleInstellingen>& instellingen,
        bool metDetail, bool heeftSyzygy, double syzygyLongitude,
        const std::optional<DateTimeOffset>& geboorte = std::nullopt,
        std::optional<double> geboorteBreedte = std::nullopt, std::optional<double> geboorteLengte = std::nullopt,
        const std::optional<PlanetaireUrenBerekening::PlanetaireDagMomenten>& dagMomenten = std::nullopt) const;

    // The classical planet with the highest sum of scores (negative ones included) over
    // the Ascendant, Sun, Moon, Midheaven and Part of Fortune; none when that sum is not
    // above 0 or two planets share it.
    std::optional<AstroPoint> BerekenLordOfGeniture(std::span<const PuntPositie> posities, bool isDag,
                                                    std::optional<double> parsFortunae,
                                                    const std::optional<EssentieeleInstellingen>& instellingen) const;

    // The same choice with what made it: each candidate's score at each significator and
    // its total. The Part of Fortune, when not given, is the day formula (Asc + Moon - Sun).
    LordOfGenitureDetail BerekenLordOfGenitureDetail(std::span<const PuntPositie> posities, bool isDag,
                                                     std::optional<double> parsFortunae,
                                                     const std::optional<EssentieeleInstellingen>& instellingen) const;

    // The essential-dignity score as this service counts it (see above).
    static DignityScore Score(AstroPoint planeet, bool isDag,
                              const std::optional<EssentieeleInstellingen>& instellingen, double lengte);

    // The Dutch display name of a candidate ("Zon" ... "Chiron"), else the member name.
    static std::string PlaneetNaam(AstroPoint punt);

    // Points of the Almuten Figuris house bonus: 12 for house 1 down to 1 for house 6;
    // 0 for a number outside 1..12.
    static int HuisPunten(int huis) noexcept;

private:
    std::shared_ptr<ISternwaldLogger> logger_;
};

} // namespace vdv
