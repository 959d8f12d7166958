#pragma once

// Runs swetest, the Swiss Ephemeris's own command-line program, and hands back its rows
// (columns split at ',' with -g, and trimmed). Tests skip when it is not installed.

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace vdv::test {

inline bool SwetestAanwezig()
{
    return std::filesystem::exists("/usr/bin/swetest");
}

inline std::string Bijgesneden(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// swetest -edir<ephe> <argumenten> -head -g, ; one vector of columns per output line.
inline std::vector<std::vector<std::string>> Swetest(const std::string& argumenten,
                                                     const std::string& ephe = "/usr/share/libswe/ephe")
{
    std::vector<std::vector<std::string>> rijen;
    const std::string opdracht = "/usr/bin/swetest -edir" + ephe + " " + argumenten + " -head -g, 2>&1";
    FILE* pijp = popen(opdracht.c_str(), "r");
    if (pijp == nullptr) return rijen;
    std::array<char, 1024> regel{};
    while (std::fgets(regel.data(), static_cast<int>(regel.size()), pijp) != nullptr) {
        std::vector<std::string> kolommen;
        std::string kolom;
        for (const char* c = regel.data(); *c != '\0'; ++c) {
            if (*c == ',') {
                kolommen.push_back(Bijgesneden(kolom));
                kolom.clear();
            } else {
                kolom += *c;
            }
        }
        kolommen.push_back(Bijgesneden(kolom));
        rijen.push_back(std::move(kolommen));
    }
    pclose(pijp);
    return rijen;
}

} // namespace vdv::test
