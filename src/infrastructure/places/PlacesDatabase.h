#pragma once

// The read-only places database "geonames.db": names, coordinates, country, time zone,
// region and population of the world's places, with a full-text index (places_fts) and
// two lookup tables (place_segments for the parts of "City - District" names,
// place_aliases for alternative names) that keep name searches on indexes.
//
// One connection serves every call, so each query runs under the instance lock; calls may
// come from any thread. A PlacesDatabase exists only open and checked: OpenBestand either
// returns one or throws.
//
// Search texts are folded to ASCII first (NaarAscii) and compared with NOCASE, which
// ignores the case of ASCII letters only; the file holds ASCII in asciiname, seg and alias.

#include "core/interfaces/ISternwaldLogger.h"
#include "infrastructure/database/SqliteVerbinding.h"
#include "infrastructure/places/Place.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vdv {

class PlacesDatabase {
public:
    // Memory map asked for at opening: pages are read through the operating system's
    // file cache instead of SQLite's own pager cache.
    static constexpr std::int64_t MmapGrootteBytes = 536870912;
    // The highest schema_min_compat this reader understands.
    static constexpr int MaximaleSchemaMinCompat = 2;
    // places_fts is used only with exactly these many columns (weighted 10, 10, 8, 1).
    static constexpr int FtsKolomAantal = 4;
    // Only the first this many characters of a search text reach the full-text index.
    static constexpr std::size_t MaxFtsTekens = 256;
    // Only the first this many characters of a folded search text are searched for.
    static constexpr std::size_t MaxZoekTekens = 256;

    // The countries whose places the alternative-name stages may return, in this order,
    // and the same list as it is written into the SQL.
    static constexpr std::array<std::string_view, 7> VoorkeurLanden = {"NL", "BE", "FR", "DE", "GB", "AT", "CH"};
    static constexpr std::string_view VoorkeurLandenSql = "('NL','BE','FR','DE','GB','AT','CH')";

    // Opens and checks the file. Throws BestandNietGevondenFout for a missing file,
    // FormaatFout for a malformed or mismatching expected digest (checked before anything
    // else reads the file), OngeldigeBewerkingFout for a WAL-mode file or a refused schema,
    // SqliteFout for SQLite's own failures. The connection is closed before any error
    // leaves. A missing or misshapen places_fts and missing lookup tables are warnings:
    // the searches then take the slower paths.
    static std::unique_ptr<PlacesDatabase> OpenBestand(const std::string& pad,
                                                       const std::optional<std::string>& verwachteSha256 = std::nullopt,
                                                       std::shared_ptr<ISternwaldLogger> logger = nullptr);

    ~PlacesDatabase();
    PlacesDatabase(const PlacesDatabase&) = delete;
    PlacesDatabase& operator=(const PlacesDatabase&) = delete;

    // Staged name search, at most `limiet` places: first the exact matches (names,
    // compound-name parts and the alternative names of the preferred countries), then the
    // places one of whose names begins with the text (name, alternative name of the
    // preferred countries or compound-name part); each stage ranks its places together by
    // importance: population, then the capital and the seats before other places and the
    // sections of a city after them, then the shorter name. A country code, when given,
    // must have the file's case (upper-case ISO codes). "%", "_" and "\" in the text are
    // plain characters; only its first MaxZoekTekens characters (after folding) are
    // searched for.
    std::vector<Place> SearchPrefix(std::string_view tekst, const std::optional<std::string>& landCode, int limiet);

    // SearchPrefix, completed by bm25-ranked full-text matches when it falls short and the
    // text has a word of at least three characters. A full-text failure is logged and the
    // staged results are kept.
    std::vector<Place> SearchFuzzy(std::string_view tekst, const std::optional<std::string>& landCode, int limiet);

    // The place nearest to (latitude, longitude) within a box of ±halfBreedte degrees, or
    // none. The box wraps across ±180° and is clamped at the poles; places are ranked by
    // the cosine-stretched planar distance with the longitude difference taken the short
    // way round.
    std::optional<Place> FindNearest(double latitude, double longitude, double halfBreedte);

    // Every place with a population of at least `minInwoners`, largest first; places
    // without a population never.
    std::vector<Place> GetCities(int minInwoners);
    // The places of GetCities in its order, each handed to `ontvanger` as its row is read,
    // with the fields a place's chart needs: no GeonameId, AsciiName or AlternateNames.
    // Returning false stops the reading. `ontvanger` runs under the database's lock, so it
    // must not query this database.
    void VoorElkeStad(int minInwoners, const std::function<bool(const Place&)>& ontvanger);

    // Closes the connection; acts once. No query may follow (they throw OngeldigeBewerkingFout).
    void Dispose();

    bool IsFtsBruikbaar() const noexcept { return ftsBruikbaar_; }
    bool HeeftSegmenten() const noexcept { return heeftSegmenten_; }
    bool HeeftAliassen() const noexcept { return heeftAliassen_; }

    // The ASCII folding of every search text: characters below U+0080 stay, the Latin
    // letters of the folding table become their ASCII spelling (Æ -> AE, ß -> ss, Þ -> Th),
    // typographic apostrophes, dashes and quotes the ASCII ones, no-break spaces a space;
    // every other character is dropped.
    static std::string NaarAscii(std::string_view tekst);
    // The same, or none when a character had to be dropped (the build tool uses this to
    // tell a name that folds completely from one in another script).
    static std::optional<std::string> NaarAsciiVolledig(std::string_view tekst);

    // The full-text text of a folded search text: its first 256 characters, letters,
    // digits, spaces and apostrophes kept, every other character a space, trimmed.
    static std::string MaakFtsTekst(std::string_view gevouwen);
    // The MATCH expression of a full-text text: every word quoted as an FTS5 string, so an
    // apostrophe or an upper-case OR, AND, NOT or NEAR is searched for, not obeyed. Words
    // without a letter or digit are left out; empty when none is left.
    static std::string FtsZoekvraag(std::string_view ftsTekst);

    // Checks the file against the expected SHA-256 digest (64 hexadecimal digits, any case,
    // "0x" before, spaces or dashes between the pairs allowed). Throws FormaatFout for a
    // malformed digest and for a mismatch; the mismatch message contains "SHA-256 mismatch".
    static void VerifieerSha256(const std::string& pad, std::string_view verwacht);

private:
    PlacesDatabase(std::unique_ptr<SqliteVerbinding> verbinding, bool fts, bool segmenten, bool aliassen,
                   std::shared_ptr<ISternwaldLogger> logger);

    sqlite3* Db() const;

    std::unique_ptr<SqliteVerbinding> verbinding_;
    mutable std::mutex slot_;
    bool ftsBruikbaar_ = false;
    bool heeftSegmenten_ = false;
    bool heeftAliassen_ = false;
    std::shared_ptr<ISternwaldLogger> logger_;
    std::atomic<bool> disposed_{false};
};

} // namespace vdv
