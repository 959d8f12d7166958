// The exonym table: loading, folding, label lookups and search, on a small fixture of its
// own, plus a check that the shipped resource is the project's source table.
#include "core/places/ExoniemenTabel.h"

#include "embedded/ExonymTabel.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>
#include <zlib.h>

namespace vdv {
namespace {

std::string LeesBestand(const std::string& pad)
{
    std::ifstream in(pad, std::ios::binary);
    EXPECT_TRUE(in) << pad;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// gzip through zlib's own deflate, independent of the reader under test.
std::vector<unsigned char> Gzip(const std::string& tekst)
{
    z_stream zs{};
    EXPECT_EQ(deflateInit2(&zs, 9, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    std::vector<unsigned char> uit(deflateBound(&zs, static_cast<uLong>(tekst.size())) + 32);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(tekst.data()));
    zs.avail_in = static_cast<uInt>(tekst.size());
    zs.next_out = uit.data();
    zs.avail_out = static_cast<uInt>(uit.size());
    EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
    uit.resize(zs.total_out);
    deflateEnd(&zs);
    return uit;
}

const ExoniemenTabel& Fixture()
{
    static const ExoniemenTabel tabel =
        ExoniemenTabel::LaadUitGzip(Gzip(LeesBestand(std::string(VDV_TEST_DATA_DIR) + "/exoniemen-test.tsv")));
    return tabel;
}

std::vector<std::string> Namen(const ExoniemTreffer& t)
{
    return t.Namen.Vector();
}

TEST(ExoniemenTabel, FoldsRealNames)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Den Haag", "denhaag"},
        {"'s-Hertogenbosch", "shertogenbosch"},
        {"Zürich", "zurich"},
        {"Köln", "koln"},
        {"São Paulo", "saopaulo"},
        {"Reykjavík", "reykjavik"},
        {"Saint-Étienne", "saintetienne"},
        {"Kraków", "krakow"},
        {"Łódź", "\xC5\x82odz"}, // ł is a letter of its own, not l with a mark
        {"Straße", "stra\xC3\x9F"
                   "e"}, // ß has no decomposition
        {"Ærøskøbing", "\xC3\xA6r\xC3\xB8sk\xC3\xB8"
                       "bing"},
        {"İstanbul", "istanbul"}, // the dot above is a separate mark
        {"Москва", "москва"},
        {"Αθήνα", "αθηνα"},
        {"Ústí nad Labem 2", "ustinadlabem2"},
        {"St. Gallen", "stgallen"},
        {"Washington, D.C.", "washingtondc"},
        {"Biel/Bienne", "bielbienne"},
        {"\xF0\x9D\x94\xB8x", "\xF0\x9D\x94\xB8x"}, // U+1D538, a letter outside the basic plane
        {"- . ' !", ""},
    };
    for (const auto& [naam, sleutel] : cases) EXPECT_EQ(ExoniemenTabel::Normaliseer(naam), sleutel) << naam;
}

TEST(ExoniemenTabel, GermanFoldingSpellsOutUmlauts)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Köln", "koeln"},       {"Zürich", "zuerich"},         {"Düsseldorf", "duesseldorf"},
        {"Straße", "strasse"},   {"Österreich", "oesterreich"}, {"Ärger", "aerger"},
        {"Übersee", "uebersee"}, {"Genève", "geneve"},
    };
    for (const auto& [naam, sleutel] : cases) EXPECT_EQ(ExoniemenTabel::NormaliseerDuits(naam), sleutel) << naam;
}

TEST(ExoniemenTabel, RadiusAndDistance)
{
    EXPECT_DOUBLE_EQ(ExoniemenTabel::StraalKm(0), 3.0);
    EXPECT_DOUBLE_EQ(ExoniemenTabel::StraalKm(10000), 5.0);
    EXPECT_DOUBLE_EQ(ExoniemenTabel::StraalKm(1000000), 23.0);
    // A quarter of a great circle is 12742 * pi / 4 km, half of one 12742 * pi / 2 km.
    EXPECT_NEAR(ExoniemenTabel::AfstandKm(0, 0, 0, 90), 12742 * std::numbers::pi / 4, 1e-9);
    EXPECT_NEAR(ExoniemenTabel::AfstandKm(0, 0, 90, 0), 12742 * std::numbers::pi / 4, 1e-9);
    EXPECT_NEAR(ExoniemenTabel::AfstandKm(0, 0, 0, 180), 12742 * std::numbers::pi / 2, 1e-9);
    // One degree of latitude: 12742 * pi / 360 km.
    EXPECT_NEAR(ExoniemenTabel::AfstandKm(50, 5, 51, 5), 12742 * std::numbers::pi / 360, 1e-9);
    EXPECT_DOUBLE_EQ(ExoniemenTabel::AfstandKm(52.1, 4.3, 52.1, 4.3), 0.0);
}

