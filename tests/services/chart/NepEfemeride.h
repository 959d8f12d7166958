/*
 * Answers ephemeris and aspect calls from public fields, echoed arguments or fixed empty results,
 * without any astronomy. A test sets the answer fields, hands the object to the chart code, and
 * then reads the recorded vectors and counters. Recording methods hold the object's mutex, but
 * tests read the fields directly, so the workers must be done by then. Records are never cleared,
 * and one answer depends on how many calls came before, so a new scenario needs a new object.
 */
#pragma once

// A recording stand-in for the ephemeris service and the aspect engine: fixed answers
// chosen per test, and every argument that the chart code passes kept for checking.

#include "core/interfaces/IAspectEngine.h"
#include "core/interfaces/IEphemerisService.h"

#include <mutex>
#include <optional>
#include <vector>

namespace vdv::test {

// Builds equal houses of 30 degrees, numbered from 1. The remainder wraps past 360: from 40, house
// 12 is 40 + 330 = 370, so 10. Pass a begin of 0 or more, since fmod keeps the sign of a negative
// value.
inline std::vector<HuisCusp> TwaalfCusps(double begin)
{
    std::vector<HuisCusp> c;
    for (int h = 1; h <= 12; ++h) c.push_back({h, std::fmod(begin + (h - 1) * 30.0, 360.0)});
    return c;
}

// The mutex member makes this class non-copyable, so pass it by reference; a copy would split the
// records anyway.
class NepEfemeride : public IEphemerisService {
public:
    // Answers.
    std::vector<PuntPositie> posities;
    HuizenResultaat huizen{TwaalfCusps(15.0), 15.0, 285.0, 200.0, 10.0, 287.0};
    // Cusps and angles all differ from those in huizen, so a test can tell from an Ascendant of 40
    // instead of 15 that the houses were cast from an ARMC.
    ArmcHuizen armcHuizen{TwaalfCusps(40.0), 40.0, 310.0, 220.0, 35.0};
    // The defaults give a solar arc of 130 - 100 = 30 degrees. Setting either one to nullopt makes
    // that Sun missing from the answer.
    std::optional<double> zonGeboorte = 100.0, zonGeprogresseerd = 130.0;
    // At 111 the Sun matches neither the usual input of 100 nor that input plus the arc of 30, so
    // it can only have come from a progression call.
    std::vector<PuntPositie> progressie{PuntPositie{AstroPoint::Zon, 111.0}};
    // Left empty, the primary direction method hands its input back unchanged.
    std::vector<PuntPositie> gedirigeerd;
    double ayanamsa = 24.0;
    double obliquiteit = 23.44;

    // Calls seen.
    std::vector<DateTimeOffset> positieMomenten, huisMomenten, zonMomenten;
    // Filled in the same call as zonMomenten, so equal indexes belong to the same request.
    std::vector<ZodiacSystem> zonZodiac;
    std::vector<double> armcs;
    std::vector<PrimaireDirectieMethode> methodes;
    // progressieAanroepen is shared by the secondary, solar arc, tertiary and MinEen methods: it
    // shows that a progression was computed, not which one.
    int sterAanroepen = 0, progressieAanroepen = 0;
    // Screens ask from several workers at once: the calls are recorded one at a time.
    std::mutex slot_;

