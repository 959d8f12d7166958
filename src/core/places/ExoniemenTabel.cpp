/*
 * Translates place names into Dutch, English, German or French and finds places by any of their
 * known names. The embedded gzip data is unpacked, split into lines and parsed into rows, and the
 * constructor then builds a sorted index from normalised names to row numbers. Every lookup
 * normalises its text the same way before searching that index, so a change to Normaliseer affects
 * both sides. The display-name lookups return the input unchanged when they find no match or no
 * single answer.
 */
#include "core/places/ExoniemenTabel.h"

#include "core/format/Cultuur.h"
#include "core/format/Getal.h"
#include "core/text/Unicode.h"
#include "core/text/Utf8.h"
#include "embedded/ExonymTabel.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <limits>
#include <numbers>
#include <optional>
#include <set>
#include <zlib.h>

namespace vdv {

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";
constexpr std::size_t MinimumKolommen = 11;

// Yields one piece more than there are separators, empty ones included: "a||b" gives "a", "" and
// "b". The pieces are views into tekst, which must outlive them.
std::vector<std::string_view> Splits(std::string_view tekst, char scheiding)
{
    std::vector<std::string_view> delen;
    while (true) {
        const auto pos = tekst.find(scheiding);
        delen.push_back(tekst.substr(0, pos));
        if (pos == std::string_view::npos) break;
        tekst.remove_prefix(pos + 1);
    }
    return delen;
}

// Columns in order: id, country, latitude, longitude, population, name, Dutch, English, German,
// French, and variants separated by "|". Further columns are ignored. A row with too few columns
// or an unreadable number is dropped as a whole. The strings are copied, so the source text may go
// away afterwards.
std::optional<ExoniemenTabel::Rij> LeesRij(std::string_view regel)
{
    const auto velden = Splits(regel, '\t');
    if (velden.size() < MinimumKolommen) return std::nullopt;
    const auto& invariant = Cultuur::Invariant();
    const auto id = ParseInteger(velden[0], invariant);
    const auto lat = ParseDouble(velden[2], invariant);
    const auto lon = ParseDouble(velden[3], invariant);
    const auto pop = ParseInt64(velden[4], invariant);
    if (!id || !lat || !lon || !pop) return std::nullopt;
    std::vector<std::string> varianten;
    // Splits returns one empty piece for empty text, which would otherwise become an empty
    // variant.
    if (!velden[10].empty())
        for (auto deel : Splits(velden[10], '|')) varianten.emplace_back(deel);
    return ExoniemenTabel::Rij{.GeonameId = *id,
                               .LandIso = std::string(velden[1]),
                               .Lat = *lat,
                               .Lon = *lon,
                               .Pop = *pop,
                               .Naam = std::string(velden[5]),
                               .Nl = std::string(velden[6]),
                               .En = std::string(velden[7]),
                               .De = std::string(velden[8]),
                               .Fr = std::string(velden[9]),
                               .Varianten = Lijst<std::string>(std::move(varianten))};
}

// Unpacks the gzip data in blocks of 16384 bytes and stops at the first end-of-stream mark.
// Failures are thrown; LaadUitGzip catches them, so partly unpacked text never reaches the parser.
std::string Gunzip(std::span<const unsigned char> gzip)
{
    z_stream zs{};
    // 16 + MAX_WBITS: a gzip wrapper, not raw deflate or zlib.
    if (inflateInit2(&zs, 16 + MAX_WBITS) != Z_OK) throw std::runtime_error("inflateInit2");
    std::string uit;
    unsigned char buffer[16384];
    zs.next_in = const_cast<unsigned char*>(gzip.data()); // NOLINT: zlib's API is not const-correct
    zs.avail_in = static_cast<uInt>(gzip.size());
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        zs.next_out = buffer;
        zs.avail_out = sizeof buffer;
        status = inflate(&zs, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            inflateEnd(&zs);
            throw std::runtime_error("inflate");
        }
        // avail_out is what zlib left unused, so only the bytes written in this round are
        // appended.
        uit.append(reinterpret_cast<const char*>(buffer), sizeof buffer - zs.avail_out);
        // All input is consumed and the output block still has room, yet the stream has not ended:
        // more rounds cannot help. A full block is different, since zlib may still hold output for
        // the next round.
        if (status == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
            inflateEnd(&zs);
            throw std::runtime_error("truncated gzip");
        }
    }
    inflateEnd(&zs);
    return uit;
}