TEST(ExoniemenTabel, CandidatesSplitDoubleNames)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(ExoniemenTabel::Kandidaten("Brussel - Bruxelles"), (V{"Brussel - Bruxelles", "Brussel", "Bruxelles"}));
    EXPECT_EQ(ExoniemenTabel::Kandidaten("Köln"), (V{"Köln"}));
    EXPECT_EQ(ExoniemenTabel::Kandidaten("Biel-Bienne"), (V{"Biel-Bienne"}));
    EXPECT_EQ(ExoniemenTabel::Kandidaten("A -  - B"), (V{"A -  - B", "A", "", "B"}));
}

TEST(ExoniemenTabel, LanguagesAndLatinScript)
{
    for (const char* taal : {"nl", "en", "de", "fr"}) EXPECT_TRUE(ExoniemenTabel::IsOndersteundeTaal(taal));
    for (const char* taal : {"NL", "es", "", "nl-NL"}) EXPECT_FALSE(ExoniemenTabel::IsOndersteundeTaal(taal));
    EXPECT_TRUE(ExoniemenTabel::IsLatijnsSchrift("Łódź"));
    EXPECT_TRUE(ExoniemenTabel::IsLatijnsSchrift("Hà Nội 2")); // Latin Extended Additional
    EXPECT_TRUE(ExoniemenTabel::IsLatijnsSchrift("1234 - !"));
    EXPECT_FALSE(ExoniemenTabel::IsLatijnsSchrift("Москва"));
    EXPECT_FALSE(ExoniemenTabel::IsLatijnsSchrift("Athen Αθήνα"));
    EXPECT_FALSE(ExoniemenTabel::IsLatijnsSchrift("القاهرة"));
}

TEST(ExoniemenTabel, ReadsTheFixtureAndSkipsMalformedLines)
{
    const auto& t = Fixture();
    ASSERT_TRUE(t.IsGeladen());
    // Eight good places and the one line with spaces around its numbers and an extra field;
    // the bad id, the decimal comma and the short line are skipped.
    ASSERT_EQ(t.Rijen().size(), 9u);
    EXPECT_EQ(t.Rijen()[0].Naam, "Köln"); // the byte-order mark is not part of the first field
    EXPECT_EQ(t.Rijen()[0].Varianten.Vector(),
              (std::vector<std::string>{"Augusta Ubiorum", "Colonia Agrippinensis", "Koeln"}));
    EXPECT_TRUE(t.Rijen()[2].IsBlokkeerrij());
    EXPECT_FALSE(t.Rijen()[1].IsBlokkeerrij());
    EXPECT_EQ(t.Rijen()[1].Varianten.size(), 0u);
    // Empty parts of the variant column are kept.
    EXPECT_EQ(t.Rijen()[6].Varianten.Vector(), (std::vector<std::string>{"Москва", "", "Moskva"}));
    const auto& rond = t.Rijen()[8];
    EXPECT_EQ(rond.GeonameId, 42);
    EXPECT_DOUBLE_EQ(rond.Lat, 1.5);
    EXPECT_DOUBLE_EQ(rond.Lon, 2.0);
    EXPECT_EQ(rond.Pop, 7);
    // Every name of a row is indexed once; a key shared by two rows lists both in order.
    EXPECT_EQ(t.RijenVoorSleutel("koln"), (std::vector<int>{0}));
    EXPECT_EQ(t.RijenVoorSleutel("koeln"), (std::vector<int>{0}));
    EXPECT_EQ(t.RijenVoorSleutel("tripoli"), (std::vector<int>{1, 2}));
    EXPECT_EQ(t.RijenVoorSleutel("москва"), (std::vector<int>{6}));
    EXPECT_TRUE(t.RijenVoorSleutel("onbekend").empty());
}

