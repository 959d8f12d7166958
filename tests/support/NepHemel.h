/*
 * Stands in for the ephemeris with sums a test can do by hand. A test registers bodies with Zet or
 * ZetLineair and sets the hooks and error texts, and the calls then read that set-up. Positions,
 * progressions and the passage scan all take their longitudes from LengteOp, so they agree with
 * one another for the same moment. Zodiac, ayanamsa and stop token have no influence on the
 * results. The calculations outside the life line's use give empty or neutral answers.
 */
#pragma once

// A sky of made-up bodies for the life line's searches: each body's longitude is a function
// of the days since an epoch, so a test knows every passage, orb entry and station from its
// own formula. Positions come from the functions (a body without one is missing from the
// answer); FindReturn scans the function forward in steps of an hour for at most its window
// (400 days, 32 for the Moon) and bisects the first passage it meets; a progression at an
// age is the positions at birth plus that many days; the houses are fixed (or fail). Every
// call is counted and the FindReturn starts are kept. Calls may come from several threads.

#include "core/base/Fouten.h"
#include "core/interfaces/IEphemerisService.h"

#include <atomic>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

namespace vdv::test {

// Only the counters (atomic) and the recorded starts (under `slot_`) may change while calls run on
// several threads. The bodies, hooks, error texts and `Asc` are read without a lock, so set them
// before those threads start.
class NepHemel final : public IEphemerisService {
public:
    using Lengte = std::function<double(double dagen)>;

    explicit NepHemel(DateTimeOffset epoch) : epoch_(epoch) {}

    // A body's longitude from the days since the epoch (any real number; reduced to [0, 360)).
    void Zet(AstroPoint punt, Lengte lengte) { lichamen_[punt] = std::move(lengte); }
    // A body that moves evenly: `begin` at the epoch, `snelheid` degrees a day.
    void ZetLineair(AstroPoint punt, double begin, double snelheid)
    {
        // The sum may run past 360 or below 0, since LengteOp reduces it: begin 350 at 1 degree a
        // day gives 370 on day 20, read as 10.
        Zet(punt, [begin, snelheid](double d) { return begin + snelheid * d; });
    }

    // Fractional, and negative before the epoch; Moment is the way back.
    double Dagen(const DateTimeOffset& t) const { return (t - epoch_).TotalDays(); }
    DateTimeOffset Moment(double dagen) const { return epoch_ + TimeSpan::FromDays(dagen); }
    std::optional<double> LengteOp(AstroPoint punt, double dagen) const
    {
        // A lookup with find leaves the map untouched; operator[] would insert an empty function,
        // and calling that throws.
        const auto it = lichamen_.find(punt);
        if (it == lichamen_.end()) return std::nullopt;
        // fmod keeps the sign of its first argument, so a longitude of -30 stays -30 here and
        // becomes 330 in the next line.
        const double l = std::fmod(it->second(dagen), 360.0);
        return l < 0.0 ? l + 360.0 : l;
    }

    // Answers to replace the scan (none: the scan).
    std::function<std::optional<DateTimeOffset>(AstroPoint, double, const DateTimeOffset&)> VindReturn;
    // Called at every FindReturn before it answers (a test sets a stop here).
    std::function<void(AstroPoint)> BijReturn;
    // Thrown by CalculatePositions when set.
    std::optional<std::string> PositieFout;
    // Thrown by CalculateHouses when set.
    std::optional<std::string> HuizenFout;
    double Asc = 100.0;

    // Progressions count here too, as they go through CalculatePositions, and so do calls that end
    // in `PositieFout`.
    int PositieAanroepen() const { return posities_.load(); }
    int ReturnAanroepen() const { return returns_.load(); }
    int HuisAanroepen() const { return huizen_.load(); }
    std::vector<DateTimeOffset> ReturnStarts(AstroPoint punt) const
    {
        // The lock covers the copying, so the list handed out stays as it is while other threads
        // add starts.
        std::lock_guard slot(slot_);
        std::vector<DateTimeOffset> uit;
        for (const auto& [p, t] : starts_)
            if (p == punt) uit.push_back(t);
        return uit;
    }

