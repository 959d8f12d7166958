#include "composition/EigenSchema.h"

#include "core/base/Fouten.h"
#include "core/interfaces/IDbConnectionFactory.h"
#include "infrastructure/database/SchemaInitializer.h"
#include "infrastructure/database/SqliteKopie.h"
#include "infrastructure/database/SqliteOpdracht.h"
#include "infrastructure/database/SqliteVerbinding.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sqlite3.h>
#include <vector>

namespace vdv {

namespace fs = std::filesystem;

namespace {

// Every connection of the schema initialisation on one fixed file.
class VastBestand final : public IDbConnectionFactory {
public:
    explicit VastBestand(std::string pad) : pad_(std::move(pad)) {}
    std::unique_ptr<IDbVerbinding> OpenRead(std::stop_token) override { return Open(); }
    std::unique_ptr<IDbVerbinding> OpenWrite(std::stop_token) override { return Open(); }

private:
    std::unique_ptr<IDbVerbinding> Open()
    {
        auto c = SqliteVerbinding::OpenDirect(pad_, SqliteVerbinding::Modus::Aanmaken);
        c->Exec("PRAGMA foreign_keys=ON;");
        return c;
    }
    std::string pad_;
};

// A private folder under the system's temporary folder, removed with its contents.
class KladMap {
public:
    KladMap()
    {
        std::string sjabloon = (fs::temp_directory_path() / "vededuvezi-schema-XXXXXX").string();
        if (::mkdtemp(sjabloon.data()) == nullptr) throw IoFout("tijdelijke map voor de schemacontrole niet gemaakt");
        pad_ = sjabloon;
    }
    ~KladMap()
    {
        std::error_code ec;
        fs::remove_all(pad_, ec);
    }
    KladMap(const KladMap&) = delete;
    KladMap& operator=(const KladMap&) = delete;
    std::string operator/(const char* naam) const { return (pad_ / naam).string(); }

private:
    fs::path pad_;
};

struct Beschrijving {
    std::map<std::string, std::set<std::string>> Tabellen; // table -> column names
    std::map<std::string, std::string> Kolomdefinities;    // "table.column" -> type, null, default, key
    std::map<std::string, std::string> Beperkingen;        // table -> first CHECK or COLLATE of its own
    std::set<std::string> Gegenereerd;                     // "table.column" of generated or hidden columns
    std::map<std::string, std::string> Indexen;            // index -> "table(columns) unique partial"
    std::set<std::string> VreemdeSleutels;                 // "table.column -> table.column ON DELETE ..."
    std::vector<std::string> Triggers;
    std::vector<std::string> Views;
    std::vector<std::string> Virtueel; // virtual tables
};

std::vector<std::vector<std::string>> Rijen(const IDbVerbinding& c, const std::string& sql,
                                            const std::string& param = {})
{
    SqliteOpdracht cmd(c, sql);
    if (!param.empty()) cmd.Param("$naam", param);
    auto r = cmd.Lees();
    std::vector<std::vector<std::string>> uit;
    while (r.Stap()) {
        std::vector<std::string> rij;
        for (int i = 0; i < sqlite3_column_count(r.Handle()); ++i)
            rij.push_back(r.IsNull(i) ? std::string() : r.Tekst(i));
        uit.push_back(std::move(rij));
    }
    return uit;
}

// The first CHECK, COLLATE or WITHOUT ROWID clause in a table's definition (outside quoted
// texts and names); the program's own tables have none, and each changes what a later save
// may store, how rows compare or how a new row gets its id.
std::optional<std::string> EigenBeperking(const std::string& sql)
{
    std::string woord, vorige;
    const auto afsluiten = [&]() -> std::optional<std::string> {
        if (woord.empty()) return std::nullopt;
        std::string groot;
        for (const char t : woord) groot.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(t))));
        woord.clear();
        if (groot == "CHECK" || groot == "COLLATE") return groot;
        if (groot == "ROWID" && vorige == "WITHOUT") return std::string("WITHOUT ROWID");
        vorige = groot;
        return std::nullopt;
    };
    for (std::size_t i = 0; i < sql.size(); ++i) {
        const char t = sql[i];
        if (t == '\'' || t == '"' || t == '`' || t == '[') {
            if (auto w = afsluiten()) return w;
            const char einde = t == '[' ? ']' : t;
            for (++i; i < sql.size() && sql[i] != einde; ++i) {
            }
            continue;
        }
        if (std::isalnum(static_cast<unsigned char>(t)) || t == '_') {
            woord.push_back(t);
            continue;
        }
        if (auto w = afsluiten()) return w;
    }
    return afsluiten();
}

