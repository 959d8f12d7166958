// The pre-natal syzygy and the pre-natal chart moments on the real ephemeris, against
// published lunation times (US Naval Observatory: new moon 2000-01-06 18:14 UT, full
// moon 2000-01-21 04:40 UT) and swetest's eclipse maxima (total lunar 2000-01-21
// 04:43:29.8, total solar 1999-08-11 11:03:05.9 and 2017-08-21 18:25:31.7 UT); and on a
// stand-in ephemeris for the eclipse classes and the failures.
#include "core/base/Fouten.h"
#include "services/chart/NepEfemeride.h"
#include "services/prenataal/PreNatalSyzygyService.h"
#include "services/prenataal/PrenataleKaartService.h"
#include "services/zoeken/ZoekTestOmgeving.h"
#include "support/VastleggendeLogger.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using test::SecondenVerschil;
using test::Utc;

class PrenataalTest : public test::EfemerideTest {
protected:
    std::shared_ptr<EphemerisService> efemeris_ = std::make_shared<EphemerisService>(test::DebianEphe, logger_);
};

TEST_F(PrenataalTest, SyzygyAfterANewMoon)
{
    PreNatalSyzygyService s(efemeris_, logger_);
    const auto r = s.Bereken(Utc(2000, 1, 8, 12), 52.37, 4.9, true);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->Type, SyzygyType::NieuweManen);
    EXPECT_LE(SecondenVerschil(r->Tijdstip, Utc(2000, 1, 6, 18, 14)), 60.0) << r->Tijdstip;
    // swetest: the Sun at 285.7317° at 18:14 (it moves 0.04° an hour).
    EXPECT_NEAR(r->ZonLongitude, 285.7317, 0.002);
    EXPECT_EQ(r->SignificatorBron, "Zon");
    EXPECT_EQ(r->SignificatorLongitude, r->ZonLongitude);
    const auto info = logger_->Met("INFO", "[Syzygy] NieuweManen op 2000-01-06 18:1");
    ASSERT_EQ(info.size(), 1u);
    EXPECT_NE(info[0].Tekst.find(" UTC — Zon 285.73"), std::string::npos) << info[0].Tekst;
    EXPECT_NE(info[0].Tekst.find("° → significator Zon 285.73"), std::string::npos) << info[0].Tekst;

    // In the sidereal zodiac (Lahiri) the longitudes are the chart's: swetest -sid1 gives
    // the Sun at 261.8781° at 18:14.
    const auto siderisch = s.Bereken(Utc(2000, 1, 8, 12), 52.37, 4.9, true, SyzygyOppositieRegel::IbnEzraBonatti,
                                     ZodiacSystem::Siderisch, Ayanamsa::Lahiri);
    ASSERT_TRUE(siderisch.has_value());
    EXPECT_NEAR(siderisch->ZonLongitude, 261.8781, 0.002);
    EXPECT_EQ(siderisch->SignificatorLongitude, siderisch->ZonLongitude);
}

TEST_F(PrenataalTest, SyzygyAfterAFullMoonByTheOppositionRule)
{
    PreNatalSyzygyService s(efemeris_, logger_);
    const auto geboorte = Utc(2000, 1, 25, 12);
    const auto ptolemaeus = s.Bereken(geboorte, 0, 110, true, SyzygyOppositieRegel::PtolemyDoradedoz);
    ASSERT_TRUE(ptolemaeus.has_value());
    EXPECT_EQ(ptolemaeus->Type, SyzygyType::VolleMaan);
    EXPECT_LE(SecondenVerschil(ptolemaeus->Tijdstip, Utc(2000, 1, 21, 4, 40)), 60.0) << ptolemaeus->Tijdstip;
    EXPECT_EQ(ptolemaeus->SignificatorBron, "Maan");
    EXPECT_NEAR(ptolemaeus->MaanLongitude, 120.4368, 0.02); // swetest at 04:40:30
    // The full moon at 04:40 UT is local noon at 110° E and midnight at 70° W: the light
    // above the horizon is the Sun there and the Moon here.
    EXPECT_EQ(s.Bereken(geboorte, 0, 110, true, SyzygyOppositieRegel::IbnEzraBonatti)->SignificatorBron, "Zon");
    EXPECT_EQ(s.Bereken(geboorte, 0, -70, true, SyzygyOppositieRegel::IbnEzraBonatti)->SignificatorBron, "Maan");
    EXPECT_TRUE(s.IsZonBovenHorizon(Utc(2000, 1, 21, 4, 40), 300.44, 0, 110));
    EXPECT_FALSE(s.IsZonBovenHorizon(Utc(2000, 1, 21, 4, 40), 300.44, 0, -70));

    std::stop_source stop;
    stop.request_stop();
    EXPECT_THROW(s.Bereken(geboorte, 0, 110, true, SyzygyOppositieRegel::IbnEzraBonatti, ZodiacSystem::Tropisch,
                           Ayanamsa::Lahiri, 0, stop.get_token()),
                 GeannuleerdFout);
}

