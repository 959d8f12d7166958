/*
 * Builds the SQLite places database from the text of a GeoNames dump. Lines become Rij records
 * whose views point into that text; they are sorted by id, stripped of repeated ids and given
 * their name corrections before a database is opened. One loop then fills the places, segment,
 * alias and full-text tables under the same place id, and indexes follow once the rows are in. The
 * work happens in a scratch file beside the target, which takes the target's name only after
 * everything has succeeded. Names are folded by PlacesDatabase's own functions, so stored text and
 * search text agree.
 */
#include "infrastructure/places/PlacesDbBouwer.h"

#include "core/base/Fouten.h"
#include "infrastructure/database/SqliteStatement.h"
#include "infrastructure/database/SqliteVerbinding.h"
#include "infrastructure/places/PlacesDatabase.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace vdv {

namespace {

// Columns of a GeoNames dump line (0-based).
enum Kolom : std::size_t {
    KGeonameId = 0,
    KNaam = 1,
    KAsciiNaam = 2,
    KAlternatieven = 3,
    KLatitude = 4,
    KLongitude = 5,
    KFeatureCode = 7,
    KLand = 8,
    KAdmin2 = 11,
    KPopulatie = 14,
    KTijdzone = 17,
    // Not an index but the least number of columns a line must have; longer lines are accepted
    // too.
    KolomAantal = 19,
};

// One parsed dump line. The text members are views, not copies: the dump text must outlive the
// record, and so must a correction whose name has been put in.
struct Rij {
    std::int64_t Id = 0;
    std::string_view Naam;
    std::string_view GeoNamesAscii;
    std::string_view Alternatieven;
    double Latitude = 0.0;
    double Longitude = 0.0;
    std::string_view FeatureCode;
    std::string_view Land;
    std::string_view Admin2;
    std::int64_t Populatie = 0;
    std::string_view Tijdzone;
};

std::string_view TrimAscii(std::string_view s)
{
    const auto wit = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && wit(s.front())) s.remove_prefix(1);
    while (!s.empty() && wit(s.back())) s.remove_suffix(1);
    return s;
}

// Keeps empty parts, so column positions stay right: "a,,b" gives "a", "" and "b", and an empty
// text gives one empty part. The separator must not be empty, as the remaining text would then
// never get shorter and the loop would not end.
std::vector<std::string_view> Splits(std::string_view tekst, std::string_view scheiding)
{
    std::vector<std::string_view> delen;
    while (true) {
        const auto pos = tekst.find(scheiding);
        delen.push_back(tekst.substr(0, pos));
        if (pos == std::string_view::npos) break;
        tekst.remove_prefix(pos + scheiding.size());
    }
    return delen;
}

// Succeeds only when the whole text is the number: from_chars stops at the first character it
// can't use, so "12a" ends early and is refused, as are " 5" and "+5". The target may have been
// written even when the result is false, so callers drop it then.
template <class T> bool LeesGetal(std::string_view s, T& doel)
{
    if (s.empty()) return false;
    const auto [eind, fout] = std::from_chars(s.data(), s.data() + s.size(), doel);
    return fout == std::errc{} && eind == s.data() + s.size();
}

// Turns one line into a record, or gives none when a column the build relies on is missing or
// unusable. The caller counts such a line and goes on.
std::optional<Rij> LeesRij(std::string_view regel)
{
    if (!regel.empty() && regel.back() == '\r') regel.remove_suffix(1);
    const auto velden = Splits(regel, "\t");
    if (velden.size() < KolomAantal) return std::nullopt;
    Rij r;
    if (!LeesGetal(velden[KGeonameId], r.Id) || r.Id <= 0) return std::nullopt;
    if (!LeesGetal(velden[KLatitude], r.Latitude) || !LeesGetal(velden[KLongitude], r.Longitude)) return std::nullopt;
    if (r.Latitude < -90.0 || r.Latitude > 90.0 || r.Longitude < -180.0 || r.Longitude > 180.0) return std::nullopt;
    // An empty population means zero and keeps the line, while a negative or unreadable one
    // rejects the whole line.
    if (velden[KPopulatie].empty()) {
        r.Populatie = 0;
    } else if (!LeesGetal(velden[KPopulatie], r.Populatie) || r.Populatie < 0) {
        return std::nullopt;
    }
    r.Naam = velden[KNaam];
    if (r.Naam.empty()) return std::nullopt;
    r.GeoNamesAscii = velden[KAsciiNaam];
    r.Alternatieven = velden[KAlternatieven];
    r.FeatureCode = velden[KFeatureCode];
    r.Land = velden[KLand];
    r.Admin2 = velden[KAdmin2];
    r.Tijdzone = velden[KTijdzone];
    return r;
}

