#pragma once

// Creates the Swiss Ephemeris instances of the session pool for an ephemeris folder.
//
// The library is told its folder through swe_set_ephe_path only, when an instance
// becomes active on a thread. The process environment (SE_EPHE_PATH) is never written:
// changing it while other threads are inside the library, which reads it, is a data
// race. A SE_EPHE_PATH that the user set is the library's documented override and wins
// over the folder; EffectiefPad tells which folders the library really searches.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vdv {

class OntbrekendeAsteroiden;
class SwissEphInstantie;

class SwissEphFactory {
public:
    using Melding = std::function<void(const std::string&)>;

    // Decides how a file that the library looked for and did not find is reported: the
    // optional Delta-T files as information, every other file as a warning.
    class DiagnostischeBestandsProvider {
    public:
        // `info` may be empty: then `waarschuwing` serves for both.
        DiagnostischeBestandsProvider(Melding waarschuwing, Melding info);

        // The file-name part is "swe_deltat.txt" or "sedeltat.txt", in any mix of case.
        static bool IsOptioneelBestand(std::string_view pad);

        // `pad` is a file the library wants. Nothing is reported for an empty path or a
        // file that exists (a path ending in "/" never counts as a file); otherwise one
        // line with the full path. Returns whether the file exists.
        bool Open(const std::string& pad) const;

    private:
        Melding waarschuwing_;
        Melding info_;
    };

    SwissEphFactory() = delete;

    // A new instance for `folder` (one folder or several separated by ':', as the
    // library takes them). Without a warning callback missing files are not reported;
    // without an information callback the warning callback serves for both. Reports the
    // missing optional Delta-T files of the folders once. `ontbrekend`, when given, is the
    // memory of missing asteroid files shared by the instances of this folder.
    static std::unique_ptr<SwissEphInstantie> Create(const std::string& folder, Melding waarschuwing = {},
                                                     Melding info = {},
                                                     std::shared_ptr<OntbrekendeAsteroiden> ontbrekend = nullptr);

    // Every folder of a path text with exactly one "/" at its end (every trailing "/"
    // and "\" removed first), joined by ':'.
    static std::string NormaliseerPad(std::string_view pad);

    // The folders the library searches for `folder`: the environment's SE_EPHE_PATH when
    // it is set and not empty, else the folder itself.
    static std::string EffectiefPad(const std::string& folder);
};

} // namespace vdv
