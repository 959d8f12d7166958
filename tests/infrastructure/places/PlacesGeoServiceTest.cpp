// The place search service on an open database: the record a place becomes, the exonym
// widening, cancellation and the city enumeration.
#include "infrastructure/places/PlacesGeoService.h"

#include "PlacesFixture.h"
#include "core/base/Fouten.h"
#include "core/places/ExoniemenTabel.h"
#include "support/TijdelijkeMap.h"
#include "support/VastleggendeLogger.h"

#include <climits>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stop_token>
#include <string>
#include <vector>

namespace vdv {
namespace {

using test::TijdelijkeMap;
using test::VastleggendeLogger;
using testhulp::FixtureOpties;
using testhulp::FixturePlaats;
using testhulp::MaakPlacesDb;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Fills a Place with fixed values except for the name and the feature code, the two inputs that
// decide whether a name is split into city and district.
Place MetNaam(std::string naam, std::string featureCode)
{
    return Place{.Id = 1,
                 .Name = std::move(naam),
                 .Latitude = 51.0,
                 .Longitude = 3.7,
                 .CountryCode = "BE",
                 .TimeZone = "Europe/Brussels",
                 .Population = 1000,
                 .FeatureCode = std::move(featureCode)};
}

TEST(NaarGeoResultaat, WijkVanEenStadKrijgtDeStadAlsWeergavenaam)
{
    // One case: the stored name and feature code go in, the expected name and city come out. An
    // empty VerwachteStad means that no split took place and the name stays whole.
    struct Geval {
        const char* Naam;
        const char* FeatureCode;
        const char* VerwachteNaam;
        std::optional<std::string> VerwachteStad;
    };
    // The text before the separator becomes the city and the rest the district, so "Berlin -
    // Mitte" gives "Mitte" with city "Berlin". In "Ede - x  Ede" the rest is "x  Ede", six
    // characters against three: the ending goes, with the blanks before it. In "Ede -  Ede" the
    // rest " Ede" is one character longer than the city and stays. The last four rows keep the
    // name whole: another feature code, an empty city part, no separator, and a hyphen without
    // spaces.
    const Geval gevallen[] = {
        {"Berlin - Mitte", "PPLX", "Mitte", "Berlin"},
        {"Sants - Badal", "PPLX", "Badal", "Sants"},
        {"Sants - Badal - Nord", "PPLX", "Badal - Nord", "Sants"}, // cut at the first " - "
        // The district repeats the city at its end (ignoring case): that ending goes.
        {"Gent - Sint-Amandsberg GENT", "PPLX", "Sint-Amandsberg", "Gent"},
        {"Ede - x  Ede", "PPLX", "x", "Ede"},
        // Only when the district is longer than the city by more than one character.
        {"Ede -  Ede", "PPLX", " Ede", "Ede"},
        {"Berlin - Mitte", "PPL", "Berlin - Mitte", std::nullopt},
        {" - Mitte", "PPLX", " - Mitte", std::nullopt},
        {"Mitte", "PPLX", "Mitte", std::nullopt},
        {"Berlin-Mitte", "PPLX", "Berlin-Mitte", std::nullopt},
    };
    for (const auto& g : gevallen) {
        const auto r = PlacesGeoService::NaarGeoResultaat(MetNaam(g.Naam, g.FeatureCode));
        EXPECT_EQ(r.Name, g.VerwachteNaam) << g.Naam;
        EXPECT_EQ(r.DisplayCity, g.VerwachteStad) << g.Naam;
    }
}

TEST(NaarGeoResultaat, VeldenEnGrenzen)
{
    // The population is above INT_MAX (2 147 483 647), while Inwoners is an int. The conversion
    // has to saturate; a plain narrowing would give some other number.
    Place p{.Id = 7,
            .Name = "Gent",
            .Latitude = 51.05,
            .Longitude = 3.72,
            .CountryCode = "BE",
            .TimeZone = "Europe/Brussels",
            .Admin2 = "VOV",
            .Population = 3'000'000'000LL,
            .FeatureCode = "PPLA"};
    auto r = PlacesGeoService::NaarGeoResultaat(p);
    // Comparing the whole object also checks the members not named here: DisplayCity must still
    // have its default.
    EXPECT_EQ(r, (GeoResultaat{.Name = "Gent",
                               .Land = "BE",
                               .TijdzoneId = "Europe/Brussels",
                               .Latitude = 51.05,
                               .Longitude = 3.72,
                               .Inwoners = INT_MAX,
                               .Admin2 = "VOV"}));
    // Missing values do not all end up alike: the population becomes 0, country and time zone
    // become empty texts, but Admin2 stays without a value.
    p.Population = std::nullopt;
    p.CountryCode = std::nullopt;
    p.TimeZone = std::nullopt;
    p.Admin2 = std::nullopt;
    r = PlacesGeoService::NaarGeoResultaat(p);
    EXPECT_EQ(r.Inwoners, 0);
    EXPECT_EQ(r.Land, "");
    EXPECT_EQ(r.TijdzoneId, "");
    EXPECT_EQ(r.Admin2, std::nullopt);
    // The lower end of the clamp: a negative count becomes 0.
    p.Population = -5;
    EXPECT_EQ(PlacesGeoService::NaarGeoResultaat(p).Inwoners, 0);
}

TEST(VoegExoniemTreffersToe, BevestigdeTreffersEerstEnElkePlaatsEenmaal)
{
    // Radius 3 + 0.02 * sqrt(1 000 000) = 23 km around (50.94, 6.96).
    const ExoniemTreffer koeln{.LandIso = "DE",
                               .Latitude = 50.94,
                               .Longitude = 6.96,
                               .StraalKm = 23.0,
                               .Namen = Lijst<std::string>(std::vector<std::string>{"Köln"})};
    // About 1 km from the centre, same country, same name: this one must be confirmed.
    const Place binnen{.Id = 1, .Name = "Köln", .Latitude = 50.93333, .Longitude = 6.95, .CountryCode = "DE"};
    // About 9 km from the centre. Name and country code differ from the exonym entry in case
    // alone, including the non-ASCII Ö, and it must still be confirmed.
    const Place kleineLetters{.Id = 2, .Name = "KÖLN", .Latitude = 50.88, .Longitude = 7.05, .CountryCode = "de"};
    // Within the radius and found with the name (an alternative name of its own), but called
    // otherwise: a district, which stays where the ordinary results have it.
    const Place wijk{.Id = 6, .Name = "Porz", .Latitude = 50.88, .Longitude = 7.05, .CountryCode = "DE"};
    // Near the centre and with the right name, so the country is the single ground for refusal.
    const Place anderLand{.Id = 3, .Name = "Köln", .Latitude = 50.93, .Longitude = 6.95, .CountryCode = "NL"};
    // 0.3° further north is about 33 km: outside the radius.
    const Place teVer{.Id = 4, .Name = "Köln", .Latitude = 51.24, .Longitude = 6.96, .CountryCode = "DE"};
    // Exactly at the centre, but a place without a country code does not count as a place in the
    // right country.
    const Place zonderLand{.Id = 5, .Name = "Köln", .Latitude = 50.94, .Longitude = 6.96};
    const Place x{.Id = 10, .Name = "Kolno", .Latitude = 53.4, .Longitude = 21.9, .CountryCode = "PL"};
    // The same place again under another id: Name and coordinates decide.
    const Place dubbel{.Id = 11, .Name = "Köln", .Latitude = 50.93333, .Longitude = 6.95, .CountryCode = "DE"};
    const Place y{.Id = 12, .Name = "Colditz", .Latitude = 51.13, .Longitude = 12.8, .CountryCode = "DE"};

    // The order matters for the result: x, y and wijk keep their relative places behind the
    // confirmed ones.
    const std::vector<Place> basis{x, dubbel, y, wijk};
    const std::vector<std::pair<ExoniemTreffer, std::vector<Place>>> treffers{
        {koeln, {binnen, wijk, anderLand, teVer, kleineLetters, zonderLand}}};
    // The confirmed places 1 and 2 go in front in the order in which they were found. From the
    // base list follow 10, 12 and 6; 11 drops out because it has the name and coordinates of 1.
    // Place 6 was found too, but with another name it is not moved forward.
    EXPECT_THAT(testhulp::Ids(PlacesGeoService::VoegExoniemTreffersToe(basis, treffers, 10)),
                ElementsAre(1, 2, 10, 12, 6));
    // The limit is applied to the merged list: 1 and 2 take two of the three positions, which
    // leaves one for 10.
    EXPECT_THAT(testhulp::Ids(PlacesGeoService::VoegExoniemTreffersToe(basis, treffers, 3)), ElementsAre(1, 2, 10));

    // The first place fails on its country, the second on its distance, so nothing is confirmed.
    // The base list then comes back with all four places, although the limit is 2.
    const std::vector<std::pair<ExoniemTreffer, std::vector<Place>>> onbevestigd{{koeln, {anderLand, teVer}}};
    EXPECT_THAT(testhulp::Ids(PlacesGeoService::VoegExoniemTreffersToe(basis, onbevestigd, 2)),
                ElementsAre(10, 11, 12, 6)); // unchanged, not even cut
}

// Each test calls Maak before it uses service_, which is null until then. Members are destroyed in
// reverse order, so the service is gone before the logger and the folder that holds its database
// file.
class PlacesGeoServiceTest : public ::testing::Test {
protected:
    // Writes the database file first and opens the service on it afterwards. A test that wants a
    // damaged row has to change the list before this call.
    void Maak(std::vector<FixturePlaats> plaatsen)
    {
        MaakPlacesDb(pad_, {}, plaatsen);
        service_ =
            std::make_unique<PlacesGeoService>(PlacesDatabase::OpenBestand(pad_, std::nullopt, logger_), logger_);
    }

