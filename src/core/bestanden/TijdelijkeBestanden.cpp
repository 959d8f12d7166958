#include "core/bestanden/TijdelijkeBestanden.h"

#include "core/bestanden/PriveOpslag.h"

#include <fstream>
#include <sys/stat.h>

namespace vdv {

namespace fs = std::filesystem;

namespace {

struct Toestand {
    std::mutex Slot;
    fs::path Lijst;
    std::multiset<std::string> Actief;
};

Toestand& Staat()
{
    static Toestand t;
    return t;
}

std::string AbsoluutPad(const fs::path& pad)
{
    std::error_code ec;
    const auto p = fs::absolute(pad, ec);
    return (ec ? pad : p).lexically_normal().string();
}

} // namespace

void TijdelijkeBestanden::ZetLijst(const fs::path& lijst)
{
    std::lock_guard slot(Staat().Slot);
    Staat().Lijst = lijst;
}

void TijdelijkeBestanden::Schrijf(std::unique_lock<std::mutex>&)
{
    auto& t = Staat();
    if (t.Lijst.empty()) return;
    try {
        const fs::path tmp = t.Lijst.string() + ".tmp";
        PriveOpslag::MaakMap(t.Lijst.parent_path().string());
        PriveOpslag::MaakBestand(tmp.string());
        {
            std::ofstream uit(tmp, std::ios::binary | std::ios::trunc);
            for (const auto& pad : t.Actief) uit << pad << '\n';
            uit.flush();
            if (!uit) return;
        }
        fs::rename(tmp, t.Lijst);
    } catch (const std::exception&) {
        // Without the list a killed write leaves its file behind, as it did before; the
        // write itself goes on.
    }
}

TijdelijkeBestanden::Aanmelding::Aanmelding(fs::path tmp) : pad_(AbsoluutPad(tmp))
{
    // A path that cannot stand on one line of the list is not listed.
    if (pad_.find('\n') != std::string::npos) {
        pad_.clear();
        return;
    }
    std::unique_lock slot(Staat().Slot);
    Staat().Actief.insert(pad_);
    Schrijf(slot);
}

TijdelijkeBestanden::Aanmelding::~Aanmelding()
{
    if (pad_.empty()) return;
    std::unique_lock slot(Staat().Slot);
    auto& actief = Staat().Actief;
    if (const auto i = actief.find(pad_); i != actief.end()) actief.erase(i);
    Schrijf(slot);
}

std::vector<fs::path> TijdelijkeBestanden::RuimOp()
{
    std::unique_lock slot(Staat().Slot);
    auto& t = Staat();
    std::vector<fs::path> weg;
    if (t.Lijst.empty()) return weg;
    std::ifstream in(t.Lijst, std::ios::binary);
    std::string regel;
    while (std::getline(in, regel)) {
        if (regel.empty() || regel.front() != '/' || !regel.ends_with(".tmp")) continue;
        if (t.Actief.contains(regel)) continue;
        // The file and what SQLite may have kept beside it while it wrote a copy there.
        for (const char* deel : {"", "-journal", "-wal", "-shm"}) {
            const std::string pad = regel + deel;
            struct stat st {};
            if (::lstat(pad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
            std::error_code ec;
            if (fs::remove(pad, ec)) weg.emplace_back(pad);
        }
    }
    in.close();
    Schrijf(slot);
    return weg;
}

} // namespace vdv
