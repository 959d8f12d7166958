#include "composition/EigenSchema.h"

#include "core/base/Fouten.h"
#include "core/interfaces/IDbConnectionFactory.h"
#include "infrastructure/database/OudsteGeneratie.h"
#include "infrastructure/database/SchemaInitializer.h"
#include "infrastructure/database/SqliteFout.h"
#include "infrastructure/database/SqliteKopie.h"
#include "infrastructure/database/SqliteOpdracht.h"
#include "infrastructure/database/SqliteVerbinding.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sqlite3.h>
#include <string_view>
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
    std::map<std::string, std::string> Kolomdefinities;    // "table.column" -> type, null, default, key, collation
    std::map<std::string, std::string> Tabelopties;        // table -> "STRICT", "WITHOUT ROWID"
    std::map<std::string, std::map<std::string, int>> Sleutelwoorden; // table -> clause keyword -> count
    std::set<std::string> Gegenereerd;                                // "table.column" of generated or hidden columns
    std::map<std::string, std::string> Indexen;                       // index -> "table(columns) unique origin partial"
    std::map<std::string, std::string> Sleutelvorm;                   // table -> its row ids and foreign keys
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

// The clauses of a table definition that SQLite keeps in no pragma: a CHECK, a deferrable
// foreign key and an ON CONFLICT resolution. Each changes what a later save may store or
// when it fails; the program's own tables have none.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> Clausules{{
    {"CHECK", "CHECK"},
    {"DEFERRABLE", "DEFERRABLE"},
    {"CONFLICT", "ON CONFLICT"},
}};

// The bare words of a statement, upper-cased, as SQLite's tokenizer splits it: comments
// ("--" to the end of the line, "/* */") and white space go, a text ('', with '' inside) and
// a quoted name ("", ``, with the quote doubled inside, or []) is one token that is never a
// keyword, and a number is no word. CHECK and DEFERRABLE are reserved words that SQLite
// never takes as a bare name, so such a bare word is that clause; CONFLICT may also be a
// bare name, which none of the program's tables has, so it errs towards a refusal.
std::vector<std::string> KaleWoorden(std::string_view sql)
{
    const auto woordTeken = [](unsigned char c) { return std::isalnum(c) != 0 || c == '_' || c == '$' || c >= 0x80; };
    std::vector<std::string> woorden;
    std::size_t i = 0;
    const std::size_t n = sql.size();
    while (i < n) {
        const auto t = static_cast<unsigned char>(sql[i]);
        if (t == '-' && i + 1 < n && sql[i + 1] == '-') {
            while (i < n && sql[i] != '\n') ++i;
        } else if (t == '/' && i + 1 < n && sql[i + 1] == '*') {
            const auto einde = sql.find("*/", i + 2);
            i = einde == std::string_view::npos ? n : einde + 2;
        } else if (t == '\'' || t == '"' || t == '`') {
            for (++i; i < n; ++i) {
                if (static_cast<unsigned char>(sql[i]) != t) continue;
                if (i + 1 < n && static_cast<unsigned char>(sql[i + 1]) == t) {
                    ++i;
                    continue;
                }
                break;
            }
            ++i;
        } else if (t == '[') {
            const auto einde = sql.find(']', i + 1);
            i = einde == std::string_view::npos ? n : einde + 1;
        } else if (std::isdigit(t) != 0) {
            while (i < n && (woordTeken(static_cast<unsigned char>(sql[i])) || sql[i] == '.')) ++i;
        } else if (woordTeken(t) && t != '$') {
            std::string woord;
            for (; i < n && woordTeken(static_cast<unsigned char>(sql[i])); ++i)
                woord.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(sql[i]))));
            woorden.push_back(std::move(woord));
        } else {
            ++i;
        }
    }
    return woorden;
}