    // Köln must stay the first row, since a test damages it by index. The small Italian Cologne
    // stands second, so a listing by population cannot be mistaken for one in row order.
    static std::vector<FixturePlaats> KeulenPlaatsen()
    {
        return {
            {.Id = 2886242,
             .Name = "Köln",
             .Ascii = "Koln",
             .Alternatieven = "Koeln",
             .Lat = 50.93333,
             .Lon = 6.95,
             .Land = "DE",
             .Inwoners = 963395,
             .FeatureCode = "PPLA2",
             .Tijdzone = "Europe/Berlin"},
            // Found under the exonym Cologne, but not in Germany.
            {.Id = 3178131,
             .Name = "Cologne",
             .Lat = 45.58,
             .Lon = 10.12,
             .Land = "IT",
             .Inwoners = 7032,
             .Tijdzone = "Europe/Rome"},
            {.Id = 2745912, .Name = "Utrecht", .Lat = 52.09083, .Lon = 5.12222, .Inwoners = 290529},
            {.Id = 2759821, .Name = "Amersfoort", .Lat = 52.155, .Lon = 5.3875, .Inwoners = 139914},
            {.Id = 2750053, .Name = "Nieuwegein", .Lat = 52.02917, .Lon = 5.08056, .Inwoners = 60670},
        };
    }

