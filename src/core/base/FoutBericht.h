#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace vdv {

// The message of a caught error for a log line or a status text. An error that carries no
// message (anything not derived from std::exception, or no error at all) reads `onbekend`:
// "onbekende fout" for a log line, empty where the caller shows a text of its own instead.
inline std::string FoutBericht(const std::exception_ptr& fout, std::string_view onbekend = "onbekende fout")
{
    if (!fout) return std::string(onbekend);
    try {
        std::rethrow_exception(fout);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return std::string(onbekend);
    }
}

} // namespace vdv