    std::vector<PuntPositie> CalculatePositions(const DateTimeOffset& t, std::span<const AstroPoint> punten,
                                                ZodiacSystem, Ayanamsa, double, std::stop_token) override
    {
        ++posities_;
        if (PositieFout) throw std::runtime_error(*PositieFout);
        std::vector<PuntPositie> uit;
        // Answers keep the order of `punten`, so leaving out an unknown body shifts the later
        // ones: match on the point, not on the index.
        for (AstroPoint p : punten)
            if (const auto l = LengteOp(p, Dagen(t))) uit.push_back(PuntPositie{p, *l});
        return uit;
    }

    std::optional<DateTimeOffset> FindReturn(AstroPoint punt, double doel, const DateTimeOffset& vanaf, ZodiacSystem,
                                             Ayanamsa, double, std::stop_token) override
    {
        ++returns_;
        {
            // The lock ends with this block, before the hooks run: a hook may call ReturnStarts,
            // which takes the same non-recursive mutex, and finds the present call already in it.
            std::lock_guard slot(slot_);
            starts_.emplace_back(punt, vanaf);
        }
        // A stop requested here does not end this call, because the scan never looks at its token;
        // it is for the caller to notice.
        if (BijReturn) BijReturn(punt);
        if (VindReturn) return VindReturn(punt, doel, vanaf);
        const double venster = punt == AstroPoint::Maan ? 32.0 : 400.0;
        // The Moon gets steps of a quarter of an hour, other bodies steps of an hour.
        const double stap = punt == AstroPoint::Maan ? 1.0 / 96.0 : 1.0 / 24.0;
        const auto verschil = [&](double d) -> std::optional<double> {
            const auto l = LengteOp(punt, d);
            if (!l) return std::nullopt;
            // Signed distance to the target in [-180, 180), negative while the body is still short
            // of it. Longitude 10 with target 350 gives 200 - 180 = 20; longitude 350 with target
            // 10 gives 880, reduced to 160, so -20. The 540 keeps the argument of fmod positive
            // for targets from 0 to 360.
            return std::fmod(*l - doel + 540.0, 360.0) - 180.0;
        };
        double a = Dagen(vanaf);
        const double eind = a + venster;
        std::optional<double> fa = verschil(a);
        if (!fa) return std::nullopt;
        // A distance of exactly 0 counts as not negative. A body moving forward that starts on the
        // target therefore shows no sign change there, and the scan goes on to a later passage.
        for (double b = a + stap; b <= eind; a = b, b += stap) {
            const std::optional<double> fb = verschil(b);
            if (!fb) return std::nullopt;
            // The sign also flips opposite the target, where the distance jumps from near 180 to
            // near -180. That difference of almost 360 fails the limit of 90, while a real passage
            // changes little in one step. A made-up body must thus move less than 90 degrees per
            // step to be found.
            if ((*fa < 0.0) != (*fb < 0.0) && std::fabs(*fb - *fa) < 90.0) {
                double lo = a, hi = b, flo = *fa;
                // The passage stays between `lo` and `hi`, with `flo` holding the sign on the `lo`
                // side. Sixty halvings of an hour go beyond what a double can tell apart.
                for (int i = 0; i < 60; ++i) {
                    const double m = (lo + hi) / 2.0;
                    // Needs no check: whether a body has a longitude depends on its registration,
                    // not on the day, and both ends of the step had one.
                    const double fm = *verschil(m);
                    if ((fm < 0.0) == (flo < 0.0)) {
                        lo = m;
                        flo = fm;
                    } else {
                        hi = m;
                    }
                }
                return Moment((lo + hi) / 2.0);
            }
            fa = fb;
        }
        return std::nullopt;
    }

