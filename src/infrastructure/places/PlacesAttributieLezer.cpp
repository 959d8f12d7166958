/*
 * Fetches one text value from the meta table of a SQLite file, over a connection made for that
 * single query. The failures it expects end as a logged warning and an empty result, so the caller
 * can go on without the text.
 */
#include "infrastructure/places/PlacesAttributieLezer.h"

#include "core/base/Fouten.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/text/Unicode.h"
#include "infrastructure/database/SqliteOpdracht.h"
#include "infrastructure/database/SqliteVerbinding.h"

#include <filesystem>
#include <variant>

namespace vdv {

std::optional<std::string> PlacesAttributieLezer::Lees(const std::string& pad, std::shared_ptr<ISternwaldLogger> logger)
{
    ISternwaldLogger& log = logger ? *logger : NullSternwaldLogger::Instance();
    std::error_code ec;
    // Given `ec`, exists() returns false on a status error instead of throwing, so an unreachable
    // path ends here too.
    if (!std::filesystem::exists(pad, ec)) {
        log.Waarschuwing("[Geo] Bronvermelding niet gelezen: " + pad + " bestaat niet");
        return std::nullopt;
    }
    try {
        // Declared before `cmd` and so destroyed after it, which keeps the handle valid for the
        // command's whole life.
        auto verbinding = SqliteVerbinding::OpenDirect(pad, SqliteVerbinding::Modus::LeesAlleen);
        SqliteOpdracht cmd(verbinding->Handle(), "SELECT value FROM meta WHERE key = 'attribution'");
        const auto waarde = cmd.Scalar();
        const auto* tekst = std::get_if<std::string>(&waarde);
        // Trim serves this test only: "  " counts as absent, " x " is returned with its spaces.
        if (tekst == nullptr || Trim(*tekst).empty()) {
            log.Waarschuwing("[Geo] geonames.db heeft geen meta.attribution");
            return std::nullopt;
        }
        return *tekst;
    } catch (const IoFout& fout) { // SqliteFout included
        log.Waarschuwing(std::string("[Geo] Bronvermelding niet gelezen: ") + fout.what());
    } catch (const std::filesystem::filesystem_error& fout) {
        log.Waarschuwing(std::string("[Geo] Bronvermelding niet gelezen: ") + fout.what());
    }
    return std::nullopt;
}

} // namespace vdv
