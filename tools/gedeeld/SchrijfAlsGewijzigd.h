#pragma once

// The generators' one way of writing what they make: a file is written only when its contents
// change, so that unchanged input rebuilds nothing, and replaced whole (written beside it,
// then renamed over it), so that a build never reads half a file.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace vdv::gereedschap {

inline bool SchrijfAlsGewijzigd(const std::filesystem::path& pad, const std::string& inhoud)
{
    {
        std::ifstream in(pad, std::ios::binary);
        if (in) {
            std::ostringstream oud;
            oud << in.rdbuf();
            if (oud.str() == inhoud) return true;
        }
    }
    const auto tmp = pad.string() + ".tmp";
    {
        std::ofstream uit(tmp, std::ios::binary | std::ios::trunc);
        uit << inhoud;
        if (!uit.flush()) return false;
    }
    std::error_code fout;
    std::filesystem::rename(tmp, pad, fout);
    return !fout;
}

} // namespace vdv::gereedschap
