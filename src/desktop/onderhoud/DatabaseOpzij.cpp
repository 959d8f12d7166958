/*
 * Moves an unusable database and its SQLite companions to a time-stamped name in the same folder,
 * as one step. ZetOpzij first lists what exists, then moves it file by file while recording each
 * completed move, and finally looks whether any old name is taken. A failed move or a taken name
 * runs the recorded moves backwards and ends in an IoFout, so a caller that gets a list back knows
 * the old names were free at that check.
 */
#include "desktop/onderhoud/DatabaseOpzij.h"

#include "core/base/Fouten.h"
#include "core/bestanden/Bestandsbewerking.h"

#include <cstdio>

namespace vdv {

namespace fs = std::filesystem;

namespace {

bool Bestaat(const fs::path& pad)
{
    std::error_code ec;
    // A dangling link is a name that is taken too.
    return fs::symlink_status(pad, ec).type() != fs::file_type::not_found && !ec;
}

fs::path MetAchtervoegsel(const fs::path& pad, const char* achtervoegsel)
{
    // The suffix goes after the whole name, extension included: "vededuvezi.db" gives
    // "vededuvezi.db-wal".
    return fs::path(pad.string() + achtervoegsel);
}

} // namespace

fs::path DatabaseOpzij::OpzijNaam(const fs::path& database, DateTime lokaalNu)
{
    int j = 0, m = 0, d = 0;
    lokaalNu.DatumDelen(j, m, d);
    char stempel[32];
    std::snprintf(stempel, sizeof stempel, "%04d%02d%02d-%02d%02d%02d", j, m, d, lokaalNu.Hour(), lokaalNu.Minute(),
                  lokaalNu.Second());
    // A bare file name has no parent path; "." keeps the target's parent non-empty for the folder
    // synchronisation in ZetOpzij.
    const fs::path map = database.has_parent_path() ? database.parent_path() : fs::path(".");
    return map / (database.stem().string() + ".corrupt-" + stempel + ".db");
}

std::vector<DatabaseOpzij::Verplaatsing> DatabaseOpzij::ZetOpzij(const fs::path& database, DateTime lokaalNu,
                                                                 const Verplaatser& verplaats)
{
    const Verplaatser doe = verplaats ? verplaats : [](const fs::path& van, const fs::path& naar) {
        Bestandsbewerking::VerplaatsZonderOverschrijven(van.string(), naar.string());
    };
    const fs::path doel = OpzijNaam(database, lokaalNu);

    std::vector<Verplaatsing> teDoen;
    if (Bestaat(database)) teDoen.push_back({database, doel});
    for (const char* a : Begeleiders)
        if (Bestaat(MetAchtervoegsel(database, a)))
            teDoen.push_back({MetAchtervoegsel(database, a), MetAchtervoegsel(doel, a)});

    std::vector<Verplaatsing> gedaan;
    // Does not return: both endings throw, so the callers below need no return of their own. A
    // move back that fails is noted and the rest still go back.
    const auto zetTerug = [&](const std::string& oorzaak) {
        std::string achtergebleven;
        for (auto it = gedaan.rbegin(); it != gedaan.rend(); ++it) {
            try {
                doe(it->Naar, it->Van);
            } catch (const std::exception& e) {
                achtergebleven += " " + it->Van.string() + " staat nu op " + it->Naar.string() + " (" + e.what() + ");";
            }
        }
        Bestandsbewerking::SynchroniseerMap(doel.parent_path().string());
        if (!achtergebleven.empty())
            throw IoFout("Opzij zetten mislukt en niet alles teruggezet:" + achtergebleven + " oorzaak: " + oorzaak);
        throw IoFout("Opzij zetten mislukt, alles teruggezet: " + oorzaak);
    };

    for (const Verplaatsing& v : teDoen) {
        try {
            doe(v.Van, v.Naar);
        } catch (const std::exception& e) {
            zetTerug(v.Van.string() + ": " + e.what());
        }
        // Recorded after the move succeeded, so a failing "-wal" move puts back the database
        // alone.
        gedaan.push_back(v);
    }
    // Something that came back under one of the names (another process opened the
    // database meanwhile) would meet the new database: then nothing moves.
    if (Bestaat(database)) zetTerug(database.string() + " bestaat weer");
    for (const char* a : Begeleiders)
        if (Bestaat(MetAchtervoegsel(database, a))) zetTerug(MetAchtervoegsel(database, a).string() + " bestaat nog");
    Bestandsbewerking::SynchroniseerMap(doel.parent_path().string());
    return gedaan;
}

} // namespace vdv
