#include "platform/paden/PadRegels.h"

#include "core/bestanden/PriveOpslag.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

namespace vdv {

namespace fs = std::filesystem;

namespace {

char Klein(char c) noexcept
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool BegintMet(std::string_view s, std::string_view begin, bool gevoelig)
{
    if (begin.size() > s.size()) return false;
    for (std::size_t i = 0; i < begin.size(); ++i) {
        if (gevoelig ? s[i] != begin[i] : Klein(s[i]) != Klein(begin[i])) return false;
    }
    return true;
}

bool OnderEenVan(std::string_view pad, const std::vector<std::string>& wortels)
{
    std::vector<std::string> kandidaten{std::string(pad)};
    if (auto doel = PadRegels::LinkDoel(pad)) kandidaten.push_back(*doel);
    for (const auto& k : kandidaten) {
        for (const auto& w : wortels) {
            if (PadRegels::LigtOnder(k, w)) return true;
        }
    }
    return false;
}

} // namespace

std::string PadRegels::PadVoorVergelijking(std::string_view pad)
{
    std::string vol(pad);
    std::error_code ec;
    const auto absoluut = fs::absolute(fs::path(vol), ec);
    if (!ec) vol = absoluut.lexically_normal().string();
    while (!vol.empty() && vol.back() == fs::path::preferred_separator) vol.pop_back();
    vol.push_back(fs::path::preferred_separator);
    return vol;
}

bool PadRegels::LigtOnder(std::string_view pad, std::string_view map, bool hoofdletterGevoelig)
{
    return BegintMet(PadVoorVergelijking(pad), PadVoorVergelijking(map), hoofdletterGevoelig);
}

std::optional<std::string> PadRegels::LinkDoel(std::string_view pad)
{
    std::error_code ec;
    const fs::path p(pad);
    if (!fs::is_symlink(p, ec) || ec) return std::nullopt;
    const auto doel = fs::canonical(p, ec);
    if (ec) return std::nullopt;
    return doel.string();
}

bool PadRegels::IsOpOneDrive(std::string_view pad, const Omgeving& omgeving)
{
    std::vector<std::string> wortels;
    for (const char* naam : {"OneDrive", "OneDriveConsumer", "OneDriveCommercial"}) {
        auto w = omgeving ? omgeving(naam) : std::nullopt;
        if (w && !w->empty()) wortels.push_back(*w);
    }
    if (wortels.empty()) return false;
    return OnderEenVan(pad, wortels);
}

bool PadRegels::IsInCloudMap(std::string_view pad, std::string_view home)
{
    std::vector<std::string> wortels;
    for (const auto& w : {Voeg(Voeg(Voeg(home, "Library"), "Mobile Documents"), "com~apple~CloudDocs"),
                          Voeg(Voeg(home, "Library"), "CloudStorage")}) {
        std::error_code ec;
        if (fs::is_directory(w, ec)) wortels.push_back(w);
    }
    if (wortels.empty()) return false;
    return OnderEenVan(pad, wortels);
}

std::string PadRegels::Voeg(std::string_view a, std::string_view b)
{
    return (fs::path(a) / fs::path(b)).string();
}

std::string PadRegels::Gemaakt(std::string map)
{
    return PriveOpslag::MaakMap(map);
}

bool PadRegels::IsLeeg(std::string_view s) noexcept
{
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace vdv
