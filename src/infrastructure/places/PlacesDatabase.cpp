#include "infrastructure/places/PlacesDatabase.h"

#include "core/base/Fouten.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/text/Unicode.h"
#include "core/text/Utf8.h"
#include "infrastructure/database/SqliteFout.h"
#include "infrastructure/database/SqliteOpdracht.h"
#include "infrastructure/database/SqliteStatement.h"
#include "infrastructure/places/BestandNietGevondenFout.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <numbers>
// SHA256_Init and its kin are deprecated in OpenSSL 3 in favour of EVP, and still part of it.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/sha.h>
#include <sqlite3.h>
#include <unordered_set>
#include <utility>

namespace vdv {

namespace {

// ---- ASCII folding -------------------------------------------------------------------

struct Bereik {
    char32_t Van;
    char32_t Tot;
};

struct Vouwregel {
    const char* Vervanging;
    std::initializer_list<Bereik> Tekens;
};

// Upper and lower case are kept apart; everything not listed (and not ASCII) is dropped,
// U+00D7 and U+00F7 included.
const std::initializer_list<Vouwregel> VouwRegels = {
    {" ", {{0x00A0, 0x00A0}, {0x2007, 0x2007}, {0x202F, 0x202F}}},
    {"A", {{0x00C0, 0x00C5}, {0x0100, 0x0100}, {0x0102, 0x0102}, {0x0104, 0x0104}, {0x01CD, 0x01CD}}},
    {"AE", {{0x00C6, 0x00C6}}},
    {"C", {{0x00C7, 0x00C7}, {0x0106, 0x0106}, {0x0108, 0x0108}, {0x010A, 0x010A}, {0x010C, 0x010C}}},
    {"E", {{0x00C8, 0x00CB}, {0x0112, 0x0112}, {0x0114, 0x0114}, {0x0116, 0x0116}, {0x0118, 0x0118}, {0x011A, 0x011A}}},
    {"I",
     {{0x00CC, 0x00CF},
      {0x0128, 0x0128},
      {0x012A, 0x012A},
      {0x012C, 0x012C},
      {0x012E, 0x012E},
      {0x0130, 0x0130},
      {0x01CF, 0x01CF}}},
    {"D", {{0x00D0, 0x00D0}, {0x010E, 0x010E}, {0x0110, 0x0110}}},
    {"N", {{0x00D1, 0x00D1}, {0x0143, 0x0143}, {0x0145, 0x0145}, {0x0147, 0x0147}, {0x014A, 0x014A}}},
    {"O", {{0x00D2, 0x00D6}, {0x00D8, 0x00D8}, {0x014C, 0x014C}, {0x014E, 0x014E}, {0x0150, 0x0150}, {0x01D1, 0x01D1}}},
    {"U",
     {{0x00D9, 0x00DC},
      {0x0168, 0x0168},
      {0x016A, 0x016A},
      {0x016C, 0x016C},
      {0x016E, 0x016E},
      {0x0170, 0x0170},
      {0x0172, 0x0172},
      {0x01D3, 0x01D3}}},
    {"Y", {{0x00DD, 0x00DD}, {0x0176, 0x0176}, {0x0178, 0x0178}}},
    {"Th", {{0x00DE, 0x00DE}}},
    {"ss", {{0x00DF, 0x00DF}}},
    {"a", {{0x00E0, 0x00E5}, {0x0101, 0x0101}, {0x0103, 0x0103}, {0x0105, 0x0105}, {0x01CE, 0x01CE}}},
    {"ae", {{0x00E6, 0x00E6}}},
    {"c", {{0x00E7, 0x00E7}, {0x0107, 0x0107}, {0x0109, 0x0109}, {0x010B, 0x010B}, {0x010D, 0x010D}}},
    {"e", {{0x00E8, 0x00EB}, {0x0113, 0x0113}, {0x0115, 0x0115}, {0x0117, 0x0117}, {0x0119, 0x0119}, {0x011B, 0x011B}}},
    {"i",
     {{0x00EC, 0x00EF},
      {0x0129, 0x0129},
      {0x012B, 0x012B},
      {0x012D, 0x012D},
      {0x012F, 0x012F},
      {0x0131, 0x0131},
      {0x01D0, 0x01D0}}},
    {"d", {{0x00F0, 0x00F0}, {0x010F, 0x010F}, {0x0111, 0x0111}}},
    {"n", {{0x00F1, 0x00F1}, {0x0144, 0x0144}, {0x0146, 0x0146}, {0x0148, 0x0148}, {0x0149, 0x0149}, {0x014B, 0x014B}}},
    {"o", {{0x00F2, 0x00F6}, {0x00F8, 0x00F8}, {0x014D, 0x014D}, {0x014F, 0x014F}, {0x0151, 0x0151}, {0x01D2, 0x01D2}}},
    {"u",
     {{0x00F9, 0x00FC},
      {0x0169, 0x0169},
      {0x016B, 0x016B},
      {0x016D, 0x016D},
      {0x016F, 0x016F},
      {0x0171, 0x0171},
      {0x0173, 0x0173},
      {0x01D4, 0x01D4}}},
    {"y", {{0x00FD, 0x00FD}, {0x00FF, 0x00FF}, {0x0177, 0x0177}}},
    {"th", {{0x00FE, 0x00FE}}},
    {"G", {{0x011C, 0x011C}, {0x011E, 0x011E}, {0x0120, 0x0120}, {0x0122, 0x0122}}},
    {"g", {{0x011D, 0x011D}, {0x011F, 0x011F}, {0x0121, 0x0121}, {0x0123, 0x0123}}},
    {"H", {{0x0124, 0x0124}, {0x0126, 0x0126}}},
    {"h", {{0x0125, 0x0125}, {0x0127, 0x0127}}},
    {"IJ", {{0x0132, 0x0132}}},
    {"ij", {{0x0133, 0x0133}}},
    {"J", {{0x0134, 0x0134}}},
    {"j", {{0x0135, 0x0135}}},
    {"K", {{0x0136, 0x0136}}},
    {"k", {{0x0137, 0x0137}, {0x0138, 0x0138}}},
    {"L", {{0x0139, 0x0139}, {0x013B, 0x013B}, {0x013D, 0x013D}, {0x013F, 0x013F}, {0x0141, 0x0141}}},
    {"l", {{0x013A, 0x013A}, {0x013C, 0x013C}, {0x013E, 0x013E}, {0x0140, 0x0140}, {0x0142, 0x0142}}},
    {"OE", {{0x0152, 0x0152}}},
    {"oe", {{0x0153, 0x0153}}},
    {"R", {{0x0154, 0x0154}, {0x0156, 0x0156}, {0x0158, 0x0158}}},
    {"r", {{0x0155, 0x0155}, {0x0157, 0x0157}, {0x0159, 0x0159}}},
    {"S", {{0x015A, 0x015A}, {0x015C, 0x015C}, {0x015E, 0x015E}, {0x0160, 0x0160}, {0x0218, 0x0218}}},
    {"s", {{0x015B, 0x015B}, {0x015D, 0x015D}, {0x015F, 0x015F}, {0x0161, 0x0161}, {0x017F, 0x017F}, {0x0219, 0x0219}}},
    {"T", {{0x0162, 0x0162}, {0x0164, 0x0164}, {0x0166, 0x0166}, {0x021A, 0x021A}}},
    {"t", {{0x0163, 0x0163}, {0x0165, 0x0165}, {0x0167, 0x0167}, {0x021B, 0x021B}}},
    {"W", {{0x0174, 0x0174}}},
    {"w", {{0x0175, 0x0175}}},
    {"Z", {{0x0179, 0x0179}, {0x017B, 0x017B}, {0x017D, 0x017D}}},
    {"z", {{0x017A, 0x017A}, {0x017C, 0x017C}, {0x017E, 0x017E}}},
    {"'", {{0x02BC, 0x02BC}, {0x2018, 0x201B}, {0x2032, 0x2032}}},
    {"-", {{0x2010, 0x2015}, {0x2212, 0x2212}}},
    {"\"", {{0x201C, 0x201F}, {0x2033, 0x2033}}},
};

// Lookup for U+0080..U+024F, where nearly all table entries lie; the rest are searched.
constexpr char32_t DirectTot = 0x250;

const std::array<const char*, DirectTot>& DirecteTabel()
{
    static const std::array<const char*, DirectTot> tabel = [] {
        std::array<const char*, DirectTot> t{};
        for (const auto& regel : VouwRegels)
            for (const auto& b : regel.Tekens)
                for (char32_t c = b.Van; c <= b.Tot && c < DirectTot; ++c) t[c] = regel.Vervanging;
        return t;
    }();
    return tabel;
}

const char* VervangingVoor(char32_t c)
{
    if (c < DirectTot) return DirecteTabel()[c];
    for (const auto& regel : VouwRegels)
        for (const auto& b : regel.Tekens)
            if (c >= b.Van && c <= b.Tot) return regel.Vervanging;
    return nullptr;
}

// Folds `tekst`; returns the number of characters that had to be dropped.
std::size_t Vouw(std::string_view tekst, std::string& uit)
{
    uit.clear();
    uit.reserve(tekst.size());
    std::size_t weggelaten = 0;
    std::size_t pos = 0;
    while (pos < tekst.size()) {
        const auto byte = static_cast<unsigned char>(tekst[pos]);
        if (byte < 0x80) {
            uit.push_back(tekst[pos]);
            ++pos;
            continue;
        }
        const char32_t c = DecodeerVolgende(tekst, pos);
        if (const char* v = VervangingVoor(c)) {
            uit += v;
        } else {
            ++weggelaten;
        }
    }
    return weggelaten;
}

bool IsLeegOfWit(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

bool IsAsciiLetterOfCijfer(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// ---- query texts ---------------------------------------------------------------------

constexpr std::string_view Kolommen =
    "id, geonameid, name, asciiname, alternatenames, latitude, longitude, country_code, timezone, admin2, "
    "population, feature_code";
constexpr std::string_view KolommenP =
    "p.id, p.geonameid, p.name, p.asciiname, p.alternatenames, p.latitude, p.longitude, p.country_code, "
    "p.timezone, p.admin2, p.population, p.feature_code";
// Every name query returns its places by importance: the larger population first (a place
// without one last), then the capital, the seat of government and the administrative seats
// before other places and the sections of a city after them, then the shorter name, then the
// id, so that the order is total and Belangrijker below gives the same.
constexpr std::string_view Ordening =
    " ORDER BY population DESC NULLS LAST, CASE feature_code WHEN 'PPLC' THEN 0 WHEN 'PPLG' THEN 1 WHEN 'PPLA' "
    "THEN 2 WHEN 'PPLA2' THEN 3 WHEN 'PPLA3' THEN 4 WHEN 'PPLA4' THEN 5 WHEN 'PPLX' THEN 7 ELSE 6 END ASC, "
    "length(coalesce(asciiname, name)) ASC, id ASC LIMIT $lim";

int SoortRang(const std::optional<std::string>& code)
{
    if (!code) return 6;
    static constexpr std::array<std::string_view, 8> Volgorde = {"PPLC",  "PPLG",  "PPLA", "PPLA2",
                                                                 "PPLA3", "PPLA4", "",     "PPLX"};
    for (std::size_t i = 0; i < Volgorde.size(); ++i)
        if (!Volgorde[i].empty() && *code == Volgorde[i]) return static_cast<int>(i);
    return 6;
}

// The folded search text and its LIKE form.
struct Zoektekst {
    std::string Q;     // folded, used unchanged
    std::string QLike; // Q with %, _ and \ escaped when it holds any of them
    std::string E;     // " ESCAPE '\'" when QLike is escaped, else empty
    // The bounds of a prefix search as a range of the NOCASE index: every text that
    // starts with Q (ignoring ASCII case) lies in [Van, Tot).
    std::string Van;
    std::string Tot;
};

Zoektekst MaakZoektekst(std::string q)
{
    Zoektekst z;
    // NOCASE compares texts folded to lower case byte by byte, so the upper bound is the
    // folded text with its last byte raised by one (it is ASCII: no carry).
    z.Van = q;
    z.Tot = q;
    for (char& c : z.Tot) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    z.Tot.back() = static_cast<char>(z.Tot.back() + 1);
    if (q.find_first_of("%_\\") != std::string::npos) {
        z.QLike.reserve(q.size() + 8);
        for (char c : q) {
            if (c == '\\' || c == '%' || c == '_') z.QLike.push_back('\\');
            z.QLike.push_back(c);
        }
        z.E = " ESCAPE '\\'";
    } else {
        z.QLike = q;
    }
    z.Q = std::move(q);
    return z;
}

std::string IdLijst(const std::vector<Place>& places)
{
    std::string s;
    for (const auto& p : places) {
        if (!s.empty()) s.push_back(',');
        s += std::to_string(p.Id);
    }
    return s;
}

// One SELECT of the twelve columns with its filters. `staart` begins with WHERE or JOIN,
// or is a bare condition that gets "WHERE " before it.
std::string Deel(bool metAlias, std::string_view staart, bool metLand, const std::string& uitsluiting)
{
    std::string sql = "SELECT ";
    sql += metAlias ? KolommenP : Kolommen;
    sql += metAlias ? " FROM places p " : " FROM places ";
    if (!staart.starts_with("WHERE") && !staart.starts_with("JOIN")) sql += "WHERE ";
    sql += staart;
    if (metLand) sql += metAlias ? " AND p.country_code = $cc" : " AND country_code = $cc";
    if (!uitsluiting.empty()) {
        sql += metAlias ? " AND p.id NOT IN (" : " AND id NOT IN (";
        sql += uitsluiting;
        sql += ")";
    }
    return sql;
}

Place LeesPlace(const SqliteStatement& st)
{
    Place p;
    p.Id = st.Int64(0);
    if (!st.IsNull(1)) p.GeonameId = st.Int64(1);
    if (st.IsNull(2)) throw FormaatFout("places.name is NULL voor id " + std::to_string(p.Id));
    p.Name = st.Tekst(2);
    auto tekstOfNiets = [&](int o, std::optional<std::string>& doel) {
        if (!st.IsNull(o)) doel = st.Tekst(o);
    };
    tekstOfNiets(3, p.AsciiName);
    tekstOfNiets(4, p.AlternateNames);
    p.Latitude = st.Double(5);
    p.Longitude = st.Double(6);
    tekstOfNiets(7, p.CountryCode);
    tekstOfNiets(8, p.TimeZone);
    tekstOfNiets(9, p.Admin2);
    if (!st.IsNull(10)) p.Population = st.Int64(10);
    tekstOfNiets(11, p.FeatureCode);
    return p;
}

std::vector<Place> LeesAlle(SqliteOpdracht& cmd)
{
    std::vector<Place> uit;
    auto st = cmd.Lees();
    while (st.Stap()) uit.push_back(LeesPlace(st));
    return uit;
}

// Runs one name query of the common shape.
std::vector<Place> Vraag(sqlite3* db, std::string sql,
                         std::initializer_list<std::pair<const char*, std::string>> teksten,
                         const std::optional<std::string>& land, int lim)
{
    sql += Ordening;
    SqliteOpdracht cmd(db, std::move(sql));
    for (const auto& [naam, waarde] : teksten) cmd.Param(naam, waarde);
    if (land) cmd.Param("$cc", *land);
    cmd.Param("$lim", std::int64_t{lim});
    return LeesAlle(cmd);
}

void VoegToe(std::vector<Place>& doel, std::vector<Place>&& extra)
{
    doel.insert(doel.end(), std::make_move_iterator(extra.begin()), std::make_move_iterator(extra.end()));
}

// The order of Ordening: true when `a` is the more important place.
bool Belangrijker(const Place& a, const Place& b)
{
    if (a.Population.has_value() != b.Population.has_value()) return a.Population.has_value();
    if (a.Population && *a.Population != *b.Population) return *a.Population > *b.Population;
    if (const int ra = SoortRang(a.FeatureCode), rb = SoortRang(b.FeatureCode); ra != rb) return ra < rb;
    // length() counts characters: the bytes that do not continue one.
    const auto lengte = [](const Place& p) {
        const std::string& naam = p.AsciiName ? *p.AsciiName : p.Name;
        return std::count_if(naam.begin(), naam.end(),
                             [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; });
    };
    if (const auto la = lengte(a), lb = lengte(b); la != lb) return la < lb;
    return a.Id < b.Id;
}

// The places of several queries, each in the order of Ordening, as one list in that order
// without repeats, cut to `limiet`.
std::vector<Place> Samengevoegd(std::vector<Place> places, std::size_t limiet)
{
    std::sort(places.begin(), places.end(), Belangrijker);
    places.erase(std::unique(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.Id == b.Id; }),
                 places.end());
    if (places.size() > limiet) places.resize(limiet);
    return places;
}

// ---- opening -------------------------------------------------------------------------

bool TabelBestaat(sqlite3* db, std::string_view naam)
{
    SqliteOpdracht cmd(db, "SELECT name FROM sqlite_master WHERE type='table' AND name=$n");
    cmd.Param("$n", std::string(naam));
    return std::holds_alternative<std::string>(cmd.Scalar());
}

// A meta number counts only as text that parses whole as a 32-bit decimal integer (white
// space around it and a leading sign allowed); an SQL integer or other text is absent.
std::optional<int> MetaGetal(sqlite3* db, std::string_view sleutel)
{
    SqliteOpdracht cmd(db, "SELECT value FROM meta WHERE key = $k");
    cmd.Param("$k", std::string(sleutel));
    const auto waarde = cmd.Scalar();
    const auto* tekst = std::get_if<std::string>(&waarde);
    if (tekst == nullptr) return std::nullopt;
    std::string_view s = Trim(*tekst);
    bool negatief = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negatief = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    std::int64_t getal = 0;
    for (char c : s) {
        getal = getal * 10 + (c - '0');
        if (getal > 2147483648LL) return std::nullopt;
    }
    if (negatief) getal = -getal;
    if (getal > 2147483647LL) return std::nullopt;
    return static_cast<int>(getal);
}

bool IsVeiligeTabelNaam(std::string_view naam)
{
    if (naam.empty()) return false;
    const auto isBegin = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (!isBegin(naam.front())) return false;
    return std::all_of(naam.begin() + 1, naam.end(), [&](char c) { return isBegin(c) || (c >= '0' && c <= '9'); });
}

int KolomAantal(sqlite3* db, std::string_view tabel)
{
    if (!IsVeiligeTabelNaam(tabel))
        throw ArgumentFout("Onveilige tabel-naam voor PRAGMA table_info: " + std::string(tabel), "tabel");
    SqliteOpdracht cmd(db, "PRAGMA table_info(" + std::string(tabel) + ")");
    auto st = cmd.Lees();
    int aantal = 0;
    while (st.Stap()) ++aantal;
    return aantal;
}

struct SchemaVlaggen {
    bool Fts = false;
    int FtsKolommen = -1;
    bool Segmenten = false;
    bool Aliassen = false;
};

SchemaVlaggen ControleerSchema(sqlite3* db)
{
    if (!TabelBestaat(db, "meta"))
        throw OngeldigeBewerkingFout("Database mist de 'meta'-tabel — geen geldige places.db.");
    if (!TabelBestaat(db, "places"))
        throw OngeldigeBewerkingFout("Database mist de 'places'-tabel — geen geldige places.db.");
    if (!MetaGetal(db, "schema_version"))
        throw OngeldigeBewerkingFout(
            "Database mist 'schema_version' in de meta-tabel — dit is een v1-DB die door de huidige reader niet meer "
            "ondersteund wordt (bm25 4-kolom mismatch). Bouw de DB opnieuw met de huidige Build-PlacesDb die "
            "schema_version=2 schrijft.");
    const int minCompat = MetaGetal(db, "schema_min_compat").value_or(1);
    if (minCompat > PlacesDatabase::MaximaleSchemaMinCompat)
        throw OngeldigeBewerkingFout("Database eist schema_min_compat=" + std::to_string(minCompat) + ", maar deze " +
                                     "reader ondersteunt maximaal " +
                                     std::to_string(PlacesDatabase::MaximaleSchemaMinCompat) + ". " +
                                     "Update de app of gebruik een oudere DB.");
    SchemaVlaggen v;
    if (TabelBestaat(db, "places_fts")) {
        v.FtsKolommen = KolomAantal(db, "places_fts");
        v.Fts = v.FtsKolommen == PlacesDatabase::FtsKolomAantal;
    }
    v.Segmenten = TabelBestaat(db, "place_segments");
    v.Aliassen = TabelBestaat(db, "place_aliases");
    return v;
}

std::string Hex(const unsigned char* bytes, std::size_t n)
{
    static constexpr char Cijfers[] = "0123456789abcdef";
    std::string s;
    s.reserve(n * 2);
    for (std::size_t i = 0; i < n; ++i) {
        s.push_back(Cijfers[bytes[i] >> 4]);
        s.push_back(Cijfers[bytes[i] & 0x0F]);
    }
    return s;
}

int HexWaarde(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

const char* AlsWaarOnwaar(bool b)
{
    return b ? "True" : "False";
}

} // namespace

// ---- folding and full-text texts ------------------------------------------------------

std::string PlacesDatabase::NaarAscii(std::string_view tekst)
{
    std::string uit;
    Vouw(tekst, uit);
    return uit;
}

std::optional<std::string> PlacesDatabase::NaarAsciiVolledig(std::string_view tekst)
{
    std::string uit;
    if (Vouw(tekst, uit) != 0) return std::nullopt;
    return uit;
}

std::string PlacesDatabase::MaakFtsTekst(std::string_view gevouwen)
{
    // The folded text is ASCII, so characters are bytes here; a stray byte of an
    // unfolded text is not a letter and becomes a space like any other.
    const std::string_view begin = gevouwen.substr(0, std::min(gevouwen.size(), MaxFtsTekens));
    std::string f(begin);
    for (char& c : f)
        if (!IsAsciiLetterOfCijfer(c) && c != ' ' && c != '\'') c = ' ';
    const auto eerste = f.find_first_not_of(' ');
    if (eerste == std::string::npos) return {};
    const auto laatste = f.find_last_not_of(' ');
    return f.substr(eerste, laatste - eerste + 1);
}

std::string PlacesDatabase::FtsZoekvraag(std::string_view ftsTekst)
{
    std::string vraag;
    std::size_t pos = 0;
    while (pos < ftsTekst.size()) {
        const auto eind = std::min(ftsTekst.find_first_of(" \t", pos), ftsTekst.size());
        const std::string_view woord = ftsTekst.substr(pos, eind - pos);
        pos = eind + 1;
        if (std::none_of(woord.begin(), woord.end(), IsAsciiLetterOfCijfer)) continue;
        if (!vraag.empty()) vraag.push_back(' ');
        vraag.push_back('"');
        for (char c : woord) {
            if (c == '"') vraag.push_back('"'); // a quote inside an FTS5 string is doubled
            vraag.push_back(c);
        }
        vraag.push_back('"');
    }
    return vraag;
}

// ---- digest ----------------------------------------------------------------------------

void PlacesDatabase::VerifieerSha256(const std::string& pad, std::string_view verwacht)
{
    std::string_view bijgesneden = Trim(verwacht);
    if (bijgesneden.size() > 1 && bijgesneden[0] == '0' && (bijgesneden[1] == 'x' || bijgesneden[1] == 'X'))
        bijgesneden.remove_prefix(2);
    std::string genormaliseerd;
    for (char c : bijgesneden)
        if (c != ' ' && c != '-') genormaliseerd.push_back(c);
    const std::size_t lengte = Utf16Lengte(genormaliseerd);
    if (lengte != 64)
        throw FormaatFout("Verwachte SHA-256 moet 64 hex-chars zijn, kreeg " + std::to_string(lengte) + ".");
    std::array<unsigned char, 32> verwachteBytes{};
    for (std::size_t i = 0; i < 32; ++i) {
        const int hoog = HexWaarde(genormaliseerd[2 * i]);
        const int laag = HexWaarde(genormaliseerd[2 * i + 1]);
        if (hoog < 0 || laag < 0) throw FormaatFout("Verwachte SHA-256 bevat niet-hex tekens.");
        verwachteBytes[i] = static_cast<unsigned char>(hoog * 16 + laag);
    }

    std::ifstream in(pad, std::ios::binary);
    if (!in) throw IoFout("Kan " + pad + " niet lezen voor de SHA-256-controle.");
    // libcrypto's own SHA-256, not its provider layer (EVP): the first digest through that
    // loads the default provider and the configuration, some 2 MiB held from the start on
    // that nothing else of the start needs.
    SHA256_CTX ctx;
    if (SHA256_Init(&ctx) != 1) throw OngeldigeBewerkingFout("SHA-256 kan niet worden berekend.");
    std::array<char, 65536> buffer{};
    while (in) {
        in.read(buffer.data(), buffer.size());
        const auto gelezen = in.gcount();
        if (gelezen > 0) SHA256_Update(&ctx, buffer.data(), static_cast<std::size_t>(gelezen));
    }
    if (in.bad()) throw IoFout("Lezen van " + pad + " mislukt tijdens de SHA-256-controle.");
    std::array<unsigned char, 32> gevonden{};
    SHA256_Final(gevonden.data(), &ctx);

    // All bytes are compared, whatever the first difference, so the time taken tells
    // nothing about where the digests part.
    unsigned char verschil = 0;
    for (std::size_t i = 0; i < 32; ++i) verschil |= static_cast<unsigned char>(verwachteBytes[i] ^ gevonden[i]);
    if (verschil != 0)
        throw FormaatFout("SHA-256 mismatch voor " + pad + ". " + "Verwacht: " + Hex(verwachteBytes.data(), 32) + ", " +
                          "gevonden: " + Hex(gevonden.data(), 32) + ". " +
                          "Bestand mogelijk gemanipuleerd of corrupt.");
}

// ---- opening ---------------------------------------------------------------------------

std::unique_ptr<PlacesDatabase> PlacesDatabase::OpenBestand(const std::string& pad,
                                                            const std::optional<std::string>& verwachteSha256,
                                                            std::shared_ptr<ISternwaldLogger> logger)
{
    logger = NullSternwaldLogger::OfNull(std::move(logger));
    std::error_code ec;
    if (!std::filesystem::is_regular_file(pad, ec))
        throw BestandNietGevondenFout("Database niet gevonden: " + pad, pad);
    if (verwachteSha256) VerifieerSha256(pad, *verwachteSha256);

    auto verbinding = SqliteVerbinding::OpenDirect(pad, SqliteVerbinding::Modus::LeesAlleen);
    sqlite3* db = verbinding->Handle();
    // From here on an error leaves through `verbinding`, which closes the connection.
    {
        SqliteOpdracht cmd(db, "PRAGMA journal_mode");
        const auto modus = cmd.Scalar();
        const auto* tekst = std::get_if<std::string>(&modus);
        if (tekst != nullptr && NaarKleineLetters(*tekst) == "wal")
            throw OngeldigeBewerkingFout(
                "Database staat in WAL journal-mode, wat noch de sqlite3_deserialize-route noch de "
                "bestandsgebonden read-only-route ondersteunt (zie EnsureNotWalMode). Bouw de .db opnieuw met "
                "PRAGMA journal_mode=DELETE — de PowerShell-builder doet dit automatisch met -Compress.");
    }
    verbinding->Exec("PRAGMA query_only = 1");
    // The schema is read through SQLite's own page cache, before the file is mapped: the
    // digest just read the whole file into the system's cache in large blocks, and a first
    // touch of the mapping there maps a whole block into the process (2 MiB held from the
    // start on for a few pages of schema). The first search maps what it reads.
    const SchemaVlaggen vlaggen = ControleerSchema(db);
    verbinding->Exec("PRAGMA mmap_size = " + std::to_string(MmapGrootteBytes));
    {
        SqliteOpdracht cmd(db, "PRAGMA mmap_size");
        if (cmd.ScalarInt64() <= 0)
            logger->Waarschuwing(
                "[Geo] PRAGMA mmap_size sloeg niet aan (effectieve waarde 0 na een aanvraag van " +
                std::to_string(MmapGrootteBytes) +
                " bytes) — memory-mapped I/O staat uit voor deze PlacesDatabase-verbinding. SQLite valt terug op "
                "zijn eigen pager-cache voor alle I/O; het geheugenvoordeel van OpenBestand t.o.v. OpenCompressed "
                "geldt dan niet meer voor deze sessie.");
    }
    verbinding->Exec("PRAGMA temp_store = MEMORY");

    if (!vlaggen.Fts) {
        if (vlaggen.FtsKolommen >= 0) {
            logger->Waarschuwing("[Geo] places_fts heeft " + std::to_string(vlaggen.FtsKolommen) +
                                 " kolommen, verwacht " + std::to_string(FtsKolomAantal) + " — " +
                                 "SearchFuzzy valt terug op SearchPrefix (fuzzy zoeken op alternatieve namen werkt "
                                 "dan niet).");
        } else {
            logger->Waarschuwing(
                "[Geo] places_fts ontbreekt of is leeg in deze database - SearchFuzzy valt terug op SearchPrefix "
                "(fuzzy zoeken op alternatieve namen werkt dan niet). Bouw de database opnieuw met "
                "scripts/Build-PlacesDb.");
        }
    }
    return std::unique_ptr<PlacesDatabase>(
        new PlacesDatabase(std::move(verbinding), vlaggen.Fts, vlaggen.Segmenten, vlaggen.Aliassen, logger));
}

PlacesDatabase::PlacesDatabase(std::unique_ptr<SqliteVerbinding> verbinding, bool fts, bool segmenten, bool aliassen,
                               std::shared_ptr<ISternwaldLogger> logger)
    : verbinding_(std::move(verbinding)), ftsBruikbaar_(fts), heeftSegmenten_(segmenten), heeftAliassen_(aliassen),
      logger_(NullSternwaldLogger::OfNull(std::move(logger)))
{
    logger_->Info(std::string("[Geo] PlacesDatabase geopend (FTS=") + AlsWaarOnwaar(fts) +
                  ", Segments=" + AlsWaarOnwaar(segmenten) + ", Aliases=" + AlsWaarOnwaar(aliassen) + ")");
    if (!segmenten || !aliassen) {
        const char* ontbreekt = !segmenten && !aliassen ? "place_segments en place_aliases ontbreken"
                                : !segmenten            ? "place_segments ontbreekt"
                                                        : "place_aliases ontbreekt";
        logger_->Waarschuwing(std::string("[Geo] ") + ontbreekt +
                              " (verouderde v2-database) — SearchPrefix draait op het trage, niet-geïndexeerde pad "
                              "(gemeten: 361,3 ms i.p.v. 0,6 ms op 987.323 rijen); bouw de database opnieuw met "
                              "scripts/Build-PlacesDb om dit te verhelpen.");
    }
}

PlacesDatabase::~PlacesDatabase()
{
    Dispose();
}

void PlacesDatabase::Dispose()
{
    if (disposed_.exchange(true)) return;
    std::lock_guard slot(slot_);
    verbinding_.reset();
}

sqlite3* PlacesDatabase::Db() const
{
    if (!verbinding_) throw OngeldigeBewerkingFout("PlacesDatabase is al gesloten.");
    return verbinding_->Handle();
}

// ---- searches --------------------------------------------------------------------------

std::vector<Place> PlacesDatabase::SearchPrefix(std::string_view tekst, const std::optional<std::string>& landCode,
                                                int limiet)
{
    // A limit of 0 or less asks for nothing (SQLite would read a negative LIMIT as none).
    if (limiet <= 0) return {};
    std::string q = NaarAscii(tekst);
    // No place name comes near this length; a longer text is cut, so that no pasted text
    // makes a pattern SQLite refuses as too complex or a search that takes long.
    if (q.size() > MaxZoekTekens) q.resize(MaxZoekTekens);
    if (IsLeegOfWit(q)) return {};
    const Zoektekst z = MaakZoektekst(std::move(q));
    const bool metLand = landCode.has_value();

    std::lock_guard slot(slot_);
    sqlite3* db = Db();
    const auto lim = static_cast<std::size_t>(limiet);

    // Exact stage: names (and compound-name parts), then alternative names.
    std::vector<Place> exact;
    if (heeftSegmenten_) {
        std::string sql =
            "SELECT * FROM (" + Deel(true, "WHERE p.asciiname = $exactName COLLATE NOCASE", metLand, {}) + " UNION " +
            Deel(true, "JOIN place_segments s ON s.id = p.id WHERE s.seg = $exactName COLLATE NOCASE", metLand, {}) +
            ") AS u";
        exact = Vraag(db, std::move(sql), {{"$exactName", z.Q}}, landCode, limiet);
    } else {
        const std::string voorwaarde = "(asciiname = $exactName COLLATE NOCASE OR asciiname LIKE $segPat1" + z.E +
                                       " COLLATE NOCASE OR asciiname LIKE $segPat2" + z.E +
                                       " COLLATE NOCASE OR asciiname LIKE $segPat3" + z.E + " COLLATE NOCASE)";
        exact = Vraag(db, Deel(false, voorwaarde, metLand, {}),
                      {{"$exactName", z.Q},
                       {"$segPat1", z.QLike + " - %"},
                       {"$segPat2", "% - " + z.QLike},
                       {"$segPat3", "% - " + z.QLike + " - %"}},
                      landCode, limiet);
    }

    std::vector<Place> alias;
    const std::string exactIds = IdLijst(exact);
    if (heeftAliassen_) {
        const std::string staart = "WHERE p.country_code IN " + std::string(VoorkeurLandenSql) +
                                   " AND p.id IN (SELECT a.id FROM place_aliases a WHERE a.alias = $exactName "
                                   "COLLATE NOCASE)";
        alias = Vraag(db, Deel(true, staart, metLand, exactIds), {{"$exactName", z.Q}}, landCode, limiet);
    } else {
        const std::string staart = "WHERE country_code IN " + std::string(VoorkeurLandenSql) + " AND " +
                                   "(alternatenames = $exactName COLLATE NOCASE OR alternatenames LIKE $aliasPat1" +
                                   z.E + " COLLATE NOCASE OR alternatenames LIKE $aliasPat2" + z.E +
                                   " COLLATE NOCASE OR alternatenames LIKE $aliasPat3" + z.E +
                                   " COLLATE NOCASE OR alternatenames LIKE $aliasPat4" + z.E +
                                   " COLLATE NOCASE OR alternatenames LIKE $aliasPat5" + z.E + " COLLATE NOCASE)";
        alias = Vraag(db, Deel(false, staart, metLand, exactIds),
                      {{"$exactName", z.Q},
                       {"$aliasPat1", z.QLike + ",%"},
                       {"$aliasPat2", "%," + z.QLike},
                       {"$aliasPat3", "%," + z.QLike + ",%"},
                       {"$aliasPat4", "%, " + z.QLike},
                       {"$aliasPat5", "%, " + z.QLike + ",%"}},
                      landCode, limiet);
    }

    // Exact matches, on any name, come first in their order of importance: a name typed in
    // full finds that place before the bigger places whose names merely begin with it.
    VoegToe(exact, std::move(alias));
    std::vector<Place> uit = Samengevoegd(std::move(exact), lim);
    if (uit.size() >= lim) return uit;

    // Then every place one of whose names begins with the text: its name, an alternative
    // name or a part of a compound name, all in one order of importance, so that a big city
    // found under an alternative name ('s-Gravenhage) comes before the small places whose
    // own names begin the same way. Each query asks for as many as are still wanted: the
    // most important of those it finds are all the places it can add to the list.
    const auto nogNodig = static_cast<int>(lim - uit.size());
    const std::string gevonden = IdLijst(uit);

    // SQLite does not use an index for a LIKE with an ESCAPE clause: a text that holds a
    // wildcard would read every row of the table in each query. For such a text a prefix
    // condition asks the NOCASE index for the range of texts that begin with it instead,
    // which is what the LIKE asks for.
    const bool bereik = !z.E.empty();
    const auto prefix = [&](const std::string& kolom) {
        return bereik ? kolom + " >= $van COLLATE NOCASE AND " + kolom + " < $tot COLLATE NOCASE"
                      : kolom + " LIKE $pat COLLATE NOCASE";
    };
    const auto prefixVraag = [&](std::string sql) {
        if (bereik) return Vraag(db, std::move(sql), {{"$van", z.Van}, {"$tot", z.Tot}}, landCode, nogNodig);
        return Vraag(db, std::move(sql), {{"$pat", z.QLike + "%"}}, landCode, nogNodig);
    };
    std::vector<Place> begin = prefixVraag(Deel(false, prefix("asciiname"), metLand, gevonden));
    if (heeftAliassen_) {
        const std::string staart = "WHERE p.country_code IN " + std::string(VoorkeurLandenSql) +
                                   " AND p.id IN (SELECT a.id FROM place_aliases a WHERE " + prefix("a.alias") + ")";
        VoegToe(begin, prefixVraag(Deel(true, staart, metLand, gevonden)));
    } else {
        const std::string staart = "WHERE country_code IN " + std::string(VoorkeurLandenSql) + " AND " +
                                   "(alternatenames LIKE $pat1" + z.E + " COLLATE NOCASE OR alternatenames LIKE $pat2" +
                                   z.E + " COLLATE NOCASE OR alternatenames LIKE $pat3" + z.E + " COLLATE NOCASE)";
        VoegToe(begin,
                Vraag(db, Deel(false, staart, metLand, gevonden),
                      {{"$pat1", z.QLike + "%"}, {"$pat2", "%, " + z.QLike + "%"}, {"$pat3", "%," + z.QLike + "%"}},
                      landCode, nogNodig));
    }
    if (heeftSegmenten_) {
        const std::string staart = "WHERE p.id IN (SELECT s.id FROM place_segments s WHERE " + prefix("s.seg") + ")";
        VoegToe(begin, prefixVraag(Deel(true, staart, metLand, gevonden)));
    } else {
        VoegToe(begin, Vraag(db, Deel(false, "asciiname LIKE $pat" + z.E + " COLLATE NOCASE", metLand, gevonden),
                             {{"$pat", "% - " + z.QLike + "%"}}, landCode, nogNodig));
    }
    VoegToe(uit, Samengevoegd(std::move(begin), static_cast<std::size_t>(nogNodig)));
    return uit;
}

std::vector<Place> PlacesDatabase::SearchFuzzy(std::string_view tekst, const std::optional<std::string>& landCode,
                                               int limiet)
{
    if (limiet <= 0) return {};
    const std::string f = MaakFtsTekst(NaarAscii(tekst));
    if (IsLeegOfWit(f)) return {};

    std::size_t langsteWoord = 0;
    for (std::size_t pos = 0; pos <= f.size();) {
        const auto eind = std::min(f.find_first_of(" \t", pos), f.size());
        langsteWoord = std::max(langsteWoord, eind - pos);
        pos = eind + 1;
    }
    if (!ftsBruikbaar_ || langsteWoord < 3) return SearchPrefix(tekst, landCode, limiet);

    std::vector<Place> uit = SearchPrefix(tekst, landCode, limiet);
    const auto lim = static_cast<std::size_t>(limiet);
    if (uit.size() >= lim) return uit;

    const std::string vraag = FtsZoekvraag(f);
    if (vraag.empty()) return uit;

    std::vector<Place> fts;
    try {
        std::lock_guard slot(slot_);
        std::string sql = "SELECT " + std::string(KolommenP) +
                          " FROM places p JOIN places_fts f ON f.rowid = p.id WHERE places_fts MATCH $q";
        if (landCode) sql += " AND p.country_code = $cc";
        sql += " ORDER BY bm25(places_fts, 10.0, 10.0, 8.0, 1.0), p.population DESC NULLS LAST LIMIT $lim";
        SqliteOpdracht cmd(Db(), std::move(sql));
        cmd.Param("$q", vraag);
        if (landCode) cmd.Param("$cc", *landCode);
        cmd.Param("$lim", std::int64_t{limiet});
        fts = LeesAlle(cmd);
    } catch (const SqliteFout& fout) {
        // The staged results stand on their own; a full-text failure only loses the ranking.
        logger_->Waarschuwing("[Geo] Full-text zoeken op '" + std::string(tekst) +
                              "' mislukt, alleen prefix-resultaten: " + fout.what());
        return uit;
    }

    std::unordered_set<std::int64_t> gezien;
    for (const auto& p : uit) gezien.insert(p.Id);
    for (auto& p : fts) {
        if (uit.size() >= lim) break;
        if (gezien.insert(p.Id).second) uit.push_back(std::move(p));
    }
    return uit;
}

std::optional<Place> PlacesDatabase::FindNearest(double latitude, double longitude, double halfBreedte)
{
    const double cosLat = std::cos(latitude * std::numbers::pi / 180.0);
    const double cosLatSq = cosLat * cosLat;
    const double latMin = std::max(latitude - halfBreedte, -90.0);
    const double latMax = std::min(latitude + halfBreedte, 90.0);
    double lonMin = longitude - halfBreedte;
    const double lonMax = longitude + halfBreedte;
    const bool wikkelt = lonMin < -180.0 || lonMax > 180.0;

    std::string sql = "SELECT " + std::string(Kolommen) + " FROM places WHERE latitude BETWEEN $latMin AND $latMax";
    if (wikkelt) {
        if (lonMin < -180.0) lonMin += 360.0;
        sql += " AND (longitude BETWEEN $lonMin AND 180.0 OR longitude BETWEEN -180.0 AND $lonMaxWrapped)";
    } else {
        sql += " AND longitude BETWEEN $lonMin AND $lonMax";
    }
    // The longitude difference is taken the short way round, so a place just across the
    // date line ranks by its true distance and not by a difference of nearly 360°.
    sql += " ORDER BY ((latitude - $lat) * (latitude - $lat) +"
           " min(abs(longitude - $lon), 360.0 - abs(longitude - $lon)) *"
           " min(abs(longitude - $lon), 360.0 - abs(longitude - $lon)) * $cosLatSq) LIMIT 1";

    std::lock_guard slot(slot_);
    SqliteOpdracht cmd(Db(), std::move(sql));
    cmd.Param("$latMin", latMin);
    cmd.Param("$latMax", latMax);
    cmd.Param("$lonMin", lonMin);
    if (wikkelt) {
        cmd.Param("$lonMaxWrapped", lonMax > 180.0 ? lonMax - 360.0 : lonMax);
    } else {
        cmd.Param("$lonMax", lonMax);
    }
    cmd.Param("$lat", latitude);
    cmd.Param("$lon", longitude);
    cmd.Param("$cosLatSq", cosLatSq);
    auto st = cmd.Lees();
    if (!st.Stap()) return std::nullopt;
    return LeesPlace(st);
}

std::vector<Place> PlacesDatabase::GetCities(int minInwoners)
{
    std::lock_guard slot(slot_);
    SqliteOpdracht cmd(Db(), "SELECT " + std::string(Kolommen) +
                                 " FROM places WHERE population >= $min ORDER BY population DESC");
    cmd.Param("$min", std::int64_t{minInwoners});
    return LeesAlle(cmd);
}

void PlacesDatabase::VoorElkeStad(int minInwoners, const std::function<bool(const Place&)>& ontvanger)
{
    std::lock_guard slot(slot_);
    // The filter and the order of GetCities, so the same plan and the same order of equal populations.
    SqliteOpdracht cmd(Db(), "SELECT id, name, latitude, longitude, country_code, timezone, admin2, population, "
                             "feature_code FROM places WHERE population >= $min ORDER BY population DESC");
    cmd.Param("$min", std::int64_t{minInwoners});
    auto st = cmd.Lees();
    Place p;
    while (st.Stap()) {
        p.Id = st.Int64(0);
        if (st.IsNull(1)) throw FormaatFout("places.name is NULL voor id " + std::to_string(p.Id));
        p.Name = st.Tekst(1);
        p.Latitude = st.Double(2);
        p.Longitude = st.Double(3);
        const auto tekstOfNiets = [&](int o, std::optional<std::string>& doel) {
            if (st.IsNull(o))
                doel.reset();
            else
                doel = st.Tekst(o);
        };
        tekstOfNiets(4, p.CountryCode);
        tekstOfNiets(5, p.TimeZone);
        tekstOfNiets(6, p.Admin2);
        p.Population = st.IsNull(7) ? std::nullopt : std::optional<std::int64_t>(st.Int64(7));
        tekstOfNiets(8, p.FeatureCode);
        if (!ontvanger(p)) return;
    }
}

} // namespace vdv
