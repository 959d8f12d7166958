// Aspect patterns found from a chart's aspect list: every kind placed exactly and once
// just beyond an orb, the rows' shape, the stellium's window and ring arc, which points
// take part, and three real charts checked by hand. The aspects come from the aspect
// engine, so the figures follow its orbs as a user's chart does.
#include "services/aspects/AspectPatroonZoeker.h"

#include "services/aspects/AspectEngine.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace vdv {
namespace {

using T = AspecPatroonType;
using AP = AstroPoint;

// The orbs of every synthetic chart: opposition 8, trine and square 7, sextile 5,
// quincunx 3, semi-square, sesquiquadrate, quintile and biquintile 2, semi-sextile 1.5.
AspectConfiguration AlleHoeken(double oppositieOrb = 8.0)
{
    AspectConfiguration c;
    c.IncludeAscMc = false;
    c.Orbs = {{AspectType::Conjunctie, 8.0},   {AspectType::Oppositie, oppositieOrb},
              {AspectType::Trigon, 7.0},       {AspectType::Kwadrant, 7.0},
              {AspectType::Sextiel, 5.0},      {AspectType::Quincunx, 3.0},
              {AspectType::SemiKwadrant, 2.0}, {AspectType::SesquiKwadrant, 2.0},
              {AspectType::Quintiel, 2.0},     {AspectType::BiQuintiel, 2.0},
              {AspectType::SemiSextiel, 1.5}};
    c.EnabledAspects.clear();
    for (const auto& [type, orb] : c.Orbs) c.EnabledAspects.insert(type);
    return c;
}

std::vector<PuntPositie> Posities(std::initializer_list<std::pair<AP, double>> punten)
{
    std::vector<PuntPositie> v;
    for (const auto& [p, lengte] : punten) v.push_back(PuntPositie{p, lengte, 0.0, 1.0, 0.0});
    return v;
}

// The longitudes go to Sun, Moon, Mercury, Venus, Mars and Jupiter in that order.
std::vector<PuntPositie> Planeten(const std::vector<double>& lengtes)
{
    static constexpr AP volgorde[] = {AP::Zon, AP::Maan, AP::Mercurius, AP::Venus, AP::Mars, AP::Jupiter};
    std::vector<PuntPositie> v;
    for (std::size_t i = 0; i < lengtes.size(); ++i) v.push_back(PuntPositie{volgorde[i], lengtes[i], 0.0, 1.0, 0.0});
    return v;
}

std::vector<AspectPatroon> Zoek(const std::vector<PuntPositie>& posities, const AspectConfiguration& config,
                                PatroonPuntKeuze keuze = {})
{
    AspectEngine engine;
    const auto aspecten = engine.CalculateAspects(posities, {}, 0.0, 0.0, config);
    return AspectPatroonZoeker::Detecteer(aspecten, posities, keuze);
}

std::set<T> Soorten(const std::vector<AspectPatroon>& rijen)
{
    std::set<T> s;
    for (const auto& r : rijen) s.insert(r.Type);
    return s;
}

std::set<AP> Set(const std::vector<AP>& punten)
{
    return {punten.begin(), punten.end()};
}

struct Figuur {
    const char* Naam;
    std::vector<double> Lengtes;
    std::set<T> Verwacht;            // every kind found, worked out by hand below
    std::optional<T> HeelDeFiguur{}; // a row of this kind holds all placed points
    double OppositieOrb = 8.0;
};

// Each figure exactly, then with one point moved just beyond an orb. The kinds a figure
// holds by its geometry are listed with it: a grand cross holds four T-squares, a
// butterfly two Pythagorean and two large learning triangles (its base with either wing),
// a pentagram five golden yods. What the swallowing rules leave out is left out here too.
const std::vector<Figuur> Figuren = {
    {"grote driehoek", {0, 120, 240}, {T::GrootTrigon}, T::GrootTrigon},
    // 248: 112 and 128 from the others, 8 beyond the trine's 7.
    {"grote driehoek, buiten", {0, 120, 248}, {}},
    {"kleine driehoek", {0, 60, 120}, {T::KleineDriehoek}, T::KleineDriehoek},
    // 127.5: a trine 7.5 wide and a sextile 7.5 wide.
    {"kleine driehoek, buiten", {0, 60, 127.5}, {}},
    {"t-vierkant", {0, 180, 90}, {T::TVierkant}, T::TVierkant},
    {"t-vierkant, buiten", {0, 180, 97.5}, {}},
    {"groot kruis", {0, 90, 180, 270}, {T::GrootKruis, T::TVierkant}, T::GrootKruis},
    // 277.5 squares neither 0 nor 180 (7.5) but still opposes 90 (7.5 of 8): one T-square
    // on 0-180 with its apex at 90 is left.
    {"groot kruis, buiten", {0, 90, 180, 277.5}, {T::TVierkant}},
    // Each of the two oppositions with either other point is an irritation triangle.
    {"harde rechthoek", {0, 45, 180, 225}, {T::HardeRechthoek, T::Irritatiedriehoek}, T::HardeRechthoek},
    // 227.5 is 132.5 from 0 and 47.5 from 180 (2.5 beyond 2); 0-180 with 45 is left.
    {"harde rechthoek, buiten", {0, 45, 180, 227.5}, {T::Irritatiedriehoek}},
    // The grand trine and the two wedges of 0 are swallowed; the minor grand trine
    // 0-60-300 is not made.
    {"vlieger", {60, 180, 300, 0}, {T::Vliegerdelta}, T::Vliegerdelta},
    // 7.9 from both sextiles, which the aspect list does not hold (orb 5): the kite
    // measures them on the longitudes.
    {"vlieger, sextielen op de lengtes", {60, 180, 300, 7.9}, {T::Vliegerdelta}, T::Vliegerdelta},
    // 8.1 from the sextiles; the opposition's orb is widened to 10 so that only the
    // sextiles fail. The grand trine stays.
    {"vlieger, buiten", {60, 180, 300, 8.1}, {T::GrootTrigon}, std::nullopt, 10.0},
    {"yod", {0, 60, 210}, {T::Yod}, T::Yod},
    // 213.5: both quincunxes 3.5 wide, beyond 3.
    {"yod, buiten", {0, 60, 213.5}, {}},
    {"boemerang", {0, 60, 210, 30}, {T::Boomerang}, T::Boomerang},
    // 31.6 is 1.6 from both semi-sextiles (beyond 1.5): the yod is no longer swallowed.
    {"boemerang, buiten", {0, 60, 210, 31.6}, {T::Yod}},
    // Its four wedges are swallowed.
    {"mystieke rechthoek", {0, 60, 180, 240}, {T::MysticRectangle}, T::MysticRectangle},
    // 248.5 loses its opposition (8.5), trine and sextile; the wedge 0-180-60 is left.
    {"mystieke rechthoek, buiten", {0, 60, 180, 248.5}, {T::Wig}},
    {"stellium", {10, 14, 17}, {T::Stellium}, T::Stellium},
    // 18.1 is 8.1 after the first point; from 14 only one more point follows.
    {"stellium, buiten", {10, 14, 18.1}, {}},
    {"hamer van thor", {0, 90, 225}, {T::ThorsHamer}, T::ThorsHamer},
    {"hamer van thor, buiten", {0, 90, 227.5}, {}},
    {"irritatiedriehoek", {0, 180, 45}, {T::Irritatiedriehoek}, T::Irritatiedriehoek},
    {"irritatiedriehoek, buiten", {0, 180, 47.5}, {}},
    {"pythagorische driehoek", {0, 90, 210}, {T::PythagorischeDriehoek}, T::PythagorischeDriehoek},
    {"pythagorische driehoek, buiten", {0, 90, 213.5}, {}},
    {"kleine leerdriehoek", {0, 90, 30}, {T::KleineLeerdriehoek}, T::KleineLeerdriehoek},
    {"kleine leerdriehoek, buiten", {0, 90, 31.6}, {}},
    {"middelgrote leerdriehoek", {0, 90, 330}, {T::MiddelgroteLeerdriehoek}, T::MiddelgroteLeerdriehoek},
    {"middelgrote leerdriehoek, buiten", {0, 90, 328.4}, {}},
    {"grote leerdriehoek", {0, 90, 150}, {T::GroteLeerdriehoek}, T::GroteLeerdriehoek},
    {"grote leerdriehoek, buiten", {0, 90, 153.5}, {}},
    {"gouden yod", {0, 72, 216}, {T::GoudenYod}, T::GoudenYod},
    {"gouden yod, buiten", {0, 72, 218.5}, {}},
    // The two wedges (0-180 with 60 and with 120) and both minor grand trines are
    // swallowed by the cradle.
    {"wieg", {0, 60, 120, 180}, {T::Wieg}, T::Wieg},
    // 188.5 opposes 0 by 171.5 (8.5): the minor grand trine 0-60-120 is then its own.
    {"wieg, buiten", {0, 60, 120, 188.5}, {T::KleineDriehoek}},
    // Base 0-60; 150 is in quincunx with 0 and square 60, 270 in quincunx with 60 and
    // square 0; 150-270 trine. Held: 60-150-270 and 0-270-150 (square, trine,
    // quincunx), 150-60-0 and 270-0-60 (square, quincunx, sextile).
    {"vlinder", {0, 60, 150, 270}, {T::Vlinder, T::PythagorischeDriehoek, T::GroteLeerdriehoek}, T::Vlinder},
    // 273.5 loses its quincunx with 60 (146.5); 0-273.5-150 and 150-60-0 are left.
    {"vlinder, buiten", {0, 60, 150, 273.5}, {T::PythagorischeDriehoek, T::GroteLeerdriehoek}},
    // Two points at the apex of one base: both yods are swallowed.
    {"dubbele yod-sleutel", {0, 60, 210, 210}, {T::DubbeleYodSleutel}, T::DubbeleYodSleutel},
    {"dubbele yod-sleutel, buiten", {0, 60, 210, 213.5}, {T::Yod}},
    // Its grand trines are not made, so it has no kites; every wedge and minor grand
    // trine lies in one of its cradles, which stay, as do its mystic rectangles.
    {"grand sextile", {0, 60, 120, 180, 240, 300}, {T::GrandSextile, T::Wieg, T::MysticRectangle}, T::GrandSextile},
    // 309 makes no aspect with any other point (51, 111, 171, 129, 69). Left: the
    // cradles 0-60-120-180 and 60-120-180-240, the rectangle 0-60-180-240, the grand
    // trine 0-120-240 with the kites of 180 and of 60 (which swallow it).
    {"grand sextile, buiten", {0, 60, 120, 180, 240, 309}, {T::Wieg, T::MysticRectangle, T::Vliegerdelta}},
    // Every quintile pair has a golden yod with its apex opposite.
    {"pentagram", {0, 72, 144, 216, 288}, {T::Pentagram, T::GoudenYod}, T::Pentagram},
    // 290.5 makes no aspect (69.5, 141.5, 146.5, 74.5 from the others); 0-72 with 216
    // and 144-216 with 0 are golden yods still.
    {"pentagram, buiten", {0, 72, 144, 216, 290.5}, {T::GoudenYod}},
    {"wig", {0, 180, 60}, {T::Wig}, T::Wig},
    // 66: a sextile 6 wide (beyond 5) and still a trine with 180.
    {"wig, buiten", {0, 180, 66}, {}},
    // The opposition 0-180 and the trine 30-150 are parallel, the semi-sextiles 0-30 and
    // 150-180 its legs, the quincunxes 0-150 and 30-180 its diagonals.
    {"trapezium", {0, 30, 150, 180}, {T::Trapezium}, T::Trapezium},
    {"trapezium, buiten", {0, 31.6, 150, 180}, {}},
};

TEST(AspectPatroonZoeker, EveryKindPlacedExactlyAndJustBeyondAnOrb)
{
    // Every kind has an exact case in the table.
    std::set<T> gedekt;
    for (const auto& f : Figuren)
        if (f.HeelDeFiguur) gedekt.insert(*f.HeelDeFiguur);
    EXPECT_EQ(gedekt.size(), LedenVan<AspecPatroonType>().size());

    for (const auto& f : Figuren) {
        SCOPED_TRACE(f.Naam);
        const auto posities = Planeten(f.Lengtes);
        const auto rijen = Zoek(posities, AlleHoeken(f.OppositieOrb));
        EXPECT_EQ(Soorten(rijen), f.Verwacht);
        if (f.HeelDeFiguur) {
            std::set<AP> alle;
            for (const auto& p : posities) alle.insert(p.Punt);
            EXPECT_TRUE(std::any_of(rijen.begin(), rijen.end(), [&](const AspectPatroon& r) {
                return r.Type == *f.HeelDeFiguur && Set(r.Punten) == alle;
            }));
        }
    }
}

struct Rij {
    T Type;
    std::vector<AP> Punten;
    std::optional<AP> Apex;
};

void VergelijkRijen(const std::vector<AspectPatroon>& rijen, const std::vector<Rij>& verwacht)
{
    ASSERT_EQ(rijen.size(), verwacht.size());
    for (std::size_t i = 0; i < verwacht.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rijen[i].Type, verwacht[i].Type);
        EXPECT_EQ(rijen[i].Punten, verwacht[i].Punten);
        EXPECT_EQ(rijen[i].Apex, verwacht[i].Apex);
    }
}

