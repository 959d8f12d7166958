#pragma once

// The logger every service writes to. Messages start with a bracketed area tag ("[DB]",
// "[SE]", "[Pincode]") followed by Dutch text. The caller's member name and source file
// are filled in at the call site through the defaulted std::source_location; callers
// pass only the message, and for Fout the exception being handled:
//
//   catch (...) { logger.Fout("[DB] Verbinding openen mislukt: vededuvezi.db", std::current_exception()); }
//
// std::source_location::function_name() may be a full signature; the file logger
// shortens it to the member name.

#include <exception>
#include <source_location>
#include <string_view>

namespace vdv {

class ISternwaldLogger {
public:
    virtual ~ISternwaldLogger() = default;

    virtual void Info(std::string_view bericht, std::source_location waar = std::source_location::current()) = 0;
    virtual void Waarschuwing(std::string_view bericht,
                              std::source_location waar = std::source_location::current()) = 0;
    virtual void Fout(std::string_view bericht, std::exception_ptr ex = nullptr,
                      std::source_location waar = std::source_location::current()) = 0;
};

} // namespace vdv