    // The requested points are ignored. A test makes a planet go missing by leaving it out of
    // posities, and the count in the origin follows the list, so it is 0 by default.
    PositieBerekeningResultaat BerekenPositiesMetHerkomst(const DateTimeOffset& t, std::span<const AstroPoint>,
                                                          ZodiacSystem, Ayanamsa, double, std::stop_token) override
    {
        std::lock_guard slot(slot_);
        positieMomenten.push_back(t);
        return {posities, PositieHerkomst{.AantalUitBestanden = static_cast<int>(posities.size())}};
    }
    // Chooses the Sun by call order, not by moment: the first call on this object gets the birth
    // Sun, and later ones get the progressed Sun. Code that asked in the reverse order would see
    // an arc of -30 instead of 30.
    std::vector<PuntPositie> CalculatePositions(const DateTimeOffset& t, std::span<const AstroPoint>, ZodiacSystem z,
                                                Ayanamsa, double, std::stop_token) override
    {
        std::lock_guard slot(slot_);
        zonMomenten.push_back(t);
        zonZodiac.push_back(z);
        // The moment is already recorded here, so the first call sees size 1. Moving the push
        // below this line would shift the birth Sun to the second call.
        const std::optional<double>& zon = zonMomenten.size() == 1 ? zonGeboorte : zonGeprogresseerd;
        // A missing Sun is an empty list, not an exception, which leaves it to the caller to
        // notice the gap.
        if (!zon) return {};
        return {PuntPositie{AstroPoint::Zon, *zon}};
    }
    std::vector<VasteSterPositie> BerekenVasteSterren(const DateTimeOffset&, std::span<const VasteSterInstelling> s,
                                                      ZodiacSystem, Ayanamsa, double, std::stop_token) override
    {
        std::lock_guard slot(slot_);
        ++sterAanroepen;
        std::vector<VasteSterPositie> uit;
        // Stars keep the requested names and order but share one position, so tests can match them
        // by name only.
        for (const auto& ster : s) uit.push_back({ster.Naam, 150.0, 0.0});
        return uit;
    }
    // Echoes the two angles, so a test can trace which Ascendant and MC the caller passed on. No
    // lock is needed, as no member is touched.
    std::vector<PuntPositie> BerekenHoekpuntenEnArabischeDelen(double asc, double mc, double, double,
                                                               std::span<const PuntPositie>,
                                                               const std::optional<KaartHorizon>&) override
    {
        return {PuntPositie{AstroPoint::Ascendant, asc}, PuntPositie{AstroPoint::Midhemel, mc}};
    }
    HuizenResultaat CalculateHouses(const DateTimeOffset& t, const GeoLocation&, HouseSystem, ZodiacSystem, Ayanamsa,
                                    double, std::stop_token) override
    {
        std::lock_guard slot(slot_);
        // An empty huisMomenten afterwards proves that the caller kept its existing houses.
        huisMomenten.push_back(t);
        return huizen;
    }
    ArmcHuizen CalculateHousesFromArmc(double armc, const DateTimeOffset&, double, HouseSystem, ZodiacSystem, Ayanamsa,
                                       double, std::stop_token) override
    {
        std::lock_guard slot(slot_);
        // Keeps the ARMC exactly as passed, without wrapping it to 360, so a test checks the
        // caller's own arithmetic.
        armcs.push_back(armc);
        return armcHuizen;
    }
    // Read without the lock, like obliquiteit below: set both before any worker starts.
    double BerekenAyanamsaGraden(const DateTimeOffset&, Ayanamsa) override { return ayanamsa; }
    double BerekenWareObliquiteit(const DateTimeOffset&, std::stop_token) override { return obliquiteit; }
    std::vector<PuntPositie> CalculateSecundaireProgressies(const DateTimeOffset&, double, std::span<const AstroPoint>,
                                                            ZodiacSystem, Ayanamsa, double, std::stop_token) override
    {
        std::lock_guard slot(slot_);
        ++progressieAanroepen;
        return progressie;
    }
    // Does not apply an arc to the positions passed in; the answer is the same list as for the
    // other progressions.
    std::vector<PuntPositie> CalculateSolaireArc(const DateTimeOffset&, std::span<const PuntPositie>, double,
                                                 std::stop_token) override
    {
        std::lock_guard slot(slot_);
        ++progressieAanroepen;
        return progressie;
    }
    std::vector<PuntPositie> CalculateTertiaireProgressies(const DateTimeOffset&, double, std::span<const AstroPoint>,
                                                           ZodiacSystem, Ayanamsa, double, std::stop_token) override
    {
        std::lock_guard slot(slot_);
        ++progressieAanroepen;
        return progressie;
    }
    std::vector<PuntPositie> CalculateMinEenProgressies(const DateTimeOffset&, double, std::span<const AstroPoint>,
                                                        ZodiacSystem, Ayanamsa, double, std::stop_token) override
    {
        std::lock_guard slot(slot_);
        ++progressieAanroepen;
        return progressie;
    }
    std::vector<PuntPositie> BerekenPrimaireDirectiePosities(std::span<const PuntPositie> invoer, double,
                                                             const DateTimeOffset&, PrimaireDirectieMethode m, double,
                                                             double, ZodiacSystem, Ayanamsa, double) override
    {
        std::lock_guard slot(slot_);
        methodes.push_back(m);
        if (!gedirigeerd.empty()) return gedirigeerd;
        // The echo includes any angle the caller added to the input, such as the midheaven, so the
        // caller has to strip it from its own result.
        return {invoer.begin(), invoer.end()};
    }

