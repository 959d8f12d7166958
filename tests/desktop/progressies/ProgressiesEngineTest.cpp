// The progressions screen on the real ephemeris, against hand calculations from swetest's
// numbers for the 1990 chart (21 June 1990, 12:00 UT, 52.37 N 4.90 E):
// - a secondary progression to age 30 is the sky of 30 days after birth;
// - the solar arc of age 30 is Sun(birth + 30 days) - Sun(birth), added to every natal point;
// - primary directions (RA arc, Naibod key) of the Sun's zodiacal aspect points to the
//   Midheaven and the Ascendant, from the right ascension and oblique ascension worked out
//   below from swetest's ARMC, obliquity and solar longitude.
#include "core/format/Formatteer.h"
#include "desktop/progressies/ProgressiesViewModel.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/Kaart1990.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/support/Taal.h"
#include "services/aspects/AspectEngine.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/ephemeris/SwetestUitvoer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <numbers>
#include <string>

namespace vdv {
namespace {

using A = AstroPoint;

constexpr double Rad = std::numbers::pi / 180.0;
constexpr double Breedte = 52.37;
constexpr double Lengte = 4.90;
constexpr double Naibod = 0.9856472222222221; // degrees of right ascension per year

double Mod360(double x)
{
    const double r = std::fmod(x, 360.0);
    return r < 0.0 ? r + 360.0 : r;
}

// |a - b| folded into 0..180 degrees, in arc seconds.
double AfstandBoogseconden(double a, double b)
{
    double d = std::fmod(std::fabs(a - b), 360.0);
    return (d > 180.0 ? 360.0 - d : d) * 3600.0;
}

std::string SwetestDatum(const DateTimeOffset& moment)
{
    return "-b" + FormatteerDatum(moment.UtcDateTime(), "d.M.yyyy", Cultuur::Invariant()) + " -ut" +
           FormatteerDatum(moment.UtcDateTime(), "HH:mm:ss", Cultuur::Invariant());
}

double SwetestLengte(AstroPoint p, const DateTimeOffset& moment)
{
    const auto rijen = test::Swetest(SwetestDatum(moment) + " -p" + std::to_string(static_cast<int>(p)) + " -fl");
    return std::stod(rijen.at(0).at(0));
}

// The first value of the line of swetest's house output whose label starts with `label`.
double SwetestHuisWaarde(const DateTimeOffset& moment, const std::string& label)
{
    const auto rijen = test::Swetest(SwetestDatum(moment) + " -house4.90,52.37,P -p -fPl");
    for (const auto& rij : rijen) {
        if (rij.empty()) continue;
        std::string regel;
        for (const auto& cel : rij) regel += cel + " ";
        if (regel.rfind(label, 0) == 0) return std::stod(rij.back());
    }
    ADD_FAILURE() << "swetest gave no " << label;
    return std::nan("");
}

double SwetestObliquiteit(const DateTimeOffset& moment)
{
    const auto rijen = test::Swetest(SwetestDatum(moment) + " -po -fl");
    return std::stod(rijen.at(0).at(0));
}

class ProgressiesEngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!test::SwetestAanwezig()) GTEST_SKIP() << "swetest is not installed";
        natal_ = testhulp::BerekenKaart1990(*instellingen_);
        radix_ = omgeving_.Kaart("Vera");
        radix_->GeboorteTijdUtc = Geboorte;
        radix_->Latitude = Breedte;
        radix_->Longitude = Lengte;
        radix_->TijdzoneId = "Europe/Amsterdam";
    }

    std::unique_ptr<ProgressiesViewModel> Scherm()
    {
        ProgressiesViewModel::Argumenten a;
        a.Kaart = omgeving_.Bewijs(radix_);
        a.RadixPosities = natal_.ActievePosities;
        a.Ephemeris = efemeride_;
        a.Aspects = std::make_shared<AspectEngine>();
        a.Instellingen = instellingen_;
        a.HuisCusps = natal_.Huizen;
        a.Nu = [] { return DateTimeOffset(2026, 1, 1, 12, 0, 0, TimeSpan::Zero()); };
        return std::make_unique<ProgressiesViewModel>(std::move(a), pool_);
    }

    // The progressed longitude of a point in the last result.
    static double Gerekend(const ProgressiesViewModel& vm, AstroPoint p)
    {
        for (const PuntPositie& pos : vm.LaatstePosities())
            if (pos.Punt == p) return pos.Longitude;
        ADD_FAILURE() << "no row for " << NaamOfGetal(p);
        return std::nan("");
    }

    const DateTimeOffset Geboorte{1990, 6, 21, 12, 0, 0, TimeSpan::Zero()};
    test::Taal taal_{"nl"};
    testhulp::KaartOmgeving omgeving_;
    std::shared_ptr<AppSettings> instellingen_ = std::make_shared<AppSettings>();
    std::shared_ptr<EphemerisService> efemeride_ = std::make_shared<EphemerisService>("/usr/share/libswe/ephe");
    testhulp::HandmatigeUitvoerder pool_;
    ChartBerekeningResultaat natal_;
    std::shared_ptr<Radix> radix_;
};

