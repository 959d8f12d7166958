/*
 * Forwards a set of calculations, argument for argument, to a real EphemerisService that the
 * object builds for itself. A derived test class replaces one override and reaches the real
 * service through a protected accessor, so it can compute first and then alter the outcome. The
 * overrides do not call one another, so replacing one leaves the answers of the others as they
 * were. Nothing is caught or cached on the way: results and exceptions arrive as the service gives
 * them.
 */
#pragma once

// The program's ephemeris behind a test's hand: every call the moon dates and the live chart
// make goes to the real service, and a test overrides the one it wants to change (leave out
// a point, fail). What these screens do not use answers as NepEfemeride does.

#include "services/chart/NepEfemeride.h"
#include "services/ephemeris/EphemerisService.h"

#include <memory>
#include <string>

namespace vdv::test {

class DoorgeefEfemeride : public NepEfemeride {
public:
    // The default folder is the same path as test::DebianEphe; a test that also needs the shipped
    // asteroid files passes test::ProgrammaEphe.
    explicit DoorgeefEfemeride(std::shared_ptr<ISternwaldLogger> logger, std::string map = "/usr/share/libswe/ephe")
        : echt_(std::make_shared<EphemerisService>(std::move(map), std::move(logger)))
    {
    }

    // The overrides declare no default arguments, and C++ does not inherit them: a call through
    // this type spells out every argument, a call through a base type uses the defaults declared
    // there.
    std::vector<PuntPositie> CalculatePositions(const DateTimeOffset& t, std::span<const AstroPoint> p, ZodiacSystem z,
                                                Ayanamsa a, double o, std::stop_token ct) override
    {
        return echt_->CalculatePositions(t, p, z, a, o, ct);
    }
    // Does not pass through CalculatePositions, so a test that drops a point replaces the one its
    // caller uses, or both.
    PositieBerekeningResultaat BerekenPositiesMetHerkomst(const DateTimeOffset& t, std::span<const AstroPoint> p,
                                                          ZodiacSystem z, Ayanamsa a, double o,
                                                          std::stop_token ct) override
    {
        return echt_->BerekenPositiesMetHerkomst(t, p, z, a, o, ct);
    }
    HuizenResultaat CalculateHouses(const DateTimeOffset& t, const GeoLocation& g, HouseSystem h, ZodiacSystem z,
                                    Ayanamsa a, double o, std::stop_token ct) override
    {
        return echt_->CalculateHouses(t, g, h, z, a, o, ct);
    }
    // Works on the values handed in: when a caller passes on a list without the Sun and the Moon,
    // the lots are missing here too.
    std::vector<PuntPositie> BerekenHoekpuntenEnArabischeDelen(double asc, double mc, double vertex, double oost,
                                                               std::span<const PuntPositie> lijst,
                                                               const std::optional<KaartHorizon>& horizon) override
    {
        return echt_->BerekenHoekpuntenEnArabischeDelen(asc, mc, vertex, oost, lijst, horizon);
    }
    std::vector<VasteSterPositie> BerekenVasteSterren(const DateTimeOffset& t, std::span<const VasteSterInstelling> s,
                                                      ZodiacSystem z, Ayanamsa a, double o, std::stop_token ct) override
    {
        return echt_->BerekenVasteSterren(t, s, z, a, o, ct);
    }
    double BerekenAyanamsaGraden(const DateTimeOffset& t, Ayanamsa a) override
    {
        return echt_->BerekenAyanamsaGraden(t, a);
    }
    double BerekenWareObliquiteit(const DateTimeOffset& t, std::stop_token ct) override
    {
        return echt_->BerekenWareObliquiteit(t, ct);
    }
    std::vector<MaanFaseGebeurtenis> CalculateMaanFasen(const DateTimeOffset& van, const DateTimeOffset& naar,
                                                        std::stop_token ct) override
    {
        return echt_->CalculateMaanFasen(van, naar, ct);
    }
    // The stop token stands in the middle here; in the other calls that take one it comes last.
    std::vector<IngresGebeurtenis> CalculateIngressen(std::span<const AstroPoint> p, const DateTimeOffset& van,
                                                      const DateTimeOffset& naar, std::stop_token ct,
                                                      const VoortgangOntvanger& v, int m, ZodiacSystem z, Ayanamsa a,
                                                      double o) override
    {
        return echt_->CalculateIngressen(p, van, naar, ct, v, m, z, a, o);
    }
    std::optional<ZonsverduisteringResultaat> BerekenVolgendeZonsverduistering(const DateTimeOffset& vanaf, bool terug,
                                                                               std::stop_token ct) override
    {
        return echt_->BerekenVolgendeZonsverduistering(vanaf, terug, ct);
    }
    std::optional<MaansverduisteringResultaat>
    BerekenVolgendeMaansverduistering(const DateTimeOffset& vanaf, bool terug, std::stop_token ct) override
    {
        return echt_->BerekenVolgendeMaansverduistering(vanaf, terug, ct);
    }

protected:
    // The reference is valid as long as this object lives.
    EphemerisService& Echt() { return *echt_; }

private:
    // Copies of this object share one service, with whatever state it keeps.
    std::shared_ptr<EphemerisService> echt_;
};

} // namespace vdv::test
