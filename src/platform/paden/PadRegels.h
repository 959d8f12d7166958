#pragma once

// The path rules the platform services share: the comparison form of a path, the
// "lies under" test on whole folder names, and the cloud-sync tests of the two desktop
// platforms as plain functions over injected inputs.
//
// Comparison form: the full path (absolute, normalised; the path unchanged when that
// fails), every trailing directory separator removed, then one appended. A prefix test
// on two such forms matches whole folder names only: "/home/a/OneDrive2/" does not lie
// under "/home/a/OneDrive/".

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vdv {

class PadRegels {
public:
    PadRegels() = delete;

    // Reads an environment variable; none when it is not set.
    using Omgeving = std::function<std::optional<std::string>(std::string_view naam)>;

    static std::string PadVoorVergelijking(std::string_view pad);
    // Whether the comparison form of `pad` starts with that of `map`; `hoofdletters`
    // false compares ignoring ASCII case (both desktop platforms do).
    static bool LigtOnder(std::string_view pad, std::string_view map, bool hoofdletterGevoelig = false);

    // The final target when `pad` is a symbolic link; none otherwise (also when resolving fails).
    static std::optional<std::string> LinkDoel(std::string_view pad);

    // Windows: under the folder of one of the variables "OneDrive", "OneDriveConsumer",
    // "OneDriveCommercial" (missing or empty ones skipped), the path itself or the
    // target it links to.
    static bool IsOpOneDrive(std::string_view pad, const Omgeving& omgeving);

    // macOS: under iCloud Drive (home/Library/Mobile Documents/com~apple~CloudDocs) or the
    // cloud-storage providers' folder (home/Library/CloudStorage), each root counting only
    // when it exists as a folder; the path itself or the target it links to.
    static bool IsInCloudMap(std::string_view pad, std::string_view home);

    // a + b with one directory separator.
    static std::string Voeg(std::string_view a, std::string_view b);
    // Creates the folder with its parents when missing and returns it; the folder itself
    // is made for the user alone (mode 0700: it holds the user's data). The file system's
    // error (std::filesystem::filesystem_error) when it cannot.
    static std::string Gemaakt(std::string map);

    // Whether the text is missing, empty or only white space.
    static bool IsLeeg(std::string_view s) noexcept;
};

} // namespace vdv
