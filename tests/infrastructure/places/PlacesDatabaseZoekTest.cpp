// Name searches, the nearest place and the city list on small fixture databases. The
// staged search is checked on a file with the lookup tables and on one without (the
// LIKE path over asciiname and alternatenames): both must give the same places.
#include "PlacesFixture.h"
#include "infrastructure/places/PlacesDatabase.h"
#include "support/TijdelijkeMap.h"
#include "support/VastleggendeLogger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vdv {
namespace {

using test::TijdelijkeMap;
using test::VastleggendeLogger;
using testhulp::FixtureOpties;
using testhulp::FixturePlaats;
using testhulp::Ids;
using testhulp::MaakPlacesDb;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Idlijst = std::vector<std::int64_t>;

// Places around the search text "Berg", one or more per stage.
std::vector<FixturePlaats> BergPlaatsen()
{
    return {
        {.Id = 10, .Name = "Berg", .Land = "NL", .Inwoners = 5000},
        {.Id = 11, .Name = "Berg", .Land = "DE", .Inwoners = 20000},
        {.Id = 12, .Name = "Kasteelberg", .Alternatieven = "Berg,Castle Hill", .Land = "NL", .Inwoners = 900000},
        // An exact alternative name, but not in a preferred country.
        {.Id = 13, .Name = "Monte", .Alternatieven = "Berg", .Land = "IT", .Inwoners = 800000},
        {.Id = 14, .Name = "Bergen", .Land = "NO", .Inwoners = 280000},
        {.Id = 15, .Name = "Bergamo", .Land = "IT", .Inwoners = 120000},
        {.Id = 16, .Name = "Heuvel", .Alternatieven = "Bergstad", .Land = "BE", .Inwoners = 700000},
        {.Id = 17, .Name = "Oud - Bergwijk", .Land = "NL", .Inwoners = 1000000},
        {.Id = 18, .Name = "Dal - Berg", .Land = "NL", .Inwoners = 300},
        {.Id = 19, .Name = "Bergisch Gladbach", .Land = "DE"}, // no population
        // Exact-stage ties: a population before none, then the shorter name.
        {.Id = 80, .Name = "Heide", .Land = "NL"},
        {.Id = 81, .Name = "Heidestad", .Alternatieven = "Heide", .Land = "NL"},
        {.Id = 83, .Name = "Grootheide", .Alternatieven = "Heide", .Land = "BE", .Inwoners = 10},
        // LIKE wildcards and the escape character as plain characters.
        {.Id = 30, .Name = "100% Stad", .Inwoners = 10},
        {.Id = 31, .Name = "1000 Stad", .Inwoners = 20},
        {.Id = 32, .Name = "A_B", .Inwoners = 10},
        {.Id = 33, .Name = "AxB", .Inwoners = 20},
        {.Id = 34, .Name = "C\\D", .Inwoners = 10},
        {.Id = 35, .Name = "CxD", .Inwoners = 20},
        {.Id = 36, .Name = "Oost - 5_F", .Inwoners = 10},
        {.Id = 37, .Name = "Oost - 5xF", .Inwoners = 20},
        // Full text.
        {.Id = 40, .Name = "Zandvoort aan Zee", .Inwoners = 100},
        {.Id = 41, .Name = "Strandoord", .Alternatieven = "Zandvoort aan Zee", .Inwoners = 50000},
        {.Id = 43, .Name = "Zee", .Inwoners = 9000000},
        {.Id = 50, .Name = "'s-Hertogenbosch", .Inwoners = 134520},
        {.Id = 51, .Name = "Amsterdam", .Inwoners = 741636},
        {.Id = 52, .Name = "Rotterdam", .Inwoners = 598199},
        {.Id = 60, .Name = "Kaapstad", .Land = "ZA", .Inwoners = 3000},
        {.Id = 61, .Name = "Groot Kaapstad", .Land = "ZA", .Inwoners = 4000000},
    };
}

class PlacesZoek : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        FixtureOpties o;
        o.Segmenten = GetParam();
        o.Aliassen = GetParam();
        MaakPlacesDb(pad_, o, BergPlaatsen());
        db_ = PlacesDatabase::OpenBestand(pad_, std::nullopt, logger_);
    }

    Idlijst Prefix(std::string_view tekst, int n = 50, std::optional<std::string> land = std::nullopt)
    {
        return Ids(db_->SearchPrefix(tekst, land, n));
    }

    TijdelijkeMap map_;
    std::string pad_ = map_ / "places.db";
    std::shared_ptr<VastleggendeLogger> logger_ = std::make_shared<VastleggendeLogger>();
    std::unique_ptr<PlacesDatabase> db_;
};

