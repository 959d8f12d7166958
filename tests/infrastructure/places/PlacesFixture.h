/*
 * MaakPlacesDb writes a SQLite file in which FixtureOpties decides which tables and meta rows
 * exist and each FixturePlaats supplies the rows. A place's Id is the key in all of them: places,
 * the full-text table, the segments and the aliases. Schema and rows go in within one transaction,
 * and the switch to WAL comes after it. Ids reduces a list of results to those same keys, so that
 * a test can compare them with what it put in.
 */
#pragma once

// Small places databases for the tests, in every shape the reader has to cope with. The
// lookup tables are filled from the rows themselves (segments from the " - " parts of
// asciiname, aliases from alternatenames), so a file with and one without them describe
// the same places and must answer the same.

#include "infrastructure/database/SqliteOpdracht.h"
#include "infrastructure/database/SqliteVerbinding.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vdv::testhulp {

// One place as a test describes it. Empty optionals become NULL in the places table, except Ascii.
// Id is the primary key there, so two places in one file cannot share it.
struct FixturePlaats {
    std::int64_t Id = 0;
    std::string Name;
    std::optional<std::string> Ascii; // the name itself when not given
    std::optional<std::string> Alternatieven;
    double Lat = 0.0;
    double Lon = 0.0;
    std::string Land = "NL";
    std::optional<std::int64_t> Inwoners;
    std::string FeatureCode = "PPL";
    std::optional<std::string> Admin2;
    std::string Tijdzone = "Europe/Amsterdam";
    bool NaamNull = false; // a damaged row: the name column is NULL
};

// The defaults describe a complete database; a test changes just the option it is about.
struct FixtureOpties {
    // Only VierKolommen is filled with rows. The five-column and the plain table are created but
    // stay empty.
    enum class Fts { Geen, VierKolommen, VijfKolommen, GewoneTabel };
    Fts FullText = Fts::VierKolommen;
    bool Segmenten = true;
    bool Aliassen = true;
    bool Wal = false;
    bool MetaTabel = true;
    bool PlacesTabel = true;
    // schema_version as text, as an SQL integer (refused), or absent.
    std::optional<std::string> SchemaVersie = "3";
    // Has effect only when SchemaVersie is set, and that text must then begin with a number, as
    // std::stoll throws otherwise.
    bool SchemaVersieAlsGetal = false;
    std::optional<std::string> MinCompat = "2";
    std::optional<std::string> Attributie = "Plaatsgegevens: GeoNames (CC BY)";
};

// Keeps empty parts: "a,,b" gives "a", "" and "b", and an empty text gives one empty part. The
// separator may not be empty, because the loop would then never advance.
inline std::vector<std::string> SplitsOp(std::string_view tekst, std::string_view scheiding)
{
    std::vector<std::string> delen;
    while (true) {
        const auto pos = tekst.find(scheiding);
        delen.emplace_back(tekst.substr(0, pos));
        if (pos == std::string_view::npos) break;
        tekst.remove_prefix(pos + scheiding.size());
    }
    return delen;
}

