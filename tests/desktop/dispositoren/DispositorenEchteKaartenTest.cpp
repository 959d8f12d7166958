// Three real charts as the program computes them (Placidus, tropical), each with intercepted
// signs: a day birth (21 June 1990, 12:00 UT, Amsterdam), a night birth (the same day, 23:00
// UT) and a chart of 59° north with four intercepted signs (10 March 1985, 08:00 UT, Stockholm). On the dispositors
// screen and on the rulership screen the dispositor chains, final dispositors, loops and mutual receptions are those of
// the classical services; the Stockholm chart is also worked by hand.
#include "core/calculation/AspectConfiguratieBouwer.h"
#include "core/settings/AppSettings.h"
#include "desktop/diensten/ChartStateCache.h"
#include "desktop/dispositoren/DispositoriesViewModel.h"
#include "desktop/heerschap/HeerschapRijen.h"
#include "desktop/heerschap/HeerschapViewModel.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/support/GescripteDialogHost.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/support/Taal.h"
#include "localization/astro/AstroTeksten.h"
#include "services/aspects/AspectEngine.h"
#include "services/chart/ChartAssembler.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/klassiek/DagNachtBepaling.h"
#include "services/klassiek/HeerschapService.h"
#include "services/klassiek/HuisHeerschappij.h"
#include "services/klassiek/PlaneetPatroonAnalyzer.h"

#include <gtest/gtest.h>
#include <set>

namespace vdv {
namespace {

using A = AstroPoint;

struct Kaart {
    const char* Naam;
    int Jaar, Maand, Dag, Uur;
    double Breedte, Lengte;
    bool IsDag;                          // from swetest: the Sun's longitude against the Ascendant's
    std::vector<int> OnderschepteTekens; // from swetest's Placidus cusps, Aries 0 to Pisces 11
};

// swetest -b21.6.1990 -ut12:00 -house4.90,52.37,P: Sun 89°52', Ascendant 183°01' (day), cusps
// 183, 207, 237, 273, 310, 339, 3, 27, 57, 93, 130, 159: Gemini and Sagittarius hold no cusp;
// -ut23:00: Sun 90°18', Ascendant 335°21' (night), cusps 335, 33, 61, 80, 97, 118, 155, 213,
// 241, 260, 277, 298: Aries, Leo, Libra and Aquarius hold none; -b10.3.1985 -ut8:00
// -house18.07,59.33,P: Sun 349°42', Ascendant 83°05' (day), cusps 83, 96, 109, 124, 146, 193,
// 263, 276, 289, 304, 326, 13: Taurus, Virgo, Scorpio and Pisces hold none.
const Kaart kaarten[] = {
    {"dag", 1990, 6, 21, 12, 52.37, 4.90, true, {2, 8}},
    {"nacht", 1990, 6, 21, 23, 52.37, 4.90, false, {0, 4, 6, 10}},
    {"onderschept", 1985, 3, 10, 8, 59.33, 18.07, true, {1, 5, 7, 11}},
};

class DispositorenEchteKaartenTest : public ::testing::Test {
protected:
    ChartBerekeningResultaat Bereken(const Kaart& k)
    {
        radix_->GeboorteTijdUtc = DateTimeOffset(k.Jaar, k.Maand, k.Dag, k.Uur, 0, 0, TimeSpan::Zero());
        radix_->Latitude = k.Breedte;
        radix_->Longitude = k.Lengte;
        const AppSettings s;
        ChartAssembler assembler{std::make_shared<EphemerisService>("/usr/share/libswe/ephe"),
                                 std::make_shared<AspectEngine>()};
        return assembler.Build(*radix_, s, AspectConfiguratieBouwer::Bouw(s));
    }
    std::unique_ptr<DispositoriesViewModel> Disposities(const ChartBerekeningResultaat& r)
    {
        DispositoriesViewModel::Argumenten a(r.Horizon);
        a.Naam = "Vera";
        a.Posities = r.ActievePosities;
        a.Huizen = r.Huizen;
        auto vm = std::make_unique<DispositoriesViewModel>(std::move(a), pool_);
        pool_.VoerUitTotRust();
        return vm;
    }
    std::unique_ptr<HeerschapViewModel> Heerschap(const ChartBerekeningResultaat& r)
    {
        RulershipBaseViewModel::Argumenten a(r.Horizon);
        a.Kaart = omgeving_.Bewijs(radix_);
        a.Posities = r.ActievePosities;
        a.Huizen = r.Huizen;
        a.Analyzer = std::make_shared<PlaneetPatroonAnalyzer>();
        a.Cache = &cache_;
        a.Instellingen = omgeving_.Instellingen;
        a.Dialogen = &dialogen_;
        auto vm = std::make_unique<HeerschapViewModel>(std::move(a), nullptr, std::nullopt, pool_);
        pool_.VoerUitTotRust();
        return vm;
    }