TEST_F(ProgressiesEngineTest, SecondaryProgressionAndSolarArcOfAgeThirtyAreSwetestsSkyThirtyDaysLater)
{
    auto vm = Scherm();
    vm->SetLeeftijdJaren(30.0);
    vm->HerberekenTik();
    pool_.VoerUitTotRust();
    ASSERT_FALSE(vm->heeftFoutmelding()) << vm->foutmelding().toStdString();

    const DateTimeOffset dertigDagen = Geboorte.AddDays(30.0);
    for (A p : {A::Zon, A::Maan, A::Mercurius, A::Venus, A::Mars})
        EXPECT_LT(AfstandBoogseconden(Gerekend(*vm, p), SwetestLengte(p, dertigDagen)), 1.0) << NaamOfGetal(p);

    vm->SetType(ProgressieType::SolaireArc);
    pool_.VoerUitTotRust();
    ASSERT_FALSE(vm->heeftFoutmelding()) << vm->foutmelding().toStdString();
    const double boog = SwetestLengte(A::Zon, dertigDagen) - SwetestLengte(A::Zon, Geboorte);
    ASSERT_NEAR(boog, 28.64, 0.05); // the Sun moves 57'-58' a day in July
    for (A p : {A::Zon, A::Maan, A::Mars, A::Jupiter, A::Saturnus, A::Pluto})
        EXPECT_LT(AfstandBoogseconden(Gerekend(*vm, p), SwetestLengte(p, Geboorte) + boog), 1.0) << NaamOfGetal(p);
    // The status names the method and the age with two decimals.
    EXPECT_TRUE(vm->StatusTekst().startsWith(QStringLiteral("Zonneboog directies \u2014 Leeftijd: 30,00 \u2014 ")))
        << vm->StatusTekst().toStdString();
}

TEST_F(ProgressiesEngineTest, PrimaryDirectionsOfTheSunEqualTheHandComputedArcs)
{
    // From swetest: the sidereal angle of the Midheaven, the true obliquity and the Sun.
    const double armc = SwetestHuisWaarde(Geboorte, "ARMC");
    const double eps = SwetestObliquiteit(Geboorte);
    const double zon = SwetestLengte(A::Zon, Geboorte);
    ASSERT_NEAR(armc, 94.33, 0.01);
    ASSERT_NEAR(eps, 23.442, 0.001);

    // An ecliptic point of latitude 0 (the aspects are zodiacal):
    //   tan RA = sin λ cos ε / cos λ,   sin δ = sin ε sin λ,
    // and its oblique ascension under the pole of the birthplace:
    //   OA = RA - asin(tan δ tan φ).
    const auto ra = [eps](double lambda) {
        return Mod360(std::atan2(std::sin(lambda * Rad) * std::cos(eps * Rad), std::cos(lambda * Rad)) / Rad);
    };
    const auto oa = [eps, ra](double lambda) {
        const double dec = std::asin(std::sin(eps * Rad) * std::sin(lambda * Rad));
        return Mod360(ra(lambda) - std::asin(std::tan(dec) * std::tan(Breedte * Rad)) / Rad);
    };
    // Direct: the aspect point is carried by the daily motion to the angle: to the meridian
    // when its RA equals the ARMC, to the eastern horizon when its OA equals ARMC + 90°. The
    // arc is how far the sky turns until then. Sinister aspect points lie ahead in the signs.
    struct Geval {
        double Hoek;
        AspectType Aspect;
        AstroPoint Significator;
        double Boog;
    };
    const Geval gevallen[] = {
        {60.0, AspectType::Sextiel, A::Midhemel, Mod360(ra(zon + 60.0) - armc)},
        {90.0, AspectType::Kwadrant, A::Midhemel, Mod360(ra(zon + 90.0) - armc)},
        {120.0, AspectType::Trigon, A::Ascendant, Mod360(oa(zon + 120.0) - armc - 90.0)},
        {120.0, AspectType::Trigon, A::Midhemel, Mod360(ra(zon + 120.0) - armc)},
    };

    auto vm = Scherm();
    vm->SetType(ProgressieType::Primair);
    pool_.VoerUitTotRust();
    ASSERT_FALSE(vm->DirectieStatusIsFout()) << vm->DirectieStatus().toStdString();
    vm->SetDirectieLeeftijdTot(120.0);
    for (const Geval& g : gevallen) {
        ASSERT_LT(g.Boog, 120.0 * Naibod) << g.Hoek;
        const PrimaireDirectieRij* gevonden = nullptr;
        for (const auto& r : vm->DirectieGefilterd())
            if (r->PromissorPunt == A::Zon && r->SignificatorPunt == g.Significator && r->AspectType == g.Aspect &&
                r->Kant == AspectKant::Sinister && r->Richting == DirectieRichting::Direct)
                gevonden = r.get();
        ASSERT_NE(gevonden, nullptr) << "Sun " << NaamOfGetal(g.Aspect) << " " << NaamOfGetal(g.Significator);
        EXPECT_LT(AfstandBoogseconden(gevonden->Boog, g.Boog), 5.0)
            << NaamOfGetal(g.Aspect) << " " << NaamOfGetal(g.Significator) << ": " << gevonden->Boog << " vs "
            << g.Boog;
        EXPECT_NEAR(gevonden->Leeftijd, g.Boog / Naibod, 0.002);
    }

    // The trine to the Midheaven comes after 100 years: the default filter (0 to 100) hides it.
    vm->SetDirectieLeeftijdTot(100.0);
    const Geval& laat = gevallen[3];
    ASSERT_GT(laat.Boog / Naibod, 100.0);
    for (const auto& r : vm->DirectieGefilterd())
        EXPECT_FALSE(r->PromissorPunt == A::Zon && r->SignificatorPunt == A::Midhemel &&
                     r->AspectType == AspectType::Trigon && r->Kant == AspectKant::Sinister &&
                     r->Richting == DirectieRichting::Direct);
}

} // namespace
} // namespace vdv