TEST(ExoniemenTabel, UnreadableResourceGivesAnEmptyUnloadedTable)
{
    const std::vector<unsigned char> geenGzip = {'n', 'o', 'g', 'z', 'i', 'p'};
    auto afgekapt = Gzip("1\tDE\t1\t2\t3\tA\tB\tC\tD\tE\t\n");
    afgekapt.resize(afgekapt.size() / 2);
    for (const auto& bytes : {std::vector<unsigned char>{}, geenGzip, afgekapt}) {
        const auto t = ExoniemenTabel::LaadUitGzip(bytes);
        EXPECT_FALSE(t.IsGeladen());
        EXPECT_TRUE(t.Rijen().empty());
        EXPECT_EQ(t.ZoekWeergavenaam("Köln", "DE", "nl", 50.93333, 6.95), "Köln");
        EXPECT_TRUE(t.ZoekTreffer("Keulen").empty());
    }
}

TEST(ExoniemenTabel, LabelsWithCoordinates)
{
    const auto& t = Fixture();
    struct Case {
        const char* naam;
        const char* land;
        const char* taal;
        double lat, lon;
        const char* verwacht;
    };
    const Case cases[] = {
        {"Köln", "DE", "nl", 50.93333, 6.95, "Keulen"},
        {"Köln", "DE", "en", 50.93333, 6.95, "Cologne"},
        {"Köln", "DE", "fr", 50.93333, 6.95, "Cologne"},
        {"Köln", "DE", "de", 50.93333, 6.95, "Köln"},   // the German name is the input itself
        {"Koeln", "DE", "de", 50.93333, 6.95, "Koeln"}, // the user's own spelling survives
        {"Koeln", "DE", "nl", 50.93333, 6.95, "Keulen"},
        {"Köln", "DE", "es", 50.93333, 6.95, "Köln"},           // unsupported language
        {"Köln", "", "nl", 50.93333, 6.95, "Keulen"},           // no country: any country
        {"Köln", "FR", "nl", 50.93333, 6.95, "Köln"},           // another country
        {"Köln", "de", "nl", 50.93333, 6.95, "Köln"},           // country codes compare exactly
        {"Köln", "DE", "nl", 51.2, 6.95, "Köln"},               // 30 km away: outside the 23 km radius
        {"Tripoli", "LB", "de", 34.43667, 35.84972, "Tripoli"}, // only the blocking row matches
        {"Tripoli", "LY", "de", 32.88743, 13.18733, "Tripolis"},
        {"Tripoli", "LY", "nl", 32.88743, 13.18733, "Tripoli"}, // empty Dutch column
        {"Tripoli", "", "en", 34.43667, 35.84972, "Tripoli"},   // nearest is the blocking row
        {"Kleindorp", "XX", "en", 50.0, 5.0, "Smalltown"},
        {"Kleindorp", "XX", "en", 50.0 + 100.0 / (12742 * std::numbers::pi / 360), 5.0, "Kleindorp"}, // 100 km off
        {"Tweeling", "NL", "nl", 52.0, 5.0, "Tweeling West"},         // equal distance: smaller id (10)
        {"Tweeling", "NL", "nl", 52.0, 5.05, "Tweeling Oost"},        // nearer to id 20
        {"Brussel - Bruxelles", "BE", "en", 50.85, 4.35, "Brussels"}, // found through a part
        {"Kölner Dom", "DE", "nl", 50.93333, 6.95, "Kölner Dom"},
        {"Köln", "DE", "nl", std::nan(""), 6.95, "Köln"}, // unknown position matches nothing
    };
    for (const auto& c : cases)
        EXPECT_EQ(t.ZoekWeergavenaam(c.naam, c.land, c.taal, c.lat, c.lon), c.verwacht)
            << c.naam << " " << c.land << " " << c.taal << " " << c.lat;
}

TEST(ExoniemenTabel, RadiusDecidesMembership)
{
    // A row of population 0 has a 3 km radius.
    const ExoniemenTabel t({ExoniemenTabel::Rij{.GeonameId = 1,
                                                .LandIso = "NL",
                                                .Lat = 52.0,
                                                .Lon = 5.0,
                                                .Pop = 0,
                                                .Naam = "Rand",
                                                .Nl = "Randstad",
                                                .En = "Edge"}},
                           true);
    const double kmPerGraad = 12742 * std::numbers::pi / 360;
    EXPECT_EQ(t.ZoekWeergavenaam("Rand", "NL", "en", 52.0 + 2.99 / kmPerGraad, 5.0), "Edge");
    EXPECT_EQ(t.ZoekWeergavenaam("Rand", "NL", "en", 52.0 + 3.01 / kmPerGraad, 5.0), "Rand");
}

