// The transit summary's eight phases on a scripted ephemeris: what each phase is asked for,
// the category each event gets, the order of the list, a failing phase that the others
// survive, and a stop that ends everything.
#include "services/levenslijn/TransitSamenvattingService.h"

#include "core/base/Fouten.h"
#include "core/models/technieken/HuisIngresGebeurtenisItem.h"
#include "core/models/technieken/IngresGebeurtenisItem.h"
#include "core/models/technieken/MaanFaseGebeurtenisItem.h"
#include "core/models/technieken/MundaanGebeurtenisItem.h"
#include "core/models/technieken/RetourGebeurtenisItem.h"
#include "core/models/technieken/StatieGebeurtenisItem.h"
#include "core/models/technieken/TransitNatalGebeurtenis.h"
#include "services/chart/NepEfemeride.h"
#include "support/VastleggendeLogger.h"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace vdv {
namespace {

using A = AstroPoint;

// Noon UTC on day d of March 2024, so test dates compare by day number. The period in Opties runs
// from Dag(1) to Dag(28), which makes Dag(29) the nearest moment that falls outside it.
DateTimeOffset Dag(int d)
{
    return DateTimeOffset(2024, 3, d, 12, 0, 0, TimeSpan::Zero());
}

// Answers one event per search (two for transits and ingresses: one of the Moon, one of
// another body) and keeps what it was asked. `faalt` names the search that throws; `stopBij`
// the search during which the caller's stop is requested.
class SamenvattingEfemeride final : public test::NepEfemeride {
public:
    // Compared with the names passed to Zoek: transits, mundaan, huizen, ingressen, staties,
    // fasen, maanretour and zonneretour. A name that is none of these makes no search throw.
    std::string faalt;
    std::string stopBij;
    // Not owned: the test keeps the stop source alive while Bereken runs. While this is null,
    // stopBij has no effect.
    std::stop_source* stop = nullptr;
    // Both defaults lie inside the period of days 1 to 28, so both returns are reported unless a
    // test changes them.
    std::optional<DateTimeOffset> maanRetour = Dag(20), zonRetour = Dag(25);

    // Holds the names in call order, including a search that then throws, because Zoek records
    // before it does anything else.
    std::vector<std::string> volgorde;
    // radixDoelen grows with each call while the other lists are replaced, so a test that runs
    // Bereken twice has to check radixDoelen after the first run.
    std::vector<AstroPoint> transitLichamen, radixDoelen, mundaanLichamen, statieLichamen, ingresLichamen, huisLichamen;
    std::vector<std::pair<AspectType, double>> aspecten;
    std::optional<HouseSystem> huisSysteem;
    // Appended per call, so its length also tells how many times the houses were calculated.
    std::vector<ZodiacSystem> huisZodiac;
    std::vector<std::pair<AstroPoint, double>> retourDoelen;

    // Shared step of the scripted searches. The overrides store their arguments before calling it,
    // so what was asked is kept even when the search throws.
    void Zoek(const std::string& naam)
    {
        volgorde.push_back(naam);
        // This only raises the request. The search still returns its events normally, so the
        // service itself has to notice the stop.
        if (stopBij == naam && stop) stop->request_stop();
        if (faalt == naam) throw std::runtime_error("bestand ontbreekt");
    }

