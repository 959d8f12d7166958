#pragma once

// The one file logger of the process behind a static front, so start-up code can log
// before the service container exists; the container then receives the same instance
// (Gedeeld) as its logger service. Messages before Init and after Close are dropped;
// none of these operations fails towards its caller, except Instance before Init.

#include "platform/log/SternwaldFileLogger.h"

#include <exception>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>

namespace vdv {

class SternwaldLog {
public:
    SternwaldLog() = delete;

    // Creates the logger once (at `pad`, else its default path) and opens its session;
    // safe against concurrent first calls. A later call with another path keeps the first.
    static void Init(std::optional<std::string> pad = std::nullopt);

    // OngeldigeBewerkingFout "SternwaldLog.Init() moet aangeroepen zijn vóór SternwaldLog.Instance."
    // before Init.
    static SternwaldFileLogger& Instance();
    static std::shared_ptr<SternwaldFileLogger> Gedeeld();
    // The log file's full path, empty before Init.
    static std::string LogPad();

    static void Info(std::string_view bericht, std::source_location waar = std::source_location::current());
    static void Warn(std::string_view bericht, std::source_location waar = std::source_location::current());
    static void Error(std::string_view bericht, std::exception_ptr ex = nullptr,
                      std::source_location waar = std::source_location::current());

    // The reason Close writes when it is given none ("UnhandledException" after a crash).
    static void SetAfsluitReden(std::string reden);
    static void Close(std::optional<std::string_view> reden = std::nullopt);

    // Forgets the logger (closing it without a closing line), so a test can start afresh.
    static void ZetTerugVoorToets();
};

} // namespace vdv
