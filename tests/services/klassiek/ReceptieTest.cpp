// Receptions between two planets, antiscion contacts, the chart's mutual receptions and
// the reception network with its ring layout.
#include "core/base/Fouten.h"
#include "services/klassiek/HuisHeerschappij.h"
#include "services/klassiek/KlassiekeKaart.h"
#include "services/klassiek/MutueleReceptieAdapter.h"
#include "services/klassiek/ReceptieDetector.h"
#include "services/klassiek/ReceptieRingLayoutBerekenaar.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using P = AstroPoint;

PuntPositie Pos(P punt, double lengte)
{
    return PuntPositie{.Punt = punt, .Longitude = lengte};
}

ReceptieDetectorOpties Opties(bool isDag)
{
    ReceptieDetectorOpties o;
    o.IsDag = isDag;
    return o;
}

TEST(ReceptieDetector, MutualReceptionsByKind)
{
    const ReceptieDetector d;
    struct Geval {
        PuntPositie a, b;
        bool isDag;
        std::optional<ReceptieType> type;
    };
    for (const Geval& g : {
             // Mars in Taurus, Venus in Aries: each in the other's sign.
             Geval{Pos(P::Mars, 40), Pos(P::Venus, 10), true, ReceptieType::Domicilie},
             // Saturn in Aries (Mars rules it), Mars in Capricorn (Saturn rules it).
             Geval{Pos(P::Saturnus, 15), Pos(P::Mars, 285), true, ReceptieType::Domicilie},
             // Jupiter in Pisces, where Venus is exalted; Venus in Cancer, where Jupiter is.
             Geval{Pos(P::Jupiter, 345), Pos(P::Venus, 100), true, ReceptieType::Verhoging},
             // The Sun in Libra, where Saturn is exalted; Saturn in Leo, which the Sun rules.
             Geval{Pos(P::Zon, 190), Pos(P::Saturnus, 130), true, ReceptieType::Gemengd},
             // By day Saturn rules the air triplicity (the Sun at 20° Gemini) and the Sun
             // the fire triplicity (Saturn at 15° Sagittarius); terms and faces do not meet.
             Geval{Pos(P::Zon, 80), Pos(P::Saturnus, 255), true, ReceptieType::Tripliciteit},
             Geval{Pos(P::Zon, 80), Pos(P::Saturnus, 255), false, std::nullopt},
             // Mercury at 8° Aries in Venus's term, Venus at 15° Aries in Mercury's.
             Geval{Pos(P::Mercurius, 8), Pos(P::Venus, 15), true, ReceptieType::Term},
         }) {
        const auto r = d.BepaalWederzijdseReceptie(g.a, "A", g.b, "B", Opties(g.isDag));
        ASSERT_EQ(r.has_value(), g.type.has_value()) << NaamOfGetal(g.a.Punt) << " " << NaamOfGetal(g.b.Punt);
        if (!r) continue;
        EXPECT_EQ(r->Type, *g.type);
        EXPECT_EQ(r->PuntA, g.a.Punt);
        EXPECT_EQ(r->NaamB, "B");
    }

    // Without the sect there are no triplicity receptions at all.
    auto zonderSekte = Opties(true);
    zonderSekte.TripliciteitBeschikbaar = false;
    const auto [w, p] = d.BepaalReceptie(Pos(P::Zon, 80), "Zon", Pos(P::Saturnus, 255), "Saturnus", zonderSekte);
    EXPECT_FALSE(w.has_value());
    EXPECT_TRUE(p.empty());
    EXPECT_FALSE(d.BepaalReceptie(Pos(P::Mars, 40), "Mars", Pos(P::Mars, 10), "Mars", Opties(true)).first);
}