// The ranges also contain signs that are not letters, such as the multiplication sign U+00D7. That
// does no harm because IsLatijnsSchrift asks only about code points already known to be letters.
bool IsLatijnseLetter(char32_t c) noexcept
{
    return (c >= 0x41 && c <= 0x5A) || (c >= 0x61 && c <= 0x7A) || (c >= 0xAA && c <= 0x2AF) ||
           (c >= 0x1E00 && c <= 0x1EFF) || (c >= 0x2C60 && c <= 0x2C7F) || (c >= 0xA720 && c <= 0xA7FF);
}

// The search resumes after the inserted text, so a replacement is never scanned again. van must
// not be empty.
void VervangAlles(std::string& tekst, std::string_view van, std::string_view naar)
{
    std::size_t pos = 0;
    while ((pos = tekst.find(van, pos)) != std::string::npos) {
        tekst.replace(pos, van.size(), naar);
        pos += naar.size();
    }
}

} // namespace

// Builds a compact index instead of a map. With key "aken" in rows 2 and 5 and "gent" in row 1,
// sleutelTekst_ is "akengent", sleutelBegin_ {0, 4, 8}, rijBegin_ {0, 2, 3} and rijNummers_ {2, 5,
// 1}. Row numbers are positions in rijen_, so the rows must not be reordered afterwards.
ExoniemenTabel::ExoniemenTabel(std::vector<Rij> rijen, bool isGeladen) : rijen_(std::move(rijen)), isGeladen_(isGeladen)
{
    rijen_.shrink_to_fit();
    // Every (key, row) once, sorted by key and then row.
    std::vector<std::pair<std::string, int>> paren;
    for (std::size_t i = 0; i < rijen_.size(); ++i) {
        const Rij& rij = rijen_[i];
        // A set, because names of one row often normalise to the same key.
        // ZoekWeergavenaamZonderCoordinaten counts rows per key and would take a repeated row for
        // an ambiguous name.
        std::set<std::string> sleutels;
        auto voegToe = [&](const std::string& naam) {
            if (naam.empty()) return;
            auto sleutel = Normaliseer(naam);
            if (!sleutel.empty()) sleutels.insert(std::move(sleutel));
        };
        voegToe(rij.Naam);
        voegToe(rij.Nl);
        voegToe(rij.En);
        voegToe(rij.De);
        voegToe(rij.Fr);
        for (const auto& v : rij.Varianten) voegToe(v);
        for (const auto& sleutel : sleutels) paren.emplace_back(sleutel, static_cast<int>(i));
    }
    // RijenVan searches by halving and needs the keys in this order; equal keys also become
    // neighbours, so the loop below can group them.
    std::sort(paren.begin(), paren.end());
    rijNummers_.reserve(paren.size());
    for (std::size_t j = 0; j < paren.size(); ++j) {
        if (j == 0 || paren[j].first != paren[j - 1].first) {
            sleutelBegin_.push_back(static_cast<std::uint32_t>(sleutelTekst_.size()));
            rijBegin_.push_back(static_cast<std::uint32_t>(rijNummers_.size()));
            sleutelTekst_ += paren[j].first;
        }
        rijNummers_.push_back(paren[j].second);
    }
    // Closing entries, so that the end of key k is always the start of k + 1, for the last key
    // too.
    sleutelBegin_.push_back(static_cast<std::uint32_t>(sleutelTekst_.size()));
    rijBegin_.push_back(static_cast<std::uint32_t>(rijNummers_.size()));
    sleutelTekst_.shrink_to_fit();
    sleutelBegin_.shrink_to_fit();
    rijBegin_.shrink_to_fit();
}

std::string_view ExoniemenTabel::Sleutel(std::size_t k) const
{
    return std::string_view(sleutelTekst_).substr(sleutelBegin_[k], sleutelBegin_[k + 1] - sleutelBegin_[k]);
}