Beschrijving Lees(const std::string& pad, SqliteVerbinding::Modus modus = SqliteVerbinding::Modus::LezenSchrijven)
{
    const auto c = SqliteVerbinding::OpenDirect(pad, modus);
    Beschrijving b;
    for (const auto& o : Rijen(*c, "SELECT type, name, tbl_name, COALESCE(sql, '') FROM sqlite_master")) {
        const std::string& soort = o[0];
        const std::string& naam = o[1];
        if (soort == "trigger") {
            b.Triggers.push_back(naam);
        } else if (soort == "view") {
            b.Views.push_back(naam);
        } else if (soort == "table") {
            if (naam == "sqlite_sequence") continue; // SQLite's own, for AUTOINCREMENT
            if (o[3].find("VIRTUAL") != std::string::npos && o[3].rfind("CREATE VIRTUAL", 0) == 0) {
                b.Virtueel.push_back(naam);
                continue;
            }
            auto& kolommen = b.Tabellen[naam];
            const auto lijst = Rijen(*c,
                                     "SELECT name, hidden, upper(type), \"notnull\", COALESCE(dflt_value, ''), pk FROM "
                                     "pragma_table_xinfo($naam)",
                                     naam);
            int sleutelkolommen = 0;
            for (const auto& k : lijst) sleutelkolommen += k[5] != "0" ? 1 : 0;
            for (const auto& k : lijst) {
                kolommen.insert(k[0]);
                if (k[1] != "0") b.Gegenereerd.insert(naam + "." + k[0]);
                // The one INTEGER key column is the row id, never NULL whether it says so or not.
                const bool rijId = sleutelkolommen == 1 && k[5] != "0" && k[2] == "INTEGER";
                b.Kolomdefinities[naam + "." + k[0]] =
                    (k[2].empty() ? std::string("zonder type") : k[2]) +
                    (rijId || k[3] != "0" ? " NOT NULL" : " NULL") + (k[4].empty() ? "" : " DEFAULT " + k[4]) +
                    (k[5] != "0" ? (rijId ? " rij-id-sleutel" : " sleutel " + k[5]) : "");
            }
            if (auto beperking = EigenBeperking(o[3])) b.Beperkingen[naam] = *beperking;
            for (const auto& f :
                 Rijen(*c, "SELECT \"table\", \"from\", \"to\", on_delete FROM pragma_foreign_key_list($naam)", naam)) {
                b.VreemdeSleutels.insert(naam + "." + f[1] + " -> " + f[0] + "." + f[2] + " ON DELETE " + f[3]);
            }
            for (const auto& i : Rijen(*c, "SELECT name, \"unique\", partial FROM pragma_index_list($naam)", naam)) {
                std::string kolommenVanIndex;
                for (const auto& k : Rijen(*c, "SELECT COALESCE(name, '?') FROM pragma_index_info($naam)", i[0])) {
                    if (!kolommenVanIndex.empty()) kolommenVanIndex += ",";
                    kolommenVanIndex += k[0];
                }
                b.Indexen[i[0]] = naam + "(" + kolommenVanIndex + ")" + (i[1] != "0" ? " unique" : "") +
                                  (i[2] != "0" ? " partial" : "");
            }
        }
    }
    return b;
}

