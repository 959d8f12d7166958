#pragma once

// The nodes of the planets' own orbits: for Mercurius to Pluto the ecliptic longitudes of
// the ascending and descending node at a moment (heliocentric, from the library's
// swe_nod_aps_ut), with their signs. Mean orbital elements; Pluto, which has none, with
// osculating barycentric elements.
//
// The service owns one Swiss Ephemeris instance of its own on the ephemeris folder and one
// thread that uses it: every calculation is handed to that thread and runs there, one at
// a time, so the instance's state (sidereal mode, open files) is never shared and a caller
// never competes with the position pool. A caller waits for its turn; a stop while it
// waits ends the call with GeannuleerdFout and the calculation is not made. The program
// keeps one instance (the service registration, on the resources folder's "ephe").
//
// A failing calculation is logged as a warning ("[SE-Knopen] swe_nod_aps_ut mislukt voor
// <planet>: <library text>") and gives none; a file the library does not find is logged
// with its path ("[SE-Knopen] <path>", the optional Delta-T file as information).

#include "core/enums/AstroPoint.h"
#include "core/enums/Ayanamsa.h"
#include "core/enums/ZodiacSystem.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/technieken/PlaneetKnoop.h"
#include "core/time/DateTimeOffset.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace vdv {

class SwissEphInstantie;

class PlanetenKnopenService {
public:
    // The library's node methods and calculation flags used here.
    static constexpr int MethodeGemiddeld = 1;     // mean orbital elements
    static constexpr int MethodePluto = 6;         // osculating (2) + barycentric for the outer planets (4)
    static constexpr int VlaggenTropisch = 266;    // ephemeris files (2) + heliocentric (8) + speeds (256)
    static constexpr int VlaggenSiderisch = 65802; // the above + sidereal (65536)

    // `epheMap`: the ephemeris folder (its trailing "/" and "\" are replaced by one "/").
    explicit PlanetenKnopenService(std::string epheMap, std::shared_ptr<ISternwaldLogger> logger = nullptr);
    ~PlanetenKnopenService();
    PlanetenKnopenService(const PlanetenKnopenService&) = delete;
    PlanetenKnopenService& operator=(const PlanetenKnopenService&) = delete;

    // The nodes of one planet with `methode` (library method bits; Pluto with method 1
    // uses 6). None for a point other than Mercurius to Pluto, or when the library fails.
    // In the sidereal zodiac both longitudes get `zodiacOffset` added, within 0..360.
    std::optional<PlaneetKnoop> Bereken(const DateTimeOffset& moment, AstroPoint planeet, int methode,
                                        ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                        Ayanamsa ayanamsa = Ayanamsa::Lahiri, std::stop_token ct = {},
                                        double zodiacOffset = 0.0);

    // Bereken with method 1 for each planet in order, leaving out those that give none.
    std::vector<PlaneetKnoop> BerekenMeerdere(const DateTimeOffset& moment, std::span<const AstroPoint> planeten,
                                              ZodiacSystem zodiac = ZodiacSystem::Tropisch,
                                              Ayanamsa ayanamsa = Ayanamsa::Lahiri, std::stop_token ct = {},
                                              double zodiacOffset = 0.0);

    // Ends the thread and closes the instance's files; later calls fail with
    // OngeldigeBewerkingFout. A second call does nothing.
    void Sluit();

    // The folder as the instance uses it (with one trailing "/").
    const std::string& Pad() const noexcept { return pad_; }

private:
    struct Taak;
    void Werk();
    std::optional<PlaneetKnoop> Voer(const std::shared_ptr<Taak>& taak, const std::stop_token& ct);

    std::shared_ptr<ISternwaldLogger> logger_;
    std::string pad_;
    std::unique_ptr<SwissEphInstantie> instantie_;
    std::mutex slot_;
    std::condition_variable wacht_;
    std::deque<std::shared_ptr<Taak>> rij_;
    bool gesloten_ = false;
    std::thread draad_;
};

} // namespace vdv