// Finds the first key not less than sleutel and then tests it for equality. The span points into
// rijNummers_ and must not outlive the table; RijenVoorSleutel hands out a copy instead.
std::span<const int> ExoniemenTabel::RijenVan(std::string_view sleutel) const
{
    // Leaves out the closing entry. With no entries at all the subtraction would wrap around.
    const std::size_t aantal = sleutelBegin_.empty() ? 0 : sleutelBegin_.size() - 1;
    std::size_t laag = 0, hoog = aantal;
    while (laag < hoog) {
        const std::size_t midden = laag + (hoog - laag) / 2;
        if (Sleutel(midden) < sleutel)
            laag = midden + 1;
        else
            hoog = midden;
    }
    if (laag == aantal || Sleutel(laag) != sleutel) return {};
    return std::span<const int>(rijNummers_).subspan(rijBegin_[laag], rijBegin_[laag + 1] - rijBegin_[laag]);
}

const ExoniemenTabel& ExoniemenTabel::Instance()
{
    // Loaded on the first call and once only, also when several threads arrive together.
    static const ExoniemenTabel tabel = Laad();
    return tabel;
}

ExoniemenTabel ExoniemenTabel::Laad()
{
    return LaadUitGzip(embedded::ExonymTabel());
}

// Empty data and any std::exception from unpacking or parsing give a default table, so a bad data
// block does not stop the caller.
ExoniemenTabel ExoniemenTabel::LaadUitGzip(std::span<const unsigned char> gzip)
{
    try {
        if (gzip.empty()) return {};
        return UitTekst(Gunzip(gzip));
    } catch (const std::exception&) {
        return {};
    }
}

ExoniemenTabel ExoniemenTabel::UitTekst(std::string_view tekst)
{
    // Left in place, the mark would hide a "#" at the start of the first line or spoil the first
    // id.
    if (tekst.starts_with(Bom)) tekst.remove_prefix(Bom.size());
    std::vector<Rij> rijen;
    while (!tekst.empty()) {
        // Line ends as a text reader knows them: "\n", "\r\n" or a lone "\r".
        const auto eind = tekst.find_first_of("\r\n");
        const auto regel = tekst.substr(0, eind);
        if (eind == std::string_view::npos) {
            tekst = {};
        } else {
            const bool crlf = tekst[eind] == '\r' && eind + 1 < tekst.size() && tekst[eind + 1] == '\n';
            tekst.remove_prefix(eind + (crlf ? 2 : 1));
        }
        if (regel.empty() || regel.front() == '#') continue;
        if (auto rij = LeesRij(regel)) rijen.push_back(std::move(*rij));
    }
    return ExoniemenTabel(std::move(rijen), true);
}

std::vector<int> ExoniemenTabel::RijenVoorSleutel(std::string_view sleutel) const
{
    const auto rijen = RijenVan(sleutel);
    return std::vector<int>(rijen.begin(), rijen.end());
}

// Tries the candidates in order and keeps the nearest row whose radius contains the given
// position. An empty landIso accepts every country, unlike in the lookup without coordinates.
std::string ExoniemenTabel::ZoekWeergavenaam(std::string_view naam, std::string_view landIso, std::string_view taal,
                                             double latitude, double longitude) const
{
    if (!IsOndersteundeTaal(taal)) return std::string(naam);
    const Rij* beste = nullptr;
    double besteAfstand = 0.0;
    for (const auto& kandidaat : Kandidaten(naam)) {
        const auto sleutel = Normaliseer(kandidaat);
        if (sleutel.empty()) continue;
        for (int i : RijenVan(sleutel)) {
            const Rij& rij = rijen_[static_cast<std::size_t>(i)];
            if (!landIso.empty() && rij.LandIso != landIso) continue;
            const double afstand = AfstandKm(latitude, longitude, rij.Lat, rij.Lon);
            // Written as "not inside" so that an unknown position (NaN) matches no row.
            if (!(afstand <= StraalKm(rij.Pop))) continue;
            // At equal distance the lowest GeonameId wins, so the outcome does not depend on the
            // order of the rows.
            if (beste == nullptr || afstand < besteAfstand ||
                (afstand == besteAfstand && rij.GeonameId < beste->GeonameId)) {
                beste = &rij;
                besteAfstand = afstand;
            }
        }
        // The first candidate with a row in range decides, even if a later one would lie nearer.
        // The whole name therefore goes before its parts.
        if (beste != nullptr) break;
    }
    if (beste == nullptr) return std::string(naam);
    return KiesNaam(*beste, naam, taal);
}

