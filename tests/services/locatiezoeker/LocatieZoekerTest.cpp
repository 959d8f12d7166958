// The return-location searches: every way a search can end has its own outcome (judged,
// natal points missing, no places database, no return), a stop is logged once as a stop,
// a failing place is skipped and counted, and the lunar returns of a year are those the
// library's own crossing function finds.
#include "core/base/Fouten.h"
#include "core/calculation/LocatieZoekerNietBeschikbaarException.h"
#include "services/ephemeris/EfemerideTestOmgeving.h"
#include "services/ephemeris/SwetestUitvoer.h"
#include "services/locatiezoeker/DiscepoloRegelset.h"
#include "services/locatiezoeker/LocatieEvaluatoren.h"
#include "services/locatiezoeker/LocatieZoekerOmgeving.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <string>
#include <swephexp.h>
#include <thread>
#include <tuple>
#include <vector>

namespace vdv {
namespace {

using test::Stad;

Radix Geboortekaart()
{
    Radix r;
    r.Id = 42;
    r.GeboorteTijdUtc = DateTimeOffset(1987, 6, 14, 7, 30, 0, TimeSpan::Zero());
    r.Latitude = 52.37;
    r.Longitude = 4.89;
    return r;
}

class LocatieZoeker : public test::EfemerideTest {
protected:
    void SetUp() override
    {
        EfemerideTest::SetUp();
        geo_->Steden = {Stad("Tokio", 35.69, 139.69, 8000000), Stad("Lagos", 6.45, 3.39, 7000000),
                        Stad("Lima", -12.05, -77.04, 6000000), Stad("Oslo", 59.91, 10.75, 600000),
                        Stad("Perth", -31.95, 115.86, 500000), Stad("Dorp", 50.0, 5.0, 900)};
    }

    LocatieZoekVerloop ZoekSolaar(const Radix& r, std::vector<LocatieScore>* scores = nullptr,
                                  std::vector<std::pair<int, int>>* voortgang = nullptr, std::stop_token ct = {})
    {
        return SolaarLocatieEvaluator(ephemeris_, geo_, logger_)
            .Zoek(
                r, 2026, SolaarThema::Geen, HouseSystem::Placidus, 30000,
                [&](int v, int t) {
                    if (voortgang) voortgang->emplace_back(v, t);
                },
                [&](const LocatieScore& s) {
                    if (scores) scores->push_back(s);
                },
                ZodiacSystem::Tropisch, Ayanamsa::Lahiri, 0.0, ct);
    }

