// The cyclocartography lines and the moment of an astrocartography map: which ephemeris
// calls they make (on a stand-in), and the lines' geometry on the real ephemeris checked
// against the Swiss Ephemeris directly (right ascension, sidereal time, swe_azalt).
#include "services/astrocartography/CcgLijnBerekenaar.h"

#include "ephe/EpheBouwPad.h"
#include "services/astrocartography/AstrocartoMomentResolver.h"
#include "services/chart/NepEfemeride.h"
#include "services/ephemeris/EphemerisService.h"
#include "support/VastleggendeLogger.h"

#include <cmath>
#include <gtest/gtest.h>
#include <swephexp.h>
#include <vector>

namespace vdv {
namespace {

constexpr double Rad = 0.017453292519943295;

class OpgenomenEfemeride final : public test::NepEfemeride {
public:
    std::vector<AstroPoint> geprogresseerd, transiterend;
    std::vector<double> leeftijden;
    std::vector<DateTimeOffset> returnStarts;
    std::vector<double> returnDoelen;
    std::vector<PuntPositie> CalculatePositions(const DateTimeOffset& t, std::span<const AstroPoint> punten,
                                                ZodiacSystem, Ayanamsa, double, std::stop_token) override
    {
        positieMomenten.push_back(t);
        std::vector<PuntPositie> uit;
        for (AstroPoint p : punten) {
            transiterend.push_back(p);
            uit.push_back(PuntPositie{p, 10.0 * static_cast<double>(p)});
        }
        return uit;
    }
    std::vector<PuntPositie> CalculateSecundaireProgressies(const DateTimeOffset&, double leeftijd,
                                                            std::span<const AstroPoint> punten, ZodiacSystem, Ayanamsa,
                                                            double, std::stop_token) override
    {
        leeftijden.push_back(leeftijd);
        std::vector<PuntPositie> uit;
        for (AstroPoint p : punten) {
            geprogresseerd.push_back(p);
            uit.push_back(PuntPositie{p, 30.0 + static_cast<double>(p)});
        }
        return uit;
    }
    std::optional<DateTimeOffset> FindReturn(AstroPoint, double doel, const DateTimeOffset& vanaf, ZodiacSystem,
                                             Ayanamsa, double, std::stop_token) override
    {
        returnStarts.push_back(vanaf);
        returnDoelen.push_back(doel);
        return vanaf.AddTicks(TimeSpan::TicksPerDay * 100);
    }
};

Radix Kaart(ChartType type = ChartType::Geboortekaart)
{
    Radix r;
    r.Type = type;
    r.GeboorteTijdUtc = DateTimeOffset(1990, 6, 15, 8, 30, 0, TimeSpan{});
    return r;
}

TEST(CcgLijnBerekenaarTest, VierLijnenPerPlaneetEerstDeGeprogresseerde)
{
    auto ef = std::make_shared<OpgenomenEfemeride>();
    const std::vector<AstroPoint> tien{AstroPoint::Pluto,    AstroPoint::Zon,       AstroPoint::Jupiter,
                                       AstroPoint::Maan,     AstroPoint::Mercurius, AstroPoint::Venus,
                                       AstroPoint::Mars,     AstroPoint::Saturnus,  AstroPoint::Uranus,
                                       AstroPoint::Neptunus, AstroPoint::Chiron};
    // 36.5242 days before the birth: an age of -0.1 year.
    const auto moment = Kaart().GeboorteTijdUtc.AddTicks(-TimeSpan::TicksPerDay * 365242 / 10000);
    const auto lijnen = CcgLijnBerekenaar(ef).Bereken(Kaart(), moment, tien);
    ASSERT_EQ(lijnen.size(), 40U);
    EXPECT_EQ(ef->geprogresseerd, (std::vector<AstroPoint>{AstroPoint::Zon, AstroPoint::Maan, AstroPoint::Mercurius,
                                                           AstroPoint::Venus, AstroPoint::Mars}));
    EXPECT_EQ(ef->transiterend, (std::vector<AstroPoint>{AstroPoint::Pluto, AstroPoint::Jupiter, AstroPoint::Saturnus,
                                                         AstroPoint::Uranus, AstroPoint::Neptunus}));
    ASSERT_EQ(ef->leeftijden.size(), 1U);
    EXPECT_NEAR(ef->leeftijden[0], -0.1, 1e-6);
    EXPECT_EQ(lijnen[0].Punt, AstroPoint::Zon);
    EXPECT_EQ(lijnen[0].Type, LijnType::MC);
    EXPECT_EQ(lijnen[1].Type, LijnType::IC);
    EXPECT_EQ(lijnen[2].Type, LijnType::AC);
    EXPECT_EQ(lijnen[3].Type, LijnType::DC);
    EXPECT_EQ(lijnen[20].Punt, AstroPoint::Pluto);
    // Sun progressed to 30°, ε 23.44: tan α = cos ε · tan 30 = 0.917477 · 0.577350 = 0.529706,
    // α = 27.9104°; sin δ = sin ε · sin 30 = 0.198895, δ = 11.4723°.
    EXPECT_NEAR(lijnen[0].Ra, 27.9104, 1e-4);
    EXPECT_NEAR(lijnen[0].Dec, 11.4723, 1e-4);

    const std::vector<AstroPoint> geen{AstroPoint::Chiron, AstroPoint::Knoop, AstroPoint::NoordknoopWaar};
    EXPECT_TRUE(CcgLijnBerekenaar(ef).Bereken(Kaart(), moment, geen).empty());
}

TEST(AstrocartoMomentResolverTest, MomentPerBronEnComposiet)
{
    auto ef = std::make_shared<OpgenomenEfemeride>();
    auto log = std::make_shared<test::VastleggendeLogger>();
    const AstrocartoMomentResolver resolver(ef, log);
    EXPECT_EQ(resolver.Resolve(Kaart(), AstrocartografieBronModus::Nataal, 2030, ZodiacSystem::Tropisch, Ayanamsa{}),
              Kaart().GeboorteTijdUtc);
    EXPECT_TRUE(ef->positieMomenten.empty());

    const auto solaar =
        resolver.Resolve(Kaart(), AstrocartografieBronModus::Solaar, 2030, ZodiacSystem::Siderisch, Ayanamsa::Lahiri);
    ASSERT_TRUE(solaar);
    ASSERT_EQ(ef->returnStarts.size(), 1U);
    EXPECT_EQ(ef->returnStarts[0], DateTimeOffset(2030, 1, 1, 0, 0, 0, TimeSpan{}));
    EXPECT_DOUBLE_EQ(ef->returnDoelen[0], 0.0); // the stand-in's Sun stands at 10 · 0

    EXPECT_FALSE(resolver.Resolve(Kaart(ChartType::Composiet), AstrocartografieBronModus::Nataal, 2030,
                                  ZodiacSystem::Tropisch, Ayanamsa{}));
    EXPECT_FALSE(resolver.Resolve(Kaart(ChartType::Composiet), AstrocartografieBronModus::Solaar, 2030,
                                  ZodiacSystem::Tropisch, Ayanamsa{}));
    const auto regels = log->Met("WARN");
    ASSERT_EQ(regels.size(), 2U);
    EXPECT_EQ(regels[0].Tekst, "[Astrocartografie] Composietkaart (tijd/ruimte-middelpunt 1990-06-15) heeft geen "
                               "genererend moment — geen natale astrocartografie beschikbaar (Nataal-modus).");
    EXPECT_NE(regels[1].Tekst.find("(GeenContext, tijd/ruimte-middelpunt 1990-06-15)"), std::string::npos);

    auto vertrouwd = Kaart(ChartType::Composiet);
    vertrouwd.ComposietZodiacSysteem = ZodiacSystem::Tropisch;
    vertrouwd.ComposietAyanamsa = Ayanamsa::Lahiri;
    vertrouwd.ComposietZodiacOffset = 0.0;
    vertrouwd.ComposietHarmonischeFactor = 1;
    vertrouwd.Posities = std::vector<PuntPositie>{PuntPositie{AstroPoint::Zon, 123.5}};
    EXPECT_EQ(resolver.ResolveerNataleDoelLongitude(vertrouwd, AstroPoint::Zon, ZodiacSystem::Tropisch, Ayanamsa{}),
              123.5);
    EXPECT_THROW(
        (void)resolver.Resolve(Kaart(), AstrocartografieBronModus::Solaar, 0, ZodiacSystem::Tropisch, Ayanamsa{}),
        std::out_of_range);
}

// ---- Geometry against the Swiss Ephemeris ------------------------------------------------

struct Hemel {
    double Jd, Ra, Dec, Gast;
};

Hemel SweHemel(int body, double jd)
{
    double xx[6] = {};
    char fout[AS_MAXCH] = {};
    EXPECT_GE(swe_calc_ut(jd, body, SEFLG_SWIEPH | SEFLG_EQUATORIAL, xx, fout), 0) << fout;
    return {jd, xx[0], xx[1], swe_sidtime(jd) * 15.0};
}

// True (unrefracted) altitude from swe_azalt.
double Hoogte(const Hemel& h, double lat, double lon)
{
    double geo[3] = {lon, lat, 0.0};
    double xin[3] = {h.Ra, h.Dec, 1.0};
    double xaz[3] = {};
    swe_azalt(h.Jd, SE_EQU2HOR, geo, 1013.25, 10.0, xin, xaz);
    return xaz[1];
}

double LengteVerschil(double a, double b)
{
    return std::fabs(std::remainder(a - b, 360.0));
}

// The line's longitude at one of its own sample latitudes.
std::optional<double> LengteOp(const AstrocartografieLijn& lijn, double lat)
{
    for (const auto& seg : lijn.Segmenten)
        for (const auto& p : seg)
            if (std::fabs(p.Latitude - lat) < 1e-6) return p.Longitude;
    return std::nullopt;
}

TEST(CcgLijnBerekenaarTest, LijnenVallenSamenMetDeEchteHemel)
{
    // At the birth moment the progressed planets are the natal ones, so the ten lines of
    // the cyclocartography are those of the natal map of 15 June 1990, 08:30 UT.
    auto logger = std::make_shared<test::VastleggendeLogger>();
    auto ef = std::make_shared<EphemerisService>("/usr/share/libswe/ephe", logger);
    const Radix kaart = Kaart();
    const std::vector<AstroPoint> punten{
        AstroPoint::Zon,     AstroPoint::Maan,     AstroPoint::Mercurius, AstroPoint::Venus,    AstroPoint::Mars,
        AstroPoint::Jupiter, AstroPoint::Saturnus, AstroPoint::Uranus,    AstroPoint::Neptunus, AstroPoint::Pluto};
    const auto lijnen = CcgLijnBerekenaar(ef).Bereken(kaart, kaart.GeboorteTijdUtc, punten);
    ASSERT_EQ(lijnen.size(), 40U);

    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    const double jd = swe_julday(1990, 6, 15, 8.5, SE_GREG_CAL);
    const int bodies[] = {SE_SUN,     SE_MOON,   SE_MERCURY, SE_VENUS,   SE_MARS,
                          SE_JUPITER, SE_SATURN, SE_URANUS,  SE_NEPTUNE, SE_PLUTO};
    for (std::size_t i = 0; i < 10; ++i) {
        const Hemel h = SweHemel(bodies[i], jd);
        const auto& mc = lijnen[4 * i];
        const auto& ic = lijnen[4 * i + 1];
        // The planet culminates where the local sidereal time equals its right ascension.
        const double mcLengte = h.Ra - h.Gast;
        for (const double lat : {-40.0, 0.0, 51.0}) {
            const auto m = LengteOp(mc, lat);
            const auto c = LengteOp(ic, lat);
            ASSERT_TRUE(m && c) << i << " " << lat;
            EXPECT_LT(LengteVerschil(*m, mcLengte), 0.05) << "MC " << i << " " << *m << " " << mcLengte;
            EXPECT_LT(LengteVerschil(*c, mcLengte + 180.0), 0.05) << "IC " << i;
        }
        // Rising and setting: at five latitudes the place where swe_azalt puts the planet
        // on the visible horizon, found by bisection on the longitude. The visible
        // horizon is the true altitude of the usual almanac convention: the Sun's upper
        // limb (-50'), the Moon's upper limb with its mean parallax (+0.125°), a planet
        // with the horizon refraction of its line (-0.6123°).
        const double horizon = i == 0 ? -50.0 / 60.0 : (i == 1 ? 0.125 : -0.6123);
        for (const double lat : {-29.9, 0.1, 20.1, 40.1, 55.1}) {
            for (const bool opkomst : {true, false}) {
                const auto& lijn = lijnen[4 * i + (opkomst ? 2 : 3)];
                const auto onze = LengteOp(lijn, lat);
                if (!onze) continue; // circumpolar there: no crossing, nothing drawn
                // Where it rises the planet has yet to culminate: those places lie up to
                // 180 degrees west of the culmination line; where it sets, east of it.
                double lo = mcLengte + (opkomst ? -180.0 : 0.0);
                double hi = mcLengte + (opkomst ? 0.0 : 180.0);
                const auto f = [&](double lon) { return Hoogte(h, lat, lon) - horizon; };
                const double flo = f(lo);
                for (int k = 0; k < 60; ++k) {
                    const double mid = 0.5 * (lo + hi);
                    if ((f(mid) > 0.0) == (flo > 0.0))
                        lo = mid;
                    else
                        hi = mid;
                }
                EXPECT_LT(LengteVerschil(*onze, 0.5 * (lo + hi)), 0.05)
                    << (opkomst ? "AC " : "DC ") << i << " lat " << lat << " ons " << *onze << " swe "
                    << 0.5 * (lo + hi);
            }
        }
    }
    swe_close();
}

} // namespace
} // namespace vdv