TEST(ExoniemenTabel, LabelsWithoutCoordinates)
{
    const auto& t = Fixture();
    EXPECT_EQ(t.ZoekWeergavenaamZonderCoordinaten("Köln", "DE", "nl"), "Keulen");
    EXPECT_EQ(t.ZoekWeergavenaamZonderCoordinaten("Koeln", "DE", "de"), "Koeln");
    EXPECT_EQ(t.ZoekWeergavenaamZonderCoordinaten("Köln", "", "nl"), "Köln"); // no country matches no row
    EXPECT_EQ(t.ZoekWeergavenaamZonderCoordinaten("Köln", "DE", "it"), "Köln");
    EXPECT_EQ(t.ZoekWeergavenaamZonderCoordinaten("Tweeling", "NL", "nl"), "Tweeling"); // two rows: ambiguous
    EXPECT_EQ(t.ZoekWeergavenaamZonderCoordinaten("Tripoli", "LY", "de"), "Tripolis");
    EXPECT_EQ(t.ZoekWeergavenaamZonderCoordinaten("Tripoli", "LB", "de"), "Tripoli");
    EXPECT_EQ(t.ZoekWeergavenaamZonderCoordinaten("Brussel - Bruxelles", "BE", "de"), "Brüssel");
}

TEST(ExoniemenTabel, SearchHits)
{
    const auto& t = Fixture();
    const auto keulen = t.ZoekTreffer("keulen");
    ASSERT_EQ(keulen.size(), 1u);
    EXPECT_EQ(keulen[0].LandIso, "DE");
    EXPECT_DOUBLE_EQ(keulen[0].Latitude, 50.93333);
    EXPECT_DOUBLE_EQ(keulen[0].Longitude, 6.95);
    EXPECT_DOUBLE_EQ(keulen[0].StraalKm, 23.0);
    EXPECT_EQ(Namen(keulen[0]), (std::vector<std::string>{"Köln", "Keulen", "Cologne", "Augusta Ubiorum",
                                                          "Colonia Agrippinensis", "Koeln"}));

    // The blocking row of Lebanon shares the key but is never a hit.
    const auto tripoli = t.ZoekTreffer("TRIPOLI");
    ASSERT_EQ(tripoli.size(), 1u);
    EXPECT_EQ(tripoli[0].LandIso, "LY");

    // A Cyrillic search finds the place; only its Latin names are offered.
    const auto moskou = t.ZoekTreffer("Москва");
    ASSERT_EQ(moskou.size(), 1u);
    EXPECT_EQ(Namen(moskou[0]), (std::vector<std::string>{"Moskva", "Moskou", "Moscow", "Moskau", "Moscou"}));

    EXPECT_TRUE(t.ZoekTreffer("?!-").empty());
    EXPECT_TRUE(t.ZoekTreffer("").empty());
    EXPECT_TRUE(t.ZoekTreffer("Brussel - Bruxelles").empty()); // the search text is not split
}

TEST(ExoniemenTabel, ShippedTableIsTheSourceTable)
{
    // The embedded gzip must be the compressed source TSV (made by the build).
    const auto bytes = embedded::ExonymTabel();
    z_stream zs{};
    ASSERT_EQ(inflateInit2(&zs, 16 + MAX_WBITS), Z_OK);
    std::string uit(4 << 20, '\0');
    zs.next_in = const_cast<Bytef*>(bytes.data());
    zs.avail_in = static_cast<uInt>(bytes.size());
    zs.next_out = reinterpret_cast<Bytef*>(uit.data());
    zs.avail_out = static_cast<uInt>(uit.size());
    ASSERT_EQ(inflate(&zs, Z_FINISH), Z_STREAM_END);
    uit.resize(zs.total_out);
    inflateEnd(&zs);
    EXPECT_EQ(uit, LeesBestand(std::string(VDV_SOURCE_DIR) + "/data/exonyms/exoniemen.tsv"));

    const auto& tabel = ExoniemenTabel::Instance();
    ASSERT_TRUE(tabel.IsGeladen());
    EXPECT_GT(tabel.Rijen().size(), 800u);
    EXPECT_EQ(&tabel, &ExoniemenTabel::Instance());
    // Every line of the source is a row: none was dropped as malformed.
    std::size_t regels = 0;
    for (std::size_t begin = 0; begin < uit.size();) {
        auto eind = uit.find('\n', begin);
        if (eind == std::string::npos) eind = uit.size();
        if (eind > begin && uit[begin] != '#') ++regels;
        begin = eind + 1;
    }
    EXPECT_EQ(tabel.Rijen().size(), regels);
    for (const auto& rij : tabel.Rijen()) {
        EXPECT_TRUE(rij.LandIso.size() == 2 && std::isupper(static_cast<unsigned char>(rij.LandIso[0])) &&
                    std::isupper(static_cast<unsigned char>(rij.LandIso[1])))
            << rij.Naam;
        EXPECT_TRUE(rij.Lat >= -90 && rij.Lat <= 90 && rij.Lon >= -180 && rij.Lon <= 180) << rij.Naam;
        EXPECT_GT(rij.Pop, 0) << rij.Naam;
        EXPECT_FALSE(ExoniemenTabel::Normaliseer(rij.Naam).empty()) << rij.Naam;
    }
    EXPECT_EQ(tabel.ZoekWeergavenaam("Köln", "DE", "nl", 50.94, 6.96), "Keulen");
    EXPECT_EQ(tabel.ZoekWeergavenaam("Köln", "DE", "en", 50.94, 6.96), "Cologne");
    EXPECT_EQ(tabel.ZoekWeergavenaam("Köln", "DE", "de", 50.94, 6.96), "Köln");
}