TEST(ReceptieDetector, OneWayReceptions)
{
    const ReceptieDetector d;
    // The Moon at 20° Cancer, Venus at 5° Taurus. At night the Moon receives Venus by
    // exaltation (the Moon is exalted in Taurus) and nothing else: Venus rules neither
    // sign of the Moon, and the night triplicity of water is Mars's.
    const auto maan = Pos(P::Maan, 110);
    const auto venus = Pos(P::Venus, 35);
    const auto nacht = d.ZoekPartieleRecepties(maan, "Maan", venus, "Venus", Opties(false));
    ASSERT_EQ(nacht.size(), 1u);
    EXPECT_EQ(nacht[0], (PartieleReceptie{P::Maan, "Maan", P::Venus, "Venus", ReceptieType::Verhoging}));
    // By day Venus rules the water triplicity and receives the Moon as well.
    const auto dag = d.ZoekPartieleRecepties(maan, "Maan", venus, std::nullopt, Opties(true));
    ASSERT_EQ(dag.size(), 2u);
    EXPECT_EQ(dag[0], (PartieleReceptie{P::Venus, "Venus", P::Maan, "Maan", ReceptieType::Tripliciteit}));
    EXPECT_EQ(dag[1].Type, ReceptieType::Verhoging);

    // A mixed mutual reception reads as one domicile and one exaltation.
    const auto gemengd =
        d.ZoekPartieleRecepties(Pos(P::Zon, 190), "Zon", Pos(P::Saturnus, 130), "Saturnus", Opties(true));
    ASSERT_EQ(gemengd.size(), 2u);
    EXPECT_EQ(gemengd[0], (PartieleReceptie{P::Saturnus, "Saturnus", P::Zon, "Zon", ReceptieType::Verhoging}));
    EXPECT_EQ(gemengd[1], (PartieleReceptie{P::Zon, "Zon", P::Saturnus, "Saturnus", ReceptieType::Domicilie}));
    // A pure mutual domicile gives none (at night; by day Venus also rules the earth
    // triplicity of Mars's Taurus), and a mutual found first leaves no one-way list.
    EXPECT_TRUE(d.ZoekPartieleRecepties(Pos(P::Mars, 40), "Mars", Pos(P::Venus, 10), "Venus", Opties(false)).empty());
    const auto dagMars = d.ZoekPartieleRecepties(Pos(P::Mars, 40), "Mars", Pos(P::Venus, 10), "Venus", Opties(true));
    ASSERT_EQ(dagMars.size(), 1u);
    EXPECT_EQ(dagMars[0], (PartieleReceptie{P::Venus, "Venus", P::Mars, "Mars", ReceptieType::Tripliciteit}));
    EXPECT_TRUE(
        d.BepaalReceptie(Pos(P::Zon, 190), "Zon", Pos(P::Saturnus, 130), "Saturnus", Opties(true)).second.empty());
    EXPECT_TRUE(d.ZoekPartieleRecepties(std::nullopt, "Maan", venus, "Venus", Opties(true)).empty());

    // The Ptolemaic triplicities: water is Mars's by day too.
    auto ptolemaeisch = Opties(true);
    ptolemaeisch.Tripliciteit = TripliciteitSysteem::Ptolemaeisch;
    const auto [dagA, dagB] = ReceptieDetector::TripliciteitHeersers(Zodiac::Kreeft, Zodiac::Stier, ptolemaeisch);
    EXPECT_EQ(dagA, P::Mars);
    EXPECT_EQ(dagB, P::Venus);
}

TEST(ReceptieDetector, AntiscionContacts)
{
    const ReceptieDetector d;
    // The Sun at 10° Gemini mirrors to 20° Cancer; the Moon at 21° Cancer is 1° off.
    const auto posities = test::Posities({{P::Zon, 70}, {P::Maan, 111}, {P::Mars, 300}});
    auto o = Opties(true);
    o.IncludeAntiscion = true;
    const auto contacten = d.ZoekAntisciaContacten(posities, o, 0, 0);
    ASSERT_EQ(contacten.size(), 1u);
    EXPECT_EQ(contacten[0], std::make_pair(P::Zon, P::Maan));
    o.OrbStrictheid = OrbStrictheid::Strikt; // orb 0.5
    EXPECT_TRUE(d.ZoekAntisciaContacten(posities, o, 0, 0).empty());
    o.OrbStrictheid = OrbStrictheid::Soepel; // 1.5
    EXPECT_EQ(d.ZoekAntisciaContacten(posities, o, 0, 0).size(), 1u);
    // Moved by an ayanamsa of 24 and a zodiac offset of 24 the positions do not change.
    o.OrbStrictheid = OrbStrictheid::Standaard;
    EXPECT_EQ(d.ZoekAntisciaContacten(posities, o, 24, 24).size(), 1u);
    // Adding 5° moves both: the Sun's mirror moves back by 5, the Moon forward by 5.
    EXPECT_TRUE(d.ZoekAntisciaContacten(posities, o, 5, 0).empty());
    o.IncludeAntiscion = false;
    EXPECT_TRUE(d.ZoekAntisciaContacten(posities, o, 0, 0).empty());
}

