/*
 * Finds the free bytes on the file system that holds a path. GetSchijfRoot reduces the path to its
 * deepest existing part and climbs from there to the mount point; GetVrijeRuimte then puts that
 * mount point to statvfs.
 */
#include "platform/systeem/SchijfRuimteHelper.h"

#include <filesystem>
#include <limits>
#include <sys/stat.h>
#include <sys/statvfs.h>

namespace vdv {

namespace fs = std::filesystem;

namespace {

// The path itself when it exists, else its nearest existing ancestor.
std::optional<fs::path> BestaandDeel(fs::path pad)
{
    std::error_code ec;
    pad = pad.lexically_normal();
    while (true) {
        if (fs::exists(pad, ec)) return pad;
        // With /a alone existing, /a/b/c steps to /a/b and then /a. This test ends the loop at the
        // root, which is its own parent.
        if (!pad.has_relative_path()) return std::nullopt;
        pad = pad.parent_path();
    }
}

} // namespace

std::string SchijfRuimteHelper::GetSchijfRoot(std::string_view tekst)
{
    if (tekst.empty()) return {};
    const fs::path pad(tekst);
    if (!pad.is_absolute()) return {};
    auto deel = BestaandDeel(pad);
    if (!deel) return pad.root_path().string();
    struct stat st {};
    if (::stat(deel->c_str(), &st) != 0) return pad.root_path().string();
    fs::path huidig = *deel;
    while (huidig.has_relative_path()) {
        const fs::path ouder = huidig.parent_path();
        struct stat so {};
        // Another st_dev in the parent marks the mount point: with /home on its own device,
        // /home/x climbs to /home and stops before /.
        if (::stat(ouder.c_str(), &so) != 0 || so.st_dev != st.st_dev) break;
        huidig = ouder;
    }
    return huidig.string();
}

std::optional<std::int64_t> SchijfRuimteHelper::GetVrijeRuimte(std::string_view pad)
{
    const std::string root = GetSchijfRoot(pad);
    if (root.empty()) return std::nullopt;
    struct statvfs vfs {};
    if (::statvfs(root.c_str(), &vfs) != 0) return std::nullopt;
    const auto blokken = static_cast<unsigned long long>(vfs.f_bavail);
    const auto grootte = static_cast<unsigned long long>(vfs.f_frsize != 0 ? vfs.f_frsize : vfs.f_bsize);
    constexpr auto max = static_cast<unsigned long long>(std::numeric_limits<std::int64_t>::max());
    // Dividing first keeps the product from wrapping or exceeding int64.
    if (grootte != 0 && blokken > max / grootte) return std::nullopt;
    return static_cast<std::int64_t>(blokken * grootte);
}

} // namespace vdv
