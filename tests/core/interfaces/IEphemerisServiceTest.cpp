// The default members of the ephemeris contract: neutral answers until an
// implementation replaces them, and the two coordinate conversions.
#include "core/interfaces/IEphemerisService.h"

#include "core/base/Fouten.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace vdv {
namespace {

// Implements only what the contract leaves open; CalculatePositions echoes its
// request.
class KaleEphemeris : public IEphemerisService {
public:
    // Makes the next calculations fail, to show what the contract does with an error from inside.
    bool gooi = false;
    int aanroepen = 0;
    // These three start at values that differ from the ones the provenance test passes in, so
    // finding the new values afterwards proves that they were handed on.
    ZodiacSystem laatsteZodiac = ZodiacSystem::Tropisch;
    Ayanamsa laatsteAyanamsa = Ayanamsa::Lahiri;
    double laatsteOffset = 0.0;

    std::vector<PuntPositie> CalculatePositions(const DateTimeOffset&, std::span<const AstroPoint> punten,
                                                ZodiacSystem zodiac, Ayanamsa ayanamsa, double zodiacOffset,
                                                std::stop_token ct) override
    {
        ++aanroepen;
        // Cancellation is checked before the simulated failure and before the arguments are
        // recorded, so a stopped call leaves the last recorded values as they were.
        if (ct.stop_requested()) throw GeannuleerdFout();
        if (gooi) throw std::runtime_error("swe_calc_ut kapot");
        laatsteZodiac = zodiac;
        laatsteAyanamsa = ayanamsa;
        laatsteOffset = zodiacOffset;
        std::vector<PuntPositie> uit;
        // The size is read before the new element is added, so positions run 10, 20, 30 in request
        // order. A test can thus tell from the number which place a point had in the request.
        for (AstroPoint p : punten) uit.push_back(PuntPositie{p, 10.0 * static_cast<double>(uit.size() + 1)});
        return uit;
    }
    // From here on the overrides only make the class concrete. They return empty or zero results,
    // and no test in this file calls them.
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
    HuizenResultaat CalculateHouses(const DateTimeOffset&, const GeoLocation&, HouseSystem, ZodiacSystem, Ayanamsa,
                                    double, std::stop_token) override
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
    std::vector<PuntPositie> CalculateSecundaireProgressies(const DateTimeOffset&, double, std::span<const AstroPoint>,
                                                            ZodiacSystem, Ayanamsa, double, std::stop_token) override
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
    // The receiver is never called, so a stream from this double has no positions.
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
    // The returned std::function is empty; calling it would throw std::bad_function_call.
    std::function<double(double)> BerekenWareZonneboogSleutel(const DateTimeOffset&) override { return {}; }
};

// GoogleTest builds a new fixture for each test, so the failure switch and the recorded arguments
// never carry over.
class EphemerisStandaard : public ::testing::Test {
protected:
    KaleEphemeris ephemeris;
    // Tests call through this reference, because default arguments follow the static type and the
    // overrides above declare none. It also keeps the contract's overloads visible where the
    // derived class would hide them.
    IEphemerisService& contract = ephemeris;
    const DateTimeOffset moment{2000, 1, 1, 12, 0, 0, TimeSpan::Zero()};
    const GeoLocation amsterdam{52.3676, 4.9041};
};

TEST_F(EphemerisStandaard, PositionsWithProvenancePassTheRequestOnAndReportNoProvenance)
{
    const std::vector<AstroPoint> punten{AstroPoint::Zon, AstroPoint::Maan};
    // The default member is not overridden in the test class, so this call runs the contract's
    // code, which in turn calls the virtual CalculatePositions above. That override records the
    // arguments and supplies the positions.
    const auto resultaat =
        contract.BerekenPositiesMetHerkomst(moment, punten, ZodiacSystem::Siderisch, Ayanamsa::Raman, 1.5);
    // Has to stop the test on failure, since the next line indexes the second element.
    ASSERT_EQ(resultaat.Posities.size(), 2u);
    // The value 20 belongs to the second requested point, so the order of the request is kept.
    EXPECT_EQ(resultaat.Posities[1], (PuntPositie{AstroPoint::Maan, 20.0}));
    EXPECT_EQ(ephemeris.laatsteZodiac, ZodiacSystem::Siderisch);
    EXPECT_EQ(ephemeris.laatsteAyanamsa, Ayanamsa::Raman);
    EXPECT_EQ(ephemeris.laatsteOffset, 1.5);
    // The default member cannot know where the positions came from, so it returns an empty
    // provenance: nothing measured, no unreadable files and no list of files searched for.
    EXPECT_EQ(resultaat.Herkomst, PositieHerkomst{});
    EXPECT_EQ(resultaat.Herkomst.AantalGemeten(), 0);
    EXPECT_FALSE(resultaat.Herkomst.BestandenOnleesbaar);
    EXPECT_FALSE(resultaat.Herkomst.GezochteBestanden.has_value());
}

TEST_F(EphemerisStandaard, FailuresAndCancellationOfTheInnerCallPassThrough)
{
    const std::vector<AstroPoint> punten{AstroPoint::Zon};
    ephemeris.gooi = true;
    // The error has to reach the caller; turning it into an empty result would look like a
    // calculation without points.
    EXPECT_THROW(contract.BerekenPositiesMetHerkomst(moment, punten), std::runtime_error);

    // Switched off again so that cancellation is the only thing left that can throw.
    ephemeris.gooi = false;
    std::stop_source bron;
    bron.request_stop();
    // The stop token is the last parameter, so the zodiac arguments before it have to be written
    // out. The stop was requested before the call, which makes the result independent of timing.
    EXPECT_THROW(contract.BerekenPositiesMetHerkomst(moment, punten, ZodiacSystem::Tropisch, Ayanamsa::Lahiri, 0.0,
                                                     bron.get_token()),
                 GeannuleerdFout)
        << "the caller's stop token reaches the inner call";
}

// Searches that an implementation does not provide answer with an empty list or optional and do
// not throw. A caller therefore cannot tell "not provided" from "nothing found" by the result
// alone.
TEST_F(EphemerisStandaard, UnimplementedSearchesAnswerNeutrally)
{
    const std::vector<AstroPoint> punten{AstroPoint::Mars};
    const std::vector<HuisCusp> cuspen{HuisCusp{1, 0.0}};
    const std::vector<IEphemerisService::AspectMetOrb> aspecten{{AspectType::Conjunctie, 1.0}};
    const DateTimeOffset tot = moment.AddDays(30);
    EXPECT_TRUE(contract.CalculateMundaneAspecten(punten, moment, tot, aspecten).empty());
    EXPECT_TRUE(contract.CalculateMaanFasen(moment, tot).empty());
    EXPECT_TRUE(contract.CalculateIngressen(punten, moment, tot).empty());
    EXPECT_TRUE(contract.CalculateHuisIngressen(punten, cuspen, moment, tot).empty());
    EXPECT_FALSE(contract.BerekenOpkomstOndergang(AstroPoint::Zon, moment, amsterdam).has_value());
    EXPECT_FALSE(contract.BerekenVolgendeZonsverduistering(moment).has_value());
    // The optional flag must not change the neutral answer.
    EXPECT_FALSE(contract.BerekenVolgendeZonsverduistering(moment, true).has_value());
    EXPECT_FALSE(contract.BerekenZonsverduisteringVanuitLocatie(moment, amsterdam).has_value());
    EXPECT_FALSE(contract.BerekenVolgendeMaansverduistering(moment).has_value());
    EXPECT_FALSE(contract.BerekenFase(AstroPoint::Venus, moment).has_value());
    // An exact comparison works because the default returns a constant and ignores the moment: the
    // year 1500 gives the same number as 2000. An implementation that needs the obliquity of the
    // date has to override it.
    EXPECT_EQ(contract.BerekenWareObliquiteit(moment), 23.4393);
    EXPECT_EQ(contract.BerekenWareObliquiteit(DateTimeOffset(1500, 6, 1, 0, 0, 0, TimeSpan::Zero())), 23.4393);
}

// Serves both directions, in degrees. A is the angle along the reference circle (longitude or
// right ascension) and B the one away from it (latitude or declination); which pair goes in
// depends on the test.
struct OmzettingGeval {
    double InA, InB, Obliquiteit;
    double UitA, UitB;
};

// Hand calculations on the equator, the equinoxes and the solstices, where the
// spherical formulas reduce to the obliquity itself.
TEST_F(EphemerisStandaard, EclipticToEquatorial)
{
    // At longitude 90 and latitude 0 the sine of the declination is sin(23.4393°) * sin(90°), so
    // the declination equals the obliquity. At 270 the second factor is -1 and the sign flips. At
    // 0 and 180 it vanishes, leaving the declination at 0.
    const OmzettingGeval gevallen[] = {
        {0.0, 0.0, 23.4393, 0.0, 0.0},
        {90.0, 0.0, 23.4393, 90.0, 23.4393}, // summer solstice: declination = obliquity
        {180.0, 0.0, 23.4393, 180.0, 0.0},
        {270.0, 0.0, 23.4393, 270.0, -23.4393},
        {45.0, 10.0, 0.0, 45.0, 10.0}, // no obliquity: the frames coincide
        {359.9999, 0.0, 0.0, 359.9999, 0.0},
    };
    for (const auto& g : gevallen) {
        const auto [ra, dec] = contract.BerekenEclipticaNaarEquatoriaal(g.InA, g.InB, g.Obliquiteit);
        // The small tolerance absorbs rounding in the trigonometric functions. It does not wrap
        // around the circle, so a result just under 360 where 0 is expected fails.
        EXPECT_NEAR(ra, g.UitA, 1e-9) << g.InA << ", " << g.InB;
        EXPECT_NEAR(dec, g.UitB, 1e-9) << g.InA << ", " << g.InB;
        EXPECT_GE(ra, 0.0);
        // The upper bound is exclusive: a full turn has to come back as 0, never as 360.
        EXPECT_LT(ra, 360.0);
    }
}

TEST_F(EphemerisStandaard, EquatorialToEcliptic)
{
    // The first three rows undo solstice and equinox rows of the test above, so a sign error in
    // one direction shows up here.
    const OmzettingGeval gevallen[] = {
        {90.0, 23.4393, 23.4393, 90.0, 0.0},
        {0.0, 0.0, 23.4393, 0.0, 0.0},
        {270.0, -23.4393, 23.4393, 270.0, 0.0},
        {-0.0001, 0.0, 0.0, 359.9999, 0.0}, // a negative angle comes back in [0, 360)
    };
    for (const auto& g : gevallen) {
        const auto [lon, lat] = contract.BerekenEquatoriaalNaarEcliptica(g.InA, g.InB, g.Obliquiteit);
        EXPECT_NEAR(lon, g.UitA, 1e-9) << g.InA << ", " << g.InB;
        EXPECT_NEAR(lat, g.UitB, 1e-9) << g.InA << ", " << g.InB;
    }
}

TEST_F(EphemerisStandaard, ARoundedSineAboveOneGivesThePoleNotNaN)
{
    // In double arithmetic sin(66.5924°)·cos(23.4076°) +
    // cos(66.5924°)·sin(23.4076°) evaluates to 1.0000000000000002 (checked with
    // Python's math module); asin of it would be NaN.
    const auto [ra, dec] = contract.BerekenEclipticaNaarEquatoriaal(90.0, 66.5924, 23.4076);
    EXPECT_FALSE(std::isnan(dec));
    EXPECT_DOUBLE_EQ(dec, 90.0);
    // At the pole any right ascension describes the same point, so only its being a number is
    // checked.
    EXPECT_FALSE(std::isnan(ra));

    // The reverse formula subtracts the second term, and the sine of 270° is -1, so the same sum
    // just above 1 appears here.
    const auto [lon, lat] = contract.BerekenEquatoriaalNaarEcliptica(270.0, 66.5924, 23.4076);
    EXPECT_FALSE(std::isnan(lat));
    // The tolerance is wider than elsewhere because asin is very steep near 1: a sine one step
    // below 1, about 1.1e-16 less, already moves the angle by some 8.5e-7 degrees.
    EXPECT_NEAR(lat, 90.0, 1e-6);
    EXPECT_FALSE(std::isnan(lon));
}

} // namespace
} // namespace vdv