INSTANTIATE_TEST_SUITE_P(MetEnZonderZoektabellen, PlacesZoek, ::testing::Bool(),
                         [](const auto& geval) { return geval.param ? "MetZoektabellen" : "ZonderZoektabellen"; });

TEST_P(PlacesZoek, ExacteTreffersVoorBeginnendeNamen)
{
    // Exact stage (12 by alias and 11, 10, 18 by name or compound part, largest first), then
    // the places whose name (14, 15, 19), alternative name (16) or compound part (17) begins
    // with the text, largest first and those without a population last.
    EXPECT_THAT(Prefix("Berg"), ElementsAre(12, 11, 10, 18, 17, 16, 14, 15, 19));
    // Case and accents do not matter.
    EXPECT_THAT(Prefix("bÉRG"), ElementsAre(12, 11, 10, 18, 17, 16, 14, 15, 19));
}

TEST_P(PlacesZoek, ElkeFaseVraagtAlleenWatNogOntbreekt)
{
    EXPECT_THAT(Prefix("Berg", 3), ElementsAre(12, 11, 10));
    EXPECT_THAT(Prefix("Berg", 6), ElementsAre(12, 11, 10, 18, 17, 16));
    EXPECT_THAT(Prefix("Berg", 8), ElementsAre(12, 11, 10, 18, 17, 16, 14, 15));
    EXPECT_THAT(Prefix("Berg", 0), IsEmpty());
    EXPECT_THAT(Prefix("Berg", -1), IsEmpty());
}

TEST_P(PlacesZoek, AlternatieveNamenAlleenInDeVoorkeurLanden)
{
    // Monte (IT) carries the alternative name Berg, but only Bergamo comes back for IT.
    EXPECT_THAT(Prefix("Berg", 50, "IT"), ElementsAre(15));
    EXPECT_THAT(Prefix("Berg", 50, "NL"), ElementsAre(12, 10, 18, 17));
    EXPECT_THAT(Prefix("Monte"), ElementsAre(13));
}

TEST_P(PlacesZoek, GelijkspelInDeExacteFase)
{
    EXPECT_THAT(Prefix("Heide"), ElementsAre(83, 80, 81));
}

TEST_P(PlacesZoek, WildcardsInDeZoektekstTellenLetterlijk)
{
    EXPECT_THAT(Prefix("100%"), ElementsAre(30));
    EXPECT_THAT(Prefix("A_B"), ElementsAre(32));
    EXPECT_THAT(Prefix("a_"), ElementsAre(32));
    EXPECT_THAT(Prefix("C\\D"), ElementsAre(34));
    EXPECT_THAT(Prefix("C\\"), ElementsAre(34));
    EXPECT_THAT(Prefix("5_"), ElementsAre(36)); // the compound-part stage
    EXPECT_THAT(Prefix("%"), IsEmpty());
    EXPECT_THAT(Prefix("_"), IsEmpty());
}

TEST_P(PlacesZoek, LegeEnOnvouwbareTekstenZoekenNiet)
{
    for (const char* tekst : {"", "   ", "Москва", "東京", "\t"}) {
        EXPECT_THAT(Prefix(tekst), IsEmpty()) << tekst;
        EXPECT_THAT(db_->SearchFuzzy(tekst, std::nullopt, 10), IsEmpty()) << tekst;
    }
}

TEST_P(PlacesZoek, FuzzyRangschiktOpNaamBovenAlternatieveNaam)
{
    // No prefix matches "Zee Zandvoort"; the full text finds both places that hold the two
    // words, the one with them in its name first whatever the populations. "Zee" alone
    // lacks the second word.
    EXPECT_THAT(Ids(db_->SearchFuzzy("Zee Zandvoort", std::nullopt, 10)), ElementsAre(40, 41));
    EXPECT_THAT(Ids(db_->SearchFuzzy("Zee Zandvoort", std::nullopt, 1)), ElementsAre(40));
}

