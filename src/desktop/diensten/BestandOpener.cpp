/*
 * Checks that a path exists and is of the asked kind, then hands it to the desktop or to the
 * replacement set with ZetOpener. OpenBestand and OpenMap share one routine, and exceptions end
 * there as a log line and false.
 */
#include "desktop/diensten/BestandOpener.h"

#include "platform/log/SternwaldLog.h"
#include "services/settings/FoutTypeNaam.h"

#include <QDesktopServices>
#include <QUrl>
#include <filesystem>
#include <mutex>

namespace vdv {

namespace fs = std::filesystem;

namespace {

std::mutex& Slot()
{
    static std::mutex slot;
    return slot;
}

BestandOpener::Opener& Vervanger()
{
    static BestandOpener::Opener opener;
    return opener;
}

bool Open(const std::string& pad, bool map, std::string_view foutTekst)
{
    try {
        std::error_code ec;
        // With an error_code a missing path gives false instead of an exception, so it ends here
        // without a log line, as does a folder given to OpenBestand.
        if (pad.empty() || !(map ? fs::is_directory(pad, ec) : fs::is_regular_file(pad, ec))) return false;
        BestandOpener::Opener opener;
        {
            // Copied under the lock but called outside it, so an opener that itself calls
            // ZetOpener does not block on this mutex.
            std::lock_guard slot(Slot());
            opener = Vervanger();
        }
        if (opener) return opener(pad);
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(pad)));
    } catch (const std::exception& e) {
        SternwaldLog::Warn(std::string(foutTekst) + FoutTypeNaam(e));
    } catch (...) {
        SternwaldLog::Warn(std::string(foutTekst) + "onbekende fout");
    }
    return false;
}

} // namespace

bool BestandOpener::OpenBestand(const std::string& pad)
{
    return Open(pad, false, "[BestandOpener] Bestand openen mislukt: ");
}

bool BestandOpener::OpenMap(const std::string& pad)
{
    return Open(pad, true, "[BestandOpener] Map openen mislukt: ");
}

void BestandOpener::ZetOpener(Opener opener)
{
    std::lock_guard slot(Slot());
    Vervanger() = std::move(opener);
}

} // namespace vdv
