// The natal chart behind a chart: which chart is followed and when none is, and its
// positions against swetest.
#include "services/chart/GeboortekaartZoeker.h"

#include "core/models/chart/PuntPositieExtensions.h"
#include "core/settings/AppSettings.h"
#include "services/ephemeris/EphemerisService.h"
#include "support/KaartBewijzen.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vdv {
namespace {

using Z = GeboortekaartZoeker;

// Serves charts from its base and logs each chart whose access is requested, so a test can tell a
// lookup that never reached the access from one that was refused. Both end in a null result.
struct Opzet : test::KaartBewijzen {
    std::vector<int> Gevraagd; // the charts whose access was asked
    bool Weiger = false;

    // The returned function captures this, so the fixture must outlive it. Weiger is read at each
    // call rather than here, and the id is logged before that check, so a refused request still
    // appears in Gevraagd.
    Z::KaartToegang Toegang()
    {
        return [this](const std::shared_ptr<Radix>& kaart, std::stop_token) -> std::shared_ptr<const VrijgegevenKaart> {
            Gevraagd.push_back(kaart->Id);
            return Weiger ? nullptr : Bewijs(kaart);
        };
    }
};

TEST(GeboortekaartZoekerTest, AChartFollowsItsPersonsFirstNatalChartThroughItsAccess)
{
    Opzet o;
    const auto eerste = o.Kaart("Anna");
    // A second natal chart for the same person makes the choice ambiguous; without it, following
    // any natal chart would pass.
    const auto tweede = o.KaartVan(eerste->PersoonId, ChartType::Geboortekaart, "Anna, rectified");
    const auto solaar = o.KaartVan(eerste->PersoonId, ChartType::ZonneReturn, "Anna 2024");
    const auto bewijs = Z::Volg(*solaar, *o.Kaarten, o.Toegang());
    ASSERT_NE(bewijs, nullptr);
    EXPECT_EQ(bewijs->Kaart(), eerste);
    // Comparing the whole log also rules out a repeated request and one for the second natal
    // chart.
    EXPECT_EQ(o.Gevraagd, std::vector<int>{eerste->Id});
    EXPECT_EQ(Z::EersteVan(*o.Kaarten, eerste->PersoonId), eerste);
    // Guards the setup: if both calls gave the same chart, the checks above would prove nothing
    // about which one is chosen.
    EXPECT_NE(tweede, eerste);
}

TEST(GeboortekaartZoekerTest, WithoutAFollowedChartTheCallerWorksFromItsOwn)
{
    struct Geval {
        std::string Naam;
        ChartType Actief;
        bool MetGeboortekaart;
        bool ZonderPersoon;
        bool Weiger;
        bool VraagtToegang;
    };
    // The first three rows must end before the access is asked; only the last one gets that far
    // and is turned down there.
    const Geval gevallen[] = {
        {"the active chart is a natal chart", ChartType::Geboortekaart, true, false, false, false},
        {"the chart has no person", ChartType::ZonneReturn, true, true, false, false},
        {"the person has no natal chart", ChartType::ZonneReturn, false, false, false, false},
        {"the access is refused", ChartType::MaanReturn, true, false, true, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        // A new fixture per row, because Gevraagd accumulates and an earlier request would spoil
        // the emptiness check.
        Opzet o;
        o.Weiger = g.Weiger;
        // The Transit alternative still yields a person id to hang the active chart on, but leaves
        // that person without a natal chart.
        const auto eigen = o.Kaart("Bram", g.MetGeboortekaart ? ChartType::Geboortekaart : ChartType::Transit);
        auto actief = o.KaartVan(eigen->PersoonId, g.Actief, "Bram, active");
        // Person id 0 means no person. The natal chart made above still exists, so only the
        // missing link can account for the null result.
        if (g.ZonderPersoon) actief->PersoonId = 0;
        EXPECT_EQ(Z::Volg(*actief, *o.Kaarten, o.Toegang()), nullptr);
        // Null alone can't separate the rows, so the log shows where the lookup stopped: in the
        // refused row it must hold an entry.
        EXPECT_EQ(o.Gevraagd.empty(), !g.VraagtToegang);
    }
    Opzet o;
    const auto zonder = o.Kaart("Cees", ChartType::Transit);
    EXPECT_EQ(Z::EersteVan(*o.Kaarten, zonder->PersoonId), nullptr);
}

TEST(GeboortekaartZoekerTest, ThePositionsAreThoseOfTheChartsMomentAndPlace)
{
    // swetest -b15.6.1990 -ut12:30 -p01 -fPl -head -house4.89,52.37,P
    const std::map<AstroPoint, double> verwacht{
        {AstroPoint::Zon, 84.1494534},      {AstroPoint::Maan, 345.6364877}, {AstroPoint::Ascendant, 184.1308482},
        {AstroPoint::Midhemel, 95.4363371}, {AstroPoint::Vertex, 9.6643641},
    };
    test::KaartBewijzen k;
    // The default chart has to carry the moment and place of the swetest command above, or the
    // expected values do not apply.
    const auto kaart = k.Kaart("Anna");
    EphemerisService ephemeris("/usr/share/libswe/ephe");
    const AppSettings s; // tropical, Placidus
    const Lijst<PuntPositie> posities = Z::BerekenPosities(*kaart, ephemeris, s);
    for (const auto& [punt, lengte] : verwacht) {
        SCOPED_TRACE(NaamOfGetal(punt));
        const auto p = PuntPositieExtensions::FindByPunt(posities.Vector(), punt);
        ASSERT_TRUE(p.has_value());
        // One arcsecond of tolerance: the Sun may lie between about 84.14918 and 84.14973.
        EXPECT_NEAR(p->Longitude, lengte, 1.0 / 3600);
    }
    // The angles come from the houses once, after the planets.
    std::map<AstroPoint, int> keren;
    // A missing key starts at 0, so a point that is added twice ends at 2, which the lookup by
    // point above would not reveal.
    for (const PuntPositie& p : posities) ++keren[p.Punt];
    for (const auto& [punt, n] : keren) EXPECT_EQ(n, 1) << NaamOfGetal(punt);
}

TEST(GeboortekaartZoekerTest, TheWheelIsTheComputedChartsPositionsHousesAspectsAndAngles)
{
    ChartBerekeningResultaat r;
    r.ActievePosities = Lijst<PuntPositie>({PuntPositie{AstroPoint::Zon, 84.0}});
    r.Huizen = Lijst<HuisCusp>({HuisCusp{1, 184.0}});
    // Different values for the two angles expose a swap between them.
    r.Asc = 184.0;
    r.Mc = 95.0;
    const auto wiel = Z::Wiel(r);
    EXPECT_EQ(wiel->Posities, r.ActievePosities);
    EXPECT_EQ(wiel->Huizen, r.Huizen);
    EXPECT_EQ(wiel->Aspecten, r.Aspecten);
    EXPECT_DOUBLE_EQ(wiel->Asc, 184.0);
    EXPECT_DOUBLE_EQ(wiel->Mc, 95.0);
}

} // namespace
} // namespace vdv