    // Adds the country to the name, so that a check on order also tells Köln/DE from Cologne/IT.
    static std::vector<std::string> Namen(const std::vector<GeoResultaat>& r)
    {
        std::vector<std::string> uit;
        for (const auto& g : r) uit.push_back(g.Name + "/" + g.Land);
        return uit;
    }

    TijdelijkeMap map_;
    // Built from map_, which therefore has to be declared before it.
    std::string pad_ = map_ / "places.db";
    std::shared_ptr<VastleggendeLogger> logger_ = std::make_shared<VastleggendeLogger>();
    std::unique_ptr<PlacesGeoService> service_;
};

TEST_F(PlacesGeoServiceTest, KeulenCologneEnKolnVindenDezelfdeStad)
{
    // Without the exonym table the searches below would fail for a reason that has nothing to do
    // with the service, hence the stop here.
    ASSERT_TRUE(ExoniemenTabel::Instance().IsGeladen());
    Maak(KeulenPlaatsen());
    // No row in the fixture contains "Keulen", so this hit can come from the exonym table alone.
    EXPECT_THAT(Namen(service_->Search("Keulen", 10)), ElementsAre("Köln/DE"));
    EXPECT_THAT(Namen(service_->Search("Köln", 10)), ElementsAre("Köln/DE"));
    EXPECT_THAT(Namen(service_->Search("koeln", 10)), ElementsAre("Köln/DE"));
    // The Italian Cologne is an ordinary match and comes after the confirmed city.
    EXPECT_THAT(Namen(service_->Search("Cologne", 10)), ElementsAre("Köln/DE", "Cologne/IT"));
    // With room for one result the confirmed city wins: the limit counts after it has been put in
    // front.
    EXPECT_THAT(Namen(service_->Search("Cologne", 1)), ElementsAre("Köln/DE"));
    const auto r = service_->Search("Keulen", 10);
    ASSERT_EQ(r.size(), 1U);
    EXPECT_EQ(r[0], (GeoResultaat{.Name = "Köln",
                                  .Land = "DE",
                                  .TijdzoneId = "Europe/Berlin",
                                  .Latitude = 50.93333,
                                  .Longitude = 6.95,
                                  .Inwoners = 963395}));
}

TEST_F(PlacesGeoServiceTest, FoutInDeExoniemUitbreidingGeeftDeGewoneResultaten)
{
    auto plaatsen = KeulenPlaatsen();
    plaatsen[0].NaamNull = true; // the row the widening reads is damaged
    Maak(plaatsen);
    // No row matches "Keulen" itself, so once the widening fails there is nothing left, and the
    // caller sees an empty list instead of an error. "Koln" further down is the ASCII name of the
    // damaged row, which the ordinary search reads itself.
    EXPECT_THAT(service_->Search("Keulen", 10), IsEmpty());
    EXPECT_EQ(logger_->Met("WARN", "[Geo] Exoniem-uitbreiding voor 'Keulen' overgeslagen: ").size(), 1U);
    // Outside the widening the same error reaches the caller.
    EXPECT_THROW(service_->Search("Koln", 10), FormaatFout);
}

TEST_F(PlacesGeoServiceTest, OmgekeerdZoekenEnLegeTekst)
{
    Maak(KeulenPlaatsen());
    // The point lies just over 1 km from the centre of Utrecht. With value_or a missing hit shows
    // up as a wrong name and does not end the test with an exception.
    EXPECT_EQ(service_->GetByCoordinates(52.10, 5.13).value_or(GeoResultaat{}).Name, "Utrecht");
    // The nearest place, Amersfoort, is about 63 km away. That is too far, so there is no result
    // rather than the nearest one at any distance.
    EXPECT_EQ(service_->GetByCoordinates(52.7, 5.13), std::nullopt);
    EXPECT_THAT(service_->Search("   ", 10), IsEmpty());
    EXPECT_TRUE(service_->IsBeschikbaar());
}

TEST_F(PlacesGeoServiceTest, GeannuleerdVoorDeEersteVraag)
{
    Maak(KeulenPlaatsen());
    std::stop_source bron;
    // The stop is requested before any call, so each method has to look at the token before it
    // delivers something.
    bron.request_stop();
    EXPECT_THROW(service_->Search("Utrecht", 10, bron.get_token()), GeannuleerdFout);
    EXPECT_THROW(service_->GetByCoordinates(52.1, 5.1, bron.get_token()), GeannuleerdFout);
    int ontvangen = 0;
    // The callback would accept everything and the minimum of 0 excludes no place. A count of 0
    // therefore shows that the token was checked before the first place was handed over.
    EXPECT_THROW(service_->EnumereerSteden([&](const GeoResultaat&) { return ++ontvangen > 0; }, 0, bron.get_token()),
                 GeannuleerdFout);
    EXPECT_EQ(ontvangen, 0);
}

TEST_F(PlacesGeoServiceTest, StedenInVolgordeTotDeOntvangerStopt)
{
    Maak(KeulenPlaatsen());
    std::vector<std::string> steden;
    // Ordered by population, largest first, with 60000 as the lower bound: Nieuwegein (60670) just
    // passes, Cologne (7032) does not.
    service_->EnumereerSteden(
        [&](const GeoResultaat& g) {
            steden.push_back(g.Name);
            return true;
        },
        60000);
    EXPECT_THAT(steden, ElementsAre("Köln", "Utrecht", "Amersfoort", "Nieuwegein"));

    steden.clear();
    // The callback returns true after Köln (1 < 2) and false after Utrecht (2 < 2). Stopping this
    // way is a normal end without an exception, unlike a cancellation.
    service_->EnumereerSteden(
        [&](const GeoResultaat& g) {
            steden.push_back(g.Name);
            return steden.size() < 2;
        },
        0);
    EXPECT_THAT(steden, ElementsAre("Köln", "Utrecht"));

    // Cancelled after the first place: the next one is not handed over.
    std::stop_source bron;
    steden.clear();
    EXPECT_THROW(service_->EnumereerSteden(
                     [&](const GeoResultaat& g) {
                         steden.push_back(g.Name);
                         bron.request_stop();
                         return true;
                     },
                     0, bron.get_token()),
                 GeannuleerdFout);
    EXPECT_THAT(steden, ElementsAre("Köln"));
}

TEST_F(PlacesGeoServiceTest, DisposeSluitEenmaal)
{
    Maak(KeulenPlaatsen());
    service_->Dispose();
    service_->Dispose();
    // The destructor comes after two explicit calls, and all three together may log one line. The
    // fixture shares the logger, so it can still be read when the service is gone.
    service_.reset();
    EXPECT_EQ(logger_->Met("INFO", "[Geo] PlacesGeoService gesloten").size(), 1U);
}

} // namespace
} // namespace vdv
