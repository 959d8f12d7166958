/*
 * Asks for a path and writes the text there through a temporary file that is renamed into place.
 * SchrijfNaarKeuze turns what SchrijfAtomisch throws into a logged CsvUitkomst, except a
 * cancellation, which passes through. The chooser runs outside that try, so an exception from it
 * reaches the caller unlogged.
 */
#include "desktop/diensten/CsvBestandSchrijver.h"

#include "core/base/BestandOpslaanFout.h"
#include "core/base/Fouten.h"
#include "core/bestanden/Bestandsbewerking.h"
#include "core/bestanden/TijdelijkeBestanden.h"
#include "desktop/diensten/ExportFoutSanering.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace vdv {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

void SchrijfAtomisch(const fs::path& doel, std::string_view tekst, std::stop_token ct)
{
    // Beside the target, so that the rename stays within one file system: "a.csv" goes through
    // "a.csv.tmp".
    const fs::path tmp = doel.string() + ".tmp";
    const TijdelijkeBestanden::Aanmelding aanmelding(tmp);
    try {
        {
            // A stream reports failure without a reason, so errno is cleared first; a stale value
            // would be taken for the cause.
            errno = 0;
            std::ofstream uit(tmp, std::ios::binary | std::ios::trunc);
            if (!uit) {
                if (errno != 0) throw BestandOpslaanFout(doel.string(), errno);
                throw IoFout("Tijdelijk bestand kon niet worden aangemaakt: " + tmp.string());
            }
            errno = 0;
            uit.write(Bom.data(), static_cast<std::streamsize>(Bom.size()));
            uit.write(tekst.data(), static_cast<std::streamsize>(tekst.size()));
            // Flushed before the check, because an error in the buffered bytes would otherwise
            // surface in the destructor, which does not report it.
            uit.flush();
            if (!uit) {
                if (errno != 0) throw BestandOpslaanFout(doel.string(), errno);
                throw IoFout("Tijdelijk bestand kon niet worden geschreven: " + tmp.string());
            }
        }
        if (const int fd = ::open(tmp.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
            const int rc = ::fsync(fd);
            ::close(fd);
            if (rc != 0) throw IoFout("Tijdelijk bestand kon niet naar schijf worden geschreven: " + tmp.string());
        }
        {
            // A text of 10 bytes must come back as 13, with the mark's 3 in front; the comparison
            // of contents starts after those.
            std::ifstream in(tmp, std::ios::binary);
            std::stringstream terug;
            terug << in.rdbuf();
            const std::string gelezen = terug.str();
            if (gelezen.size() != Bom.size() + tekst.size() || gelezen.compare(Bom.size(), tekst.size(), tekst) != 0)
                throw IoFout("Tijdelijk bestand wijkt af na schrijven: " + tmp.string());
        }
        // Last point where a stop request counts: after the rename the new file is in place.
        if (ct.stop_requested()) throw GeannuleerdFout();
        std::error_code ec;
        fs::rename(tmp, doel, ec);
        if (ec) throw BestandOpslaanFout(doel.string(), ec.value());
    } catch (...) {
        // The error code keeps a failed clean-up from replacing the exception being passed on.
        std::error_code ec;
        fs::remove(tmp, ec);
        throw;
    }
    Bestandsbewerking::SynchroniseerMap(doel.parent_path().string());
}

} // namespace

CsvUitkomst CsvBestandSchrijver::SchrijfNaarKeuze(const BestandKiezer& kiezer, std::string_view tekst,
                                                  ISternwaldLogger& logger, std::stop_token ct)
{
    const std::optional<std::string> pad = kiezer ? kiezer() : std::nullopt;
    // An empty kiezer lands here too; the default outcome is a success without a path.
    if (!pad) return {};
    try {
        SchrijfAtomisch(fs::path(*pad), tekst, ct);
        return CsvUitkomst::Geschreven(*pad);
    } catch (const GeannuleerdFout&) {
        throw;
    } catch (...) {
        logger.Fout("[Export] CSV schrijven mislukt - " +
                    ExportFoutSanering::SaneerExportFoutBericht(std::current_exception(), *pad));
        return CsvUitkomst::Mislukt(std::current_exception());
    }
}

} // namespace vdv
