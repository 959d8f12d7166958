#pragma once

// Damaging a closed database file on purpose, for the tests of what the program does with
// a file that fails its integrity check: one page of it overwritten with garbage. The
// schema page (page 1) is left alone, so the file still opens and its tables can be
// listed; the damaged page makes "PRAGMA integrity_check" answer something else than ok.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace vdv::testhulp {

// Overwrites the last page of the file (of `paginaGrootte` bytes) with 0xA5 bytes.
inline void BeschadigLaatstePagina(const std::string& pad, std::uintmax_t paginaGrootte = 4096)
{
    const auto grootte = std::filesystem::file_size(pad);
    if (grootte < 2 * paginaGrootte) throw std::runtime_error("te klein om te beschadigen: " + pad);
    std::fstream f(pad, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(grootte - paginaGrootte));
    const std::string rommel(paginaGrootte, static_cast<char>(0xA5));
    f.write(rommel.data(), static_cast<std::streamsize>(rommel.size()));
    if (!f) throw std::runtime_error("beschadigen mislukt: " + pad);
}

} // namespace vdv::testhulp
