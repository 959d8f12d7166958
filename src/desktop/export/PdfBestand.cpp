#include "desktop/export/PdfBestand.h"

#include "core/base/Fouten.h"
#include "core/bestanden/TijdelijkeBestanden.h"

#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace vdv {

namespace fs = std::filesystem;

void PdfBestand::SchrijfAtomisch(const fs::path& doel, const pdf::PdfBytes& bytes)
{
    const fs::path tmp = doel.string() + ".tmp";
    const TijdelijkeBestanden::Aanmelding aanmelding(tmp);
    try {
        {
            std::ofstream uit(tmp, std::ios::binary | std::ios::trunc);
            if (!uit) throw IoFout("Tijdelijk bestand kon niet worden aangemaakt: " + tmp.string());
            uit.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            uit.flush();
            if (!uit) throw IoFout("Tijdelijk bestand kon niet worden geschreven: " + tmp.string());
        }
        if (const int fd = ::open(tmp.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
            const int rc = ::fsync(fd);
            ::close(fd);
            if (rc != 0) throw IoFout("Tijdelijk bestand kon niet naar schijf worden geschreven: " + tmp.string());
        }
        if (fs::file_size(tmp) != bytes.size())
            throw IoFout("Tijdelijk bestand wijkt af na schrijven: " + tmp.string());
        fs::rename(tmp, doel);
    } catch (...) {
        std::error_code ec;
        fs::remove(tmp, ec);
        throw;
    }
}

} // namespace vdv