    std::vector<TransitGebeurtenis> CalculateTransits(std::span<const PuntPositie> radix,
                                                      std::span<const AstroPoint> planeten, const DateTimeOffset&,
                                                      const DateTimeOffset&, std::span<const AspectMetOrb> a,
                                                      std::stop_token, const VoortgangOntvanger&, int, ZodiacSystem,
                                                      Ayanamsa, double) override
    {
        // Appends in the order received, which lets a test check both the selection of natal
        // points and their order.
        for (const auto& p : radix) radixDoelen.push_back(p.Punt);
        transitLichamen.assign(planeten.begin(), planeten.end());
        aspecten.assign(a.begin(), a.end());
        Zoek("transits");
        // The same two events come back whatever bodies were asked for, so a run with just the Sun
        // and Moon still gets the Mars transit.
        return {{Dag(2), A::Mars, A::Zon, AspectType::Kwadrant, 0.0, true},
                {Dag(3), A::Maan, A::Venus, AspectType::Trigon, 0.0, false}};
    }
    std::vector<MundaanAspectGebeurtenis> CalculateMundaneAspecten(std::span<const AstroPoint> l, const DateTimeOffset&,
                                                                   const DateTimeOffset&, std::span<const AspectMetOrb>,
                                                                   std::stop_token, const VoortgangOntvanger&,
                                                                   int) override
    {
        mundaanLichamen.assign(l.begin(), l.end());
        Zoek("mundaan");
        return {{Dag(4), A::Jupiter, A::Saturnus, AspectType::Sextiel, 0.0, true}};
    }
    HuizenResultaat CalculateHouses(const DateTimeOffset& t, const GeoLocation& g, HouseSystem h, ZodiacSystem z,
                                    Ayanamsa a, double o, std::stop_token ct) override
    {
        // Bypasses Zoek, so calculating the cusps is never in volgorde and cannot be made to fail
        // through faalt. The name "huizen" belongs to the ingress search below. The cusps
        // themselves come from the base class.
        huisSysteem = h;
        huisZodiac.push_back(z);
        return NepEfemeride::CalculateHouses(t, g, h, z, a, o, ct);
    }
    std::vector<HuisIngresGebeurtenis> CalculateHuisIngressen(std::span<const AstroPoint> l, std::span<const HuisCusp>,
                                                              const DateTimeOffset&, const DateTimeOffset&,
                                                              std::stop_token, const VoortgangOntvanger&, int,
                                                              ZodiacSystem, Ayanamsa, double) override
    {
        huisLichamen.assign(l.begin(), l.end());
        Zoek("huizen");
        return {{Dag(5), A::Maan, 3, 4, 100.0, false}};
    }
    std::vector<IngresGebeurtenis> CalculateIngressen(std::span<const AstroPoint> l, const DateTimeOffset&,
                                                      const DateTimeOffset&, std::stop_token, const VoortgangOntvanger&,
                                                      int, ZodiacSystem, Ayanamsa, double) override
    {
        ingresLichamen.assign(l.begin(), l.end());
        Zoek("ingressen");
        return {{Dag(6), A::Venus, Zodiac::Ram, Zodiac::Stier, false}};
    }
    std::vector<StatieGebeurtenis> CalculateStations(std::span<const AstroPoint> l, const DateTimeOffset&,
                                                     const DateTimeOffset&, std::stop_token, const VoortgangOntvanger&,
                                                     int) override
    {
        // assign also clears what an earlier run left behind. A later run with no suitable bodies
        // therefore shows an empty list only if this search was called with an empty span; a
        // skipped call would leave the old bodies in place.
        statieLichamen.assign(l.begin(), l.end());
        Zoek("staties");
        return {{Dag(7), A::Mercurius, 12.0, StatieType::RetrogradeStation}};
    }
    std::vector<MaanFaseGebeurtenis> CalculateMaanFasen(const DateTimeOffset&, const DateTimeOffset&,
                                                        std::stop_token) override
    {
        Zoek("fasen");
        return {{Dag(8), MaanKwartaalFase::VolleMaan, 180.0}};
    }
    std::optional<DateTimeOffset> FindReturn(AstroPoint p, double lengte, const DateTimeOffset&, ZodiacSystem, Ayanamsa,
                                             double, std::stop_token) override
    {
        // Stored before Zoek and appended, so the number of entries equals the number of return
        // searches started, including failed ones.
        retourDoelen.emplace_back(p, lengte);
        // Two names for one method, so that either return can fail or stop without touching the
        // other. A point that is not the Moon counts as the Sun here.
        Zoek(p == A::Maan ? "maanretour" : "zonneretour");
        return p == A::Maan ? maanRetour : zonRetour;
    }
};

// GoogleTest builds a new fixture for each test, so changes to the settings, the natal points or
// the scripted ephemeris do not leak into the next one.
class TransitSamenvattingServiceTest : public ::testing::Test {
protected:
    std::shared_ptr<SamenvattingEfemeride> efemeride_ = std::make_shared<SamenvattingEfemeride>();
    std::shared_ptr<test::VastleggendeLogger> logger_ = std::make_shared<test::VastleggendeLogger>();
    std::shared_ptr<AppSettings> instellingen_ = std::make_shared<AppSettings>();
    Radix radix_;
    // The order matters: the natal targets are expected in this order, and the last test removes
    // the Sun by erasing the first element. Chiron is there to be filtered out when it is not
    // chosen.
    std::vector<PuntPositie> natal_ = {{A::Zon, 90.5},        {A::Maan, 200.25},   {A::Chiron, 10.0},
                                       {A::Ascendant, 120.0}, {A::Midhemel, 30.0}, {A::Mars, 45.0}};