TEST(HuisHeerschappij, MutualReceptionsOfAChart)
{
    // Mars in Taurus with Venus in Aries. Mercury at 8° Aries and Venus at 15° Aries would
    // be a mutual reception by term, but planets in one sign never meet here; Uranus
    // stays out.
    const auto posities =
        test::Posities({{P::Mars, 40}, {P::Venus, 15}, {P::Mercurius, 8}, {P::Jupiter, 345}, {P::Uranus, 200}});
    const auto r = HuisHeerschappij::ZoekWederzijdseRecepties(posities, false, true, false);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0], (MutueleReceptie{P::Mars, Zodiac::Stier, P::Venus, Zodiac::Ram, "Domicilie"}));
    EXPECT_EQ(MutueleReceptieAdapter::TypeTekst(ReceptieType::Gemengd), "Gemengd (Domicilie/Verhoging)");

    try {
        MutueleReceptieAdapter::Converteer(
            std::vector<WederzijdseReceptie>{{P::Mars, "Mars", P::Saturnus, "Saturnus", ReceptieType::Domicilie}},
            posities);
        FAIL();
    } catch (const OngeldigeBewerkingFout& f) {
        EXPECT_STREQ(f.what(), "MutueleReceptieAdapter: Saturnus uit WederzijdseReceptie niet gevonden in posities.");
    }
}

TEST(ReceptieRingLayoutBerekenaar, NetworkAndRing)
{
    const std::vector<WederzijdseReceptie> wederzijds = {{P::Mars, "Mars", P::Venus, "Venus", ReceptieType::Domicilie}};
    const std::vector<PartieleReceptie> partieel = {{P::Maan, "Maan", P::Venus, "Venus", ReceptieType::Verhoging}};
    const std::vector<std::pair<AstroPoint, AstroPoint>> antiscia = {{P::Mars, P::Venus}};
    const std::map<AstroPoint, std::string> namen = {{P::Mars, "Ares"}};
    const auto net = ReceptieRingLayoutBerekenaar::BouwNetwerk(wederzijds, partieel, namen, antiscia);
    ASSERT_EQ(net.Edges.size(), 5u);
    EXPECT_EQ(net.Edges[0], (ReceptieEdge{P::Mars, P::Venus, ReceptieType::Domicilie, 5, true, false}));
    EXPECT_EQ(net.Edges[2], (ReceptieEdge{P::Venus, P::Maan, ReceptieType::Verhoging, 4, false, false}));
    EXPECT_EQ(net.Edges[4], (ReceptieEdge{P::Venus, P::Mars, ReceptieType::Gezicht, 1, true, true}));
    ASSERT_EQ(net.Knopen.size(), 3u);
    EXPECT_EQ(net.Knopen[0], (ReceptieKnoop{P::Mars, "Ares", 2}));
    EXPECT_EQ(net.Knopen[1], (ReceptieKnoop{P::Venus, "Venus", 2}));
    EXPECT_EQ(net.Knopen[2], (ReceptieKnoop{P::Maan, "Maan", 1}));

    // Four nodes sit at the top, right, bottom and left, in point order.
    const ReceptieNetwerkData vier{{{P::Saturnus, "", 0}, {P::Zon, "", 0}, {P::Mars, "", 0}, {P::Maan, "", 0}}, {}};
    const auto pos = ReceptieRingLayoutBerekenaar::BerekenPosities(vier);
    const std::pair<AstroPoint, std::pair<double, double>> verwacht[] = {
        {P::Zon, {0.5, 0.08}}, {P::Maan, {0.92, 0.5}}, {P::Mars, {0.5, 0.92}}, {P::Saturnus, {0.08, 0.5}}};
    for (const auto& [punt, xy] : verwacht) {
        EXPECT_NEAR(pos.at(punt).first, xy.first, 1e-12) << NaamOfGetal(punt);
        EXPECT_NEAR(pos.at(punt).second, xy.second, 1e-12) << NaamOfGetal(punt);
    }
    const auto een = ReceptieRingLayoutBerekenaar::BerekenPosities(ReceptieNetwerkData{{{P::Zon, "", 0}}, {}});
    EXPECT_EQ(een.at(P::Zon), std::make_pair(0.5, 0.5));
    EXPECT_TRUE(ReceptieRingLayoutBerekenaar::BerekenPosities(ReceptieNetwerkData{}).empty());
}

} // namespace
} // namespace vdv