Beschrijving Lees(const std::string& pad, SqliteVerbinding::Modus modus = SqliteVerbinding::Modus::LezenSchrijven)
{
    const auto c = SqliteVerbinding::OpenDirect(pad, modus);
    Beschrijving b;
    std::map<std::string, std::string> soortVan; // table -> "table", "virtual", "shadow"
    std::map<std::string, std::string> optiesVan;
    for (const auto& t : Rijen(*c, "SELECT name, type, wr, strict FROM pragma_table_list WHERE schema = 'main'")) {
        soortVan[t[0]] = t[1];
        optiesVan[t[0]] = std::string(t[3] != "0" ? " STRICT" : "") + (t[2] != "0" ? " WITHOUT ROWID" : "");
    }
    for (const auto& o : Rijen(*c, "SELECT type, name, tbl_name, COALESCE(sql, '') FROM sqlite_master")) {
        const std::string& soort = o[0];
        const std::string& naam = o[1];
        if (soort == "trigger") {
            b.Triggers.push_back(naam);
        } else if (soort == "view") {
            b.Views.push_back(naam);
        } else if (soort == "table") {
            if (naam == "sqlite_sequence") continue; // SQLite's own, for AUTOINCREMENT
            if (soortVan[naam] != "table") {
                b.Virtueel.push_back(naam);
                continue;
            }
            if (!optiesVan[naam].empty()) b.Tabelopties[naam] = optiesVan[naam].substr(1);
            auto& kolommen = b.Tabellen[naam];
            const auto lijst = Rijen(*c,
                                     "SELECT name, hidden, upper(type), \"notnull\", COALESCE(dflt_value, ''), pk FROM "
                                     "pragma_table_xinfo($naam)",
                                     naam);
            int sleutelkolommen = 0;
            for (const auto& k : lijst) sleutelkolommen += k[5] != "0" ? 1 : 0;
            std::string vorm;
            for (const auto& k : lijst) {
                kolommen.insert(k[0]);
                if (k[1] != "0") {
                    b.Gegenereerd.insert(naam + "." + k[0]);
                    continue;
                }
                // SQLite's own reading of the column: its collation and whether its key
                // takes AUTOINCREMENT.
                const char* type = nullptr;
                const char* collatie = nullptr;
                int nietNull = 0, sleutel = 0, autoOphogen = 0;
                if (sqlite3_table_column_metadata(c->Handle(), "main", naam.c_str(), k[0].c_str(), &type, &collatie,
                                                  &nietNull, &sleutel, &autoOphogen) != SQLITE_OK)
                    SqliteFout::Gooi(c->Handle(), sqlite3_errcode(c->Handle()));
                std::string groot;
                for (const char* p = collatie; p != nullptr && *p != '\0'; ++p)
                    groot.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(*p))));
                if (autoOphogen != 0) vorm += " AUTOINCREMENT op " + k[0] + ";";
                // The one INTEGER key column is the row id, never NULL whether it says so or not.
                const bool rijId = sleutelkolommen == 1 && k[5] != "0" && k[2] == "INTEGER";
                b.Kolomdefinities[naam + "." + k[0]] =
                    (k[2].empty() ? std::string("zonder type") : k[2]) +
                    (rijId || k[3] != "0" ? " NOT NULL" : " NULL") + (k[4].empty() ? "" : " DEFAULT " + k[4]) +
                    (k[5] != "0" ? (rijId ? " rij-id-sleutel" : " sleutel " + k[5]) : "") +
                    (groot.empty() || groot == "BINARY" ? "" : " COLLATE " + groot);
            }
            for (const auto& woord : KaleWoorden(o[3])) {
                for (const auto& [sleutelwoord, clausule] : Clausules) {
                    if (woord == sleutelwoord) ++b.Sleutelwoorden[naam][std::string(clausule)];
                }
            }
            for (const auto& f : Rijen(*c,
                                       "SELECT \"table\", \"from\", COALESCE(\"to\", ''), on_update, on_delete, "
                                       "\"match\" FROM pragma_foreign_key_list($naam) ORDER BY id, seq",
                                       naam)) {
                vorm += " vreemde sleutel " + naam + "." + f[1] + " -> " + f[0] + "." + f[2] + " ON UPDATE " + f[3] +
                        " ON DELETE " + f[4] + " MATCH " + f[5] + ";";
            }
            b.Sleutelvorm[naam] = vorm;
            for (const auto& i :
                 Rijen(*c, "SELECT name, \"unique\", origin, partial FROM pragma_index_list($naam)", naam)) {
                std::string kolommenVanIndex;
                for (const auto& k : Rijen(*c,
                                           "SELECT COALESCE(name, '?'), \"desc\", upper(coll) FROM "
                                           "pragma_index_xinfo($naam) WHERE key ORDER BY seqno",
                                           i[0])) {
                    if (!kolommenVanIndex.empty()) kolommenVanIndex += ",";
                    kolommenVanIndex +=
                        k[0] + (k[1] != "0" ? " DESC" : "") + (k[2] != "BINARY" ? " COLLATE " + k[2] : "");
                }
                b.Indexen[i[0]] = naam + "(" + kolommenVanIndex + ")" + (i[1] != "0" ? " unique" : "") +
                                  (i[2] != "c" ? " " + i[2] : "") + (i[3] != "0" ? " partial" : "");
            }
        }
    }
    return b;
}

// The program's own schema in the two forms it makes: a new database, and the oldest
// generation brought up to date by the migration (whose rebuilt tables lack some foreign
// keys and whose chart table keeps its plain row id).
struct EigenVormen {
    Beschrijving Nieuw;
    Beschrijving Gemigreerd;
};