TEST(AspectPatroonZoeker, RowsCarryTheirPointsLinesAndApex)
{
    // A kite: grand trine Sun 60, Moon 180, Mercury 300, and Venus at 0 opposite the
    // Moon. Its corner opposite Venus is the Moon, so the lines to Venus run to the Moon
    // (180) and to the Sun and Mercury (60).
    const auto vlieger = Zoek(Planeten({60, 180, 300, 0}), AlleHoeken());
    ASSERT_EQ(vlieger.size(), 1U);
    EXPECT_EQ(vlieger[0].Punten, (std::vector<AP>{AP::Zon, AP::Maan, AP::Mercurius, AP::Venus}));
    EXPECT_EQ(vlieger[0].Apex, AP::Venus);
    const std::vector<PatroonLijn> lijnen = {{AP::Zon, AP::Maan, 120},      {AP::Maan, AP::Mercurius, 120},
                                             {AP::Zon, AP::Mercurius, 120}, {AP::Venus, AP::Maan, 180},
                                             {AP::Venus, AP::Zon, 60},      {AP::Venus, AP::Mercurius, 60}};
    EXPECT_EQ(vlieger[0].Lijnen, lijnen);
    EXPECT_TRUE(vlieger[0].RingBogen.empty());

    // A T-square met from every pair order is one row, apex first: Mercury 90 squares
    // the Sun at 180 and the Moon at 0.
    const auto t = Zoek(Planeten({180, 0, 90}), AlleHoeken());
    ASSERT_EQ(t.size(), 1U);
    EXPECT_EQ(t[0].Punten, (std::vector<AP>{AP::Mercurius, AP::Zon, AP::Maan}));
    EXPECT_EQ(t[0].Apex, AP::Mercurius);
    EXPECT_EQ(t[0].Lijnen, (std::vector<PatroonLijn>{
                               {AP::Zon, AP::Maan, 180}, {AP::Mercurius, AP::Zon, 90}, {AP::Mercurius, AP::Maan, 90}}));

    // The butterfly lists its base, then the wing in quincunx with the first base point.
    // Mercury 0 and Venus 60 are the base; the Moon 150 is in quincunx with Mercury and
    // the Sun 270 with Venus.
    const auto vlinder = Zoek(Planeten({270, 150, 0, 60}), AlleHoeken());
    const auto v =
        std::find_if(vlinder.begin(), vlinder.end(), [](const AspectPatroon& r) { return r.Type == T::Vlinder; });
    ASSERT_NE(v, vlinder.end());
    EXPECT_EQ(v->Punten, (std::vector<AP>{AP::Mercurius, AP::Venus, AP::Maan, AP::Zon}));
    EXPECT_EQ(v->Lijnen.size(), 6U);
    EXPECT_FALSE(v->Apex);

    // A grand cross gives its four T-squares as rows: each opposition with either other
    // point as apex.
    const auto kruis = Zoek(Planeten({0, 90, 180, 270}), AlleHoeken());
    EXPECT_EQ(std::count_if(kruis.begin(), kruis.end(), [](const AspectPatroon& r) { return r.Type == T::TVierkant; }),
              4);
}

