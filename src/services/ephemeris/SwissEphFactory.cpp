/*
 * Builds ephemeris instances and decides how files that were not found are reported. Create wraps
 * the callbacks in a provider and gives it to the new instance, which passes candidate paths to
 * Open; Open checks the disk and picks the callback by file name. The path helpers work on text
 * and the environment only and touch no files.
 */
#include "services/ephemeris/SwissEphFactory.h"

#include "services/ephemeris/SwissEphInstantie.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace vdv {

namespace {

bool GelijkZonderHoofdletters(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    // The casts keep negative char values away from std::tolower, where they are undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

// waarschuwing_ is declared before info_ and so initialised first; the fallback copies the member,
// as the parameter has been moved from by then.
SwissEphFactory::DiagnostischeBestandsProvider::DiagnostischeBestandsProvider(Melding waarschuwing, Melding info)
    : waarschuwing_(std::move(waarschuwing)), info_(info ? std::move(info) : waarschuwing_)
{
}

bool SwissEphFactory::DiagnostischeBestandsProvider::IsOptioneelBestand(std::string_view pad)
{
    const std::size_t scheiding = pad.find_last_of("/\\");
    const std::string_view naam = scheiding == std::string_view::npos ? pad : pad.substr(scheiding + 1);
    return GelijkZonderHoofdletters(naam, "swe_deltat.txt") || GelijkZonderHoofdletters(naam, "sedeltat.txt");
}

bool SwissEphFactory::DiagnostischeBestandsProvider::Open(const std::string& pad) const
{
    if (pad.empty()) return false;
    std::error_code ec;
    // With the error code a failing lookup counts as not found instead of throwing.
    if (pad.back() != '/' && std::filesystem::is_regular_file(pad, ec)) return true;
    if (IsOptioneelBestand(pad)) {
        if (info_) info_(pad);
    } else if (waarschuwing_) {
        waarschuwing_(pad);
    }
    return false;
}

std::string SwissEphFactory::NormaliseerPad(std::string_view pad)
{
    std::string uit;
    std::size_t begin = 0;
    // The <= gives an empty text, or one ending in ':', a last round with an empty segment, which
    // becomes "/". "/a//:/b" becomes "/a/:/b/".
    while (begin <= pad.size()) {
        std::size_t einde = pad.find(':', begin);
        if (einde == std::string_view::npos) einde = pad.size();
        std::string_view map = pad.substr(begin, einde - begin);
        while (!map.empty() && (map.back() == '/' || map.back() == '\\')) map.remove_suffix(1);
        if (!uit.empty()) uit += ':';
        uit.append(map);
        uit += '/';
        begin = einde + 1;
    }
    return uit;
}

std::string SwissEphFactory::EffectiefPad(const std::string& folder)
{
    // Read only; the process environment is never written here.
    const char* omgeving = std::getenv("SE_EPHE_PATH");
    if (omgeving != nullptr && *omgeving != '\0') return omgeving;
    return folder;
}

std::unique_ptr<SwissEphInstantie> SwissEphFactory::Create(const std::string& folder, Melding waarschuwing,
                                                           Melding info,
                                                           std::shared_ptr<OntbrekendeAsteroiden> ontbrekend)
{
    std::optional<DiagnostischeBestandsProvider> provider;
    // Without a warning callback there is no provider, even when `info` is given, and the instance
    // then reports nothing.
    if (waarschuwing) provider.emplace(std::move(waarschuwing), std::move(info));
    auto instantie = std::make_unique<SwissEphInstantie>(folder, std::move(provider), std::move(ontbrekend));
    instantie->MeldDeltaTBestanden();
    return instantie;
}

} // namespace vdv