std::string Sleutelverschil(const std::map<std::string, std::string>& gevonden,
                            const std::map<std::string, std::string>& eigen)
{
    for (const auto& [tabel, vorm] : eigen) {
        const auto g = gevonden.find(tabel);
        const std::string daar = g == gevonden.end() ? std::string() : g->second;
        if (daar == vorm) continue;
        const auto stukken = [](const std::string& v) {
            std::set<std::string> uit;
            std::size_t begin = 0;
            for (std::size_t eind; (eind = v.find(';', begin)) != std::string::npos; begin = eind + 1)
                uit.insert(v.substr(begin + 1, eind - begin - 1));
            return uit;
        };
        const auto a = stukken(daar), b = stukken(vorm);
        for (const auto& s : b)
            if (!a.contains(s)) return "tabel " + tabel + " mist" + (s.starts_with("vreemde") ? " de " : " ") + s;
        for (const auto& s : a)
            if (!b.contains(s)) return "tabel " + tabel + " heeft " + s + ", wat Vededuvezi niet kent";
        return "tabel " + tabel + " heeft zijn sleutels in een andere volgorde";
    }
    return {};
}

// The first difference of `b` from the program's schema; none when they match.
std::optional<std::string> Verschil(const Beschrijving& b, const EigenVormen& vormen)
{
    const Beschrijving& eigen = vormen.Nieuw;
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
    if (!b.Gegenereerd.empty()) return "kolom " + *b.Gegenereerd.begin() + " is een berekende kolom";
    for (const auto& [kolom, definitie] : eigen.Kolomdefinities) {
        const auto k = b.Kolomdefinities.find(kolom);
        if (k != b.Kolomdefinities.end() && k->second != definitie)
            return "kolom " + kolom + " is " + k->second + " in plaats van " + definitie;
    }
    for (const auto& [tabel, opties] : b.Tabelopties) {
        if (!eigen.Tabelopties.contains(tabel))
            return "tabel " + tabel + " is " + opties + ", wat Vededuvezi niet kent";
    }
    for (const auto& [tabel, woorden] : b.Sleutelwoorden) {
        const auto e = eigen.Sleutelwoorden.find(tabel);
        for (const auto& [clausule, aantal] : woorden) {
            const int eigenAantal =
                e == eigen.Sleutelwoorden.end() || !e->second.contains(clausule) ? 0 : e->second.at(clausule);
            if (aantal > eigenAantal)
                return "tabel " + tabel + " heeft een " + clausule + "-beperking die Vededuvezi niet kent";
        }
    }
    for (const auto& [index, wat] : b.Indexen) {
        const auto e = eigen.Indexen.find(index);
        if (e == eigen.Indexen.end()) return "index " + index + " bestaat niet in Vededuvezi";
        if (e->second != wat) return "index " + index + " is " + wat + " in plaats van " + e->second;
    }
    for (const auto& [index, wat] : eigen.Indexen) {
        if (!b.Indexen.contains(index)) return "index " + index + " ontbreekt";
    }
    // The keys as a whole: those of a new database, or those the migration leaves; a file
    // that has some of each was made by neither.
    if (b.Sleutelvorm == eigen.Sleutelvorm || b.Sleutelvorm == vormen.Gemigreerd.Sleutelvorm) return std::nullopt;
    const auto verschilNieuw = Sleutelverschil(b.Sleutelvorm, eigen.Sleutelvorm);
    const auto verschilOud = Sleutelverschil(b.Sleutelvorm, vormen.Gemigreerd.Sleutelvorm);
    const auto telVerschillen = [&b](const std::map<std::string, std::string>& vorm) {
        int n = 0;
        for (const auto& [tabel, v] : vorm) n += b.Sleutelvorm.contains(tabel) && b.Sleutelvorm.at(tabel) == v ? 0 : 1;
        return n;
    };
    return telVerschillen(vormen.Gemigreerd.Sleutelvorm) < telVerschillen(eigen.Sleutelvorm) ? verschilOud
                                                                                             : verschilNieuw;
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
    EigenVormen vormen;
    {
        // A new database, as the start-up makes one.
        const std::string leeg = klad / "eigen.db";
        SchemaInitializer schema(std::make_shared<VastBestand>(leeg));
        schema.CreateSchemaIfMissing();
        schema.PasWalToePersistent();
        vormen.Nieuw = Lees(leeg);
    }
    {
        // The oldest generation, as a start migrates it.
        const std::string oud = klad / "oudste.db";
        SqliteVerbinding::OpenDirect(oud, SqliteVerbinding::Modus::Aanmaken)->Exec(OudsteGeneratie());
        SchemaStappen(std::make_shared<VastBestand>(oud));
        vormen.Gemigreerd = Lees(oud);
    }

    auto verschil = Verschil(gevonden, vormen);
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
        if (auto naMigratie = Verschil(Lees(kopie), vormen)) return *naMigratie + " (na migratie)";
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
