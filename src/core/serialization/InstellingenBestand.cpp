/*
 * Turns a settings file into an AppSettings object plus a report of what went wrong. Laad reads
 * the bytes with LeesGewoonBestand, hands them as a stream to LeesEnRepareer, and turns a
 * std::exception from either into default settings and an error message. It then calls
 * ZetOnleesbaarOpzij, which gets its target name from OnleesbaarNaam. The functions share no
 * state; what they have in common is the path and the moment passed in.
 */
#include "core/serialization/InstellingenBestand.h"

#include "core/base/Fouten.h"
#include "core/serialization/VededuveziJsonContext.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace vdv {

namespace fs = std::filesystem;

AppSettings InstellingenBestand::LeesEnRepareer(std::istream& invoer)
{
    std::optional<AppSettings> gelezen = VededuveziJsonContext::AppSettings().Lees(invoer);
    AppSettings instellingen = gelezen ? std::move(*gelezen) : AppSettings::Standaard();
    // The repairs run on the defaults too, and before the clone below, so the wheel display gets
    // the scheme as the repairs left it.
    instellingen.VoerReparatiesUit();
    auto& weergave = instellingen.WielWeergave;
    if (!weergave) throw OngeldigeBewerkingFout("Instellingen: WielWeergave ontbreekt");
    // A clone in its own shared pointer keeps later changes to the display's colours out of the
    // active scheme.
    weergave->Colors = std::make_shared<ColorScheme>(instellingen.HuidigSchema()->Clone());
    return instellingen;
}

std::string InstellingenBestand::OnleesbaarNaam(const std::string& bestandsnaam, DateTime tijdstip)
{
    char stempel[32];
    int jaar = 0, maand = 0, dag = 0;
    tijdstip.DatumDelen(jaar, maand, dag);
    // The zero padding gives each part a fixed width, so names of one file sort by time: 5 March
    // 2026, 09:04:07 becomes 20260305-090407.
    std::snprintf(stempel, sizeof stempel, "%04d%02d%02d-%02d%02d%02d", jaar, maand, dag, tijdstip.Hour(),
                  tijdstip.Minute(), tijdstip.Second());
    return bestandsnaam + ".onleesbaar-" + stempel;
}

fs::path InstellingenBestand::ZetOnleesbaarOpzij(const fs::path& bestand, DateTime tijdstip)
{
    const std::string basis = OnleesbaarNaam(bestand.filename().string(), tijdstip);
    fs::path doel = bestand.parent_path() / basis;
    std::error_code fout;
    // A rename on POSIX silently replaces an existing file, so a free name is looked for first.
    // symlink_status does not follow links, so a dangling link also counts as taken. Each try
    // starts again from basis, giving "-2" and then "-3", not "-2-3".
    for (int volgnummer = 2; fs::exists(fs::symlink_status(doel, fout)); ++volgnummer)
        doel = bestand.parent_path() / (basis + "-" + std::to_string(volgnummer));

    fs::rename(bestand, doel, fout);
    if (!fout) return doel;
    // A file that cannot be moved (another process holds it) can often still be copied;
    // only a regular file, never what a link or a device would give without end.
    std::error_code kopieFout;
    // Here the original stays where it was and the copy preserves its content. With
    // copy_options::none an existing target is an error and is not overwritten.
    if (fs::is_regular_file(fs::symlink_status(bestand, kopieFout)) &&
        fs::copy_file(bestand, doel, fs::copy_options::none, kopieFout)) {
        return doel;
    }
    throw IoFout("Onleesbaar instellingenbestand kon niet worden bewaard als " + doel.string() + ": " + fout.message());
}

std::string InstellingenBestand::LeesGewoonBestand(const fs::path& bestand)
{
    // Opened without waiting (a FIFO would hang the start-up until someone writes to it)
    // and looked at before a byte is read: only a regular file, a link to one included,
    // is read, and no more of it than the limit.
    const int fd = ::open(bestand.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        throw IoFout("Instellingenbestand kon niet worden geopend: " + bestand.string() + " (" + std::strerror(errno) +
                     ")");
    }
    // Closes the descriptor on every way out, the throws below included. It is created after the
    // check on fd, so it never holds a failed descriptor.
    struct Sluiter {
        int Fd;
        ~Sluiter() { ::close(Fd); }
    } sluiter{fd};
    struct stat st {};
    // Asks the open descriptor, not the path, so the checks and the reads concern the same file
    // even if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0) throw IoFout("Instellingenbestand kon niet worden gelezen: " + bestand.string());
    if (!S_ISREG(st.st_mode)) throw IoFout("Instellingenbestand is geen gewoon bestand: " + bestand.string());
    // Exactly 8388608 bytes is still accepted, one more is refused. The check comes before the
    // reserve below, which therefore asks for no more than the limit.
    if (st.st_size > static_cast<off_t>(MaxGrootteBytes)) {
        throw IoFout("Instellingenbestand is groter dan " + std::to_string(MaxGrootteBytes / (1024 * 1024)) +
                     " MiB: " + bestand.string());
    }
    std::string inhoud;
    inhoud.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[4096];
    while (true) {
        const auto n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            // A signal interrupted the read before it delivered data; trying again loses nothing.
            if (errno == EINTR) continue;
            throw IoFout("Instellingenbestand kon niet worden gelezen: " + bestand.string());
        }
        if (n == 0) break;
        // The file may grow while it is read.
        if (inhoud.size() + static_cast<std::size_t>(n) > MaxGrootteBytes) {
            throw IoFout("Instellingenbestand is groter dan " + std::to_string(MaxGrootteBytes / (1024 * 1024)) +
                         " MiB: " + bestand.string());
        }
        inhoud.append(buffer, static_cast<std::size_t>(n));
    }
    return inhoud;
}

InstellingenLaadResultaat InstellingenBestand::Laad(const fs::path& bestand)
{
    return Laad(bestand, DateTime::Now());
}

InstellingenLaadResultaat InstellingenBestand::Laad(const fs::path& bestand, DateTime tijdstip)
{
    InstellingenLaadResultaat resultaat{AppSettings::Standaard(), std::nullopt, std::nullopt};
    std::error_code bestaatFout;
    // The error_code overload reports trouble without throwing, which matters because this check
    // stands outside the try blocks.
    if (!fs::exists(bestand, bestaatFout)) return resultaat;
    try {
        std::istringstream invoer(LeesGewoonBestand(bestand));
        resultaat.Instellingen = LeesEnRepareer(invoer);
        return resultaat;
    } catch (const std::exception& e) {
        resultaat.Instellingen = AppSettings::Standaard();
        // Must be set before the second try block, whose handler dereferences Fout to append its
        // own message.
        resultaat.Fout = e.what();
    }
    try {
        resultaat.OpzijGezet = ZetOnleesbaarOpzij(bestand, tijdstip);
    } catch (const std::exception& e) {
        *resultaat.Fout += std::string(" (") + e.what() + ")";
    }
    return resultaat;
}

} // namespace vdv