// Counts ASCII letters only, so a text of just digits or punctuation has none. It is meant for
// text that has already been folded.
bool HeeftLetter(std::string_view s)
{
    return std::any_of(s.begin(), s.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// Lowers ASCII letters only, the same ones NOCASE ignores, so two spellings that are duplicates
// here are also equal to the searches.
std::string KleineLetters(std::string_view s)
{
    std::string uit(s);
    for (char& c : uit)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return uit;
}

// Compares exactly, so the code must be in upper case. Using the reader's own list keeps the alias
// table in step with the countries its alternative-name stages may return.
bool IsVoorkeurLand(std::string_view land)
{
    const auto& landen = PlacesDatabase::VoorkeurLanden;
    return std::find(landen.begin(), landen.end(), land) != landen.end();
}

SqliteWaarde TekstOfNull(std::string_view s)
{
    if (s.empty()) return {};
    return std::string(s);
}

// The searchable form of a place name: its complete ASCII folding, else GeoNames' own
// transliteration, else whatever the folding keeps.
std::string ZoekNaam(const Rij& r)
{
    // For example "Gießen" folds completely to "Giessen" and is used as such. A name in another
    // script loses characters, gives none here and falls through to the GeoNames spelling.
    if (auto volledig = PlacesDatabase::NaarAsciiVolledig(r.Naam); volledig && HeeftLetter(*volledig))
        return std::string(TrimAscii(*volledig));
    if (!r.GeoNamesAscii.empty()) return std::string(r.GeoNamesAscii);
    return PlacesDatabase::NaarAscii(r.Naam);
}

// places_fts is contentless: it can be searched but doesn't give its column texts back, so a match
// leads to its place only through the rowid, which equals places.id. Declaring id as INTEGER
// PRIMARY KEY keeps that number unchanged through VACUUM. The four full-text columns and their
// order must stay in step with FtsKolomAantal and the weights the reader applies. In the segment
// and alias tables an id may occur many times.
constexpr std::string_view Schema = R"sql(
CREATE TABLE meta (key TEXT PRIMARY KEY NOT NULL, value);
CREATE TABLE places (
    id INTEGER PRIMARY KEY,
    geonameid INTEGER,
    name TEXT NOT NULL,
    asciiname TEXT,
    alternatenames TEXT,
    latitude REAL NOT NULL,
    longitude REAL NOT NULL,
    country_code TEXT,
    timezone TEXT,
    admin2 TEXT,
    population INTEGER,
    feature_code TEXT
);
CREATE TABLE place_segments (id INTEGER NOT NULL, seg TEXT NOT NULL);
CREATE TABLE place_aliases (id INTEGER NOT NULL, alias TEXT NOT NULL);
CREATE VIRTUAL TABLE places_fts USING fts5(
    name, asciiname, alternatenames, country_code,
    content = '', tokenize = 'unicode61 remove_diacritics 2'
);
)sql";

// Built after the rows are in: one sort per index instead of a tree walk per row.
constexpr std::string_view Indexen = R"sql(
CREATE INDEX places_asciiname ON places (asciiname COLLATE NOCASE);
CREATE INDEX places_latitude ON places (latitude);
CREATE INDEX places_population ON places (population);
CREATE INDEX place_segments_seg ON place_segments (seg COLLATE NOCASE, id);
CREATE INDEX place_aliases_alias ON place_aliases (alias COLLATE NOCASE, id);
INSERT INTO places_fts (places_fts) VALUES ('optimize');
ANALYZE;
)sql";