TEST_P(PlacesZoek, FuzzyVultDePrefixlijstAanZonderHerhaling)
{
    EXPECT_THAT(Ids(db_->SearchFuzzy("Kaapstad", std::nullopt, 10)), ElementsAre(60, 61));
    EXPECT_THAT(Ids(db_->SearchFuzzy("Kaapstad", "NL", 10)), IsEmpty());
    // A full prefix list is returned as it is.
    EXPECT_EQ(Ids(db_->SearchFuzzy("Berg", std::nullopt, 4)), Prefix("Berg", 4));
}

TEST_P(PlacesZoek, ApostrofsEnOperatorenZijnGewoneWoorden)
{
    EXPECT_THAT(Ids(db_->SearchFuzzy("’s-Hertogenbosch", std::nullopt, 10)), ElementsAre(50));
    EXPECT_THAT(Ids(db_->SearchFuzzy("Hertogenbosch 's", std::nullopt, 10)), ElementsAre(50));
    // As operators these would find Amsterdam and Rotterdam; as words no place holds them.
    for (const char* tekst : {"Amsterdam OR Rotterdam", "Amsterdam NOT Rotterdam", "NEAR Amsterdam Rotterdam",
                              "Amsterdam AND Rotterdam", "Amsterdam' OR 'x"}) {
        EXPECT_THAT(Ids(db_->SearchFuzzy(tekst, std::nullopt, 10)), IsEmpty()) << tekst;
    }
    EXPECT_TRUE(logger_->Met("WARN", "Full-text").empty());
}

// What a user types into a birth-place box, against places as the gazetteer holds them (the
// populations of its cities1000 list): a place found under any of its names ranks by its
// importance, and a name typed in full comes before the bigger places it only begins.
std::vector<FixturePlaats> RangPlaatsen()
{
    return {
        {.Id = 2747364, .Name = "'s-Gravenzande", .Land = "NL", .Inwoners = 19190},
        {.Id = 2747373,
         .Name = "The Hague",
         .Alternatieven = "'s-Gravenhage,Den Haag,La Haye",
         .Land = "NL",
         .Inwoners = 474292,
         .FeatureCode = "PPLG"},
        {.Id = 8379268, .Name = "'s-Gravenland", .Land = "NL", .Inwoners = 10000, .FeatureCode = "PPLX"},
        {.Id = 2757220, .Name = "Den Helder", .Land = "NL", .Inwoners = 56120},
        {.Id = 2799007, .Name = "Dendermonde", .Land = "BE", .Inwoners = 43458},
        {.Id = 4717560, .Name = "Paris", .Land = "US", .Inwoners = 24782, .FeatureCode = "PPLA2"},
        {.Id = 2988507, .Name = "Paris", .Land = "FR", .Inwoners = 2138551, .FeatureCode = "PPLC"},
        {.Id = 4246659, .Name = "Paris", .Land = "US", .Inwoners = 8432, .FeatureCode = "PPLA2"},
        {.Id = 2911298, .Name = "Hamburg", .Land = "DE", .Inwoners = 1739117, .FeatureCode = "PPLA"},
        {.Id = 2796009, .Name = "Ham", .Land = "BE", .Inwoners = 10255},
        // Equal populations and name lengths: the seat before the town before the section.
        {.Id = 90, .Name = "Kerkwijk", .Inwoners = 10000, .FeatureCode = "PPLX"},
        {.Id = 91, .Name = "Kerkdorp", .Inwoners = 10000},
        {.Id = 92, .Name = "Kerkstad", .Inwoners = 10000, .FeatureCode = "PPLA2"},
    };
}

class PlacesRangorde : public ::testing::TestWithParam<bool> {};

INSTANTIATE_TEST_SUITE_P(MetEnZonderZoektabellen, PlacesRangorde, ::testing::Bool(),
                         [](const auto& geval) { return geval.param ? "MetZoektabellen" : "ZonderZoektabellen"; });

