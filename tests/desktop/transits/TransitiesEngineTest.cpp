// The transits screen on the real ephemeris: one year of transits of the ten planets to a
// natal chart, tropical and sidereal, is exactly what the search service finds for the same
// inputs; and at the moment the screen lists for a few of them, swetest puts the transiting
// planet at the natal planet's longitude plus or minus the aspect's angle.
#include "core/calculation/AspectHoeken.h"
#include "core/calculation/TransitAspecten.h"
#include "core/format/Formatteer.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/Kaart1990.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/support/Taal.h"
#include "desktop/transits/TransitiesViewModel.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/ephemeris/SwetestUitvoer.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vdv {
namespace {

using A = AstroPoint;

const std::vector<AstroPoint> TienPlaneten = {A::Zon,     A::Maan,     A::Mercurius, A::Venus,    A::Mars,
                                              A::Jupiter, A::Saturnus, A::Uranus,    A::Neptunus, A::Pluto};

bool IsPlaneet(AstroPoint p)
{
    return std::find(TienPlaneten.begin(), TienPlaneten.end(), p) != TienPlaneten.end();
}

// The longitude swetest gives for a planet (its body number is the enumeration's) at a
// universal moment; sidereal with Lahiri when asked.
double SwetestLengte(AstroPoint p, const DateTimeOffset& moment, bool siderisch)
{
    const std::string datum = FormatteerDatum(moment.UtcDateTime(), "d.M.yyyy", Cultuur::Invariant());
    const std::string tijd = FormatteerDatum(moment.UtcDateTime(), "HH:mm:ss.fff", Cultuur::Invariant());
    const auto rijen = test::Swetest("-b" + datum + " -ut" + tijd + " -p" + std::to_string(static_cast<int>(p)) +
                                     " -fl" + (siderisch ? " -sid1" : ""));
    if (rijen.empty() || rijen[0].empty()) return std::nan("");
    return std::stod(rijen[0][0]);
}

// |a - b| folded into 0..180 degrees.
double Afstand(double a, double b)
{
    double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

class TransitiesEngineTest : public ::testing::TestWithParam<ZodiacSystem> {
protected:
    test::Taal taal_{"nl"};
    testhulp::KaartOmgeving omgeving_;
    std::shared_ptr<EphemerisService> efemeride_ = std::make_shared<EphemerisService>("/usr/share/libswe/ephe");
    testhulp::HandmatigeUitvoerder pool_;
};

TEST_P(TransitiesEngineTest, AYearOnTheScreenIsWhatTheSearchFindsAndSwetestConfirmsTheMoments)
{
    const bool siderisch = GetParam() == ZodiacSystem::Siderisch;
    auto instellingen = std::make_shared<AppSettings>();
    instellingen->ZodiacSysteem = GetParam();
    instellingen->Ayanamsa = Ayanamsa::Lahiri;

    // 21 June 1990, 12:00 UT, Amsterdam; the natal targets are its planets and angles.
    const ChartBerekeningResultaat natal = testhulp::BerekenKaart1990(*instellingen);
    std::vector<PuntPositie> doelen;
    for (const PuntPositie& p : natal.ActievePosities.Vector())
        if (IsPlaneet(p.Punt) || p.Punt == A::Ascendant || p.Punt == A::Midhemel) doelen.push_back(p);
    ASSERT_EQ(doelen.size(), 12U);

    auto radix = omgeving_.Kaart("Vera");
    radix->GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 12, 0, 0, TimeSpan::Zero());
    radix->Latitude = 52.37;
    radix->Longitude = 4.90;
    TransitiesViewModel::Argumenten a;
    a.Kaart = omgeving_.Bewijs(radix);
    a.RadixPosities = Lijst<PuntPositie>(doelen);
    a.Ephemeris = efemeride_;
    a.Instellingen = instellingen;
    // 1 January 2024, 12:00 in Amsterdam (UTC+1).
    a.Nu = [] { return DateTimeOffset(2024, 1, 1, 11, 0, 0, TimeSpan::Zero()); };
    TransitiesViewModel vm(std::move(a), pool_);
    for (PuntGroep* g : vm.TransitPuntGroepen())
        for (PuntKeuze* k : g->Punten()) k->SetGeselecteerd(IsPlaneet(k->Punt()));
    vm.SetPeriode(PeriodeKeuze::Jaar);
    pool_.VoerUitTotRust();
    ASSERT_FALSE(vm.StatusIsFout()) << vm.StatusTekst().toStdString();

    const DateTimeOffset van(2024, 1, 1, 11, 0, 0, TimeSpan::Zero());
    const DateTimeOffset tot(2025, 1, 1, 11, 0, 0, TimeSpan::Zero());
    const auto gezocht =
        efemeride_->CalculateTransits(doelen, TienPlaneten, van, tot, TransitAspecten::Uit(*instellingen), {}, nullptr,
                                      -1, GetParam(), Ayanamsa::Lahiri, 0.0);
    const std::vector<TransitRij> rijen = vm.Transities();
    ASSERT_GT(gezocht.size(), 1000U); // the Moon alone makes hundreds in a year
    ASSERT_EQ(rijen.size(), gezocht.size());
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        EXPECT_EQ(rijen[i].Moment, gezocht[i].Moment) << i;
        EXPECT_EQ(rijen[i].TransitPunt, gezocht[i].TransitPunt) << i;
        EXPECT_EQ(rijen[i].RadixPunt, gezocht[i].RadixPunt) << i;
        EXPECT_EQ(rijen[i].Aspect, gezocht[i].Aspect) << i;
    }
    EXPECT_EQ(vm.StatusTekst(), QString::number(rijen.size()) + QStringLiteral(" transities gevonden"));

    if (!test::SwetestAanwezig()) GTEST_SKIP() << "swetest is not installed";
    // One exact transit of each of these planets to a natal planet, the first in the list.
    std::map<AstroPoint, const TransitRij*> steekproef;
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        const TransitRij& r = rijen[i];
        const bool exact = gezocht[i].Orb < 1e-4;
        if (exact && IsPlaneet(r.RadixPunt) &&
            (r.TransitPunt == A::Zon || r.TransitPunt == A::Mars || r.TransitPunt == A::Jupiter ||
             r.TransitPunt == A::Saturnus))
            steekproef.try_emplace(r.TransitPunt, &r);
    }
    ASSERT_EQ(steekproef.size(), 4U);
    for (const auto& [punt, r] : steekproef) {
        const double transit = SwetestLengte(punt, r->Moment, siderisch);
        const double natalLengte = SwetestLengte(r->RadixPunt, radix->GeboorteTijdUtc, siderisch);
        const double hoek = AspectHoeken::StandaardHoek(r->Aspect);
        const double afwijking = std::fabs(Afstand(transit, natalLengte) - hoek) * 3600.0;
        EXPECT_LT(afwijking, 3.0) << NaamOfGetal(punt) << " " << NaamOfGetal(r->Aspect) << " "
                                  << NaamOfGetal(r->RadixPunt) << " at " << r->Moment << ": " << afwijking << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(TropischEnSiderisch, TransitiesEngineTest,
                         ::testing::Values(ZodiacSystem::Tropisch, ZodiacSystem::Siderisch));

} // namespace
} // namespace vdv