TEST_F(PrenataalTest, LunationAndSyzygyMoments)
{
    PrenataleKaartService s(efemeris_, logger_);
    // Three days after the full moon of 21 January 2000.
    const auto geboorte = Utc(2000, 1, 24, 6);
    const auto lunatie = s.BerekenMoment(PrenataleVariant::Lunatie, geboorte);
    ASSERT_TRUE(lunatie.has_value());
    EXPECT_EQ(lunatie->Type, SyzygyType::NieuweManen);
    EXPECT_LE(SecondenVerschil(lunatie->Moment, Utc(2000, 1, 6, 18, 14)), 60.0);
    EXPECT_EQ(lunatie->Eclips, PrenataalEclipsKlasse::Geen);
    const auto syzygie = s.BerekenMoment(PrenataleVariant::Syzygie, geboorte);
    EXPECT_EQ(syzygie->Type, SyzygyType::VolleMaan);
    EXPECT_LE(SecondenVerschil(syzygie->Moment, Utc(2000, 1, 21, 4, 40)), 60.0);
}

TEST_F(PrenataalTest, EclipseMoments)
{
    PrenataleKaartService s(efemeris_, logger_);
    struct Geval {
        DateTimeOffset geboorte, maximum;
        SyzygyType type;
        PrenataalEclipsKlasse klasse;
        double zon; // swetest at the maximum
    };
    const DateTimeOffset maanEclips = Utc(2000, 1, 21, 4, 43, 29).AddMilliseconds(800);
    for (const Geval& g : {
             // The lunar eclipse is later than the solar one of 11 August 1999.
             Geval{Utc(2000, 2, 1), maanEclips, SyzygyType::VolleMaan, PrenataalEclipsKlasse::MaansTotaal, 300.4384},
             // The solar eclipse is later than the partial lunar one of 28 July 1999.
             Geval{Utc(1999, 9, 1), Utc(1999, 8, 11, 11, 3, 6), SyzygyType::NieuweManen,
                   PrenataalEclipsKlasse::ZonsTotaal, 138.3497},
             Geval{Utc(2017, 9, 1), Utc(2017, 8, 21, 18, 25, 32), SyzygyType::NieuweManen,
                   PrenataalEclipsKlasse::ZonsTotaal, 148.8791},
         }) {
        const auto r = s.BerekenMoment(PrenataleVariant::Eclips, g.geboorte);
        ASSERT_TRUE(r.has_value()) << g.geboorte;
        EXPECT_LE(SecondenVerschil(r->Moment, g.maximum), 5.0) << r->Moment;
        EXPECT_EQ(r->Type, g.type);
        EXPECT_EQ(r->Eclips, g.klasse);
        EXPECT_NEAR(r->ZonLongitude, g.zon, 0.001);
    }
    EXPECT_EQ(logger_->Met("INFO", "[Prenataal] Eclips (MaansTotaal) op 2000-01-21 04:43 UTC — Zon 300.43").size(), 1u);
}

// Eclipses as configured; the lights at fixed longitudes, or no Moon.
class NepEclipsen : public test::NepEfemeride {
public:
    std::optional<ZonsverduisteringResultaat> zons;
    std::optional<MaansverduisteringResultaat> maans;
    bool metMaan = true;

    std::vector<PuntPositie> CalculatePositions(const DateTimeOffset&, std::span<const AstroPoint>, ZodiacSystem,
                                                Ayanamsa, double, std::stop_token) override
    {
        std::vector<PuntPositie> p{PuntPositie{AstroPoint::Zon, 100}};
        if (metMaan) p.push_back(PuntPositie{AstroPoint::Maan, 280});
        return p;
    }
    std::optional<ZonsverduisteringResultaat> BerekenVolgendeZonsverduistering(const DateTimeOffset&, bool terug,
                                                                               std::stop_token) override
    {
        EXPECT_TRUE(terug);
        return zons;
    }
    std::optional<MaansverduisteringResultaat> BerekenVolgendeMaansverduistering(const DateTimeOffset&, bool terug,
                                                                                 std::stop_token) override
    {
        EXPECT_TRUE(terug);
        return maans;
    }
};