TEST_P(PlacesRangorde, EenTrefferOpElkeNaamTeltNaarBelang)
{
    TijdelijkeMap map;
    FixtureOpties o;
    o.Segmenten = GetParam();
    o.Aliassen = GetParam();
    MaakPlacesDb(map / "p.db", o, RangPlaatsen());
    auto db = PlacesDatabase::OpenBestand(map / "p.db");
    const struct {
        const char* Tekst;
        Idlijst Verwacht;
    } gevallen[] = {
        // The Hague begins with the text only under its official Dutch name.
        {"'s-Grav", {2747373, 2747364, 8379268}},
        {"’s-Grav", {2747373, 2747364, 8379268}},
        {"'s-gravenhage", {2747373}},
        // Under "Den Haag" it is bigger than Den Helder and Dendermonde.
        {"Den", {2747373, 2757220, 2799007}},
        {"Paris", {2988507, 4717560, 4246659}},
        {"Par", {2988507, 4717560, 4246659}},
        // Ham, typed in full, before the much bigger Hamburg that only begins with it.
        {"Ham", {2796009, 2911298}},
        {"Ha", {2911298, 2796009}},
        {"Kerk", {92, 91, 90}},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(Ids(db->SearchPrefix(g.Tekst, std::nullopt, 10)), g.Verwacht) << g.Tekst;
        EXPECT_EQ(Ids(db->SearchFuzzy(g.Tekst, std::nullopt, 10)), g.Verwacht) << g.Tekst;
    }
    // A short list keeps the most important places.
    EXPECT_THAT(Ids(db->SearchPrefix("'s-Grav", std::nullopt, 1)), ElementsAre(2747373));
    EXPECT_THAT(Ids(db->SearchPrefix("Den", std::nullopt, 2)), ElementsAre(2747373, 2757220));
}

TEST(PlacesFuzzy, MislukteFullTextVraagHoudtDePrefixresultaten)
{
    TijdelijkeMap map;
    FixtureOpties o;
    o.FullText = FixtureOpties::Fts::GewoneTabel;
    MaakPlacesDb(map / "p.db", o, BergPlaatsen());
    auto logger = std::make_shared<VastleggendeLogger>();
    auto db = PlacesDatabase::OpenBestand(map / "p.db", std::nullopt, logger);
    ASSERT_TRUE(db->IsFtsBruikbaar());

    // The full text is not asked when the prefix list is full or the words are short.
    EXPECT_THAT(Ids(db->SearchFuzzy("Berg", std::nullopt, 3)), ElementsAre(12, 11, 10));
    EXPECT_THAT(Ids(db->SearchFuzzy("Be", std::nullopt, 50)), ElementsAre(17, 12, 16, 14, 15, 11, 10, 18, 19));
    EXPECT_TRUE(logger->Met("WARN", "Full-text").empty());

    // Asked and failed: the staged results stand, with a warning.
    EXPECT_THAT(Ids(db->SearchFuzzy("Berg", std::nullopt, 50)), ElementsAre(12, 11, 10, 18, 17, 16, 14, 15, 19));
    EXPECT_EQ(logger->Met("WARN", "[Geo] Full-text zoeken op 'Berg' mislukt").size(), 1U);
}

TEST(PlacesFuzzy, ZonderFullTextTabelIsFuzzyGelijkAanPrefix)
{
    TijdelijkeMap map;
    FixtureOpties o;
    o.FullText = FixtureOpties::Fts::Geen;
    MaakPlacesDb(map / "p.db", o, BergPlaatsen());
    auto db = PlacesDatabase::OpenBestand(map / "p.db");
    EXPECT_THAT(Ids(db->SearchFuzzy("Zee Zandvoort", std::nullopt, 10)), IsEmpty());
    EXPECT_EQ(Ids(db->SearchFuzzy("Berg", std::nullopt, 50)), Ids(db->SearchPrefix("Berg", std::nullopt, 50)));
}

// ---- nearest place and city list -----------------------------------------------------------