    std::shared_ptr<test::ZoekerEfemeride> ephemeris_ = std::make_shared<test::ZoekerEfemeride>(logger_);
    std::shared_ptr<test::StedenLijst> geo_ = std::make_shared<test::StedenLijst>();
};

TEST_F(LocatieZoeker, BeoordeeltElkeStadBovenDeGrens)
{
    std::vector<LocatieScore> scores;
    std::vector<std::pair<int, int>> voortgang;
    const auto v = ZoekSolaar(Geboortekaart(), &scores, &voortgang);
    EXPECT_EQ(v.Uitkomst, LocatieZoekUitkomst::Voltooid);
    EXPECT_EQ(v.Verwerkt, 5);
    EXPECT_EQ(v.Totaal, 5);
    ASSERT_TRUE(v.Moment.has_value());
    EXPECT_EQ(v.Moment->Year(), 2026);
    ASSERT_EQ(scores.size(), 5U);
    EXPECT_EQ(scores[0].Locatie.Name, "Tokio");
    for (const auto& s : scores) {
        int som = 0;
        for (const auto& r : s.ToegepasteRegels) som += r.Score;
        EXPECT_EQ(s.TotaalScore, som);
    }
    ASSERT_EQ(voortgang.size(), 5U);
    EXPECT_EQ(voortgang.back(), std::make_pair(5, 5));
    EXPECT_EQ(logger_->Met("INFO", "[Discepolo][SR] 5 steden te evalueren (min. populatie 30000)").size(), 1U);
    EXPECT_EQ(logger_->Met("INFO", "[Discepolo][SR] Evaluatie voltooid: 5/5 steden verwerkt").size(), 1U);
}

// The solar return the search judges is the one the library's own crossing function finds.
TEST_F(LocatieZoeker, JudgedMomentIsDeZonnereturnVanHetJaar)
{
    const auto v = ZoekSolaar(Geboortekaart());
    ASSERT_TRUE(v.Moment.has_value());
    swe_set_ephe_path(const_cast<char*>(test::DebianEphe));
    char fout[AS_MAXCH] = {};
    double xx[6] = {};
    const double jdGeboorte = swe_julday(1987, 6, 14, 7.5, SE_GREG_CAL);
    swe_calc_ut(jdGeboorte, SE_SUN, SEFLG_SWIEPH, xx, fout);
    const double jd = swe_solcross_ut(xx[0], swe_julday(2026, 1, 1, 0.0, SE_GREG_CAL), SEFLG_SWIEPH, fout);
    const double jdGevonden = swe_julday(2026, 1, 1, 0.0, SE_GREG_CAL) +
                              (*v.Moment - DateTimeOffset(2026, 1, 1, 0, 0, 0, TimeSpan::Zero())).TotalDays();
    EXPECT_NEAR((jdGevonden - jd) * 86400.0, 0.0, 1.0);
}

TEST_F(LocatieZoeker, ZonderPlaatsendatabaseEenEigenUitkomst)
{
    geo_->Beschikbaar = false;
    std::vector<LocatieScore> scores;
    const auto v = ZoekSolaar(Geboortekaart(), &scores);
    EXPECT_EQ(v.Uitkomst, LocatieZoekUitkomst::GeenPlaatsenDatabase);
    EXPECT_TRUE(scores.empty());
    EXPECT_EQ(geo_->Opgevraagd, 0);
    EXPECT_EQ(logger_->Met("WARN", "Plaatsendatabase niet beschikbaar").size(), 1U);

    // A database that fails its load while the search asks for its places (a wrong digest,
    // a damaged file) is no search over zero places either.
    geo_->Beschikbaar = true;
    geo_->LaadtNiet = true;
    logger_->Wis();
    const auto laadfout = ZoekSolaar(Geboortekaart(), &scores);
    EXPECT_EQ(laadfout.Uitkomst, LocatieZoekUitkomst::GeenPlaatsenDatabase);
    EXPECT_EQ(geo_->Opgevraagd, 1);
    EXPECT_EQ(logger_->Met("WARN", "Plaatsendatabase niet beschikbaar").size(), 1U);
}

TEST_F(LocatieZoeker, ZonderNatalePuntenEenEigenUitkomstEnGeenNulGraden)
{
    Radix r = Geboortekaart();
    r.Type = ChartType::Composiet; // no stored frame: not trusted
    r.Posities = Lijst<PuntPositie>{};
    const auto composiet = [&] {
        return DiscepoloLocatieScorer::Zoek(r, DateTimeOffset(2026, 6, 14, 0, 0, 0, TimeSpan::Zero()), 0,
                                            SolaarThema::Geen, HouseSystem::Placidus, 30000, *geo_, *ephemeris_,
                                            *logger_, nullptr, nullptr, ZodiacSystem::Tropisch, Ayanamsa::Lahiri, 0.0);
    };
    const auto onvertrouwd = composiet();
    EXPECT_EQ(onvertrouwd.Uitkomst, LocatieZoekUitkomst::NatalePuntenOnberekenbaar);
    // An untrusted composite has none of the four points the rules need.
    EXPECT_EQ(
        onvertrouwd.OntbrekendePunten.Vector(),
        (std::vector<AstroPoint>{AstroPoint::Ascendant, AstroPoint::Midhemel, AstroPoint::Zon, AstroPoint::Maan}));
    EXPECT_EQ(ephemeris_->Huizen.load(), 0);
    EXPECT_EQ(logger_->Met("ERROR", "Composietkaart niet vertrouwd (GeenContext").size(), 1U);
    EXPECT_EQ(geo_->Opgevraagd, 0);

    // The natal houses fail: no receivers, no places judged.
    ephemeris_->HuizenFalen = [](const GeoLocation& g) { return g.Latitude == 52.37; };
    logger_->Wis();
    const auto v = ZoekSolaar(Geboortekaart());
    EXPECT_EQ(v.Uitkomst, LocatieZoekUitkomst::NatalePuntenOnberekenbaar);
    // Without the natal houses the Ascendant and the MC are missing, the Sun and Moon are not.
    EXPECT_EQ(v.OntbrekendePunten.Vector(), (std::vector<AstroPoint>{AstroPoint::Ascendant, AstroPoint::Midhemel}));
    EXPECT_EQ(logger_->Met("ERROR", "[Discepolo] Natale huizenberekening mislukt voor geboorte 1987-06-14").size(), 1U);
    EXPECT_EQ(logger_->Met("ERROR", "[Discepolo][SR] Natale Ascendant/MC niet berekenbaar").size(), 1U);
}

// Inside the polar circles the library gives Porphyry for Placidus: a run over many such
// places logs that once, with the count, the latitudes and the library's reason, instead of
// three warnings for every place (the place and its two speed steps).
TEST_F(LocatieZoeker, PoolplaatsenGevenEenRegelPerRunVoorHetVervangenHuissysteem)
{
    geo_->Steden = {Stad("Tromsø", 69.65, 18.96, 77000), Stad("Lima", -12.05, -77.04, 6000000),
                    Stad("Longyearbyen", 78.22, 15.65, 40000), Stad("Norilsk", 69.35, 88.2, 175000)};
    std::vector<LocatieScore> scores;
    const auto v = ZoekSolaar(Geboortekaart(), &scores);
    EXPECT_EQ(v.Uitkomst, LocatieZoekUitkomst::Voltooid);
    EXPECT_EQ(scores.size(), 4U); // the polar places are judged, on Porphyry's houses
    EXPECT_TRUE(logger_->Met("WARN", "[SE] swe_houses_ex2 heeft het huissysteem vervangen").empty());
    const auto regels = logger_->Met("WARN", "[Discepolo][SR] Huissysteem Placidus vervangen voor 3 plaatsen");
    ASSERT_EQ(regels.size(), 1U);
    EXPECT_NE(regels[0].Tekst.find("(breedte 69.3500 tot 78.2200, eerste: "), std::string::npos) << regels[0].Tekst;
    EXPECT_NE(regels[0].Tekst.find("): within polar circle, switched to Porphyry"), std::string::npos)
        << regels[0].Tekst;

    // Outside a run the house calculation warns as before.
    logger_->Wis();
    ephemeris_->CalculateHouses(DateTimeOffset(2026, 6, 14, 0, 0, 0, TimeSpan::Zero()), GeoLocation{70.0, 5.0, 0.0},
                                HouseSystem::Placidus, ZodiacSystem::Tropisch, Ayanamsa::Lahiri, 0.0, {});
    EXPECT_EQ(logger_->Met("WARN", "[SE] swe_houses_ex2 heeft het huissysteem vervangen").size(), 3U);
}

TEST_F(LocatieZoeker, ZonderZonnereturnEenEigenUitkomst)
{
    ephemeris_->GeenReturns = true;
    const auto v = ZoekSolaar(Geboortekaart());
    EXPECT_EQ(v.Uitkomst, LocatieZoekUitkomst::GeenReturnGevonden);
    EXPECT_FALSE(v.Moment.has_value());
    EXPECT_EQ(logger_->Met("WARN", "[Discepolo][SR] SR-moment niet gevonden voor radix 42, jaar 2026").size(), 1U);
}

TEST_F(LocatieZoeker, OnvertrouwdeComposietZonderMomentIsNietBeschikbaar)
{
    Radix r = Geboortekaart();
    r.Type = ChartType::Composiet;
    try {
        ZoekSolaar(r);
        FAIL() << "geen uitzondering";
    } catch (const LocatieZoekerNietBeschikbaarException& e) {
        EXPECT_EQ(e.Reden(), LocatieZoekerOnbeschikbaarReden::OngeverifieerdeContext);
    }
    r.ComposietZodiacSysteem = ZodiacSystem::Tropisch;
    r.ComposietAyanamsa = Ayanamsa::Lahiri;
    r.ComposietZodiacOffset = 0.0;
    r.ComposietHarmonischeFactor = 2;
    try {
        LunaarLocatieEvaluator(ephemeris_, geo_, logger_)
            .ZoekJaar(r, 2026, SolaarThema::Geen, HouseSystem::Placidus, 30000, 10, nullptr, nullptr,
                      ZodiacSystem::Tropisch, Ayanamsa::Lahiri, 0.0);
        FAIL() << "geen uitzondering";
    } catch (const LocatieZoekerNietBeschikbaarException& e) {
        EXPECT_EQ(e.Reden(), LocatieZoekerOnbeschikbaarReden::GeenGenererendMoment);
    }
}

TEST_F(LocatieZoeker, EenFalendeStadWordtOvergeslagenEnGeteld)
{
    ephemeris_->HuizenFalen = [](const GeoLocation& g) { return g.Latitude == 6.45; };
    std::vector<LocatieScore> scores;
    std::vector<std::pair<int, int>> voortgang;
    const auto v = ZoekSolaar(Geboortekaart(), &scores, &voortgang);
    EXPECT_EQ(v.Uitkomst, LocatieZoekUitkomst::Voltooid);
    EXPECT_EQ(scores.size(), 4U);
    EXPECT_EQ(voortgang.back(), std::make_pair(5, 5));
    const auto fouten = logger_->Met("ERROR", "[Discepolo][SR] Fout bij evaluatie van ");
    ASSERT_EQ(fouten.size(), 1U);
    EXPECT_EQ(fouten[0].Tekst, "[Discepolo][SR] Fout bij evaluatie van Lagos");
    EXPECT_TRUE(fouten[0].HeeftFout);
}

// A stop after the third place, asked between places or surfacing inside the fourth
// house computation: three places judged, one stop line, no failure of any place.
TEST_F(LocatieZoeker, EenStopIsEenStopEnGeenFoutPerStad)
{
    for (const bool binnenDeStad : {false, true}) {
        SCOPED_TRACE(binnenDeStad);
        logger_->Wis();
        std::stop_source stop;
        std::vector<LocatieScore> scores;
        std::vector<std::pair<int, int>> voortgang;
        ephemeris_->Huizen = 0;
        ephemeris_->BijHuizen = [&] {
            // Call 1 is the natal chart; calls 2 to 4 the first three places.
            if (binnenDeStad && ephemeris_->Huizen.load() == 5) stop.request_stop();
        };
        const auto naDerde = [&](int v, int t) {
            voortgang.emplace_back(v, t);
            if (!binnenDeStad && v == 3) stop.request_stop();
        };
        EXPECT_THROW(SolaarLocatieEvaluator(ephemeris_, geo_, logger_)
                         .Zoek(
                             Geboortekaart(), 2026, SolaarThema::Geen, HouseSystem::Placidus, 30000, naDerde,
                             [&](const LocatieScore& s) { scores.push_back(s); }, ZodiacSystem::Tropisch,
                             Ayanamsa::Lahiri, 0.0, stop.get_token()),
                     GeannuleerdFout);
        EXPECT_EQ(scores.size(), 3U);
        EXPECT_EQ(voortgang.size(), 3U);
        EXPECT_TRUE(logger_->Met("ERROR").empty());
        EXPECT_EQ(logger_->Met("INFO", "[Discepolo][SR] Evaluatie gestopt na 3/5 steden").size(), 1U);
        EXPECT_TRUE(logger_->Met("INFO", "Evaluatie voltooid").empty());
    }
}

// The lunar returns of a year are those swe_mooncross_ut finds from 1 January on; each
// is judged with the places of that return, the best first, and the progress names the
// return and the year's number of returns. The places are read once for all returns.
TEST_F(LocatieZoeker, LunaireReturnsVanHetJaarEnHunBestePlaatsen)
{
    const Radix r = Geboortekaart();
    swe_set_ephe_path(const_cast<char*>(test::DebianEphe));
    char fout[AS_MAXCH] = {};
    double xx[6] = {};
    swe_calc_ut(swe_julday(1987, 6, 14, 7.5, SE_GREG_CAL), SE_MOON, SEFLG_SWIEPH, xx, fout);
    const double jd0 = swe_julday(2026, 1, 1, 0.0, SE_GREG_CAL);
    const double jd1 = swe_julday(2027, 1, 1, 0.0, SE_GREG_CAL);
    std::vector<double> verwacht;
    for (double jd = swe_mooncross_ut(xx[0], jd0, SEFLG_SWIEPH, fout); jd < jd1;
         jd = swe_mooncross_ut(xx[0], jd + 1.0, SEFLG_SWIEPH, fout))
        verwacht.push_back(jd);

    std::vector<LunaarReturnResultaat> resultaten;
    std::vector<std::tuple<int, int, int, int>> voortgang;
    const auto v =
        LunaarLocatieEvaluator(ephemeris_, geo_, logger_)
            .ZoekJaar(
                r, 2026, SolaarThema::Geen, HouseSystem::Placidus, 30000, 2,
                [&](int k, int n, int verwerkt, int totaal) { voortgang.emplace_back(k, n, verwerkt, totaal); },
                [&](const LunaarReturnResultaat& res) { resultaten.push_back(res); }, ZodiacSystem::Tropisch,
                Ayanamsa::Lahiri, 0.0);
    EXPECT_EQ(v.Uitkomst, LocatieZoekUitkomst::Voltooid);
    ASSERT_EQ(v.AantalReturns, static_cast<int>(verwacht.size()));
    ASSERT_EQ(resultaten.size(), verwacht.size());
    for (std::size_t i = 0; i < verwacht.size(); ++i) {
        EXPECT_EQ(resultaten[i].Volgnummer, static_cast<int>(i) + 1);
        const double jd =
            jd0 + (resultaten[i].MomentUtc - DateTimeOffset(2026, 1, 1, 0, 0, 0, TimeSpan::Zero())).TotalDays();
        EXPECT_NEAR((jd - verwacht[i]) * 86400.0, 0.0, 1.0) << i;
        ASSERT_EQ(resultaten[i].TopLocaties.size(), 2U);
        EXPECT_GE(resultaten[i].TopLocaties[0].TotaalScore, resultaten[i].TopLocaties[1].TotaalScore);
        for (const auto& s : resultaten[i].TopLocaties)
            for (const auto& regel : s.ToegepasteRegels) EXPECT_NE(regel.Id, "R14");
    }
    ASSERT_EQ(voortgang.size(), verwacht.size() * 5);
    EXPECT_EQ(voortgang[12], std::make_tuple(3, v.AantalReturns, 3, 5));
    // The places are the same for every return: read from the database once per search.
    EXPECT_EQ(geo_->Opgevraagd, 1);
    EXPECT_FALSE(logger_->Met("", "[Discepolo][LR]").empty());
    EXPECT_TRUE(logger_->Met("", "[Discepolo][SR]").empty());
}

// The three best places of the year, judged again from swetest's houses at each place and
// its positions at the return moment (and its natal Ascendant, MC, Sun and Moon): the same
// rules with the same points.
TEST_F(LocatieZoeker, DeBesteDrieKloppenMetSwetest)
{
    if (!test::SwetestAanwezig()) GTEST_SKIP() << "swetest ontbreekt";
    std::vector<LocatieScore> scores;
    const auto v = ZoekSolaar(Geboortekaart(), &scores);
    ASSERT_TRUE(v.Moment.has_value());
    std::stable_sort(scores.begin(), scores.end(),
                     [](const LocatieScore& a, const LocatieScore& b) { return a.TotaalScore > b.TotaalScore; });
    ASSERT_GE(scores.size(), 3U);

    const auto getal = [](const std::vector<std::string>& rij) { return std::stod(rij.at(1)); };
    const auto jd = [](const DateTimeOffset& t) {
        char b[64];
        std::snprintf(b, sizeof b, "%.8f",
                      2440587.5 + (t - DateTimeOffset(1970, 1, 1, 0, 0, 0, TimeSpan::Zero())).TotalDays());
        return std::string(b);
    };
    const auto huizen = [&](const std::string& moment, double lat, double lon) {
        const auto rijen = test::Swetest("-bj" + moment + " -ut -p -house" + std::to_string(lon) + "," +
                                         std::to_string(lat) + ",P -fPl");
        std::vector<HuisCusp> cusps;
        for (int n = 1; n <= 12; ++n) cusps.push_back(HuisCusp{n, getal(rijen.at(static_cast<std::size_t>(n - 1)))});
        return std::make_tuple(cusps, getal(rijen.at(12)), getal(rijen.at(13)));
    };
    const auto [natalCusps, natalAsc, natalMc] = huizen(jd(Geboortekaart().GeboorteTijdUtc), 52.37, 4.89);
    const auto natal = test::Swetest("-bj" + jd(Geboortekaart().GeboorteTijdUtc) + " -ut -p01 -fPl");
    const auto ret = test::Swetest("-bj" + jd(*v.Moment) + " -ut -p0123456789D -fPl");
    ASSERT_EQ(ret.size(), 11U);
    const AstroPoint punten[] = {AstroPoint::Zon,      AstroPoint::Maan,    AstroPoint::Mercurius, AstroPoint::Venus,
                                 AstroPoint::Mars,     AstroPoint::Jupiter, AstroPoint::Saturnus,  AstroPoint::Uranus,
                                 AstroPoint::Neptunus, AstroPoint::Pluto,   AstroPoint::Chiron};
    std::vector<PuntPositie> posities;
    for (std::size_t i = 0; i < 11; ++i) {
        PuntPositie p;
        p.Punt = punten[i];
        p.Longitude = getal(ret[i]);
        posities.push_back(p);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        const LocatieScore& s = scores[i];
        SCOPED_TRACE(s.Locatie.Name);
        const auto [cusps, asc, mc] = huizen(jd(*v.Moment), s.Locatie.Latitude, s.Locatie.Longitude);
        const auto regels = DiscepoloRegelset::Evalueer(cusps, posities, SolaarThema::Geen, 0, asc, mc, natalAsc,
                                                        getal(natal.at(0)), natalMc, getal(natal.at(1)));
        std::string verwacht;
        int totaal = 0;
        for (const auto& r : regels) {
            verwacht += r.Id + "(" + std::to_string(r.Score) + ") ";
            totaal += r.Score;
        }
        std::string gevonden;
        for (const auto& r : s.ToegepasteRegels) gevonden += r.Id + "(" + std::to_string(r.Score) + ") ";
        EXPECT_EQ(gevonden, verwacht);
        EXPECT_EQ(s.TotaalScore, totaal);
    }
}

// Helpers on threads of their own, as the program's pool gives them: each piece of work a
// thread, all joined when the pool goes.
class DradenVoerder {
public:
    ~DradenVoerder()
    {
        for (auto& d : draden_) d.join();
    }
    PlaatsVerdeler Verdeler(int werkers)
    {
        return {[this](std::function<void()> werk) {
                    const std::lock_guard slot(slot_);
                    draden_.emplace_back(std::move(werk));
                },
                werkers};
    }

private:
    std::mutex slot_;
    std::vector<std::thread> draden_;
};

// The places spread over eight threads give what one thread gives: the same scores in the
// same order (the ties of equal totals included), the same progress at the end and the same
// lunar best places; a stop ends every thread before its next place.
TEST_F(LocatieZoeker, VerdeeldOverDradenHetzelfdeAlsOpEen)
{
    // Sixty places around the world, many with equal totals.
    geo_->Steden.clear();
    for (int i = 0; i < 60; ++i)
        geo_->Steden.push_back(
            Stad(("Plaats " + std::to_string(i)).c_str(), -55.0 + (i * 37) % 120, -175.0 + (i * 53) % 350, 50000 + i));
    const auto zoek = [&](const PlaatsVerdeler& verdeler, std::vector<LocatieScore>& scores, int& laatste) {
        return SolaarLocatieEvaluator(ephemeris_, geo_, logger_, verdeler)
            .Zoek(
                Geboortekaart(), 2026, SolaarThema::Liefde, HouseSystem::Placidus, 30000,
                [&](int v, int) { laatste = v; }, [&](const LocatieScore& sc) { scores.push_back(sc); },
                ZodiacSystem::Tropisch, Ayanamsa::Lahiri, 0.0);
    };
    std::vector<LocatieScore> een, acht;
    int laatsteEen = 0, laatsteAcht = 0;
    const auto v1 = zoek(PlaatsVerdeler(), een, laatsteEen);
    DradenVoerder draden;
    const auto v8 = zoek(draden.Verdeler(8), acht, laatsteAcht);
    EXPECT_EQ(v1, v8);
    EXPECT_EQ(laatsteEen, 60);
    EXPECT_EQ(laatsteAcht, 60);
    ASSERT_EQ(een.size(), 60U);
    ASSERT_EQ(acht.size(), een.size());
    for (std::size_t i = 0; i < een.size(); ++i) {
        EXPECT_EQ(acht[i].Locatie.Name, een[i].Locatie.Name) << i;
        EXPECT_EQ(acht[i].TotaalScore, een[i].TotaalScore) << i;
        EXPECT_TRUE(acht[i].ToegepasteRegels.ZelfdeInhoud(een[i].ToegepasteRegels)) << i;
    }
    std::vector<int> totalen;
    for (const auto& sc : een) totalen.push_back(sc.TotaalScore);
    std::sort(totalen.begin(), totalen.end());
    EXPECT_NE(std::adjacent_find(totalen.begin(), totalen.end()), totalen.end()) << "no tie to keep in order";

    // The lunar best five of each return, the same on eight threads.
    const auto lunair = [&](const PlaatsVerdeler& verdeler) {
        std::vector<LunaarReturnResultaat> uit;
        LunaarLocatieEvaluator(ephemeris_, geo_, logger_, verdeler)
            .ZoekJaar(
                Geboortekaart(), 2026, SolaarThema::Geen, HouseSystem::Placidus, 30000, 5, nullptr,
                [&](const LunaarReturnResultaat& r) { uit.push_back(r); }, ZodiacSystem::Tropisch, Ayanamsa::Lahiri,
                0.0);
        return uit;
    };
    const auto lr1 = lunair(PlaatsVerdeler());
    const auto lr8 = lunair(draden.Verdeler(8));
    ASSERT_EQ(lr8.size(), lr1.size());
    ASSERT_FALSE(lr1.empty());
    for (std::size_t k = 0; k < lr1.size(); ++k) {
        ASSERT_EQ(lr8[k].TopLocaties.size(), lr1[k].TopLocaties.size());
        for (std::size_t i = 0; i < lr1[k].TopLocaties.size(); ++i)
            EXPECT_EQ(lr8[k].TopLocaties[i].Locatie.Name, lr1[k].TopLocaties[i].Locatie.Name) << k << " " << i;
    }

    // A stop during the tenth house computation of the places: every thread stops, none
    // computes a house after the search has ended.
    std::stop_source stop;
    ephemeris_->Huizen = 0;
    ephemeris_->BijHuizen = [&] {
        if (ephemeris_->Huizen.load() == 11) stop.request_stop(); // call 1 is the natal chart
    };
    EXPECT_THROW(SolaarLocatieEvaluator(ephemeris_, geo_, logger_, draden.Verdeler(8))
                     .Zoek(Geboortekaart(), 2026, SolaarThema::Geen, HouseSystem::Placidus, 30000, nullptr, nullptr,
                           ZodiacSystem::Tropisch, Ayanamsa::Lahiri, 0.0, stop.get_token()),
                 GeannuleerdFout);
    const int naStop = ephemeris_->Huizen.load();
    EXPECT_LT(naStop, 11 + 8); // at most the places under way on the eight threads
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(ephemeris_->Huizen.load(), naStop);
    EXPECT_EQ(logger_->Met("INFO", "Evaluatie gestopt na ").size(), 1U);
    ephemeris_->BijHuizen = nullptr;
}

// Places judged while the later ones are still being read: the list hands over the next
// place only once the one before has been judged (or a bound has passed), on eight threads.
// Three hundred places, past the first blocks of the growing lists, give what one thread
// gives, and the progress knows the total from its first report.
TEST_F(LocatieZoeker, BeoordeeldTerwijlDePlaatsenWordenGelezen)
{
    geo_->Steden.clear();
    for (int i = 0; i < 300; ++i)
        geo_->Steden.push_back(
            Stad(("Plaats " + std::to_string(i)).c_str(), -60.0 + (i * 41) % 125, -178.0 + (i * 67) % 356, 40000 + i));
    const auto zoek = [&](const PlaatsVerdeler& verdeler, std::vector<LocatieScore>& scores,
                          std::vector<std::pair<int, int>>& voortgang) {
        return SolaarLocatieEvaluator(ephemeris_, geo_, logger_, verdeler)
            .Zoek(
                Geboortekaart(), 2026, SolaarThema::Carriere, HouseSystem::Placidus, 30000,
                [&](int v, int t) { voortgang.emplace_back(v, t); },
                [&](const LocatieScore& sc) { scores.push_back(sc); }, ZodiacSystem::Tropisch, Ayanamsa::Lahiri, 0.0);
    };
    std::vector<LocatieScore> een, acht;
    std::vector<std::pair<int, int>> voortgangEen, voortgangAcht;
    const auto v1 = zoek(PlaatsVerdeler(), een, voortgangEen);

    int nietAfgewacht = 0;
    ephemeris_->Huizen = 0;
    geo_->NaStad = [&](std::size_t gegeven) {
        if (nietAfgewacht > 0) return; // one bound for the whole search
        // The natal chart is the first house computation, each place one more.
        const auto grens = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (ephemeris_->Huizen.load() < static_cast<int>(gegeven) + 1)
            if (std::chrono::steady_clock::now() > grens) {
                ++nietAfgewacht;
                return;
            } else {
                std::this_thread::yield();
            }
    };
    DradenVoerder draden;
    const auto v8 = zoek(draden.Verdeler(8), acht, voortgangAcht);
    geo_->NaStad = nullptr;

    EXPECT_EQ(nietAfgewacht, 0);
    EXPECT_EQ(v1, v8);
    EXPECT_EQ(v8.Verwerkt, 300);
    ASSERT_EQ(acht.size(), 300U);
    ASSERT_EQ(een.size(), acht.size());
    for (std::size_t i = 0; i < een.size(); ++i) {
        EXPECT_EQ(acht[i].Locatie.Name, een[i].Locatie.Name) << i;
        EXPECT_EQ(acht[i].TotaalScore, een[i].TotaalScore) << i;
        EXPECT_TRUE(acht[i].ToegepasteRegels.ZelfdeInhoud(een[i].ToegepasteRegels)) << i;
    }
    ASSERT_FALSE(voortgangAcht.empty());
    for (const auto& [verwerkt, totaal] : voortgangAcht) EXPECT_EQ(totaal, 300) << verwerkt;
    EXPECT_EQ(voortgangAcht.back(), std::make_pair(300, 300));
    EXPECT_EQ(voortgangEen.back(), std::make_pair(300, 300));
}

TEST(BesteLocaties, HoudtDeBesteEnBijGelijkeStandDeEerste)
{
    BesteLocaties beste(3);
    const auto score = [](const char* naam, int totaal) { return LocatieScore{Stad(naam, 0, 0, 0), totaal, {}}; };
    for (const auto& s : {score("a", 1), score("b", 5), score("c", 3), score("d", 5), score("e", 3), score("f", 9)})
        beste.Voeg(s);
    ASSERT_EQ(beste.Scores().size(), 3U);
    EXPECT_EQ(beste.Scores()[0].Locatie.Name, "f");
    EXPECT_EQ(beste.Scores()[1].Locatie.Name, "b");
    EXPECT_EQ(beste.Scores()[2].Locatie.Name, "d");
}

// The best of many scores with many equal totals are those a stable sort of all of them
// (highest total first) puts in front, whatever the number kept.
TEST(BesteLocaties, ZoalsEenStabieleSorteringVanAlles)
{
    std::vector<LocatieScore> alle;
    for (int i = 0; i < 400; ++i)
        alle.push_back(LocatieScore{Stad(("p" + std::to_string(i)).c_str(), 0, 0, 0), (i * 37) % 23 - 11, {}});
    std::vector<LocatieScore> gesorteerd = alle;
    std::stable_sort(gesorteerd.begin(), gesorteerd.end(),
                     [](const LocatieScore& a, const LocatieScore& b) { return a.TotaalScore > b.TotaalScore; });
    for (const int grootte : {0, 1, 7, 100, 400, 500}) {
        SCOPED_TRACE(grootte);
        BesteLocaties beste(grootte);
        for (const auto& s : alle) beste.Voeg(s);
        const auto verwacht = std::min<std::size_t>(static_cast<std::size_t>(grootte), alle.size());
        ASSERT_EQ(beste.Scores().size(), verwacht);
        for (std::size_t i = 0; i < verwacht; ++i)
            EXPECT_EQ(beste.Scores()[i].Locatie.Name, gesorteerd[i].Locatie.Name) << i;
    }
}

} // namespace
} // namespace vdv
