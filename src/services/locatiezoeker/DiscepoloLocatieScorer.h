#pragma once

// Judges every candidate place of the places database for one return moment: the return
// positions and the natal receivers once, then per place its houses and the rule set.
// The places may be judged on several threads (PlaatsVerdeler), those already read while
// the caller's thread reads the rest; each score goes to the receiver on the caller's
// thread, in the places' order, as soon as the places before it are done; nothing is
// sorted or limited here. The progress starts once every place is read (it then knows the
// total). A stop request ends it with GeannuleerdFout between two places, on every thread.

#include "core/base/Lijst.h"
#include "core/base/Record.h"
#include "core/calculation/LocatieScore.h"
#include "core/calculation/LocatieZoekUitkomst.h"
#include "core/calculation/NataleReceivers.h"
#include "core/calculation/SolaarThema.h"
#include "core/enums/Ayanamsa.h"
#include "core/enums/HouseSystem.h"
#include "core/enums/ZodiacSystem.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/IGeoService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/entiteiten/Radix.h"
#include "core/time/DateTimeOffset.h"
#include "services/locatiezoeker/AangroeiLijst.h"
#include "services/locatiezoeker/PlaatsVerdeler.h"

#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

namespace vdv {

// The end of one scoring run: its outcome, how many places it judged of how many, the
// return moment judged (none when no return was found) and, for NatalePuntenOnberekenbaar,
// the natal points that could not be had (Ascendant, MC, Sun, Moon in that order).
struct LocatieZoekVerloop {
    LocatieZoekUitkomst Uitkomst = LocatieZoekUitkomst::Voltooid;
    int Verwerkt = 0;
    int Totaal = 0;
    std::optional<DateTimeOffset> Moment;
    Lijst<AstroPoint> OntbrekendePunten;
    VDV_RECORD(LocatieZoekVerloop, Uitkomst, Verwerkt, Totaal, Moment, OntbrekendePunten)
};

class DiscepoloLocatieScorer {
public:
    using Voortgang = std::function<void(int verwerkt, int totaal)>;
    using ScoreOntvanger = std::function<void(const LocatieScore&)>;

    DiscepoloLocatieScorer() = delete;

    // The places of a search over several returns, read from the places database by its
    // first run and judged again by every later one (they do not change within a search).
    struct Plaatsen {
        std::optional<AangroeiLijst<GeoResultaat>> Steden;
    };

    // `soort` 0 for a solar return, 1 for a lunar return. Without natal receivers the run
    // ends as NatalePuntenOnberekenbaar, without a places database as GeenPlaatsenDatabase,
    // both before any place is judged. A place whose houses fail is logged and skipped (and
    // still counted); a stop is logged once as a stop and ends the run with GeannuleerdFout.
    // With `plaatsen` the places already read there are judged, or those read are kept there.
    static LocatieZoekVerloop Zoek(const Radix& radix, const DateTimeOffset& moment, int soort, SolaarThema thema,
                                   HouseSystem huizenSysteem, int minInwoners, IGeoService& geo,
                                   IEphemerisService& ephemeris, ISternwaldLogger& logger, const Voortgang& voortgang,
                                   const ScoreOntvanger& ontvanger, ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                   double zodiacOffset, std::stop_token ct = {},
                                   const PlaatsVerdeler& verdeler = PlaatsVerdeler(), Plaatsen* plaatsen = nullptr);

    // The natal Ascendant, Sun, MC and Moon, or none (with the reason logged); never a
    // made-up 0°. With none, `ontbrekend` (when given) receives the points that could not be
    // had: Ascendant and MC when the natal houses fail, the Sun or the Moon without a position.
    static std::optional<NataleReceivers> ExtractNatalePunten(const Radix& radix, IEphemerisService& ephemeris,
                                                              ISternwaldLogger& logger, HouseSystem huizenSysteem,
                                                              ZodiacSystem zodiac, Ayanamsa ayanamsa,
                                                              double zodiacOffset, std::stop_token ct = {},
                                                              std::vector<AstroPoint>* ontbrekend = nullptr);
};

} // namespace vdv