class PlacesNabij : public ::testing::Test {
protected:
    void SetUp() override
    {
        MaakPlacesDb(pad_, {},
                     {
                         {.Id = 70, .Name = "Oost", .Lat = -16.80, .Lon = 179.90, .Land = "FJ", .Inwoners = 100},
                         {.Id = 71, .Name = "West", .Lat = -16.80, .Lon = -179.95, .Land = "FJ", .Inwoners = 200},
                         {.Id = 74, .Name = "Buiten", .Lat = 10.0, .Lon = -179.65, .Inwoners = 300},
                         {.Id = 75, .Name = "Binnen", .Lat = 20.0, .Lon = -179.75, .Inwoners = 400},
                         {.Id = 76, .Name = "Pool", .Lat = 89.9, .Lon = 0.0, .Inwoners = 50},
                         {.Id = 77, .Name = "Utrecht", .Lat = 52.09, .Lon = 5.12, .Inwoners = 290529},
                         {.Id = 78, .Name = "Zeist", .Lat = 52.09, .Lon = 5.23, .Inwoners = 63000},
                         {.Id = 79, .Name = "Onbekend", .Lat = 52.0, .Lon = 5.0},
                     });
        db_ = PlacesDatabase::OpenBestand(pad_);
    }

    std::optional<std::int64_t> Nabij(double lat, double lon)
    {
        const auto p = db_->FindNearest(lat, lon, 0.5);
        if (!p) return std::nullopt;
        return p->Id;
    }

    TijdelijkeMap map_;
    std::string pad_ = map_ / "places.db";
    std::unique_ptr<PlacesDatabase> db_;
};

TEST_F(PlacesNabij, DatumgrensTeltDeKorteWegOm)
{
    // From 179.99 East: Oost lies 0.09° away, West 0.06° across the date line.
    EXPECT_EQ(Nabij(-16.80, 179.99), 71);
    // From 179.99 West: West 0.04°, Oost 0.11° across the line.
    EXPECT_EQ(Nabij(-16.80, -179.99), 71);
    EXPECT_EQ(Nabij(-16.80, 179.92), 70);
    EXPECT_EQ(Nabij(-16.80, -179.90), 71);
}

TEST_F(PlacesNabij, ZoekvakLooptDoorOver180GradenEnStoptBijDePolen)
{
    // At 179.8 with a half-width of 0.5 the box reaches -179.7 on the other side.
    EXPECT_EQ(Nabij(20.0, 179.8), 75);           // -179.75 lies inside
    EXPECT_EQ(Nabij(10.0, 179.8), std::nullopt); // -179.65 lies outside
    EXPECT_EQ(Nabij(20.0, -179.4), 75);          // and the other way round
    EXPECT_EQ(Nabij(89.8, 0.0), 76);             // the box is clamped at 90
    EXPECT_EQ(Nabij(52.09, 5.16), 77);
    EXPECT_EQ(Nabij(52.09, 5.20), 78);
    EXPECT_EQ(Nabij(40.0, 40.0), std::nullopt);
}

TEST_F(PlacesNabij, StedenlijstGrootsteEerstZonderOnbekendeInwonertallen)
{
    EXPECT_THAT(Ids(db_->GetCities(100)), ElementsAre(77, 78, 75, 74, 71, 70));
    EXPECT_THAT(Ids(db_->GetCities(63000)), ElementsAre(77, 78));
    EXPECT_EQ(db_->GetCities(0).size(), 7U); // 79 has no population
}

} // namespace
} // namespace vdv

namespace vdv {
namespace {

// A pasted text of thousands of wildcards or escape characters: searched for as plain
// characters (and cut to the longest text searched for), never a pattern SQLite refuses.
TEST(PlacesZoekLengte, LongTextsOfWildcardsAreSearchedForAsPlainText)
{
    test::TijdelijkeMap map;
    const auto pad = map / "places.db";
    testhulp::MaakPlacesDb(pad, {}, BergPlaatsen());
    auto db = PlacesDatabase::OpenBestand(pad);
    for (const char c : {'%', '_', '\\'}) {
        SCOPED_TRACE(std::string(1, c));
        EXPECT_TRUE(db->SearchPrefix(std::string(30000, c), std::nullopt, 10).empty());
        // The full-text part keeps only the letters: the word Berg.
        EXPECT_NO_THROW(db->SearchFuzzy("Berg" + std::string(30000, c), std::nullopt, 10));
    }
    // The cut keeps the first characters: a place name followed by a long tail of them.
    EXPECT_THAT(Ids(db->SearchPrefix("100%" + std::string(PlacesDatabase::MaxZoekTekens - 4, '%'), std::nullopt, 10)),
                IsEmpty());
    EXPECT_THAT(Ids(db->SearchPrefix("100%", std::nullopt, 10)), ElementsAre(30));
}

} // namespace
} // namespace vdv