TEST(AspectPatroonZoeker, StelliumWindowAndRingArc)
{
    struct Geval {
        const char* Naam;
        std::vector<double> Lengtes;
        std::vector<Rij> Verwacht;
        std::vector<PatroonBoog> Bogen; // of the first row
    };
    const std::vector<Geval> gevallen = {
        // The group that starts at 2 takes in the points within 8 before 0 Aries, listed
        // after it; its arc runs from 355 forward over 0 Aries to 2.
        {"over 0 Ram",
         {355, 358, 2},
         {{T::Stellium, {AP::Mercurius, AP::Zon, AP::Maan}, std::nullopt}},
         {{355.0, 2.0, PatroonBoogStijl::Cluster}}},
        // Within half a degree: no arc.
        {"smal", {10, 10.2, 10.4}, {{T::Stellium, {AP::Zon, AP::Maan, AP::Mercurius}, std::nullopt}}, {}},
        // From 10 only 15 is within 8; from 15 come 19 and 20, after which 19 and 20 are
        // placed and start nothing.
        {"venster vanaf het eerste punt",
         {10, 15, 19, 20},
         {{T::Stellium, {AP::Maan, AP::Mercurius, AP::Venus}, std::nullopt}},
         {{15.0, 20.0, PatroonBoogStijl::Cluster}}},
        {"twee punten", {10, 11}, {}, {}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        const auto rijen = Zoek(Planeten(g.Lengtes), AlleHoeken());
        VergelijkRijen(rijen, g.Verwacht);
        if (!rijen.empty()) {
            EXPECT_EQ(rijen[0].RingBogen, g.Bogen);
            EXPECT_TRUE(rijen[0].Lijnen.empty());
        }
    }
}

TEST(AspectPatroonZoeker, OnlyTheChosenPointsTakePart)
{
    // A yod on the base Sun 0 - Moon 60 with its apex at 210 on the given point.
    struct Geval {
        AP Punt;
        PatroonPuntKeuze Keuze;
        bool Gevonden;
    };
    const PatroonPuntKeuze standaard;
    const PatroonPuntKeuze alles{true, true, true, true};
    const std::vector<Geval> gevallen = {
        {AP::Chiron, standaard, true},      {AP::Chiron, {false, false, false, false}, false},
        {AP::Ceres, standaard, false},      {AP::Vesta, {true, true, false, false}, true},
        {AP::Ascendant, standaard, false},  {AP::ImumCoeli, {true, false, true, false}, true},
        {AP::Knoop, standaard, false},      {AP::Zuidknoop, {true, false, false, true}, true},
        {AP::NoordknoopWaar, alles, false}, {AP::Pholus, alles, false},
        {AP::ParsFortunae, alles, false},   {AP::Pluto, {false, false, false, false}, true},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(NaamOfGetal(g.Punt));
        const auto rijen = Zoek(Posities({{AP::Zon, 0}, {AP::Maan, 60}, {g.Punt, 210}}), AlleHoeken(), g.Keuze);
        EXPECT_EQ(Soorten(rijen), g.Gevonden ? std::set<T>{T::Yod} : std::set<T>{});
    }
}

TEST(AspectPatroonZoeker, MirrorContactsAreNoAspectsAndAPointTwiceFails)
{
    const auto posities = Planeten({0, 60, 210});
    const std::vector<Aspect> aspecten = {
        {AspectType::Sextiel, AP::Zon, AP::Maan, 60.0, 0.0, false},
        {AspectType::Quincunx, AP::Zon, AP::Mercurius, 150.0, 0.0, false},
        {AspectType::Antiscion, AP::Maan, AP::Mercurius, 0.0, 0.0, false},
    };
    EXPECT_TRUE(AspectPatroonZoeker::Detecteer(aspecten, posities, {}).empty());
    auto volledig = aspecten;
    volledig.push_back({AspectType::Quincunx, AP::Mercurius, AP::Maan, 150.0, 0.0, false});
    EXPECT_EQ(Soorten(AspectPatroonZoeker::Detecteer(volledig, posities, {})), std::set<T>{T::Yod});

    const auto dubbel = Posities({{AP::Zon, 0}, {AP::Maan, 60}, {AP::Zon, 210}});
    EXPECT_THROW(AspectPatroonZoeker::Detecteer(volledig, dubbel, {}), std::invalid_argument);
}

// Sun to Pluto and Chiron from
//   swetest -b<date> -ut<time> -p0123456789D -fPl -head -eswe
// with the default aspects (conjunction, opposition and square 8/7, trine 7, sextile 5,
// quincunx 3). The aspects of each chart were worked out pair by pair from these
// longitudes; conjunctions make no figure.
std::vector<PuntPositie> Kaart(const std::vector<double>& lengtes)
{
    static constexpr AP volgorde[] = {AP::Zon,      AP::Maan,   AP::Mercurius, AP::Venus, AP::Mars,  AP::Jupiter,
                                      AP::Saturnus, AP::Uranus, AP::Neptunus,  AP::Pluto, AP::Chiron};
    std::vector<PuntPositie> v;
    for (std::size_t i = 0; i < lengtes.size(); ++i) v.push_back(PuntPositie{volgorde[i], lengtes[i], 0.0, 1.0, 0.0});
    return v;
}

AspectConfiguration Standaard()
{
    AspectConfiguration c;
    c.IncludeAscMc = false;
    return c;
}

TEST(AspectPatroonZoeker, TheEclipseOf11August1999)
{
    // swetest -b11.8.1999 -ut11:03
    const auto kaart = Kaart({138.3496759, 138.3000680, 120.1610436, 152.1560983, 226.8458496, 34.6809937, 46.8765721,
                              314.6691704, 302.5469871, 247.7537071, 237.7385998});
    // Aspects: Sun and Moon square Mars (1.5, 1.45) and Saturn (1.47, 1.42) and oppose
    // Uranus (3.7, 3.6); Mars opposes Saturn (0.03) and squares Uranus (2.2); Saturn
    // squares Uranus (2.2); Mercury squares Jupiter (4.5), opposes Neptune (2.4) and
    // trines Chiron (2.4); Venus trines Jupiter (2.5), is in quincunx with Neptune (0.4)
    // and squares Pluto (5.6) and Chiron (4.4); Jupiter squares Neptune (2.1); Neptune
    // sextiles Chiron (4.8).
    // - Wedge: Mercury-Neptune with Chiron (trine Mercury, sextile Neptune); no kite,
    //   rectangle or cradle swallows it.
    // - T-squares, oppositions in pair order, apexes in list order: Sun-Uranus with Mars
    //   and Saturn, Moon-Uranus with Mars and Saturn, Mercury-Neptune with Jupiter,
    //   Mars-Saturn with Sun, Moon and Uranus.
    // - Grand crosses: Sun-Uranus with Mars-Saturn, Moon-Uranus with Mars-Saturn.
    // - Pythagorean triangle (square, trine, quincunx): Neptune square Jupiter, Jupiter
    //   trine Venus, Venus in quincunx with Neptune; the apex is Neptune.
    // - Large learning triangle (square, quincunx, sextile): Venus square Chiron, in
    //   quincunx with Neptune, Chiron sextile Neptune; the apex is Venus.
    // - No grand trine (the two trines share no point), no yod (the only quincunx is
    //   Venus-Neptune), no stellium (Mercury 120, Moon and Sun 138.3, Venus 152).
    VergelijkRijen(Zoek(kaart, Standaard()),
                   {{T::Wig, {AP::Mercurius, AP::Neptunus, AP::Chiron}, AP::Chiron},
                    {T::TVierkant, {AP::Mars, AP::Zon, AP::Uranus}, AP::Mars},
                    {T::TVierkant, {AP::Saturnus, AP::Zon, AP::Uranus}, AP::Saturnus},
                    {T::TVierkant, {AP::Mars, AP::Maan, AP::Uranus}, AP::Mars},
                    {T::TVierkant, {AP::Saturnus, AP::Maan, AP::Uranus}, AP::Saturnus},
                    {T::TVierkant, {AP::Jupiter, AP::Mercurius, AP::Neptunus}, AP::Jupiter},
                    {T::TVierkant, {AP::Zon, AP::Mars, AP::Saturnus}, AP::Zon},
                    {T::TVierkant, {AP::Maan, AP::Mars, AP::Saturnus}, AP::Maan},
                    {T::TVierkant, {AP::Uranus, AP::Mars, AP::Saturnus}, AP::Uranus},
                    {T::GrootKruis, {AP::Zon, AP::Mars, AP::Saturnus, AP::Uranus}, std::nullopt},
                    {T::GrootKruis, {AP::Maan, AP::Mars, AP::Saturnus, AP::Uranus}, std::nullopt},
                    {T::PythagorischeDriehoek, {AP::Neptunus, AP::Jupiter, AP::Venus}, AP::Neptunus},
                    {T::GroteLeerdriehoek, {AP::Venus, AP::Chiron, AP::Neptunus}, AP::Venus}});
}

TEST(AspectPatroonZoeker, TheCapricornStelliumOf12January2020)
{
    // swetest -b12.1.2020 -ut16:00
    const auto kaart = Kaart({291.8987169, 136.6243420, 293.1632390, 328.6513834, 246.2521745, 279.3478661, 292.7712825,
                              32.6509350, 346.5227250, 292.7747146, 1.8557621});
    // Aspects besides conjunctions: Moon-Neptune quincunx, Venus-Uranus sextile,
    // Mars-Chiron trine, Jupiter-Uranus trine; no two of them close a figure.
    // Stellium: from Jupiter 279.3 nothing follows within 8; from the Sun 291.90 follow
    // Saturn 292.7713, Pluto 292.7747 and Mercury 293.16. Chiron at 1.86 finds nothing
    // after 353.86.
    const auto rijen = Zoek(kaart, Standaard());
    VergelijkRijen(rijen, {{T::Stellium, {AP::Zon, AP::Saturnus, AP::Pluto, AP::Mercurius}, std::nullopt}});
    EXPECT_EQ(rijen[0].RingBogen, (std::vector<PatroonBoog>{{291.8987169, 293.1632390, PatroonBoogStijl::Cluster}}));
}

TEST(AspectPatroonZoeker, TheAquariusPointsOf4February1962)
{
    // swetest -b4.2.1962 -ut05:00
    const auto kaart = Kaart({314.9032477, 303.7497770, 317.8635921, 316.7728883, 301.7441750, 318.4239189, 303.7119982,
                              149.0809773, 223.4655219, 159.4427359, 334.9698882});
    // Aspects besides conjunctions: Sun, Mercury, Venus and Jupiter square Neptune; Mars
    // in quincunx with Uranus; Uranus and Pluto both oppose Chiron; Neptune sextiles
    // Pluto. Neither opposition has a square or a trine-sextile at its ends, and no
    // square touches Mars or Uranus, so no figure of aspects.
    // Stellia by longitude: Mars 301.74 with Saturn 303.71 and Moon 303.75 (Sun 314.90
    // is 13.2 on); then the Sun with Venus 316.77, Mercury 317.86, Jupiter 318.42.
    const auto rijen = Zoek(kaart, Standaard());
    VergelijkRijen(rijen, {{T::Stellium, {AP::Mars, AP::Saturnus, AP::Maan}, std::nullopt},
                           {T::Stellium, {AP::Zon, AP::Venus, AP::Mercurius, AP::Jupiter}, std::nullopt}});
    EXPECT_EQ(rijen[1].RingBogen, (std::vector<PatroonBoog>{{314.9032477, 318.4239189, PatroonBoogStijl::Cluster}}));
}

TEST(AspectPatroonZoeker, DuplicateKey)
{
    const std::vector<AP> punten = {AP::Jupiter, AP::Zon, AP::Mercurius};
    EXPECT_EQ(AspectPatroonZoeker::Sleutel(T::GrootTrigon, punten), "GrootTrigon:0,2,5");
}

} // namespace
} // namespace vdv