// Puts each correction's spelling in place of its row's name, after checking that it is one
// of the row's alternative names and differs from the name only where folding makes them
// the same. The rows are sorted by id and point into the corrections.
std::size_t PasCorrectiesToe(std::vector<Rij>& rijen, std::span<const PlacesDbBouwer::Naamcorrectie> correcties)
{
    for (const auto& c : correcties) {
        const std::string id = std::to_string(c.Id);
        const auto rij = std::lower_bound(rijen.begin(), rijen.end(), c.Id,
                                          [](const Rij& r, std::int64_t waarde) { return r.Id < waarde; });
        // lower_bound gives the first row whose id is not smaller, which may belong to another
        // place, so the id itself is compared as well.
        if (rij == rijen.end() || rij->Id != c.Id)
            throw FormaatFout("Naamcorrectie voor geonameid " + id + ": geen plaats met dit id in de GeoNames-invoer.");
        const auto alternatieven = Splits(rij->Alternatieven, ",");
        if (std::none_of(alternatieven.begin(), alternatieven.end(),
                         [&](std::string_view naam) { return TrimAscii(naam) == c.Naam; }))
            throw FormaatFout("Naamcorrectie voor geonameid " + id + ": '" + c.Naam +
                              "' staat niet bij de alternatieve namen van '" + std::string(rij->Naam) + "'.");
        // Equal foldings mean the correction changes only how the name is shown: "Strasse" may
        // become "Straße", since both fold to "Strasse".
        if (PlacesDatabase::NaarAscii(c.Naam) != PlacesDatabase::NaarAscii(rij->Naam))
            throw FormaatFout("Naamcorrectie voor geonameid " + id + ": '" + c.Naam + "' verschilt van '" +
                              std::string(rij->Naam) + "' in meer dan accenten.");
        rij->Naam = c.Naam;
    }
    return correcties.size();
}

} // namespace

// Reads lines of a geonameid, a tab and a name; blank lines and lines starting with "#" are passed
// over. The first bad line throws, so the result is complete or absent, and an empty text gives an
// empty list.
std::vector<PlacesDbBouwer::Naamcorrectie> PlacesDbBouwer::LeesNaamcorrecties(std::string_view tekst)
{
    std::vector<Naamcorrectie> uit;
    std::unordered_set<std::int64_t> ids;
    std::size_t nummer = 0;
    for (auto regel : Splits(tekst, "\n")) {
        // Counted before any line is skipped, so the number in an error message is the line's real
        // position, starting at 1.
        ++nummer;
        if (!regel.empty() && regel.back() == '\r') regel.remove_suffix(1);
        if (TrimAscii(regel).empty() || regel.front() == '#') continue;
        const auto velden = Splits(regel, "\t");
        Naamcorrectie c;
        if (velden.size() != 2 || !LeesGetal(velden[0], c.Id) || c.Id <= 0 || TrimAscii(velden[1]).empty())
            throw FormaatFout("Naamcorrecties, regel " + std::to_string(nummer) +
                              ": verwacht een geonameid en een naam, gescheiden door een tab.");
        // A second correction for the same place is refused rather than letting the order of the
        // lines decide which one wins.
        if (!ids.insert(c.Id).second)
            throw FormaatFout("Naamcorrecties, regel " + std::to_string(nummer) + ": geonameid " +
                              std::to_string(c.Id) + " staat er al eerder in.");
        // Trimmed because it is later compared with the trimmed alternative names, byte for byte.
        c.Naam = std::string(TrimAscii(velden[1]));
        uit.push_back(std::move(c));
    }
    return uit;
}

// The date and package clauses appear only when known; without both, the sentence runs from
// "inhabitants" straight into "; modified".
std::string PlacesDbBouwer::Attributie(const Bron& bron)
{
    // The credit travels with the file and is shown as the data source's own text, in English
    // as the source and its licence are, whatever the interface language.
    std::string tekst = "Place data: GeoNames (https://www.geonames.org), used under the Creative Commons "
                        "Attribution 3.0 licence (CC BY 3.0, https://creativecommons.org/licenses/by/3.0/).";
    tekst += " Source: the GeoNames list of places with at least 1,000 inhabitants";
    if (!bron.Datum.empty()) tekst += " of " + bron.Datum;
    if (!bron.Pakket.empty()) tekst += " (npm package " + bron.Pakket + ")";
    tekst += "; modified: names converted to ASCII, a few names spelt with the accents of their alternate names, "
             "search tables and a search index added.";
    return tekst;
}