    std::vector<PuntPositie> CalculateSecundaireProgressies(const DateTimeOffset& geboorte, double jaren,
                                                            std::span<const AstroPoint> punten, ZodiacSystem z,
                                                            Ayanamsa a, double o, std::stop_token ct) override
    {
        // Age 30.5 becomes the sky 30.5 days after birth.
        return CalculatePositions(geboorte + TimeSpan::FromDays(jaren), punten, z, a, o, ct);
    }

    HuizenResultaat CalculateHouses(const DateTimeOffset&, const GeoLocation&, HouseSystem, ZodiacSystem, Ayanamsa,
                                    double, std::stop_token) override
    {
        ++huizen_;
        if (HuizenFout) throw std::runtime_error(*HuizenFout);
        HuizenResultaat h;
        h.Asc = Asc;
        // Keeps the midheaven 90 degrees behind the ascendant: 100 gives 370, reduced to 10.
        h.Mc = std::fmod(Asc + 270.0, 360.0);
        return h;
    }

    // ---- Not used by the life line ------------------------------------------------------
    std::vector<VasteSterPositie> BerekenVasteSterren(const DateTimeOffset&, std::span<const VasteSterInstelling>,
                                                      ZodiacSystem, Ayanamsa, double, std::stop_token) override
    {
        return {};
    }
    std::vector<PuntPositie> BerekenHoekpuntenEnArabischeDelen(double, double, double, double,
                                                               std::span<const PuntPositie>,
                                                               const std::optional<KaartHorizon>&) override
    {
        return {};
    }
    ArmcHuizen CalculateHousesFromArmc(double, const DateTimeOffset&, double, HouseSystem, ZodiacSystem, Ayanamsa,
                                       double, std::stop_token) override
    {
        return {};
    }
    double BerekenAyanamsaGraden(const DateTimeOffset&, Ayanamsa) override { return 0.0; }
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
    std::vector<PuntPositie> CalculateSolaireArc(const DateTimeOffset&, std::span<const PuntPositie>, double,
                                                 std::stop_token) override
    {
        return {};
    }
    std::vector<PuntPositie> CalculateTertiaireProgressies(const DateTimeOffset&, double, std::span<const AstroPoint>,
                                                           ZodiacSystem, Ayanamsa, double, std::stop_token) override
    {
        return {};
    }
    std::vector<PuntPositie> CalculateMinEenProgressies(const DateTimeOffset&, double, std::span<const AstroPoint>,
                                                        ZodiacSystem, Ayanamsa, double, std::stop_token) override
    {
        return {};
    }
    // The receiver is never called, so a caller sees a stream without positions.
    void StreamPositions(AstroPoint, const DateTimeOffset&, const DateTimeOffset&, TimeSpan, const PositieOntvanger&,
                         std::stop_token) override
    {
    }
    std::vector<PuntPositie> BerekenPrimaireDirectiePosities(std::span<const PuntPositie>, double,
                                                             const DateTimeOffset&, PrimaireDirectieMethode, double,
                                                             double, ZodiacSystem, Ayanamsa, double) override
    {
        return {};
    }
    PrimaireDirectieTabelResultaat CalculatePrimaireDirecties(const PrimaireDirectieTabelVerzoek&,
                                                              std::stop_token) override
    {
        return {};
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
        // The key hands its argument back unchanged.
        return [](double j) { return j; };
    }

private:
    DateTimeOffset epoch_;
    std::map<AstroPoint, Lengte> lichamen_;
    std::atomic<int> posities_{0};
    std::atomic<int> returns_{0};
    std::atomic<int> huizen_{0};
    // Mutable because ReturnStarts is const and still has to lock it.
    mutable std::mutex slot_;
    // In the order in which calls obtained the lock, for all bodies together.
    std::vector<std::pair<AstroPoint, DateTimeOffset>> starts_;
};

} // namespace vdv::test
