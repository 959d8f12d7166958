/*
 * Pins down the fixed catalogue of 58 astrological points and the lookups that go with it: by
 * point, by category, by ephemeris number, the default lists, and the choice between mean and true
 * variants. Row order is part of the contract, because the category groups and the points inside
 * them follow it. The tests only read the catalogue, so they can run in any order. Adding or
 * moving a point means updating the counts and fixed indexes here.
 */
#include "core/calculation/PointCatalog.h"

#include <gtest/gtest.h>
#include <set>

namespace vdv {
namespace {

using P = AstroPoint;

// Three checks together prove a one-to-one match between rows and enum members: each row holds a
// defined member, no member occurs twice, and the number of distinct points equals the number of
// members.
TEST(PointCatalog, ElkPuntPreciesEenKeerInTabelvolgorde)
{
    const auto& alle = PointCatalog::Alle();
    // ASSERT, because the fixed indexes further down would read past the end of a shorter table.
    ASSERT_EQ(alle.size(), 58u);
    std::set<AstroPoint> gezien;
    for (const auto& d : alle) {
        EXPECT_TRUE(IsGedefinieerd(d.Point)) << AlsGetal(d.Point);
        // insert() returns false in second when the point was already there, which exposes a
        // duplicate row by name.
        EXPECT_TRUE(gezien.insert(d.Point).second) << NaamOfGetal(d.Point);
    }
    EXPECT_EQ(gezien.size(), LedenVan<AstroPoint>().size());
    EXPECT_EQ(alle.front().Point, P::Zon);
    // Indexes count from 0, so row 23 is index 22.
    EXPECT_EQ(alle[22].Point, P::Lilith); // row 23: the catalogue order is not the value order
    EXPECT_EQ(alle[42].Point, P::ParsSpiritusnacht);
    EXPECT_EQ(alle.back().Point, P::Caduceuspunt);
    EXPECT_EQ(PointCatalog::PerPunt().size(), 58u);
}

TEST(PointCatalog, EnkeleDefinitiesEnGlyphs)
{
    const auto& zon = PointCatalog::PerPunt().at(P::Zon);
    EXPECT_EQ(zon.Symbol, "\xE2\x98\x89"); // U+2609 in UTF-8
    EXPECT_EQ(zon.Abbreviation, "Zo");
    EXPECT_EQ(zon.SeId, 0);

    const auto& pholus = PointCatalog::PerPunt().at(P::Pholus);
    EXPECT_EQ(pholus.Symbol, "\xEE\x84\x82"); // private-use U+E102
    // The custom-glyph flag does not follow from the symbol: Pholus has a private-use character
    // without the flag, while NachtPars below has the flag with ordinary characters.
    EXPECT_FALSE(pholus.UseCustomGlyph);

    const auto& nacht = PointCatalog::PerPunt().at(P::NachtPars);
    EXPECT_EQ(nacht.Symbol, "\xE2\x8A\x95\xE2\x80\xAF\xE2\x97\x94"); // U+2295 U+202F U+25D4
    EXPECT_TRUE(nacht.UseCustomGlyph);

    const auto& mp = PointCatalog::PerPunt().at(P::MidpointVenusMars);
    EXPECT_EQ(mp.Symbol, "\xE2\x99\x80/\xE2\x99\x82");
    EXPECT_EQ(mp.MidpointDef, (PointCatalog::MidpointDef{P::Venus, P::Mars}));

    std::set<AstroPoint> eigenGlyph;
    for (const auto& d : PointCatalog::Alle())
        if (d.UseCustomGlyph) eigenGlyph.insert(d.Point);
    // Comparing the complete set catches a flag that is missing as well as one too many.
    EXPECT_EQ(eigenGlyph, (std::set<AstroPoint>{P::ZwarteMaanGecorrigeerd, P::Priapus, P::WitteMaan, P::NachtPars,
                                                P::ParsSpiritus, P::ParsSpiritusnacht}));
}

// Numbered minor planets get 10000 added to their catalogue number, so Eris, 136199, becomes
// 146199. Bodies with their own Swiss Ephemeris number, such as Chiron and Ceres, keep it without
// the offset.
TEST(PointCatalog, EphemerisNummersMetMinorPlanetOffset)
{
    const auto& ids = PointCatalog::EphemerisIds();
    EXPECT_EQ(ids.size(), 28u);
    // Swiss Ephemeris: SE_AST_OFFSET = 10000; SE_CHIRON 15, SE_PHOLUS 16, SE_CERES..SE_VESTA 17..20,
    // SE_INTP_APOG 21, SE_MEAN_APOG 12, SE_OSCU_APOG 13, SE_MEAN_NODE 10, SE_TRUE_NODE 11.
    const std::pair<AstroPoint, int> verwacht[] = {
        {P::Nessus, 17066},
        {P::Lilith, 11181},
        {P::Hygiea, 10010},
        {P::Eros, 10433},
        {P::Eris, 146199},
        {P::Haumea, 146108},
        {P::Makemake, 146472},
        {P::Chiron, 15},
        {P::Pholus, 16},
        {P::ZwarteMaanGecorrigeerd, 21},
        {P::ZwarteMaanGemiddeld, 12},
        {P::ZwarteMaanWaar, 13},
        {P::Knoop, 10},
        {P::NoordknoopWaar, 11},
        {P::Ceres, 17},
        {P::Vesta, 20},
        {P::Pluto, 9},
        {P::Zon, 0},
    };
    for (const auto& [punt, id] : verwacht) {
        SCOPED_TRACE(NaamOfGetal(punt));
        // Stops before at() is called for a point that is absent.
        ASSERT_TRUE(ids.contains(punt));
        EXPECT_EQ(ids.at(punt), id);
        EXPECT_EQ(PointCatalog::SwissEphNummers(punt), id);
    }
    const AstroPoint zonder[] = {P::Zuidknoop,    P::ZuidknoopWaar, P::Priapus,         P::WitteMaan,
                                 P::Ascendant,    P::ImumCoeli,     P::Vertex,          P::EastPoint,
                                 P::ParsFortunae, P::LotLiefde,     P::MidpointZonMaan, P::Caduceuspunt};
    for (auto punt : zonder) {
        EXPECT_FALSE(ids.contains(punt)) << NaamOfGetal(punt);
        // Absence has to be nullopt and cannot be 0, since 0 is the number of the Sun.
        EXPECT_EQ(PointCatalog::SwissEphNummers(punt), std::nullopt);
    }
}

TEST(PointCatalog, CategorieenInVolgordeVanEersteVoorkomen)
{
    const auto& groepen = PointCatalog::PerCategorie();
    using C = PointCategory;
    const C volgorde[] = {C::KlassiekePlaneten, C::Maansknopen,     C::Centauren, C::MaanApsiden,
                          C::OverigeAsteroiden, C::Plutoiden,       C::Vertex,    C::GroteSterrenbeelden,
                          C::Huispunten,        C::ArabischePunten, C::Lots,      C::Midpoints};
    // The loop indexes both sequences with the same i, so their lengths must agree first.
    ASSERT_EQ(groepen.size(), std::size(volgorde));
    std::size_t totaal = 0;
    for (std::size_t i = 0; i < groepen.size(); ++i) {
        EXPECT_EQ(groepen[i].first, volgorde[i]);
        totaal += groepen[i].second.size();
    }
    // The group sizes must add up to the whole catalogue, so no row is lost or counted twice
    // unnoticed.
    EXPECT_EQ(totaal, 58u);
    // Lilith (row 23) comes before Hygiea and Eros (rows 34, 35) in its group.
    const auto& overige = PointCatalog::ZoekTekst(C::OverigeAsteroiden);
    ASSERT_EQ(overige.size(), 3u);
    EXPECT_EQ(overige[0].Point, P::Lilith);
    EXPECT_EQ(overige[2].Point, P::Eros);

    const auto& midpoints = PointCatalog::ZoekTekst(C::Midpoints);
    ASSERT_EQ(midpoints.size(), 6u);
    EXPECT_EQ(midpoints.back().Point, P::Caduceuspunt);
    EXPECT_EQ(midpoints.back().MidpointDef, (PointCatalog::MidpointDef{P::Zon, P::Maan}));
    // A category value without a group yields an empty list, not an exception.
    EXPECT_TRUE(PointCatalog::ZoekTekst(static_cast<C>(42)).empty());
}

TEST(PointCatalog, StandaardLijsten)
{
    EXPECT_EQ(PointCatalog::AfgeleidePunten().size(), 12u);
    // The true south node is a derived point, while Knoop has an ephemeris number of its own (10)
    // and is not.
    EXPECT_TRUE(PointCatalog::AfgeleidePunten().contains(P::ZuidknoopWaar));
    EXPECT_FALSE(PointCatalog::AfgeleidePunten().contains(P::Knoop));
    EXPECT_EQ(PointCatalog::KlassiekePlaneten().size(), 7u);
    EXPECT_EQ(PointCatalog::KlassiekePlaneten().back(), P::Saturnus);
    EXPECT_EQ(PointCatalog::ModernePlaneten(), (std::vector<AstroPoint>{P::Uranus, P::Neptunus, P::Pluto}));
    // The three modern planets plus Chiron; as a set, so order plays no part here.
    EXPECT_EQ(PointCatalog::ModerneLichamen(), (std::set<AstroPoint>{P::Uranus, P::Neptunus, P::Pluto, P::Chiron}));
    ASSERT_EQ(PointCatalog::Planeten().size(), 10u);
    // The position in this list equals the enum value, 0 up to 9, so reordering either one breaks
    // the match.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(AlsGetal(PointCatalog::Planeten()[static_cast<std::size_t>(i)]), i);

    const auto& standaard = PointCatalog::StandaardPunten();
    ASSERT_EQ(standaard.size(), 40u);
    // Putting the list in a set drops duplicates; a size that stays 40 shows there were none.
    EXPECT_EQ(std::set<AstroPoint>(standaard.begin(), standaard.end()).size(), 40u);
    EXPECT_EQ(standaard[23], P::AntiVertex); // EastPoint is not computed by default
    EXPECT_EQ(standaard[30], P::Lilith);
    EXPECT_EQ(standaard.back(), P::NachtPars);
}

// The two questions are not each other's opposite. Points outside the switchable variants, here
// Zon and ZwarteMaanGecorrigeerd, answer false to both.
TEST(PointCatalog, ActieveEnInactieveKnoopVarianten)
{
    struct Geval {
        AstroPoint Punt;
        bool WareKnoop, WareZwarteMaan, Inactief, Actief;
    };
    // Nodes look only at WareKnoop and the black moons at WareZwarteMaan. With (false, true)
    // ZwarteMaanGemiddeld is inactive, because the true variant is chosen; with (false, false) it
    // is active.
    const Geval gevallen[] = {
        {P::Knoop, true, false, true, false},
        {P::Knoop, false, false, false, true},
        {P::Zuidknoop, true, true, true, false},
        {P::NoordknoopWaar, true, false, false, true},
        {P::ZuidknoopWaar, false, false, true, false},
        {P::ZwarteMaanGemiddeld, false, true, true, false},
        {P::ZwarteMaanGemiddeld, false, false, false, true},
        {P::ZwarteMaanWaar, false, false, true, false},
        {P::ZwarteMaanWaar, true, true, false, true},
        {P::ZwarteMaanGecorrigeerd, true, true, false, false},
        {P::Zon, true, false, false, false},
    };
    for (const auto& g : gevallen) {
        // Names the point and prints both flags as 1 or 0, since several rows share the same
        // point.
        SCOPED_TRACE(testing::Message() << NaamOfGetal(g.Punt) << " " << g.WareKnoop << g.WareZwarteMaan);
        EXPECT_EQ(PointCatalog::IsInactieveKnoopVariant(g.Punt, g.WareKnoop, g.WareZwarteMaan), g.Inactief);
        EXPECT_EQ(PointCatalog::IsActieveKnoopVariant(g.Punt, g.WareKnoop, g.WareZwarteMaan), g.Actief);
    }
}

} // namespace
} // namespace vdv