// Input errors and bad corrections throw before the scratch file is touched. A later failure
// removes that file and leaves what is already at doelPad as it was.
PlacesDbBouwer::Telling PlacesDbBouwer::Bouw(std::string_view geonamesTekst, const std::string& doelPad,
                                             const Bron& bron, std::span<const Naamcorrectie> correcties)
{
    Telling telling;
    std::vector<Rij> rijen;
    for (auto regel : Splits(geonamesTekst, "\n")) {
        if (TrimAscii(regel).empty() || regel.front() == '#') continue;
        if (auto r = LeesRij(regel)) {
            rijen.push_back(*r);
        } else {
            // Counts lines LeesRij refused; blank lines, comment lines and repeated ids are not
            // included.
            ++telling.Overgeslagen;
        }
    }
    if (rijen.empty()) throw FormaatFout("Geen bruikbare plaatsregels in de GeoNames-invoer.");
    // The sort must be stable so that lines with the same id keep their input order and unique
    // keeps the earliest. The corrections also need this order for their binary search.
    std::stable_sort(rijen.begin(), rijen.end(), [](const Rij& a, const Rij& b) { return a.Id < b.Id; });
    // A repeated id keeps its first line.
    rijen.erase(std::unique(rijen.begin(), rijen.end(), [](const Rij& a, const Rij& b) { return a.Id == b.Id; }),
                rijen.end());
    telling.Naamcorrecties = PasCorrectiesToe(rijen, correcties);

    const std::string tijdelijk = doelPad + ".tmp";
    std::error_code ec;
    // Clears what an interrupted run may have left, because the schema has no IF NOT EXISTS and
    // would fail on tables already there. A file that isn't there is no error.
    std::filesystem::remove(tijdelijk, ec);
    try {
        auto verbinding = SqliteVerbinding::OpenDirect(tijdelijk, SqliteVerbinding::Modus::Aanmaken);
        sqlite3* db = verbinding->Handle();
        // A scratch file until the rename: no journal, no syncs.
        verbinding->Exec("PRAGMA page_size = 4096; PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; "
                         "PRAGMA temp_store = MEMORY; PRAGMA cache_size = -262144;");
        verbinding->Exec(Schema);
        // One transaction spans all inserts; otherwise each row would be a transaction of its own.
        verbinding->Exec("BEGIN");

        SqliteStatement meta(db, "INSERT INTO meta (key, value) VALUES (?1, ?2)");
        const auto zetMeta = [&](std::string_view sleutel, std::string waarde) {
            meta.Reset();
            meta.Bind(1, std::string(sleutel));
            meta.Bind(2, std::move(waarde));
            meta.VoerUit();
        };
        zetMeta("schema_version", std::string(SchemaVersie));
        zetMeta("schema_min_compat", std::string(SchemaMinCompat));
        zetMeta("attribution", Attributie(bron));
        // An unknown source or date leaves its key out of meta instead of storing an empty value.
        if (!bron.Pakket.empty()) zetMeta("source", bron.Pakket);
        if (!bron.Datum.empty()) zetMeta("source_date", bron.Datum);

        SqliteStatement plaats(db, "INSERT INTO places (id, geonameid, name, asciiname, alternatenames, latitude, "
                                   "longitude, country_code, timezone, admin2, population, feature_code) "
                                   "VALUES (?1, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
        SqliteStatement segment(db, "INSERT INTO place_segments (id, seg) VALUES (?1, ?2)");
        SqliteStatement alias(db, "INSERT INTO place_aliases (id, alias) VALUES (?1, ?2)");
        SqliteStatement fts(db, "INSERT INTO places_fts (rowid, name, asciiname, alternatenames, country_code) "
                                "VALUES (?1, ?2, ?3, ?4, ?5)");

        for (const Rij& r : rijen) {
            // This spelling goes into asciiname, is cut into segments and is what the aliases are
            // checked against, so the three agree.
            const std::string zoekNaam = ZoekNaam(r);
            plaats.Reset();
            plaats.Bind(1, r.Id);
            plaats.Bind(2, std::string(r.Naam));
            plaats.Bind(3, TekstOfNull(zoekNaam));
            plaats.Bind(4, TekstOfNull(r.Alternatieven));
            plaats.Bind(5, r.Latitude);
            plaats.Bind(6, r.Longitude);
            plaats.Bind(7, TekstOfNull(r.Land));
            plaats.Bind(8, TekstOfNull(r.Tijdzone));
            plaats.Bind(9, TekstOfNull(r.Admin2));
            // Zero and an empty dump column both count as no known population, so no figure is
            // stored for them.
            plaats.Bind(10, r.Populatie > 0 ? SqliteWaarde{r.Populatie} : SqliteWaarde{});
            plaats.Bind(11, TekstOfNull(r.FeatureCode));
            plaats.VoerUit();
            ++telling.Plaatsen;

            // "Berlin - Mitte" gives the segments "Berlin" and "Mitte", so a search on either part
            // can use the segment index. A hyphen without spaces, as in "Baden-Baden", doesn't
            // split a name.
            if (zoekNaam.find(" - ") != std::string::npos) {
                std::unordered_set<std::string> gezien;
                for (auto deel : Splits(zoekNaam, " - ")) {
                    deel = TrimAscii(deel);
                    // Repeated parts are stored once, ignoring case: "Aa - Bb - aa" gives two
                    // segments, not three.
                    if (deel.empty() || !gezien.insert(KleineLetters(deel)).second) continue;
                    segment.Reset();
                    segment.Bind(1, r.Id);
                    segment.Bind(2, std::string(deel));
                    segment.VoerUit();
                    ++telling.Segmenten;
                }
            }

            // Alternative names: the Latin ones, folded, once each (ignoring case) and not
            // repeating the name itself.
            std::vector<std::string> alternatieven;
            // Starting the set with the search name itself keeps it from returning as its own
            // alias.
            std::unordered_set<std::string> gezien{KleineLetters(zoekNaam)};
            // Accepts a candidate only if it folds without losing a character, still has a letter
            // and is new. The checks run in that order, so a rejected text never enters the set.
            const auto neem = [&](std::string_view kandidaat) {
                auto gevouwen = PlacesDatabase::NaarAsciiVolledig(TrimAscii(kandidaat));
                if (!gevouwen) return;
                const std::string_view schoon = TrimAscii(*gevouwen);
                if (!HeeftLetter(schoon) || !gezien.insert(KleineLetters(schoon)).second) return;
                alternatieven.emplace_back(schoon);
            };
            // GeoNames' transliteration goes first and counts as an alternative name when it
            // differs from our own folding.
            neem(r.GeoNamesAscii);
            if (!r.Alternatieven.empty())
                for (auto naam : Splits(r.Alternatieven, ",")) neem(naam);

            // Only the alias table is limited to these countries; the full-text row below gets the
            // alternative names of places everywhere.
            if (IsVoorkeurLand(r.Land)) {
                for (const auto& naam : alternatieven) {
                    alias.Reset();
                    alias.Bind(1, r.Id);
                    alias.Bind(2, naam);
                    alias.VoerUit();
                    ++telling.Aliassen;
                }
            }

            std::string ftsAlternatieven;
            for (const auto& naam : alternatieven) {
                if (!ftsAlternatieven.empty()) ftsAlternatieven += ", ";
                ftsAlternatieven += naam;
            }
            fts.Reset();
            // The rowid must be the place id, as it is the only link from a full-text match back
            // to places.
            fts.Bind(1, r.Id);
            fts.Bind(2, PlacesDatabase::NaarAscii(r.Naam));
            fts.Bind(3, std::string(r.GeoNamesAscii));
            fts.Bind(4, ftsAlternatieven);
            fts.Bind(5, std::string(r.Land));
            fts.VoerUit();
        }
        // Closes the transaction before the index step, and in any case before VACUUM, which
        // SQLite refuses to run inside one.
        verbinding->Exec("COMMIT");
        verbinding->Exec(Indexen);
        // The shipped file is read-only and opened without WAL; VACUUM leaves it compact and
        // laid out the same way every time.
        verbinding->Exec("PRAGMA journal_mode = DELETE");
        verbinding->Exec("VACUUM");
    } catch (...) {
        // Leaving the try block has already destroyed the statements and the connection. With the
        // journal off there is nothing to roll back to, so the partial file is deleted and the
        // error passed on.
        std::filesystem::remove(tijdelijk, ec);
        throw;
    }
    // Done after the try block so that the connection is gone first; some systems refuse to rename
    // an open file. An existing target is replaced.
    std::filesystem::rename(tijdelijk, doelPad, ec);
    if (ec) {
        // A separate error code, because ec still holds the reason for the failed rename that the
        // message needs.
        std::error_code genegeerd;
        std::filesystem::remove(tijdelijk, genegeerd);
        throw IoFout("Kan " + tijdelijk + " niet hernoemen naar " + doelPad + ": " + ec.message());
    }
    return telling;
}

} // namespace vdv
