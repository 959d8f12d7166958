#pragma once

// The logger that discards everything; it stands in wherever no logger is given.

#include "core/interfaces/ISternwaldLogger.h"

#include <exception>
#include <memory>
#include <source_location>
#include <string_view>

namespace vdv {

class NullSternwaldLogger final : public ISternwaldLogger {
public:
    // The one shared instance. It holds no state, so any thread may use it.
    static NullSternwaldLogger& Instance() noexcept
    {
        static NullSternwaldLogger instantie;
        return instantie;
    }

    // The given logger, or the shared instance (not owned) when none is given.
    static std::shared_ptr<ISternwaldLogger> OfNull(std::shared_ptr<ISternwaldLogger> logger)
    {
        if (logger) return logger;
        return std::shared_ptr<ISternwaldLogger>(std::shared_ptr<ISternwaldLogger>{}, &Instance());
    }

    void Info(std::string_view, std::source_location = std::source_location::current()) override {}
    void Waarschuwing(std::string_view, std::source_location = std::source_location::current()) override {}
    void Fout(std::string_view, std::exception_ptr = nullptr,
              std::source_location = std::source_location::current()) override
    {
    }
};

} // namespace vdv
