#pragma once

// The fixed stars of a horary judgement with their planetary nature and orb: which
// stars the ephemeris must compute for a horary chart, the stars conjunct the
// significators (and the Part of Fortune and a few further points), and the stars on the
// cusps of the angles and of the quesited house. The longitudes come in a map from a
// star's name (its Naam) to its ecliptic longitude at the chart moment.

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/enums/AstroPoint.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/uurhoek/ParsFortunaeInfo.h"
#include "core/models/uurhoek/SignificatorInfo.h"
#include "core/models/uurhoek/VasteSterConjunctie.h"
#include "core/models/uurhoek/VasteSterHuisCusp.h"
#include "core/settings/VasteSterInstelling.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vdv {

class VasteSterScanner {
public:
    using SterKaart = std::map<std::string, double>;

    struct VasteSter {
        std::string Naam;         // display name and key of the star map
        std::string SwissEphNaam; // name in the ephemeris star catalogue
        std::string Kwaliteit;    // planetary nature: Dutch planet names joined by "/"
        std::optional<double> MaxOrb;
        VDV_RECORD(VasteSter, Naam, SwissEphNaam, Kwaliteit, MaxOrb)
    };

    // A point to scan: its name, longitude and the point it stands for.
    struct ScanPunt {
        std::string Naam;
        double Longitude = 0.0;
        AstroPoint Punt = AstroPoint::Zon;
    };

    static constexpr double StandaardOrb = 1.0;

    VasteSterScanner() = delete;

    // The 16 main stars and the 37 of the extended list.
    static std::span<const VasteSter> Hoofdsterren();
    static std::span<const VasteSter> UitgebreideSterren();

    // All 53 stars, whatever the options, each shown.
    static std::vector<VasteSterInstelling> BenodigdeVasteSterren();

    // Stars within their orb of the querent, the Moon, the quesited, the Part of Fortune
    // and the extra points, each point once (the first entry of a point counts); ordered
    // by orb, equal orbs in the order found. A star missing from the map is skipped.
    static std::vector<VasteSterConjunctie> ScanSignificatoren(const std::optional<SignificatorInfo>& vrager,
                                                               const std::optional<SignificatorInfo>& coSignificator,
                                                               const std::optional<SignificatorInfo>& gevraagde,
                                                               const std::optional<ParsFortunaeInfo>& parsFortunae,
                                                               std::span<const ScanPunt> extraPunten, bool uitgebreid,
                                                               const SterKaart* sterren);

    // Stars within their orb of the cusps of houses 1, 4, 7, 10 and the quesited house.
    static std::vector<VasteSterHuisCusp> ScanCuspen(std::span<const HuisCusp> huizen, int gevraagdeHuis,
                                                     bool uitgebreid, const SterKaart* sterren);

    static std::optional<double> ZoekLengte(const SterKaart* sterren, const VasteSter& ster);
    // A nature with Saturn in it, or Algol, Scheat or Antares by name.
    static bool IsOngunstig(std::string_view naam, std::string_view kwaliteit);
    // The planets of a nature text in its order; none when a piece names no planet.
    static std::optional<Lijst<AstroPoint>> KwaliteitPunten(std::string_view kwaliteit);
    // Adds the point unless it is already there.
    static void VoegPuntToe(AstroPoint punt, std::string naam, std::vector<ScanPunt>& punten, double longitude);
};

} // namespace vdv
