#pragma once

// The logger that discards everything; it stands in wherever no logger is given.

#include "core/interfaces/ISternwaldLogger.h"

#include <exception>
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

    void Info(std::string_view, std::source_location = std::source_location::current()) override {}
    void Waarschuwing(std::string_view, std::source_location = std::source_location::current()) override {}
    void Fout(std::string_view, std::exception_ptr = nullptr,
              std::source_location = std::source_location::current()) override
    {
    }
};

} // namespace vdv
