#pragma once

// What the rulership screen shows beyond the other classical services: the intensity
// of every house for the heat map, the classical house-ruler table with the almuten of
// each cusp and a tooltip explaining its score, and the receptions grouped per planet
// pair with a strength to sort them by.

#include "core/enums/DigniteitType.h"
#include "core/enums/HuisHeatMapModus.h"
#include "core/enums/ReceptieType.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/analyse/ScoreBijdrage.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/GegroepeerdeReceptie.h"
#include "core/models/technieken/HuisHeerserRijKlassiek.h"
#include "core/models/technieken/ReceptieComponent.h"
#include "core/models/technieken/WederzijdseReceptie.h"
#include "core/settings/HeersersInstellingen.h"
#include "services/klassiek/AlmutenService.h"
#include "services/klassiek/ReceptieDetector.h"

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vdv {

class HeerschapService {
public:
    explicit HeerschapService(std::shared_ptr<ISternwaldLogger> logger = nullptr);

    // House number 1..12 to an intensity in [0, 1] (the strongest house 1); empty for
    // mode Geen and without cusps.
    std::map<int, double> BerekenHuisIntensiteiten(HuisHeatMapModus modus, std::span<const PuntPositie> posities,
                                                   std::span<const HuisCusp> cusps, bool isDag, bool moderneDecanaten,
                                                   bool ptolemaeischeTripliciteit, bool ptolemaeischeTermen) const;

    // One row per cusp, in cusp order.
    std::vector<HuisHeerserRijKlassiek> BerekenKlassiekeHuisHeersers(std::span<const PuntPositie> posities,
                                                                     std::span<const HuisCusp> cusps, bool isDag,
                                                                     bool isDagVoorLots,
                                                                     const HeersersInstellingen& instellingen,
                                                                     bool heeftSyzygy, double syzygyLongitude) const;

    // Strongest first; groups of equal strength keep the pair order of the positions.
    std::vector<GegroepeerdeReceptie> GroepeerRecepties(std::span<const PuntPositie> posities, bool isDag,
                                                        const HeersersInstellingen& instellingen,
                                                        const std::map<AstroPoint, std::string>* namen,
                                                        bool tripliciteitBeschikbaar) const;

    // "Jupiter:" and one indented line per contribution ("  Asc → Domicilie +5", with
    // " (excl.)" when it does not count); none without contributions.
    static std::optional<std::string> MaakAlmutenTooltip(AstroPoint planeet, std::span<const ScoreBijdrage> bijdragen);

    // B hosting A, then A hosting B.
    static std::vector<ReceptieComponent> BouwComponenten(const WederzijdseReceptie& receptie, Zodiac tekenA,
                                                          Zodiac tekenB, bool bHeerstTekenA);

    static int ComponentSterkte(DigniteitType type) noexcept;
    static DigniteitType NaarDigniteitType(ReceptieType type) noexcept;

private:
    AlmutenService almuten_;
    ReceptieDetector detector_;
};

} // namespace vdv