TEST(PrenataleKaartService, EclipseClasses)
{
    auto nep = std::make_shared<NepEclipsen>();
    auto logger = std::make_shared<test::VastleggendeLogger>();
    PrenataleKaartService s(nep, logger);
    const auto geboorte = Utc(2020, 12, 1);
    // A partial lunar eclipse two months before the birth, a total solar one five months.
    nep->maans = MaansverduisteringResultaat{.Soort = EclipsSoort::Partieel, .MaximumUtc = Utc(2020, 10, 1)};
    nep->zons = ZonsverduisteringResultaat{.Soort = EclipsSoort::Totaal, .MaximumUtc = Utc(2020, 7, 1)};
    auto r = s.BerekenMoment(PrenataleVariant::Eclips, geboorte);
    EXPECT_EQ(r->Eclips, PrenataalEclipsKlasse::MaansGedeeltelijk);
    EXPECT_EQ(r->Type, SyzygyType::VolleMaan);
    EXPECT_EQ(r->Moment, Utc(2020, 10, 1));
    EXPECT_EQ(r->MaanLongitude, 280);
    // An annular-total solar eclipse as the most recent; a penumbral lunar one.
    nep->zons = ZonsverduisteringResultaat{.Soort = EclipsSoort::RingTotaal, .MaximumUtc = Utc(2020, 11, 1)};
    EXPECT_EQ(s.BerekenMoment(PrenataleVariant::Eclips, geboorte)->Eclips, PrenataalEclipsKlasse::ZonsRingvormig);
    nep->zons->Soort = EclipsSoort::Partieel;
    EXPECT_EQ(s.BerekenMoment(PrenataleVariant::Eclips, geboorte)->Eclips, PrenataalEclipsKlasse::ZonsGedeeltelijk);
    nep->maans = MaansverduisteringResultaat{.Soort = EclipsSoort::Penumbraal, .MaximumUtc = Utc(2020, 11, 15)};
    EXPECT_EQ(s.BerekenMoment(PrenataleVariant::Eclips, geboorte)->Eclips, PrenataalEclipsKlasse::MaansGedeeltelijk);
    // Equal maxima: the lunar eclipse.
    nep->zons->MaximumUtc = Utc(2020, 11, 15);
    EXPECT_EQ(s.BerekenMoment(PrenataleVariant::Eclips, geboorte)->Type, SyzygyType::VolleMaan);
    // Only a solar eclipse found.
    nep->maans.reset();
    EXPECT_EQ(s.BerekenMoment(PrenataleVariant::Eclips, geboorte)->Type, SyzygyType::NieuweManen);

    // Nothing found, or no Moon at the maximum: a warning and no moment.
    nep->zons.reset();
    logger->Wis();
    EXPECT_FALSE(s.BerekenMoment(PrenataleVariant::Eclips, geboorte).has_value());
    EXPECT_EQ(logger->Met("WARN", "[Prenataal] Geen zons- of maansverduistering gevonden vóór de geboorte").size(), 1u);
    nep->zons = ZonsverduisteringResultaat{.Soort = EclipsSoort::Totaal, .MaximumUtc = Utc(2020, 7, 1)};
    nep->metMaan = false;
    EXPECT_FALSE(s.BerekenMoment(PrenataleVariant::Eclips, geboorte).has_value());
    EXPECT_EQ(logger->Met("WARN", "[Prenataal] Zon of Maan niet beschikbaar op eclipsmoment").size(), 1u);
}

TEST(PreNatalSyzygyService, NoPhaseToFollowIsAWarning)
{
    auto nep = std::make_shared<NepEclipsen>();
    nep->metMaan = false;
    auto logger = std::make_shared<test::VastleggendeLogger>();
    PreNatalSyzygyService s(nep, logger);
    EXPECT_FALSE(s.Bereken(Utc(2020, 12, 1), 52, 5, true).has_value());
    const auto regels = logger->Regels();
    ASSERT_EQ(regels.size(), 1u);
    EXPECT_EQ(regels[0].Tekst, "[Syzygy] Geen Pre-Natal Syzygy gevonden binnen 31 dagen terugkijk");
}

} // namespace
} // namespace vdv