// The first difference of `b` from the program's schema `eigen`; none when they match.
std::optional<std::string> Verschil(const Beschrijving& b, const Beschrijving& eigen)
{
    // The two tables every generation has first: a file without them is something else.
    for (const char* tabel : {"Personen", "Horoscopen"}) {
        if (!b.Tabellen.contains(tabel)) return std::string("tabel ") + tabel + " ontbreekt";
    }
    if (!b.Triggers.empty()) return "trigger " + b.Triggers.front() + " bestaat niet in Vededuvezi";
    if (!b.Views.empty()) return "view " + b.Views.front() + " bestaat niet in Vededuvezi";
    if (!b.Virtueel.empty()) return "virtuele tabel " + b.Virtueel.front() + " bestaat niet in Vededuvezi";
    for (const auto& [tabel, kolommen] : b.Tabellen) {
        if (!eigen.Tabellen.contains(tabel)) return "tabel " + tabel + " bestaat niet in Vededuvezi";
    }
    for (const auto& [tabel, kolommen] : eigen.Tabellen) {
        const auto t = b.Tabellen.find(tabel);
        if (t == b.Tabellen.end()) return "tabel " + tabel + " ontbreekt";
        for (const auto& k : t->second) {
            if (!kolommen.contains(k)) return "kolom " + tabel + "." + k + " bestaat niet in Vededuvezi";
        }
        for (const auto& k : kolommen) {
            if (!t->second.contains(k)) return "kolom " + tabel + "." + k + " ontbreekt";
        }
    }
    for (const auto& [kolom, definitie] : eigen.Kolomdefinities) {
        const auto k = b.Kolomdefinities.find(kolom);
        if (k != b.Kolomdefinities.end() && k->second != definitie)
            return "kolom " + kolom + " is " + k->second + " in plaats van " + definitie;
    }
    for (const auto& [tabel, beperking] : b.Beperkingen) {
        if (!eigen.Beperkingen.contains(tabel))
            return "tabel " + tabel + " heeft een " + beperking + "-beperking die Vededuvezi niet kent";
    }
    if (!b.Gegenereerd.empty()) return "kolom " + *b.Gegenereerd.begin() + " is een berekende kolom";
    for (const auto& [index, wat] : b.Indexen) {
        const auto e = eigen.Indexen.find(index);
        if (e == eigen.Indexen.end()) return "index " + index + " bestaat niet in Vededuvezi";
        if (e->second != wat) return "index " + index + " is " + wat + " in plaats van " + e->second;
    }
    for (const auto& [index, wat] : eigen.Indexen) {
        if (!b.Indexen.contains(index)) return "index " + index + " ontbreekt";
    }
    for (const auto& f : b.VreemdeSleutels) {
        if (!eigen.VreemdeSleutels.contains(f)) return "vreemde sleutel " + f + " bestaat niet in Vededuvezi";
    }
    return std::nullopt;
}

// The start-up's schema steps, in its order, on the file behind `factory`.
void SchemaStappen(const std::shared_ptr<IDbConnectionFactory>& factory)
{
    SchemaInitializer schema(factory);
    const bool nodig = schema.MigratieNodig();
    schema.CreateSchemaIfMissing({}, !nodig);
    if (nodig) schema.MigreerSchema();
    schema.PasWalToePersistent();
}

} // namespace

std::optional<std::string> EigenSchema::Afwijking(const std::string& pad)
{
    // The file under judgement is only read; the scratch files are opened for writing, so
    // their connections take their "-wal" and "-shm" files away when they close.
    const auto gevonden = Lees(pad, SqliteVerbinding::Modus::LeesAlleen);
    KladMap klad;
    const std::string leeg = klad / "eigen.db";
    {
        // A new database, as the start-up makes one.
        SchemaInitializer schema(std::make_shared<VastBestand>(leeg));
        schema.CreateSchemaIfMissing();
        schema.PasWalToePersistent();
    }
    const auto eigen = Lees(leeg);

    auto verschil = Verschil(gevonden, eigen);
    if (!verschil) return std::nullopt;
    // Only a file of an older version (the program stamps the current version only on a
    // complete schema) may be an older generation; triggers, views and tables of their own
    // no migration takes away.
    if (SqliteKopie::LeesUserVersion(pad) < SchemaInitializer::HuidigSchemaVersie &&
        gevonden.Tabellen.contains("Personen") && gevonden.Tabellen.contains("Horoscopen") &&
        gevonden.Triggers.empty() && gevonden.Views.empty() && gevonden.Virtueel.empty()) {
        const std::string kopie = klad / "migratie.db";
        SqliteKopie::OnlineKopie(pad, kopie);
        auto factory = std::make_shared<VastBestand>(kopie);
        if (!SchemaInitializer(factory).MigratieNodig()) return verschil;
        const auto voor = SqliteKopie::TelRijen(kopie);
        try {
            SchemaStappen(factory);
        } catch (const std::exception& e) {
            return *verschil + "; de migratie van deze oudere versie mislukt: " + e.what();
        }
        if (auto naMigratie = Verschil(Lees(kopie), eigen)) return *naMigratie + " (na migratie)";
        const auto na = SqliteKopie::TelRijen(kopie);
        for (const char* tabel : {"Personen", "Horoscopen", "Logboeknotities"}) {
            const auto v = voor.find(tabel);
            if (v == voor.end()) continue;
            const auto n = na.find(tabel);
            if (n == na.end() || n->second != v->second) {
                return std::string("de migratie van deze oudere versie houdt niet alle rijen van tabel ") + tabel;
            }
        }
        return std::nullopt;
    }
    return verschil;
}

void EigenSchema::BrengOpSchema(const std::string& pad)
{
    SchemaStappen(std::make_shared<VastBestand>(pad));
}

} // namespace vdv