// Removes spaces only; tabs and other white space stay.
inline std::string TrimSpaties(std::string s)
{
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

inline void MaakPlacesDb(const std::string& pad, const FixtureOpties& o, const std::vector<FixturePlaats>& plaatsen)
{
    auto v = SqliteVerbinding::OpenDirect(pad, SqliteVerbinding::Modus::Aanmaken);
    sqlite3* db = v->Handle();
    // Has to come before BEGIN, since SQLite does not change this setting inside a transaction.
    v->Exec("PRAGMA synchronous = OFF"); // a scratch file: no waiting for the disk
    v->Exec("BEGIN");
    if (o.MetaTabel) {
        // The value column has no type on purpose of storage: SQLite then keeps an integer an
        // integer. In a TEXT column the integer 3 would turn into '3', and the
        // SchemaVersieAlsGetal case would vanish.
        v->Exec("CREATE TABLE meta (key TEXT PRIMARY KEY, value)");
        auto zet = [&](const char* sleutel, SqliteWaarde waarde) {
            SqliteOpdracht cmd(db, "INSERT INTO meta (key, value) VALUES ($k, $v)");
            cmd.Param("$k", std::string(sleutel));
            cmd.Param("$v", std::move(waarde));
            cmd.VoerUit();
        };
        if (o.SchemaVersie) {
            if (o.SchemaVersieAlsGetal) {
                zet("schema_version", std::int64_t{std::stoll(*o.SchemaVersie)});
            } else {
                zet("schema_version", *o.SchemaVersie);
            }
        }
        if (o.MinCompat) zet("schema_min_compat", *o.MinCompat);
        if (o.Attributie) zet("attribution", *o.Attributie);
    }
    if (o.PlacesTabel) {
        v->Exec("CREATE TABLE places (id INTEGER PRIMARY KEY, geonameid INTEGER, name TEXT, asciiname TEXT, "
                "alternatenames TEXT, latitude REAL NOT NULL, longitude REAL NOT NULL, country_code TEXT, "
                "timezone TEXT, admin2 TEXT, population INTEGER, feature_code TEXT)");
    }
    using Fts = FixtureOpties::Fts;
    switch (o.FullText) {
    case Fts::Geen:
        break;
    case Fts::VierKolommen:
        // This tokenizer drops accents, so that Koln matches Köln in the full-text table.
        v->Exec("CREATE VIRTUAL TABLE places_fts USING fts5(name, asciiname, alternatenames, country_code, "
                "tokenize = 'unicode61 remove_diacritics 2')");
        break;
    case Fts::VijfKolommen:
        v->Exec("CREATE VIRTUAL TABLE places_fts USING fts5(name, asciiname, alternatenames, country_code, admin2)");
        break;
    case Fts::GewoneTabel:
        // Four columns, so the reader takes it for a full-text table, but MATCH fails on it.
        v->Exec("CREATE TABLE places_fts (name, asciiname, alternatenames, country_code)");
        break;
    }
    if (o.Segmenten) v->Exec("CREATE TABLE place_segments (id INTEGER NOT NULL, seg TEXT NOT NULL)");
    if (o.Aliassen) v->Exec("CREATE TABLE place_aliases (id INTEGER NOT NULL, alias TEXT NOT NULL)");

    for (const auto& p : plaatsen) {
        const std::string ascii = p.Ascii.value_or(p.Name);
        if (o.PlacesTabel) {
            // $id occurs twice but is bound once, so id and geonameid are equal.
            SqliteOpdracht cmd(db, "INSERT INTO places VALUES ($id, $id, $name, $ascii, $alt, $lat, $lon, $cc, $tz, "
                                   "$admin2, $pop, $fc)");
            cmd.Param("$id", p.Id);
            // NaamNull affects this column only; the ASCII fallback and the full-text row still
            // use Name.
            cmd.Param("$name", p.NaamNull ? SqliteWaarde{} : SqliteWaarde{p.Name});
            cmd.Param("$ascii", ascii);
            cmd.Param("$alt", sqlitewaarde::Van(p.Alternatieven));
            cmd.Param("$lat", p.Lat);
            cmd.Param("$lon", p.Lon);
            cmd.Param("$cc", p.Land);
            cmd.Param("$tz", p.Tijdzone);
            cmd.Param("$admin2", sqlitewaarde::Van(p.Admin2));
            cmd.Param("$pop", sqlitewaarde::Van(p.Inwoners));
            cmd.Param("$fc", p.FeatureCode);
            cmd.VoerUit();
        }
        if (o.FullText == Fts::VierKolommen) {
            SqliteOpdracht cmd(db, "INSERT INTO places_fts (rowid, name, asciiname, alternatenames, country_code) "
                                   "VALUES ($id, $name, $ascii, $alt, $cc)");
            cmd.Param("$id", p.Id);
            cmd.Param("$name", p.Name);
            cmd.Param("$ascii", ascii);
            // Without alternatives the full-text row gets an empty string, whereas the places row
            // gets NULL.
            cmd.Param("$alt", p.Alternatieven.value_or(""));
            cmd.Param("$cc", p.Land);
            cmd.VoerUit();
        }
        // A name without the separator gets no segment at all: "Sants - Badal" gives the rows
        // Sants and Badal, "Utrecht" gives none.
        if (o.Segmenten && ascii.find(" - ") != std::string::npos) {
            for (const auto& deel : SplitsOp(ascii, " - ")) {
                SqliteOpdracht cmd(db, "INSERT INTO place_segments VALUES ($id, $seg)");
                cmd.Param("$id", p.Id);
                cmd.Param("$seg", TrimSpaties(deel));
                cmd.VoerUit();
            }
        }
        // Aliases are written for every country. An Alternatieven that is set but empty still
        // gives one empty alias row; only an unset one gives none.
        if (o.Aliassen && p.Alternatieven) {
            for (const auto& deel : SplitsOp(*p.Alternatieven, ",")) {
                SqliteOpdracht cmd(db, "INSERT INTO place_aliases VALUES ($id, $alias)");
                cmd.Param("$id", p.Id);
                cmd.Param("$alias", TrimSpaties(deel));
                cmd.VoerUit();
            }
        }
    }
    v->Exec("COMMIT");
    // SQLite cannot switch to WAL inside a transaction, so this has to follow the COMMIT.
    if (o.Wal) v->Exec("PRAGMA journal_mode = WAL");
}

// Works for any range whose elements have an Id, and keeps their order, so a comparison also
// checks the ranking.
inline std::vector<std::int64_t> Ids(const auto& places)
{
    std::vector<std::int64_t> ids;
    for (const auto& p : places) ids.push_back(p.Id);
    return ids;
}

} // namespace vdv::testhulp