    // The options share instellingen_, so a test sets its preferences there. The empty optional
    // leaves the house system to those settings until a test overrides it.
    TransitSamenvattingOpties Opties(std::vector<AstroPoint> lichamen) const
    {
        return {instellingen_, std::move(lichamen), Dag(1), Dag(28), std::nullopt, -1};
    }
    // Makes a fresh service per call on the same ephemeris and logger, so recordings and log lines
    // from several calls in one test add up. A GeannuleerdFout passes through to the test.
    TransitSamenvattingService::Gebeurtenissen Bereken(const TransitSamenvattingOpties& o, std::stop_token ct = {},
                                                       const TransitSamenvattingService::Voortgang& v = nullptr)
    {
        return TransitSamenvattingService(efemeride_, logger_).Bereken(natal_, radix_, o, ct, v, &mislukt_);
    }
    // Filled through the pointer given to Bereken, with the texts of the phases that failed.
    std::vector<std::string> mislukt_;
};

TEST_F(TransitSamenvattingServiceTest, PhasesComeInOrderWithTheCategoryOfTheirPointsAndConcern)
{
    const auto lijst = Bereken(Opties({A::Zon, A::Maan, A::Mars, A::Venus}));
    EXPECT_TRUE(mislukt_.empty());
    // One row per event, in phase order: what it is and the category the summary colours it by.
    struct Verwacht {
        std::string_view Soort;
        TransitCategorie Categorie;
        DateTimeOffset Moment;
    };
    // Nine rows for eight phases, because the transit search yields two events. The category
    // follows the body for transits, the house ingress and the returns: the Moon gives Maan, while
    // Mars and the Sun give Persoonlijk.
    const Verwacht verwacht[] = {
        {"TransitNatalGebeurtenis", TransitCategorie::Persoonlijk, Dag(2)}, // Mars to the natal Sun
        {"TransitNatalGebeurtenis", TransitCategorie::Maan, Dag(3)},        // the Moon to natal Venus
        {"MundaanGebeurtenisItem", TransitCategorie::Mundaan, Dag(4)},
        {"HuisIngresGebeurtenisItem", TransitCategorie::Maan, Dag(5)},
        {"IngresGebeurtenisItem", TransitCategorie::Mundaan, Dag(6)},
        {"StatieGebeurtenisItem", TransitCategorie::Mundaan, Dag(7)},
        {"MaanFaseGebeurtenisItem", TransitCategorie::Maan, Dag(8)},
        {"RetourGebeurtenisItem", TransitCategorie::Maan, Dag(20)},
        {"RetourGebeurtenisItem", TransitCategorie::Persoonlijk, Dag(25)},
    };
    // Fatal on purpose: the loop indexes verwacht by the size of lijst, and the checks after it
    // read elements 7 and 8.
    ASSERT_EQ(lijst.size(), std::size(verwacht));
    for (std::size_t i = 0; i < lijst.size(); ++i) {
        EXPECT_EQ(lijst[i]->SoortNaam(), verwacht[i].Soort) << i;
        EXPECT_EQ(lijst[i]->Categorie, verwacht[i].Categorie) << i;
        EXPECT_EQ(lijst[i]->Moment, verwacht[i].Moment) << i;
    }
    // Both returns have the same kind name, so the point is what tells them apart.
    EXPECT_EQ(lijst[7]->Als<RetourGebeurtenisItem>()->Punt, A::Maan);
    EXPECT_EQ(lijst[8]->Als<RetourGebeurtenisItem>()->Punt, A::Zon);
    // The returns are sought for the natal longitudes.
    EXPECT_EQ(efemeride_->retourDoelen,
              (std::vector<std::pair<AstroPoint, double>>{{A::Maan, 200.25}, {A::Zon, 90.5}}));
}

TEST_F(TransitSamenvattingServiceTest, EachSearchGetsTheBodiesItsPhaseNames)
{
    // The run has to pass this value on to CalculateHouses, since these options carry no override.
    instellingen_->HuisSysteem = HouseSystem::Koch;
    // Only the square in use: the other majors and minors switched off.
    for (auto* lijst : {&instellingen_->MajeureAspecten, &instellingen_->MineureAspecten})
        for (AspectInstelling& a : **lijst) a.GebruikAspect = a.Type == AspectType::Kwadrant;
    // Mars is given twice to show which phases keep a duplicate and which do not.
    Bereken(Opties({A::Zon, A::Maan, A::Mars, A::Jupiter, A::Mars}));

    // Natal targets: the chosen bodies and the angles, not Chiron (not chosen).
    EXPECT_EQ(efemeride_->radixDoelen, (std::vector<AstroPoint>{A::Zon, A::Maan, A::Ascendant, A::Midhemel, A::Mars}));
    // The Moon is dropped, and the second Mars stays in its place.
    EXPECT_EQ(efemeride_->mundaanLichamen, (std::vector<AstroPoint>{A::Zon, A::Mars, A::Jupiter, A::Mars}));
    // The Sun and Moon are dropped as they have no stations, and Mars appears once.
    EXPECT_EQ(efemeride_->statieLichamen, (std::vector<AstroPoint>{A::Mars, A::Jupiter}));
    // All five entries as given, with the Moon and the duplicate Mars included.
    EXPECT_EQ(efemeride_->huisLichamen.size(), 5U);
    // Fatal, because the next line reads element 0.
    ASSERT_EQ(efemeride_->aspecten.size(), 1U);
    EXPECT_EQ(efemeride_->aspecten[0].first, AspectType::Kwadrant);
    // The natal houses: the settings' system, tropical.
    EXPECT_EQ(efemeride_->huisSysteem, HouseSystem::Koch);
    // A list of one also proves that the houses were calculated once for the whole run.
    EXPECT_EQ(efemeride_->huisZodiac, std::vector<ZodiacSystem>{ZodiacSystem::Tropisch});

    auto o = Opties({A::Zon});
    // The settings still say Koch, so getting Equal shows that the override wins.
    o.HuisSysteemOverschrijving = HouseSystem::Equal;
    Bereken(o);
    EXPECT_EQ(efemeride_->huisSysteem, HouseSystem::Equal);
    // The Sun alone: no station is searched for, the Sun is the only body of the aspects between bodies.
    EXPECT_TRUE(efemeride_->statieLichamen.empty());
    EXPECT_EQ(efemeride_->mundaanLichamen, std::vector<AstroPoint>{A::Zon});
}

TEST_F(TransitSamenvattingServiceTest, NoBodiesSearchesTheFortyStandardPoints)
{
    Bereken(Opties({}));
    // An empty choice means the standard set and not "nothing to search".
    EXPECT_EQ(efemeride_->transitLichamen.size(), 40U);
    EXPECT_EQ(efemeride_->ingresLichamen.size(), 40U);
    EXPECT_EQ(efemeride_->mundaanLichamen.size(), 39U); // without the Moon
    EXPECT_EQ(efemeride_->statieLichamen,
              (std::vector<AstroPoint>{A::Mercurius, A::Venus, A::Mars, A::Jupiter, A::Saturnus, A::Uranus, A::Neptunus,
                                       A::Pluto, A::Chiron}));
}

TEST_F(TransitSamenvattingServiceTest, AFailingPhaseIsLeftOutAndTheOthersStillReport)
{
    // Hits the search for house ingresses; the cusps it needs are still calculated without error.
    efemeride_->faalt = "huizen";
    std::vector<std::size_t> gemeld;
    const auto lijst = Bereken(Opties({A::Zon, A::Maan}), {}, [&](const TransitSamenvattingService::Gebeurtenissen& g) {
        // The callback gets the events of one finished phase, not the list so far, so the sizes
        // recorded here add up to the size of the result: 2 + 6 × 1 = 8.
        gemeld.push_back(g.size());
    });
    // Seven phases reported (transits 2, aspects between bodies 1, then ingresses to returns 1 each).
    EXPECT_EQ(gemeld, (std::vector<std::size_t>{2, 1, 1, 1, 1, 1, 1}));
    // One fewer than the nine of a full run: just the house ingress is missing.
    EXPECT_EQ(lijst.size(), 8U);
    // Als gives null for an event of another kind, so null throughout means that no house ingress
    // slipped in.
    for (const auto& g : lijst) EXPECT_EQ(g->Als<HuisIngresGebeurtenisItem>(), nullptr);
    const auto waarschuwingen = logger_->Met("WARN");
    ASSERT_EQ(waarschuwingen.size(), 1U);
    // Built from the phase's name and the text of the exception thrown in Zoek. The caller's list
    // below holds the same message without the bracketed prefix.
    EXPECT_EQ(waarschuwingen[0].Tekst, "[TransitSamenvatting] Huizenovergangen mislukt: bestand ontbreekt");
    EXPECT_EQ(mislukt_, std::vector<std::string>{"Huizenovergangen mislukt: bestand ontbreekt"});
    // A failed phase gets no line with a count, so the log cannot read as if it had found nothing.
    EXPECT_TRUE(logger_->Met("INFO", "Huizenovergangen").empty());
    // The total is still logged after a failure and counts the events that remain.
    ASSERT_EQ(logger_->Met("INFO", "Totaal: 8 events in ").size(), 1U);
}

TEST_F(TransitSamenvattingServiceTest, AStopEndsTheComputationAfterThePhasesReported)
{
    std::stop_source stop;
    efemeride_->stop = &stop;
    // The fifth search. It returns its event as usual after the request, yet its phase is not
    // reported.
    efemeride_->stopBij = "staties";
    int gemeld = 0;
    // Cancelling must leave Bereken as an exception and not be caught as one more failing phase,
    // which would let the remaining phases run.
    EXPECT_THROW(Bereken(Opties({A::Zon, A::Mars}), stop.get_token(),
                         [&](const TransitSamenvattingService::Gebeurtenissen&) { ++gemeld; }),
                 GeannuleerdFout);
    EXPECT_EQ(gemeld, 4); // transits, aspects between bodies, houses, sign ingresses
    // No search for moon phases or returns was started after the stop.
    EXPECT_EQ(efemeride_->volgorde.back(), "staties");
    EXPECT_TRUE(logger_->Met("INFO", "Totaal").empty());
}

TEST_F(TransitSamenvattingServiceTest, AReturnAfterThePeriodOrWithoutItsNatalPointIsLeftOut)
{
    efemeride_->maanRetour = Dag(29); // one day after the period
    // Relies on the Sun being first in natal_. Without its natal longitude there is nothing to
    // search a return for.
    natal_.erase(natal_.begin());     // no natal Sun
    const auto lijst = Bereken(Opties({A::Zon}));
    for (const auto& g : lijst) EXPECT_EQ(g->Als<RetourGebeurtenisItem>(), nullptr) << *g;
    // The Moon was not among the chosen bodies, yet its return is sought: the choice of bodies
    // does not limit the returns.
    EXPECT_EQ(efemeride_->retourDoelen.size(), 1U); // only the Moon's is sought
    // Both phases log zero events, so a missing natal point and a return that comes too late count
    // as empty results and not as failures.
    EXPECT_EQ(logger_->Met("INFO", "[TransitSamenvatting] Zonneretour: 0 events in ").size(), 1U);
    EXPECT_EQ(logger_->Met("INFO", "[TransitSamenvatting] Maanretour: 0 events in ").size(), 1U);
}

} // namespace
} // namespace vdv