// With no position to choose by, a name is translated only if exactly one row of the given country
// carries it. An empty landIso matches no row, so the input comes back.
std::string ExoniemenTabel::ZoekWeergavenaamZonderCoordinaten(std::string_view naam, std::string_view landIso,
                                                              std::string_view taal) const
{
    if (!IsOndersteundeTaal(taal)) return std::string(naam);
    for (const auto& kandidaat : Kandidaten(naam)) {
        const auto sleutel = Normaliseer(kandidaat);
        if (sleutel.empty()) continue;
        const Rij* gevonden = nullptr;
        int aantal = 0;
        for (int i : RijenVan(sleutel)) {
            const Rij& rij = rijen_[static_cast<std::size_t>(i)];
            if (landIso.empty() || rij.LandIso != landIso) continue;
            gevonden = &rij;
            ++aantal;
        }
        if (aantal == 0) continue;
        // Several places share the name, and the later candidates are not tried either.
        if (aantal > 1) return std::string(naam);
        return KiesNaam(*gevonden, naam, taal);
    }
    return std::string(naam);
}

// Returns a hit for each row with this key, in row order. The text is searched as a whole, not
// split on " - ", and a hit may have an empty name list when none of its names is in Latin script.
std::vector<ExoniemTreffer> ExoniemenTabel::ZoekTreffer(std::string_view zoektekst) const
{
    std::vector<ExoniemTreffer> treffers;
    const auto sleutel = Normaliseer(zoektekst);
    if (sleutel.empty()) return treffers;
    for (int i : RijenVan(sleutel)) {
        const Rij& rij = rijen_[static_cast<std::size_t>(i)];
        // Only this search skips such rows; the two display-name lookups do not test for them.
        if (rij.IsBlokkeerrij()) continue;
        std::vector<std::string> namen;
        // Keeps the first of identical spellings, so the order is main name, the four languages,
        // then variants.
        auto houd = [&](const std::string& naam) {
            if (naam.empty() || !IsLatijnsSchrift(naam)) return;
            for (const auto& al : namen)
                if (al == naam) return;
            namen.push_back(naam);
        };
        houd(rij.Naam);
        houd(rij.Nl);
        houd(rij.En);
        houd(rij.De);
        houd(rij.Fr);
        for (const auto& v : rij.Varianten) houd(v);
        treffers.push_back(ExoniemTreffer{.LandIso = rij.LandIso,
                                          .Latitude = rij.Lat,
                                          .Longitude = rij.Lon,
                                          .StraalKm = StraalKm(rij.Pop),
                                          .Namen = Lijst<std::string>(std::move(namen))});
    }
    return treffers;
}

// Reduces a name to lowercase letters and digits without accents: "São Tomé" becomes "saotome".
// Text with neither letters nor digits gives an empty key, which callers must skip.
std::string ExoniemenTabel::Normaliseer(std::string_view tekst)
{
    // Decomposing first splits an accented letter into its base letter and a separate mark, which
    // the loop can then drop.
    const std::string nfd = NormaliseerNfd(tekst);
    std::string uit;
    uit.reserve(nfd.size());
    std::size_t pos = 0;
    while (pos < nfd.size()) {
        const char32_t c = DecodeerVolgende(nfd, pos);
        if (AlgemeneCategorie(c) == UnicodeCategory::NonSpacingMark) continue;
        const char32_t klein = NaarKleineLetter(c);
        if (IsLetter(klein) || IsDigit(klein)) VoegUtf8Toe(uit, klein);
    }
    return uit;
}