    // Not used by the chart code.
    std::vector<TransitGebeurtenis> CalculateTransits(std::span<const PuntPositie>, std::span<const AstroPoint>,
                                                      const DateTimeOffset&, const DateTimeOffset&,
                                                      std::span<const AspectMetOrb>, std::stop_token,
                                                      const VoortgangOntvanger&, int, ZodiacSystem, Ayanamsa,
                                                      double) override
    {
        return {};
    }
    std::vector<StatieGebeurtenis> CalculateStations(std::span<const AstroPoint>, const DateTimeOffset&,
                                                     const DateTimeOffset&, std::stop_token, const VoortgangOntvanger&,
                                                     int) override
    {
        return {};
    }
    // Returns without calling the receiver, so a caller sees a stream with no positions.
    void StreamPositions(AstroPoint, const DateTimeOffset&, const DateTimeOffset&, TimeSpan, const PositieOntvanger&,
                         std::stop_token) override
    {
    }
    PrimaireDirectieTabelResultaat CalculatePrimaireDirecties(const PrimaireDirectieTabelVerzoek&,
                                                              std::stop_token) override
    {
        return {};
    }
    std::optional<DateTimeOffset> FindReturn(AstroPoint, double, const DateTimeOffset&, ZodiacSystem, Ayanamsa, double,
                                             std::stop_token) override
    {
        return std::nullopt;
    }
    std::vector<PuntAzimut> BerekenAzimutten(const DateTimeOffset&, const GeoLocation&, std::span<const PuntPositie>,
                                             ZodiacSystem, Ayanamsa, double, std::stop_token) override
    {
        return {};
    }
    std::vector<AstrocartografieLijn> BerekenAstrocartografie(const DateTimeOffset&, std::span<const AstroPoint>,
                                                              std::stop_token) override
    {
        return {};
    }
    double BerekenGstGraden(const DateTimeOffset&, std::stop_token) override { return 0.0; }
    std::function<double(double)> BerekenWareZonneboogSleutel(const DateTimeOffset&) override
    {
        // The identity key: 10 in gives 10 out.
        return [](double j) { return j; };
    }
};

// Returns preset aspects whatever the positions are, so tests check what was passed in and what is
// done with the answer, not the aspect geometry.
class NepAspectEngine : public IAspectEngine {
public:
    std::vector<Aspect> aspecten{Aspect{AspectType::Trigon, AstroPoint::Zon, AstroPoint::Maan, 120.0, 1.0}};
    // Empty by default, so a test that looks for mirror-point results must fill it first.
    std::vector<Aspect> spiegels;
    std::vector<std::vector<PuntPositie>> gezien;
    std::vector<double> spiegelAyanamsa;
    int spiegelAanroepen = 0;
    std::mutex slot_;

    std::vector<Aspect> CalculateAspects(std::span<const PuntPositie> p, std::span<const HuisCusp>, double, double,
                                         const AspectConfiguration&, const OrbResolver&) override
    {
        std::lock_guard slot(slot_);
        // Copies the positions, because the span only refers to the caller's storage, which may be
        // gone when the test reads them.
        gezien.emplace_back(p.begin(), p.end());
        return aspecten;
    }
    std::vector<Aspect> CalculateSpiegelpunten(std::span<const PuntPositie>, SpiegelpuntModus, double ayanamsaGraden,
                                               double) override
    {
        std::lock_guard slot(slot_);
        ++spiegelAanroepen;
        // Grows in step with spiegelAanroepen, so entry i is the ayanamsa of call i, counted from
        // 0.
        spiegelAyanamsa.push_back(ayanamsaGraden);
        return spiegels;
    }
    std::vector<Aspect> CalculateSynastry(std::span<const PuntPositie>, std::span<const PuntPositie>,
                                          const AspectConfiguration&) override
    {
        return {};
    }
};

} // namespace vdv::test