    // Each row as its point with its marks: "Zon", "Mars ✓", "Venus ↩".
    static std::vector<std::string> Rijen(const WaardeLijst& lijst)
    {
        std::vector<std::string> uit;
        for (const DispositorRij& r : lijst.Als<DispositorRij>()) {
            std::string s = AstroTeksten::PuntNaam(r.Punt);
            if (r.IsEindHeerser) s += " \u2713";
            if (r.IsInLus) s += " \u21A9";
            uit.push_back(s);
        }
        return uit;
    }

    test::Taal taal_{"nl"};
    testhulp::KaartOmgeving omgeving_;
    std::shared_ptr<Radix> radix_ = omgeving_.Kaart("Vera");
    ChartStateCache cache_;
    testhulp::GescripteDialogHost dialogen_;
    testhulp::HandmatigeUitvoerder pool_;
};

TEST_F(DispositorenEchteKaartenTest, BothScreensShowTheChainsAndReceptionsOfTheClassicalServices)
{
    for (const Kaart& k : kaarten) {
        SCOPED_TRACE(k.Naam);
        const auto r = Bereken(k);
        const auto& posities = r.ActievePosities.Vector();
        ASSERT_EQ(DagNachtBepaling::IsDagkaart(posities, std::nullopt), k.IsDag);
        EXPECT_EQ(HuisHeerschappij::TelCuspenPerTeken(r.Huizen.Vector()).first, k.OnderschepteTekens);

        // What the service's chains give: each point once, in chain order, its own-sign and
        // loop marks.
        std::vector<std::vector<DispositorStap>> ketens;
        for (int p = 0; p <= 6; ++p)
            ketens.push_back(HuisHeerschappij::BerekenDispositorKeten(static_cast<A>(p), posities, false));
        std::set<A> inLus;
        std::set<A> eigen;
        for (const auto& keten : ketens) {
            for (const auto& s : keten)
                if (s.IsEigenTeken) eigen.insert(s.Punt);
            if (!keten.empty() && keten.back().IsLus)
                for (auto it = std::find_if(keten.begin(), keten.end(),
                                            [&](const DispositorStap& s) { return s.Punt == keten.back().Punt; });
                     it + 1 != keten.end(); ++it)
                    inLus.insert(it->Punt);
        }
        std::vector<std::string> verwacht;
        std::set<A> gezien;
        for (const auto& keten : ketens)
            for (const auto& s : keten)
                if (gezien.insert(s.Punt).second)
                    verwacht.push_back(AstroTeksten::PuntNaam(s.Punt) + (eigen.contains(s.Punt) ? " \u2713" : "") +
                                       (inLus.contains(s.Punt) ? " \u21A9" : ""));

        auto disposities = Disposities(r);
        auto heerschap = Heerschap(r);
        EXPECT_EQ(Rijen(*disposities->KetenLijst()), verwacht);
        EXPECT_EQ(Rijen(*heerschap->DispositorLijst()), verwacht);
        EXPECT_EQ(disposities->EindHeersersSamenvatting(), heerschap->EindHeersersSamenvatting());
        EXPECT_EQ(heerschap->Onderschept(), k.OnderschepteTekens);

        // The dispositors screen's receptions are the service's, in its order.
        std::vector<std::string> recepties;
        for (const auto& m : HuisHeerschappij::ZoekWederzijdseRecepties(posities, false, k.IsDag, false))
            recepties.push_back(AstroTeksten::PuntNaam(m.PuntA) + " \u2194 " + AstroTeksten::PuntNaam(m.PuntB) + " " +
                                ReceptieTypeLabel(m.Soort, LocalizedViewModel::Teksten()).toStdString());
        std::vector<std::string> getoond;
        for (const auto& m : disposities->ReceptieLijst()->Als<MutueleReceptieRij>())
            getoond.push_back((m.PuntA + " \u2194 " + m.PuntB + " " + m.Type).toStdString());
        EXPECT_EQ(getoond, recepties);

        // The rulership screen's mutual pairs are those its service groups as mutual, of the
        // points the wheel shows (a point missing from the map is shown).
        const HeersersInstellingen resolver = heerschap->MaakResolver();
        const ChartDisplaySettings weergave;
        std::vector<PuntPositie> zichtbaar;
        std::map<A, std::string> namen;
        for (const auto& p : posities) {
            const bool* z = weergave.PlanetVisible.Zoek(p.Punt);
            if (z != nullptr && !*z) continue;
            zichtbaar.push_back(p);
            namen[p.Punt] = AstroTeksten::PuntNaam(p.Punt);
        }
        std::vector<std::string> wederzijds;
        for (const auto& g : HeerschapService().GroepeerRecepties(zichtbaar, k.IsDag, resolver, &namen, true))
            if (g.WederzijdsType) wederzijds.push_back(g.NaamA + " \u2194 " + g.NaamB);
        std::vector<std::string> heerschapParen;
        for (const auto& g : heerschap->WederzijdseLijst()->Als<GegroepeerdeReceptieRij>())
            heerschapParen.push_back(g.PaarLabel.toStdString());
        std::sort(wederzijds.begin(), wederzijds.end());
        std::sort(heerschapParen.begin(), heerschapParen.end());
        EXPECT_EQ(heerschapParen, wederzijds);
    }
}

// Worked by hand from swetest's positions of the Stockholm chart (Sun 19°42' Pisces, Moon
// 5°03' Scorpio, Mercury 5°43' Aries, Venus 22°04' Aries, Mars 26°27' Aries, Jupiter 6°54'
// Aquarius, Saturn 28°07' Scorpio, Uranus 17°55' Sagittarius, Neptune 3°26' Capricorn, Pluto
// 4°27' Scorpio) and the tables of rulers and exaltations. Traditionally the Sun goes to
// Jupiter, Jupiter to Saturn, Saturn to Mars, and Mars in Aries rules himself; the Moon,
// Mercury and Venus go to Mars too. With the modern rulers the Sun goes to Neptune, Neptune
// to Saturn, Saturn to Pluto in Scorpio, his own sign; Jupiter in Aquarius goes to Uranus and
// Uranus in Sagittarius back to Jupiter. The Sun in Pisces (Venus's exaltation) and Venus in
// Aries (the Sun's) receive each other by exaltation.
TEST_F(DispositorenEchteKaartenTest, TheInterceptedChartWorkedByHand)
{
    const auto r = Bereken(kaarten[2]);
    auto disposities = Disposities(r);
    auto heerschap = Heerschap(r);
    const std::vector<std::string> klassiek{"Zon", "Jupiter", "Saturnus", "Mars \u2713", "Maan", "Mercurius", "Venus"};
    EXPECT_EQ(Rijen(*disposities->KetenLijst()), klassiek);
    EXPECT_EQ(Rijen(*heerschap->DispositorLijst()), klassiek);
    EXPECT_EQ(disposities->EindHeersersSamenvatting().toStdString(), "\u2713 Mars");
    EXPECT_EQ(heerschap->EindHeersersSamenvatting().toStdString(), "\u2713 Mars");

    const auto recepties = disposities->ReceptieLijst()->Als<MutueleReceptieRij>();
    EXPECT_TRUE(std::any_of(recepties.begin(), recepties.end(), [](const MutueleReceptieRij& m) {
        return m.PuntA == QStringLiteral("Zon") && m.TekenA == QStringLiteral("Vissen") &&
               m.PuntB == QStringLiteral("Venus") && m.TekenB == QStringLiteral("Ram") &&
               m.Type == QStringLiteral("Verhoging");
    }));
    const auto paren = heerschap->WederzijdseLijst()->Als<GegroepeerdeReceptieRij>();
    EXPECT_TRUE(std::any_of(paren.begin(), paren.end(), [](const GegroepeerdeReceptieRij& g) {
        return (g.PaarLabel == QStringLiteral("Zon \u2194 Venus") ||
                g.PaarLabel == QStringLiteral("Venus \u2194 Zon")) &&
               g.TypeLabel == QStringLiteral("Verhoging");
    }));

    disposities->SetGebruikModerneHeersers(true);
    heerschap->SetGebruikModerneHeersers(true);
    pool_.VoerUitTotRust();
    const std::vector<std::string> modern{"Zon",       "Neptunus",    "Saturnus", "Pluto \u2713",   "Maan",
                                          "Mercurius", "Mars \u2713", "Venus",    "Jupiter \u21A9", "Uranus \u21A9"};
    EXPECT_EQ(Rijen(*disposities->KetenLijst()), modern);
    EXPECT_EQ(disposities->EindHeersersSamenvatting().toStdString(), "\u2713 Pluto, Mars");
    EXPECT_EQ(Rijen(*heerschap->DispositorLijst()), modern);
}

} // namespace
} // namespace vdv