// Labels asked the way the places search asks them: the name, country and position of the
// place as the places database holds it. Names and positions are those of the GeoNames
// cities-with-1000 file (geonameid, name, latitude, longitude), so a row whose position lies
// off its town, or whose names miss the database's spelling, shows up here.
TEST(ExoniemenTabel, ShippedTableLabelsPlacesOfThePlacesDatabase)
{
    struct Geval {
        const char* naam;
        const char* land;
        double lat;
        double lon;
        const char* taal;
        const char* verwacht;
    };
    const Geval gevallen[] = {
        {"Geraardsbergen", "BE", 50.77343, 3.88223, "fr", "Grammont"},             // 2797638
        {"Saint-Vith", "BE", 50.28146, 6.12724, "de", "Sankt Vith"},               // 2787315
        {"Jodoigne", "BE", 50.72357, 4.86914, "nl", "Geldenaken"},                 // 2794895
        {"Reggio nell'Emilia", "IT", 44.69825, 10.63125, "fr", "Reggio d'Émilie"}, // 3169522
        {"Irákleion", "GR", 35.32787, 25.14341, "nl", "Heraklion"},                // 261745
        {"Thívai", "GR", 38.325, 23.31889, "de", "Theben"},                        // 252910
        {"Murten/Morat", "CH", 46.92827, 7.11715, "fr", "Morat"},                  // 2659529
        {"Martigny-Ville", "CH", 46.10276, 7.07245, "de", "Martinach"},            // 2659748
        // Today's German, English and French use the local names of these towns; the old
        // forms (Drontheim, Nimwegen, Arnheim, Flushing, Cleves, Brindes, Andrinople) are
        // search variants, not labels.
        {"Sint-Niklaas", "BE", 51.16509, 4.1437, "de", "Sint-Niklaas"}, // 2786578
        {"Trondheim", "NO", 63.43049, 10.39506, "de", "Trondheim"},     // 3133880
        {"Nijmegen", "NL", 51.8425, 5.85278, "de", "Nijmegen"},         // 2750053
        {"Arnhem", "NL", 51.98, 5.91111, "de", "Arnhem"},               // 2759661
        {"Vlissingen", "NL", 51.4425, 3.57361, "en", "Vlissingen"},     // 2745392
        {"Kleve", "DE", 51.78826, 6.13865, "en", "Kleve"},              // 2887835
        {"Brindisi", "IT", 40.63215, 17.93607, "fr", "Brindisi"},       // 3181528
        {"Edirne", "TR", 41.67719, 26.55597, "fr", "Edirne"},           // 747712
        // Irákleio near Athens shares the Cretan city's folded name but lies far outside its radius.
        {"Irákleio", "GR", 38.05282, 23.76523, "nl", "Irákleio"}, // 261743
    };
    const auto& tabel = ExoniemenTabel::Instance();
    for (const auto& g : gevallen)
        EXPECT_EQ(tabel.ZoekWeergavenaam(g.naam, g.land, g.taal, g.lat, g.lon), g.verwacht) << g.naam << " " << g.taal;
}

} // namespace
} // namespace vdv