// The umlauts must be written out before Normaliseer strips their marks: "Köln" gives "koeln" here
// but "koln" there. Used for comparing spellings, not for index keys.
std::string ExoniemenTabel::NormaliseerDuits(std::string_view tekst)
{
    std::string t(tekst);
    VervangAlles(t, "\xC3\xA4", "ae"); // ä
    VervangAlles(t, "\xC3\xB6", "oe"); // ö
    VervangAlles(t, "\xC3\xBC", "ue"); // ü
    VervangAlles(t, "\xC3\x84", "Ae"); // Ä
    VervangAlles(t, "\xC3\x96", "Oe"); // Ö
    VervangAlles(t, "\xC3\x9C", "Ue"); // Ü
    VervangAlles(t, "\xC3\x9F", "ss"); // ß
    return Normaliseer(t);
}

// Great-circle distance by the haversine formula; 12742 is twice an Earth radius of 6371 km. One
// degree of latitude gives about 111.2 km. The squared sines also make points on either side of
// the 180th meridian come out close together.
double ExoniemenTabel::AfstandKm(double lat1, double lon1, double lat2, double lon2) noexcept
{
    constexpr double NaarRad = std::numbers::pi / 180.0;
    const double dLat = (lat2 - lat1) * NaarRad;
    const double dLon = (lon2 - lon1) * NaarRad;
    const double sLat = std::sin(dLat / 2);
    const double sLon = std::sin(dLon / 2);
    const double h = sLat * sLat + std::cos(lat1 * NaarRad) * std::cos(lat2 * NaarRad) * sLon * sLon;
    return 12742.0 * std::asin(std::sqrt(h));
}

// The radius grows with the square root of the population: 3 km for 0 inhabitants, 3 + 0.02 * 1000
// = 23 km for a million.
double ExoniemenTabel::StraalKm(std::int64_t populatie) noexcept
{
    return 3.0 + 0.02 * std::sqrt(static_cast<double>(populatie));
}

// "A - B" gives "A - B", "A" and "B". Without a separator the early return avoids listing the same
// name twice.
std::vector<std::string> ExoniemenTabel::Kandidaten(std::string_view naam)
{
    std::vector<std::string> kandidaten{std::string(naam)};
    if (naam.find(" - ") == std::string_view::npos) return kandidaten;
    while (true) {
        const auto pos = naam.find(" - ");
        kandidaten.emplace_back(Trim(naam.substr(0, pos)));
        if (pos == std::string_view::npos) break;
        naam.remove_prefix(pos + 3);
    }
    return kandidaten;
}

// Exact lowercase codes only; "NL" or "nl-NL" counts as unsupported, and the lookups then return
// the name as given.
bool ExoniemenTabel::IsOndersteundeTaal(std::string_view taal) noexcept
{
    return taal == "nl" || taal == "en" || taal == "de" || taal == "fr";
}

const std::string& ExoniemenTabel::NaamInTaal(const Rij& rij, std::string_view taal) noexcept
{
    // Static because a reference to it is returned.
    static const std::string leeg;
    if (taal == "nl") return rij.Nl;
    if (taal == "en") return rij.En;
    if (taal == "de") return rij.De;
    if (taal == "fr") return rij.Fr;
    return leeg;
}

// Digits, spaces and punctuation do not count against a text, and an empty one passes.
bool ExoniemenTabel::IsLatijnsSchrift(std::string_view tekst)
{
    std::size_t pos = 0;
    while (pos < tekst.size()) {
        const char32_t c = DecodeerVolgende(tekst, pos);
        if (IsLetter(c) && !IsLatijnseLetter(c)) return false;
    }
    return true;
}

// invoer is the full text as typed, even if only one part of it matched. For German "Köln", the
// input "Koln" is replaced, since "koln" differs from "koeln". A row without a name in the
// language leaves the input alone.
std::string ExoniemenTabel::KiesNaam(const Rij& rij, std::string_view invoer, std::string_view taal) const
{
    const std::string& gelokaliseerd = NaamInTaal(rij, taal);
    if (gelokaliseerd.empty()) return std::string(invoer);
    // The user's own spelling of the same name survives (Koeln typed for Köln).
    if (NormaliseerDuits(gelokaliseerd) == NormaliseerDuits(invoer)) return std::string(invoer);
    return gelokaliseerd;
}

} // namespace vdv
